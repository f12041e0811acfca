#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "aufzeichner.h"
#include "baeume.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/preorder.h"
#include "tree/textgrenze.h"
#include "views/zeichnung.h"

namespace {

using baeume::Lies;
using baeume::Standardtext;
using testhilfen::PrintTo;

// Assigning through the interface would copy only its part of a paint box.
static_assert(!std::is_copy_assignable_v<Zeichenflaeche> && !std::is_move_assignable_v<Zeichenflaeche>);
static_assert(std::is_copy_constructible_v<AufzeichnendeFlaeche>);

struct Knoten {
    std::string text;
    int mitteX, y; // the text is centred on mitteX
};

// Every node but the root is an edge, then its text, in pre-order after one Refresh.
std::string Protokoll(std::size_t knoten)
{
    std::string protokoll = "R";
    for (std::size_t i = 0; i < knoten; ++i) protokoll += i == 0 ? "T" : "LT";
    return protokoll;
}

std::vector<Text> Texte(const std::vector<Knoten>& knoten, int zeichenBreite)
{
    std::vector<Text> texte;
    for (const Knoten& k : knoten) {
        const int breite = zeichenBreite * static_cast<int>(k.text.size());
        texte.push_back({k.mitteX - breite / 2, k.y, k.text});
    }
    return texte;
}

struct ZeichenFall {
    const char* name;
    std::string text;
    int breite, hoehe;
    std::vector<Knoten> knoten;    // in drawing order
    std::vector<Strecke> strecken; // in drawing order
    int zeichenBreite = 6;
    int textHoehe = 13;
};

const std::vector<Knoten> Standardknoten = {
    {"5", 96, 0},
    {"3", 48, 36},
    {"1", 24, 72},
    {"2", 36, 108},
    {"4", 72, 72},
    {"8", 144, 36},
    {"7", 120, 72},
    {"6", 108, 108},
    {"9", 168, 72},
};

const std::vector<Strecke> Standardstrecken = {
    {96, 13, 48, 36},
    {48, 49, 24, 72},
    {24, 85, 36, 108},
    {48, 49, 72, 72},
    {96, 13, 144, 36},
    {144, 49, 120, 72},
    {120, 85, 108, 108},
    {144, 49, 168, 72},
};

class ZeichenTest : public testing::TestWithParam<ZeichenFall> {};

TEST_P(ZeichenTest, TexteUndKantenAnIhrenPlaetzen)
{
    const ZeichenFall& fall = GetParam();
    const auto baum = Lies(fall.text);
    AufzeichnendeFlaeche box(fall.breite, fall.hoehe, fall.zeichenBreite, fall.textHoehe);

    ZeichneBaum(baum.get(), box);

    EXPECT_EQ(box.protokoll, Protokoll(fall.knoten.size()));
    EXPECT_EQ(box.texte, Texte(fall.knoten, fall.zeichenBreite));
    EXPECT_EQ(box.strecken, fall.strecken);
}

INSTANTIATE_TEST_SUITE_P(
    ZeichneBaum,
    ZeichenTest,
    testing::Values(
        ZeichenFall{"LeererText", "", 193, 145, {}, {}},
        ZeichenFall{"LeererBaum", "#", 193, 145, {}, {}},
        ZeichenFall{"Einzelknoten", "7", 193, 145, {{"7", 96, 0}}, {}},
        ZeichenFall{"EinzelknotenSchmal", "7", 100, 50, {{"7", 50, 0}}, {}},
        ZeichenFall{"EinzelknotenWinzig", "7", 1, 1, {{"7", 0, 0}}, {}},
        ZeichenFall{"NurRechtesKind", "1,#,2", 193, 145, {{"1", 96, 0}, {"2", 144, 72}}, {{96, 13, 144, 72}}},
        ZeichenFall{"NurLinkesKind", "1,2", 193, 145, {{"1", 96, 0}, {"2", 48, 72}}, {{96, 13, 48, 72}}},
        ZeichenFall{"Standardbaum", Standardtext, 193, 145, Standardknoten, Standardstrecken},
        // 147 div 4 is still 36.
        ZeichenFall{"ZeilenabstandAbgerundet", Standardtext, 193, 147, Standardknoten, Standardstrecken},
        ZeichenFall{
            "KetteNachLinks",
            "1,2,3,4,5,6,7,8,9",
            193,
            145,
            {{"1", 96, 0},
             {"2", 48, 16},
             {"3", 24, 32},
             {"4", 12, 48},
             {"5", 6, 64},
             {"6", 3, 80},
             {"7", 2, 96},
             {"8", 2, 112},
             {"9", 2, 128}},
            {{96, 13, 48, 16},
             {48, 29, 24, 32},
             {24, 45, 12, 48},
             {12, 61, 6, 64},
             {6, 77, 3, 80},
             {3, 93, 2, 96},
             {2, 109, 2, 112},
             {2, 125, 2, 128}}},
        ZeichenFall{
            "FlaecheOhneGroesse",
            "5,3,#,#,8",
            0,
            0,
            {{"5", 0, 0}, {"3", 0, 0}, {"8", 0, 0}},
            {{0, 13, 0, 0}, {0, 13, 0, 0}}},
        // Odd widths: each text is centred by its own width, halved and truncated.
        ZeichenFall{
            "BreiteTexteUngeradeBreite",
            "-32768,1,#,#,12345",
            193,
            145,
            {{"-32768", 96, 0}, {"1", 48, 72}, {"12345", 144, 72}},
            {{96, 20, 48, 72}, {96, 20, 144, 72}},
            7,
            20},
        // Rows are spaced by the height alone; taller texts overlap the next row.
        ZeichenFall{"TextHoeherAlsZeilenabstand", "1,2", 193, 20, {{"1", 96, 0}, {"2", 48, 10}}, {{96, 13, 48, 10}}}),
    testhilfen::Zeilenname);

TEST(ZeichneBaum, JedeZeichnungLoeschtZuerst)
{
    const auto baum = Lies(Standardtext);
    AufzeichnendeFlaeche box(193, 145);

    ZeichneBaum(baum.get(), box);
    ZeichneBaum(baum.get(), box);
    ZeichneBaum(nullptr, box);

    EXPECT_EQ(box.protokoll, Protokoll(9) + Protokoll(9) + "R");
    std::vector<Text> zweimal = Texte(Standardknoten, 6);
    const std::vector<Text> einmal = zweimal;
    zweimal.insert(zweimal.end(), einmal.begin(), einmal.end());
    EXPECT_EQ(box.texte, zweimal);
}

// The deepest tree a text allows: 128 ones, each the left child of the one before.
class TiefsteKetteTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string text = baeume::Linkskette();
        ASSERT_EQ(ZeichenAnzahl(text), 255u);
        baum = Lies(text);
        ASSERT_EQ(Hoehe(baum.get()), 128);
    }

    // Expected centres: each child sits offset(D) = breite div 2^(D+2) left of its parent.
    static std::vector<int> Mitten(int breite, int vorzeichen)
    {
        std::vector<int> mitten = {breite / 2};
        for (int tiefe = 0; tiefe + 1 < 128; ++tiefe) {
            int versatz = breite;
            for (int i = 0; i < tiefe + 2; ++i) versatz /= 2;
            mitten.push_back(mitten.back() + vorzeichen * versatz);
        }
        return mitten;
    }

    void
    PruefeKette(const AufzeichnendeFlaeche& box, const std::vector<int>& mitten, int zeilenabstand, std::size_t anzahl)
    {
        ASSERT_EQ(box.protokoll, Protokoll(anzahl));
        ASSERT_EQ(box.texte.size(), anzahl);
        ASSERT_EQ(box.strecken.size(), anzahl - 1);
        for (std::size_t d = 0; d < anzahl; ++d) {
            const int y = static_cast<int>(d) * zeilenabstand;
            EXPECT_EQ(box.texte[d], (Text{mitten[d] - 3, y, "1"})) << "Tiefe " << d;
            if (d > 0) {
                EXPECT_EQ(box.strecken[d - 1], (Strecke{mitten[d - 1], y - zeilenabstand + 13, mitten[d], y}))
                    << "Kante zur Tiefe " << d;
            }
        }
    }

    std::unique_ptr<TIntBinBaum> baum;
};

TEST_F(TiefsteKetteTest, AbTiefeSiebenSenkrechtUntereinander)
{
    AufzeichnendeFlaeche box(193, 145);
    ZeichneBaum(baum.get(), box);

    const std::vector<int> mitten = Mitten(193, -1);
    ASSERT_EQ(std::vector<int>(mitten.begin(), mitten.begin() + 7), (std::vector<int>{96, 48, 24, 12, 6, 3, 2}));
    PruefeKette(box, mitten, 145 / 128, 128);
    for (std::size_t d = 7; d < 128; ++d) EXPECT_EQ(box.strecken[d - 1].x1, box.strecken[d - 1].x2);
}

TEST_F(TiefsteKetteTest, FlaecheNiedrigerAlsBaumHochZeichntAllesInDieObersteZeile)
{
    AufzeichnendeFlaeche box(193, 100);
    ZeichneBaum(baum.get(), box);
    PruefeKette(box, Mitten(193, -1), 0, 128);
}

// The widest box: offsets stay exact until 2^(D+2) passes it, then drop to 0 for good.
TEST_F(TiefsteKetteTest, BreitesteFlaecheOhneUeberlauf)
{
    AufzeichnendeFlaeche box(INT_MAX, 145);
    ZeichneBaum(baum.get(), box);

    const std::vector<int> mitten = Mitten(INT_MAX, -1);
    ASSERT_EQ(mitten[1], INT_MAX / 2 - INT_MAX / 4);
    ASSERT_EQ(mitten[29], mitten[30]);
    PruefeKette(box, mitten, 1, 128);
}

TEST_F(TiefsteKetteTest, KetteNachRechtsInBreitesterFlaeche)
{
    std::string text = "1";
    for (int i = 1; i < 64; ++i) text += ",#,1";
    ASSERT_LE(ZeichenAnzahl(text), 255u);
    baum = Lies(text);
    ASSERT_EQ(Hoehe(baum.get()), 64);

    AufzeichnendeFlaeche box(INT_MAX, 64 * 3);
    ZeichneBaum(baum.get(), box);
    PruefeKette(box, Mitten(INT_MAX, +1), 3, 64);
}

} // namespace
