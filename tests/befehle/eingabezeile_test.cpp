#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "befehle/eingabezeile.h"
#include "einfuegefaelle.h"
#include "tabellen.h"
#include "tree/textgrenze.h"

namespace {

using testhilfen::PrintTo;

class EinfuegenTest : public testing::TestWithParam<einfuegen::Fall> {};

// The rule itself: what the line holds after the paste, or nothing when it refuses.
TEST_P(EinfuegenTest, ErgibtDieZeile)
{
    const einfuegen::Fall& fall = GetParam();
    EXPECT_EQ(Eingabezeile(fall.vorher + fall.ablage + fall.dahinter), fall.nachher);
}

INSTANTIATE_TEST_SUITE_P(Zeilen, EinfuegenTest, testing::ValuesIn(einfuegen::Faelle()), testhilfen::Zeilenname);

// The rows at the limit hold what their names say, so that they keep testing the limit.
TEST(Einfuegefaelle, GrenzzeilenHaltenWasIhrNameSagt)
{
    const std::map<std::string, std::size_t> zeichen{
        {"Genau255", 255}, {"EinsZuViel", 256}, {"EmojiBisZurGrenze", 255}, {"EmojiEinsZuViel", 256}};
    std::size_t gesehen = 0;
    for (const einfuegen::Fall& fall : einfuegen::Faelle()) {
        const auto soll = zeichen.find(fall.name);
        if (soll == zeichen.end()) continue;
        EXPECT_EQ(ZeichenAnzahl(fall.vorher + fall.ablage + fall.dahinter), soll->second) << fall.name;
        ++gesehen;
    }
    EXPECT_EQ(gesehen, zeichen.size());
}

TEST(Eingabezeile, HinweisNenntDieGrenze)
{
    EXPECT_EQ(HinweisZuLang(), einfuegen::Hinweis);
    EXPECT_EQ(HinweisZuLang(10), "Der Text hätte mehr als 10 Zeichen und wurde nicht übernommen.");
}

TEST(Eingabezeile, GrenzeDesDialogs)
{
    EXPECT_EQ(Eingabezeile("12345", 5), "12345");
    EXPECT_EQ(Eingabezeile("123456", 5), std::nullopt);
}

// Only the four line breaks go; other separators and the bytes around them stay.
TEST(Eingabezeile, NurZeilenumbruecheFallen)
{
    EXPECT_EQ(OhneZeilenumbrueche("a\tb\u2027c\u202Ad\u0085e\f\v"), "a\tb\u2027c\u202Ad\u0085e\f\v");
    EXPECT_EQ(OhneZeilenumbrueche("\u2028\u2029\r\n"), "");
    // A cut-off sequence at the end is no separator.
    EXPECT_EQ(OhneZeilenumbrueche("1\xE2\x80"), "1\xE2\x80");
    EXPECT_EQ(
        OhneZeilenumbrueche(std::string("1\0\n2", 4)),
        std::string(
            "1\0"
            "2",
            3));
}

} // namespace
