#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "erklaerung/anordnung.h"
#include "tabellen.h"
#include "ueben/anzeige.h"

namespace {

using testhilfen::PrintTo;

const std::string Text = "20,10,5,#,11,#,#,15,#,#,30";

TTextmass Mass()
{
    return {[](const std::string& text) { return 7 * static_cast<int>(text.size()); }, 13};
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
    const TAnordnung anordnung = OrdneAn(Aufgabenbild(TAufgabe(Text, TUebungsfrage::Ordnungsknoten)), Mass());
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
