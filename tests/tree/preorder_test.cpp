#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "baumform.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/preorder.h"

namespace {

using baeume::Standardtext;
using testhilfen::PrintTo;

const std::string Standardform = "5(3(1(#,2),4),8(7(6,#),9))";

struct LeseFall {
    const char* name;
    std::string text;
    std::string form; // expected shape, see Form()
    std::string rest; // what the reader leaves unread
};

class LesenTest : public testing::TestWithParam<LeseFall> {};

TEST_P(LesenTest, ErgibtBaumUndRest)
{
    std::string text = GetParam().text;
    const auto baum = BaumAusPreOrder(text);
    EXPECT_EQ(Form(baum.get()), GetParam().form);
    EXPECT_EQ(text, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    LesenTest,
    testing::Values(
        LeseFall{"Leer", "", "#", ""},
        LeseFall{"Raute", "#", "#", ""},
        LeseFall{"RauteDannWert", "#,5", "#", "5"},
        LeseFall{"RauteMitZusatz", "#x,5", "#", "5"},
        LeseFall{"RauteMitLeerzeichenDahinter", "# x ,5", "#", "5"},
        LeseFall{"EinKnoten", "7", "7", ""},
        LeseFall{"LinkesKind", "5,3", "5(3,#)", ""},
        LeseFall{"RechtesKind", "5,#,3", "5(#,3)", ""},
        LeseFall{"KetteLinks", "1,2,3", "1(2(3,#),#)", ""},
        LeseFall{"FuehrendeLeerzeichen", "5,   3", "5(3,#)", ""},
        LeseFall{"Standardtext", Standardtext, Standardform, ""},
        LeseFall{"UeberzaehligeTokens", Standardtext + ",99", Standardform, "99"},
        LeseFall{"KommaAmEnde", "5,3,", "5(3,#)", ""},
        LeseFall{"Hex", "$10", "16", ""},
        LeseFall{"HexKlein", "$ff", "255", ""},
        LeseFall{"HexNegiert", "-$10", "-16", ""},
        LeseFall{"HexZweierkomplement", "$FFFFFFFF", "-1", ""},
        LeseFall{"HexZweierkomplementNegiert", "-$FFFFFFFF", "1", ""},
        LeseFall{"HexKleinsterWert", "$FFFF8000", "-32768", ""},
        LeseFall{"HexFuehrendeNullen", "$0000000010", "16", ""},
        // Each end of the three digit ranges, alone and after another digit.
        LeseFall{"HexNeun", "$9", "9", ""},
        LeseFall{"HexNeunHinten", "$19", "25", ""},
        LeseFall{"HexNeunNachBuchstabe", "$F9", "249", ""},
        LeseFall{"HexNullUndA", "$A0", "160", ""},
        LeseFall{"HexKleinAundF", "$af", "175", ""},
        LeseFall{"Plus", "+5", "5", ""},
        LeseFall{"FuehrendeNullen", "007", "7", ""},
        LeseFall{"MinusNull", "-0", "0", ""},
        LeseFall{"GroessterWert", "32767", "32767", ""},
        LeseFall{"KleinsterWert", "-32768", "-32768", ""},
        LeseFall{"LeerzeichenVorVorzeichen", "  -4", "-4", ""}),
    testhilfen::Zeilenname);

struct FehlerFall {
    const char* name;
    std::string text;
    std::string token; // the token the error names
};

class FehlerTest : public testing::TestWithParam<FehlerFall> {};

TEST_P(FehlerTest, NenntDasToken)
{
    const FehlerFall& fall = GetParam();
    EXPECT_THAT(
        [&] { baeume::Lies(fall.text); },
        testing::Throws<EConvertError>(testing::Property(&EConvertError::Token, testing::StrEq(fall.token))));
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    FehlerTest,
    testing::Values(
        FehlerFall{"LeerzeichenVorKomma", "5 ,3", "5 "},
        FehlerFall{"LeeresToken", "5,,3", ",3"},
        FehlerFall{"KommaVorn", ",3", ",3"},
        FehlerFall{"LeerzeichenVorRaute", " #", " #"},
        FehlerFall{"LeerzeichenVorRauteImBaum", "5, #, 3", " #"},
        FehlerFall{"NurLeerzeichen", "5,  ,3", "  "},
        FehlerFall{"Buchstaben", "5,a", "a"},
        FehlerFall{"Tabulator", "\t5", "\t5"},
        FehlerFall{"NurVorzeichen", "-", "-"},
        FehlerFall{"NurPlus", "+", "+"},
        FehlerFall{"ZweiVorzeichen", "+-5", "+-5"},
        FehlerFall{"LeerzeichenNachVorzeichen", "- 5", "- 5"},
        FehlerFall{"NurDollar", "$", "$"},
        FehlerFall{"MinusDollar", "-$", "-$"},
        FehlerFall{"HexOhneDollar", "0x10", "0x10"},
        FehlerFall{"HexFalscheZiffer", "$1G", "$1G"},
        FehlerFall{"Exponent", "1e3", "1e3"},
        FehlerFall{"Dezimalpunkt", "1.5", "1.5"},
        FehlerFall{"Umlaut", "5,ä", "ä"},
        // Values the 16-bit node cannot hold are refused rather than cut to their low bits.
        FehlerFall{"ZuGross", "32768", "32768"},
        FehlerFall{"ZuGross65535", "65535", "65535"},
        FehlerFall{"ZuGross70000", "70000", "70000"},
        FehlerFall{"ZuKlein", "-32769", "-32769"},
        FehlerFall{"HexZuGross", "$8000", "$8000"},
        FehlerFall{"HexNegiertZuKlein", "-$8001", "-$8001"},
        FehlerFall{"HexUeber32Bit", "$100000000", "$100000000"},
        FehlerFall{"Ueber32Bit", "2147483648", "2147483648"},
        FehlerFall{"Riesenzahl", "99999999999999999999999", "99999999999999999999999"},
        FehlerFall{"FehlerTiefImBaum", "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,x9", "x9"}),
    testhilfen::Zeilenname);

TEST(Lesen, FehlerVerbrauchtNurDieTokensDavor)
{
    std::string text = "5,,3";
    EXPECT_THROW(BaumAusPreOrder(text), EConvertError);
    EXPECT_EQ(text, ",3");
}

TEST(Lesen, TiefsteKetteAus255Zeichen)
{
    std::string text = baeume::Linkskette();
    ASSERT_EQ(text.size(), 255u);
    const auto baum = BaumAusPreOrder(text);
    EXPECT_EQ(Hoehe(baum.get()), 128);
    EXPECT_EQ(Knotenanzahl(baum.get()), baeume::LinkskettenKnoten);
}

TEST(Lesen, VollsterBaumAus255Zeichen)
{
    std::string text = baeume::VollerBaum();
    ASSERT_LE(text.size(), 255u);
    const auto baum = BaumAusPreOrder(text);
    EXPECT_EQ(Knotenanzahl(baum.get()), baeume::VollerBaumKnoten);
    EXPECT_EQ(Hoehe(baum.get()), 7);
    EXPECT_EQ(Blattanzahl(baum.get()), 32);
    EXPECT_TRUE(IstAVLBaum(baum.get()));
}

TEST(Lesen, MehrAls255ZeichenWerdenAbgelehnt)
{
    std::string text = baeume::Linkskette() + "#";
    const std::string vorher = text;
    EXPECT_THAT(
        [&] { BaumAusPreOrder(text); },
        testing::Throws<ETextZuLang>(testing::Property(&ETextZuLang::Grenze, testing::Eq(255U))));
    EXPECT_EQ(text, vorher);
}

TEST(Lesen, TokenMitNulBleibtGanz)
{
    const std::string text("5,3\0x", 5);
    EXPECT_THAT(
        [&] { baeume::Lies(text); },
        testing::Throws<EConvertError>(
            testing::Property(&EConvertError::Token, testing::StrEq(std::string("3\0x", 3)))));
}

TEST(Lesen, GrenzeZaehltZeichenNichtBytes)
{
    std::string umlaute;
    for (int i = 0; i < 254; ++i) umlaute += "ä";
    std::string text = "#" + umlaute; // 255 characters, 509 bytes
    EXPECT_EQ(BaumAusPreOrder(text), nullptr);

    std::string zuLang = "#" + umlaute + "ä";
    EXPECT_THROW(BaumAusPreOrder(zuLang), ETextZuLang);
}

} // namespace
