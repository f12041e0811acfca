#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "baeume.h"
#include "tabellen.h"
#include "views/tastbild.h"

namespace {

using testhilfen::PrintTo;

struct TBraillezeile {
    const char* name;
    int wert;
    const char* braille;
};

class Braille : public testing::TestWithParam<TBraillezeile> {};

TEST_P(Braille, HinUndZurueck)
{
    EXPECT_EQ(AlsBraille(GetParam().wert), GetParam().braille);
    EXPECT_EQ(AusBraille(GetParam().braille), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(
    Tastbild,
    Braille,
    testing::Values(
        TBraillezeile{"Null", 0, "⠼⠚"},
        TBraillezeile{"Fuenf", 5, "⠼⠑"},
        TBraillezeile{"Zehn", 10, "⠼⠁⠚"},
        TBraillezeile{"Ziffern", 27304, "⠼⠃⠛⠉⠚⠙"},
        TBraillezeile{"Negativ", -12, "⠤⠼⠁⠃"},
        TBraillezeile{"Groesster", 32767, "⠼⠉⠃⠛⠋⠛"},
        TBraillezeile{"Kleinster", -32768, "⠤⠼⠉⠃⠛⠋⠓"}),
    testhilfen::Zeilenname);

TEST(Tastbild, AusBrailleNurZahlen)
{
    for (const char* text : {"", "⠼", "⠁⠃", "⠤⠁", "⠼⠁x", "5", "⠼⠁⠁⠁⠁⠁⠁"}) {
        EXPECT_EQ(AusBraille(text), std::nullopt) << text;
    }
}

// Any two circles keep the room between them; an edge begins and ends on its circles.
void PruefeAbstaende(const TTastbild& bild)
{
    for (std::size_t a = 0; a < bild.knoten.size(); ++a) {
        const TTastknoten& k = bild.knoten[a];
        EXPECT_GE(k.durchmesser, 10.0);
        EXPECT_GE(k.x - k.durchmesser / 2, 0.0);
        EXPECT_LE(k.x + k.durchmesser / 2, bild.breite);
        EXPECT_LE(k.y + k.durchmesser / 2, bild.hoehe);
        for (std::size_t b = a + 1; b < bild.knoten.size(); ++b) {
            const TTastknoten& l = bild.knoten[b];
            EXPECT_GE(std::hypot(k.x - l.x, k.y - l.y) - k.durchmesser / 2 - l.durchmesser / 2, 5.0) << a << " " << b;
        }
    }
    for (const TTastkante& kante : bild.kanten) {
        const auto aufKreis = [&](double x, double y) {
            return std::ranges::any_of(bild.knoten, [&](const TTastknoten& k) {
                return std::abs(std::hypot(x - k.x, y - k.y) - k.durchmesser / 2) < 1e-6;
            });
        };
        EXPECT_TRUE(aufKreis(kante.x1, kante.y1));
        EXPECT_TRUE(aufKreis(kante.x2, kante.y2));
    }
}

TEST(Tastbild, VorgabeAufA4Hochkant)
{
    const auto baum = baeume::Lies(baeume::Standardtext);
    TTastmass benoetigt;
    const std::optional<TTastbild> bild = OrdneTastbildAn(baum.get(), std::nullopt, benoetigt);
    ASSERT_TRUE(bild.has_value());
    EXPECT_EQ(bild->breite, 210.0);
    EXPECT_EQ(bild->hoehe, 297.0);
    ASSERT_EQ(bild->knoten.size(), 9U);
    EXPECT_EQ(bild->knoten[0].braille, "⠼⠑");
    EXPECT_EQ(bild->kanten.size(), 8U);
    PruefeAbstaende(*bild);
}

TEST(Tastbild, BreiterBaumQuer)
{
    const auto baum = baeume::Lies("100,50,25,#,#,75,#,#,150,125,#,#,175,#,#");
    TTastmass benoetigt;
    const std::optional<TTastbild> bild = OrdneTastbildAn(baum.get(), std::nullopt, benoetigt);
    ASSERT_TRUE(bild.has_value());
    EXPECT_GT(benoetigt.breite, 210.0);
    EXPECT_EQ(bild->breite, 297.0);
    PruefeAbstaende(*bild);
}

TEST(Tastbild, ZuGrossFuerDasBlatt)
{
    const auto baum = baeume::Lies("1,#,2,#,3,#,4,#,5,#,6,#,7,#,8,#,9,#,10,#,11");
    TTastmass benoetigt;
    EXPECT_FALSE(OrdneTastbildAn(baum.get(), TTastmass{100, 100}, benoetigt).has_value());
    EXPECT_GT(benoetigt.breite, 100.0);
    EXPECT_GT(benoetigt.hoehe, 100.0);
    const std::optional<TTastbild> gross = OrdneTastbildAn(baum.get(), benoetigt, benoetigt);
    ASSERT_TRUE(gross.has_value());
    PruefeAbstaende(*gross);
}

TEST(Tastbild, LeererBaum)
{
    TTastmass benoetigt;
    const std::optional<TTastbild> bild = OrdneTastbildAn(nullptr, std::nullopt, benoetigt);
    ASSERT_TRUE(bild.has_value());
    EXPECT_TRUE(bild->knoten.empty());
}

} // namespace

namespace {

// Dots 1–3 down the left column, 4–6 down the right; a cell centred on the point.
TEST(Tastbild, BraillepunkteStehenAmRechtenOrt)
{
    const std::vector<TTastpunkt> e = Braillepunkte("⠑", 0, 0); // dots 1 and 5
    ASSERT_EQ(e.size(), 2U);
    EXPECT_DOUBLE_EQ(e[0].x, -1.25);
    EXPECT_DOUBLE_EQ(e[0].y, -2.5);
    EXPECT_DOUBLE_EQ(e[1].x, 1.25);
    EXPECT_DOUBLE_EQ(e[1].y, 0);
    const std::vector<TTastpunkt> zahl = Braillepunkte("⠼⠁", 10, 20); // dots 3 4 5 6, then 1
    ASSERT_EQ(zahl.size(), 5U);
    EXPECT_DOUBLE_EQ(zahl[0].x, 10 - (TastZelle + TastPunktabstand) / 2);
    EXPECT_DOUBLE_EQ(zahl[0].y, 22.5);
    EXPECT_DOUBLE_EQ(zahl[4].x, zahl[0].x + TastZelle);
    EXPECT_DOUBLE_EQ(zahl[4].y, 17.5);
}

} // namespace

namespace {

struct TTextzeile {
    const char* name;
    const char* text;
    const char* braille;
};

class Brailletext : public testing::TestWithParam<TTextzeile> {};

TEST_P(Brailletext, WieDieBasisschrift)
{
    EXPECT_EQ(TextAlsBraille(GetParam().text), GetParam().braille);
}

INSTANTIATE_TEST_SUITE_P(
    Tastbild,
    Brailletext,
    testing::Values(
        TTextzeile{"Frage", "Wie hoch ist dieser Baum?", "⠨⠺⠊⠑ ⠓⠕⠉⠓ ⠊⠎⠞ ⠙⠊⠑⠎⠑⠗ ⠨⠃⠁⠥⠍⠢"},
        TTextzeile{"Grossbuchstabenfolge", "Ist dieser Baum ein AVL-Baum?", "⠨⠊⠎⠞ ⠙⠊⠑⠎⠑⠗ ⠨⠃⠁⠥⠍ ⠑⠊⠝ ⠘⠁⠧⠇⠤⠨⠃⠁⠥⠍⠢"},
        TTextzeile{"Umlaute", "Arbeitsblatt: Binäre Bäume", "⠨⠁⠗⠃⠑⠊⠞⠎⠃⠇⠁⠞⠞⠒ ⠨⠃⠊⠝⠜⠗⠑ ⠨⠃⠜⠥⠍⠑"},
        TTextzeile{"GrosseUmlauteUndSz", "Öl über Maß, Übung", "⠨⠪⠇ ⠳⠃⠑⠗ ⠨⠍⠁⠮⠂ ⠨⠳⠃⠥⠝⠛"},
        TTextzeile{"Zahl", "Aufgabe 12", "⠨⠁⠥⠋⠛⠁⠃⠑ ⠼⠁⠃"},
        TTextzeile{"NegativeZahl", "PreOrder: 17, -4, 30", "⠨⠏⠗⠑⠨⠕⠗⠙⠑⠗⠒ ⠼⠁⠛⠂ ⠤⠼⠙⠂ ⠼⠉⠚"},
        TTextzeile{"ZahlenOhneLeerzeichen", "5,3", "⠼⠑⠂⠼⠉"},
        TTextzeile{"BuchstabeNachZahl", "3a, 3j und 3k", "⠼⠉⠠⠁⠂ ⠼⠉⠠⠚ ⠥⠝⠙ ⠼⠉⠅"},
        TTextzeile{"GanzeWoerterGross", "JA oder NEIN", "⠘⠚⠁ ⠕⠙⠑⠗ ⠘⠝⠑⠊⠝"},
        TTextzeile{"GrossVorKlein", "ABc", "⠨⠁⠨⠃⠉"},
        TTextzeile{"Raute", "# für einen leeren Teilbaum.", "⠨⠗⠁⠥⠞⠑ ⠋⠳⠗ ⠑⠊⠝⠑⠝ ⠇⠑⠑⠗⠑⠝ ⠨⠞⠑⠊⠇⠃⠁⠥⠍⠄"},
        TTextzeile{"Satzzeichen", "„ja“; (nein)! – gut", "⠦⠚⠁⠴⠆ ⠶⠝⠑⠊⠝⠶⠖ ⠤⠤ ⠛⠥⠞"},
        TTextzeile{"Unbekannt", "x€yӤ", "⠭⠿⠽⠿"},
        TTextzeile{"Leer", "", ""}),
    testhilfen::Zeilenname);

} // namespace
