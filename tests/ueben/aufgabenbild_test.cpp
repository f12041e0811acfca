#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "erklaerung/anordnung.h"
#include "tabellen.h"
#include "tree/preorder.h"
#include "ueben/aufgabenbild.h"

namespace {

using testhilfen::PrintTo;

const std::string Text = "20,10,5,#,11,#,#,15,#,#,30";

std::unique_ptr<TIntBinBaum> Baum()
{
    std::string text = Text;
    return BaumAusPreOrder(text);
}

TTextmass Mass()
{
    return {[](const std::string& text) { return 7 * static_cast<int>(text.size()); }, 13};
}

TEST(Aufgabenbild, KnotenInPreOrderUndEinSchrittOhneMarken)
{
    const auto baum = Baum();
    const TErklaerung bild = Aufgabenbild(baum.get());
    std::vector<int> werte;
    for (const TErklaerKnoten& k : bild.knoten) werte.push_back(k.wert);
    EXPECT_EQ(werte, (std::vector<int>{20, 10, 5, 11, 15, 30}));
    ASSERT_EQ(bild.schritte.size(), 1U);
    EXPECT_TRUE(bild.schritte[0].marken.empty());
    EXPECT_TRUE(bild.schritte[0].notizen.empty());
    EXPECT_TRUE(bild.schritte[0].ergebnisse.empty());
    // Without notes no room is kept below the frames.
    for (const TKnotenPlatz& platz : OrdneAn(bild, Mass()).plaetze) EXPECT_EQ(platz.notiz.breite, 0);
}

TEST(Aufgabenbild, LeererBaum)
{
    const TErklaerung bild = Aufgabenbild(nullptr);
    EXPECT_TRUE(bild.knoten.empty());
    ASSERT_EQ(bild.schritte.size(), 1U);
    EXPECT_FALSE(bild.schritte[0].fokus);
}

// Where a click lands, relative to node 1's frame (the root's left child).
struct Klick {
    const char* name;
    int dx; // from the frame's left edge; Ganz: its width, just outside the right edge
    int dy; // from its top; Ganz: just below it
    std::optional<int> knoten;
};

constexpr int Ganz = 999;

class Klicks : public testing::TestWithParam<Klick> {};

TEST_P(Klicks, TreffenDenRahmenDesKnotens)
{
    const auto baum = Baum();
    const TAnordnung anordnung = OrdneAn(Aufgabenbild(baum.get()), Mass());
    const TRechteck& r = anordnung.plaetze.at(1).rahmen;
    const Klick& klick = GetParam();
    const int x = r.x + (klick.dx == Ganz ? r.breite : klick.dx);
    const int y = r.y + (klick.dy == Ganz ? r.hoehe : klick.dy);
    EXPECT_EQ(KnotenBei(anordnung, x, y), klick.knoten);
}

INSTANTIATE_TEST_SUITE_P(
    Knoten1,
    Klicks,
    testing::Values(
        Klick{"ObenLinks", 0, 0, 1},
        Klick{"Mitte", 8, 8, 1},
        Klick{"LinksDaneben", -1, 5, std::nullopt},
        Klick{"RechtsDaneben", Ganz, 5, std::nullopt},
        Klick{"Darueber", 5, -1, std::nullopt},
        Klick{"Darunter", 5, Ganz, std::nullopt}),
    testhilfen::Zeilenname);

} // namespace
