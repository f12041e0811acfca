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

// The arrow keys move the choice through the picture of Text: 20 on top; 10 and 30 below;
// 5 and 15 under 10; 11, the right child of 5, lowest.
struct Pfeilzug {
    const char* name;
    int von;
    TPfeil pfeil;
    int nach;
};

class Pfeile : public testing::TestWithParam<Pfeilzug> {};

TEST_P(Pfeile, DurchDasBild)
{
    const TErklaerung bild = Aufgabenbild(TAufgabe(Text, TUebungsfrage::Ordnungsknoten));
    const TAnordnung anordnung = OrdneAn(bild, Mass());
    EXPECT_EQ(KnotenNachPfeil(bild, anordnung, GetParam().von, GetParam().pfeil), GetParam().nach);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Pfeile,
    testing::Values(
        Pfeilzug{"OhneWahlDieWurzel", -1, TPfeil::Rechts, 0},
        Pfeilzug{"WurzelRunterZumLinkenKind", 0, TPfeil::Runter, 1},
        Pfeilzug{"WurzelHochBleibt", 0, TPfeil::Hoch, 0},
        Pfeilzug{"RechtsAufDerEbene", 1, TPfeil::Rechts, 5},
        Pfeilzug{"LinksAufDerEbene", 5, TPfeil::Links, 1},
        Pfeilzug{"AmRandBleibt", 5, TPfeil::Rechts, 5},
        Pfeilzug{"BlattRunterBleibt", 5, TPfeil::Runter, 5},
        Pfeilzug{"RunterZumEinzigenRechtenKind", 2, TPfeil::Runter, 3},
        Pfeilzug{"HochZumElternknoten", 3, TPfeil::Hoch, 2},
        // In pre-order 11 comes before 15, but it stands a level lower.
        Pfeilzug{"LinksNichtInPreOrder", 4, TPfeil::Links, 2},
        Pfeilzug{"AlleinAufDerEbeneBleibt", 3, TPfeil::Rechts, 3},
        Pfeilzug{"UeberDenTeilbaumHinweg", 2, TPfeil::Rechts, 4}),
    testhilfen::Zeilenname);

} // namespace
