#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaeraufzeichner.h"
#include "erklaerung/bild.h"
#include "erklaerung/durchlauf.h"
#include "tabellen.h"

namespace {

TTextmass Mass()
{
    return {[](const std::string& text) { return 7 * static_cast<int>(text.size()); }, 13};
}

bool Innen(int x, int y, const TRechteck& r)
{
    return x >= r.x && x < r.x + r.breite && y >= r.y && y < r.y + r.hoehe;
}

using Stil = std::tuple<bool, TLinie, bool>; // round, line, filled

// The rings a drawing gave, in call order.
std::vector<AufzeichnendeErklaerflaeche::Rahmenzug> Ringe(const AufzeichnendeErklaerflaeche& flaeche)
{
    std::vector<AufzeichnendeErklaerflaeche::Rahmenzug> ringe;
    for (const auto& r : flaeche.rahmen) {
        if (r.rolle == TRolle::Fokus) ringe.push_back(r);
    }
    return ringe;
}

// A frame per node (in the nodes' order), then one ring around the step's node.
void PruefeRing(const TAnordnung& anordnung, const TSchritt& schritt, const AufzeichnendeErklaerflaeche& flaeche)
{
    const std::size_t n = anordnung.plaetze.size();
    ASSERT_EQ(flaeche.rahmen.size(), n + (schritt.fokus ? 1 : 0));
    for (std::size_t i = 0; i < n; ++i) EXPECT_NE(flaeche.rahmen[i].rolle, TRolle::Fokus) << "node " << i;
    const auto ringe = Ringe(flaeche);
    ASSERT_EQ(ringe.size(), schritt.fokus ? 1U : 0U);
    if (!schritt.fokus) return;
    const TRechteck& knoten = anordnung.plaetze.at(static_cast<std::size_t>(*schritt.fokus)).rahmen;
    const TRechteck& ring = ringe.front().rechteck;
    EXPECT_EQ(
        std::make_tuple(ring.x, ring.y, ring.breite, ring.hoehe),
        std::make_tuple(
            knoten.x - FokusRand, knoten.y - FokusRand, knoten.breite + 2 * FokusRand, knoten.hoehe + 2 * FokusRand))
        << "ring not around node " << *schritt.fokus;
}

// Whether (x, y) lies on the rectangle's foot (unten) or top, not at a corner's outside.
bool AufKante(int x, int y, const TRechteck& r, bool unten)
{
    return x > r.x && x < r.x + r.breite && y == (unten ? r.y + r.hoehe : r.y);
}

// Each edge drawn begins on its parent's frame and ends on its child's, or on the ring
// where either is the step's own node: attached, and never through the ring. One edge
// per child, so every child is reached from its own parent.
void PruefeKanten(
    const TErklaerung& erklaerung,
    const TAnordnung& anordnung,
    const TSchritt& schritt,
    const AufzeichnendeErklaerflaeche& flaeche)
{
    const auto umriss = [&](int k) {
        const TRechteck& rahmen = anordnung.plaetze.at(static_cast<std::size_t>(k)).rahmen;
        return schritt.fokus == k ? Fokusring(rahmen) : rahmen;
    };
    std::multiset<std::pair<int, int>> kanten;
    for (const auto& linie : flaeche.linien) {
        for (std::size_t e = 0; e < erklaerung.knoten.size(); ++e) {
            for (const int kind : {erklaerung.knoten[e].links, erklaerung.knoten[e].rechts}) {
                if (kind >= 0 && AufKante(linie.x1, linie.y1, umriss(static_cast<int>(e)), true)
                    && AufKante(linie.x2, linie.y2, umriss(kind), false)) {
                    kanten.insert({static_cast<int>(e), kind});
                }
            }
        }
    }
    std::multiset<std::pair<int, int>> soll;
    for (std::size_t e = 0; e < erklaerung.knoten.size(); ++e) {
        for (const int kind : {erklaerung.knoten[e].links, erklaerung.knoten[e].rechts}) {
            if (kind >= 0) soll.insert({static_cast<int>(e), kind});
        }
    }
    EXPECT_EQ(kanten, soll) << "an edge not from its parent's frame to its child's";
}

// One drawn step by itself: the size, an edge per child, a frame per node (in the nodes'
// order) and then one ring around the step's node, each value once inside its frame,
// each line of each note as a note.
void PruefeZeichnung(
    const TErklaerung& erklaerung,
    const TAnordnung& anordnung,
    const TSchritt& schritt,
    const AufzeichnendeErklaerflaeche& flaeche)
{
    const std::size_t n = erklaerung.knoten.size();
    EXPECT_EQ(flaeche.protokoll.front(), 'E');
    EXPECT_EQ(flaeche.breite, anordnung.breite);
    EXPECT_EQ(flaeche.hoehe, anordnung.hoehe);
    EXPECT_EQ(flaeche.linien.size(), n == 0 ? 0 : n - 1);
    for (const auto& linie : flaeche.linien) EXPECT_EQ(linie.rolle, TRolle::Kante);
    PruefeKanten(erklaerung, anordnung, schritt, flaeche);
    PruefeRing(anordnung, schritt, flaeche);
    std::size_t werte = 0;
    std::size_t notizzeilen = 0;
    for (const auto& t : flaeche.texte) {
        if (t.rolle != TRolle::Text) {
            EXPECT_EQ(t.rolle, TRolle::Notiz);
            ++notizzeilen;
            continue;
        }
        if (werte < n) {
            EXPECT_EQ(t.text, std::to_string(erklaerung.knoten[werte].wert));
            EXPECT_TRUE(Innen(t.x, t.y, anordnung.plaetze[werte].rahmen)) << "value " << t.text;
        }
        ++werte;
    }
    EXPECT_EQ(werte, n);
    std::size_t erwartet = 0;
    for (const auto& [k, notiz] : schritt.notizen) erwartet += 1 + std::count(notiz.begin(), notiz.end(), '\n');
    EXPECT_EQ(notizzeilen, erwartet);
}

// Draws every step of these explanations and checks each drawing by itself; returns the
// frame styles each mark (and no mark, as -1) was drawn with.
std::map<int, std::set<Stil>> ZeichneAlle(const std::vector<std::pair<std::string, TFrage>>& faelle)
{
    std::map<int, std::set<Stil>> stile;
    for (const auto& [text, frage] : faelle) {
        const auto baum = baeume::Lies(text);
        const TErklaerung erklaerung = Erklaere(frage, baum.get());
        const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
        for (std::size_t s = 0; s < erklaerung.schritte.size(); ++s) {
            const TSchritt& schritt = erklaerung.schritte[s];
            AufzeichnendeErklaerflaeche flaeche;
            ZeichneSchritt(erklaerung, anordnung, s, flaeche);
            SCOPED_TRACE(text + " step " + std::to_string(s + 1));
            PruefeZeichnung(erklaerung, anordnung, schritt, flaeche);
            for (std::size_t i = 0; i < erklaerung.knoten.size(); ++i) {
                const auto& r = flaeche.rahmen[i];
                EXPECT_EQ(r.rechteck.x, anordnung.plaetze[i].rahmen.x);
                const auto marke = schritt.marken.find(static_cast<int>(i));
                const int schluessel = marke == schritt.marken.end() ? -1 : static_cast<int>(marke->second);
                stile[schluessel].insert({r.rund, r.art, r.gefuellt});
            }
        }
    }
    return stile;
}

TEST(Bild, MarkenNachFormUndLinieUnterscheidbar)
{
    const auto stile = ZeichneAlle(
        {{"10,5,#,#,15,20,#,#,12,#,#", TFrage::Suchbaum},
         {baeume::Standardtext, TFrage::Hoehe},
         {"5,3,#,4,#,#,8,#,#", TFrage::Blattanzahl},
         {baeume::Standardtext, TFrage::Blattanzahl},
         {"1,2,3", TFrage::AVLBaum},
         {"", TFrage::Suchbaum}});
    // Every mark came up, each always drawn alike.
    ASSERT_EQ(stile.size(), 7U);
    if (HasFatalFailure()) return;
    std::set<std::pair<bool, TLinie>> formen;
    std::set<Stil> alle;
    for (const auto& [marke, stil] : stile) {
        ASSERT_EQ(stil.size(), 1U) << "mark " << marke;
        const auto [rund, linie, gefuellt] = *stil.begin();
        if (marke >= 0) formen.insert({rund, linie});
        alle.insert(*stil.begin());
    }
    EXPECT_EQ(formen.size(), 6U) << "two marks share shape and line";
    EXPECT_EQ(alle.size(), 7U) << "a mark looks like an unmarked node";
}

TEST(Bild, NotizzeilenUntereinanderImNotizraum)
{
    const auto baum = baeume::Lies("10,5,#,#,15,20,#,#,12,#,#");
    const TErklaerung erklaerung = Erklaere(TFrage::Suchbaum, baum.get());
    const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
    AufzeichnendeErklaerflaeche flaeche;
    ZeichneSchritt(erklaerung, anordnung, 0, flaeche);
    const TRechteck& raum = anordnung.plaetze[0].notiz;
    std::vector<AufzeichnendeErklaerflaeche::Textzug> notizen;
    for (const auto& t : flaeche.texte) {
        if (t.rolle == TRolle::Notiz && Innen(t.x, t.y, raum)) notizen.push_back(t);
    }
    ASSERT_EQ(notizen.size(), 2U);
    EXPECT_EQ(notizen[0].text, "max links 5 < 10");
    EXPECT_EQ(notizen[1].text, "min rechts 12 > 10");
    EXPECT_EQ(notizen[0].y, raum.y);
    EXPECT_EQ(notizen[1].y, raum.y + 13);
    EXPECT_TRUE(Innen(notizen[1].x, notizen[1].y, raum));
    // The note stands beside the frame, on the right of the root, and no edge starts in it.
    EXPECT_GT(raum.x, Fokusring(anordnung.plaetze[0].rahmen).x + Fokusring(anordnung.plaetze[0].rahmen).breite);
    for (const auto& linie : flaeche.linien) EXPECT_FALSE(Innen(linie.x1, linie.y1, raum));
    EXPECT_THROW(ZeichneSchritt(erklaerung, anordnung, 3, flaeche), std::out_of_range);
}

// A step whose node the ring must show. schritt counts from 0, -1 is the last step.
struct Ringfall {
    const char* name;
    std::string text;
    TFrage frage;
    int schritt;
    std::optional<int> fokus;
    std::optional<TMarke> marke; // the node's mark in that step
    bool rund;                   // the node's frame, and so its ring
};

void PrintTo(const Ringfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Fokusring : public testing::TestWithParam<Ringfall> {};

// Exactly one ring, around the step's node where the layout puts it, in that node's shape,
// thick, not filled, over every node's frame; nothing else in its role.
TEST_P(Fokusring, UmDenKnotenDesSchritts)
{
    const Ringfall& fall = GetParam();
    const auto baum = baeume::Lies(fall.text);
    const TErklaerung erklaerung = Erklaere(fall.frage, baum.get());
    const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
    const std::size_t s = fall.schritt < 0 ? erklaerung.schritte.size() - 1 : static_cast<std::size_t>(fall.schritt);
    const TSchritt& schritt = erklaerung.schritte.at(s);
    ASSERT_EQ(schritt.fokus, fall.fokus);
    if (fall.marke) {
        ASSERT_EQ(schritt.marken.at(*fall.fokus), *fall.marke);
    }
    if (fall.frage == TFrage::AVLBaum && fall.schritt < 0) {
        // The case the ring is for: the focus carries the same mark as every other node.
        for (std::size_t k = 0; k < erklaerung.knoten.size(); ++k)
            ASSERT_EQ(schritt.marken.at(static_cast<int>(k)), TMarke::Fertig) << k;
    }

    AufzeichnendeErklaerflaeche flaeche;
    ZeichneSchritt(erklaerung, anordnung, s, flaeche);
    PruefeZeichnung(erklaerung, anordnung, schritt, flaeche);
    for (const auto& linie : flaeche.linien) EXPECT_NE(linie.rolle, TRolle::Fokus);
    for (const auto& text : flaeche.texte) EXPECT_NE(text.rolle, TRolle::Fokus);
    const auto ringe = Ringe(flaeche);
    if (!fall.fokus) {
        EXPECT_TRUE(ringe.empty());
        return;
    }
    ASSERT_EQ(ringe.size(), 1U);
    const auto& ring = ringe.front();
    const TRechteck& knoten = anordnung.plaetze.at(static_cast<std::size_t>(*fall.fokus)).rahmen;
    EXPECT_EQ(ring.rechteck.x, knoten.x - FokusRand);
    EXPECT_EQ(ring.rechteck.y, knoten.y - FokusRand);
    EXPECT_EQ(ring.rechteck.x + ring.rechteck.breite, knoten.x + knoten.breite + FokusRand);
    EXPECT_EQ(ring.rechteck.y + ring.rechteck.hoehe, knoten.y + knoten.hoehe + FokusRand);
    EXPECT_EQ(ring.rund, fall.rund);
    EXPECT_EQ(flaeche.rahmen.at(static_cast<std::size_t>(*fall.fokus)).rund, fall.rund);
    EXPECT_EQ(ring.art, TLinie::Dick);
    EXPECT_FALSE(ring.gefuellt);
    // Drawn after every edge and frame, so none lies over it.
    EXPECT_EQ(flaeche.rahmen.back().rolle, TRolle::Fokus);
    const std::size_t letzteKante = flaeche.protokoll.rfind('L');
    if (letzteKante != std::string::npos) {
        EXPECT_GT(flaeche.protokoll.rfind('R'), letzteKante);
    }
}

// A table reads best one row a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bild,
    Fokusring,
    testing::Values(
        Ringfall{"WurzelErsterSchritt", "10,5,#,#,15,20,#,#,12,#,#", TFrage::Suchbaum, 0, 0, TMarke::Fertig, false},
        Ringfall{"BlattRund", baeume::Standardtext, TFrage::Blattanzahl, 4, 3, TMarke::Blatt, true},
        Ringfall{"BlattBeimEintritt", baeume::Standardtext, TFrage::Hoehe, 3, 3, TMarke::Aktiv, false},
        Ringfall{"AVLLetzterAlleFertig", baeume::Standardtext, TFrage::AVLBaum, -1, 8, TMarke::Fertig, false},
        Ringfall{"HoeheLetzterPfad", baeume::Standardtext, TFrage::Hoehe, -1, 0, TMarke::Pfad, false},
        Ringfall{"SuchbaumFehler", "10,5,#,#,15,20,#,#,12,#,#", TFrage::Suchbaum, -1, 2, TMarke::Fehler, false},
        Ringfall{"EinKnoten", "7", TFrage::Knotenanzahl, -1, 0, TMarke::Fertig, false},
        Ringfall{"LeererBaumOhneFokus", "", TFrage::Suchbaum, 0, std::nullopt, std::nullopt, false}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace

namespace {

using testhilfen::PrintTo;

// What a screen reader hears of a step's picture.
struct Beschreibungsfall {
    const char* name;
    std::string text;
    TFrage frage;
    std::size_t schritt;
    std::string beschreibung;
};

class Beschreibungen : public testing::TestWithParam<Beschreibungsfall> {};

TEST_P(Beschreibungen, MarkenRingUndNotizenInWorten)
{
    const auto baum = baeume::Lies(GetParam().text);
    EXPECT_EQ(Bildbeschreibung(Erklaere(GetParam().frage, baum.get()), GetParam().schritt), GetParam().beschreibung);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Beschreibungen,
    testing::Values(
        Beschreibungsfall{
            "SuchbaumFehlerMitUrsache",
            "50,30,20,#,#,60,#,#,70",
            TFrage::Suchbaum,
            0,
            "Fehler bei 50; Ursache 60, rechtes Kind von 30; Ring um 50; Notiz bei 50: max links 60 ≥ 50; "
            "Notiz bei 60: max links von 50."},
        Beschreibungsfall{
            "SuchbaumZweiZeilen",
            "10,5,#,#,15,20,#,#,12,#,#",
            TFrage::Suchbaum,
            2,
            "Fehler bei 15; Ursache 20, linkes Kind von 15; Ring um 15; fertig: 10, 5; "
            "Notiz bei 10: max links 5 < 10, min rechts 12 > 10; Notiz bei 5: links leer, rechts leer; "
            "Notiz bei 15: max links 20 ≥ 15; Notiz bei 20: max links von 15."},
        Beschreibungsfall{
            "HoeheLaengsterWeg",
            "1,2",
            TFrage::Hoehe,
            3,
            "Ring um 1; längster Weg: 1, 2; Notiz bei 1: h = 2; Notiz bei 2: h = 1."},
        Beschreibungsfall{
            "BlattanzahlOffenUndBlatt",
            "5,3",
            TFrage::Blattanzahl,
            2,
            "Ring um 3; offen: 5; Blatt: 3; Notiz bei 3: b = 1."},
        Beschreibungsfall{
            "AVLGleicheWerte",
            "1,1,#,#,1,#,#",
            TFrage::AVLBaum,
            0,
            "Ring um 1 (1. Knoten); längster Weg: 1 (2. Knoten), 1 (3. Knoten); fertig: 1 (1. Knoten); "
            "Notiz bei 1 (1. Knoten): links h = 1, rechts h = 1; Notiz bei 1 (2. Knoten): h = 1; "
            "Notiz bei 1 (3. Knoten): h = 1."},
        Beschreibungsfall{"LeererBaum", "", TFrage::Suchbaum, 0, "Der Baum ist leer."}),
    testhilfen::Zeilenname);

int Unten(const TKnotenPlatz& platz)
{
    const int notiz = platz.notiz.breite > 0 ? platz.notiz.y + platz.notiz.hoehe : 0;
    return std::max(platz.rahmen.y + platz.rahmen.hoehe + FokusRand, notiz);
}

bool Ueberlappen(const TRechteck& a, const TRechteck& b)
{
    return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

// Under the tree, each step shows the sequence written so far, value by value where the
// layout keeps its place, and rings the value the step wrote.
void PruefeFolge(const std::string& text)
{
    SCOPED_TRACE(text);
    const auto baum = baeume::Lies(text);
    const TErklaerung erklaerung = Erklaere(TFrage::InOrder, baum.get());
    const TAnordnung anordnung = OrdneAn(erklaerung, Mass());
    ASSERT_EQ(anordnung.folge.size(), erklaerung.knoten.size());
    int unten = 0;
    for (const TKnotenPlatz& platz : anordnung.plaetze) unten = std::max(unten, Unten(platz));
    for (std::size_t i = 0; i < anordnung.folge.size(); ++i) {
        const TRechteck& platz = anordnung.folge[i];
        EXPECT_GE(platz.y, unten) << i;
        EXPECT_LE(platz.x + platz.breite, anordnung.breite) << i;
        EXPECT_LE(platz.y + platz.hoehe, anordnung.hoehe) << i;
        if (i > 0) EXPECT_FALSE(Ueberlappen(platz, anordnung.folge[i - 1])) << i;
    }
    for (std::size_t s = 0; s < erklaerung.schritte.size(); ++s) {
        AufzeichnendeErklaerflaeche flaeche;
        ZeichneSchritt(erklaerung, anordnung, s, flaeche);
        const std::vector<int>& folge = *erklaerung.schritte[s].folge;
        std::size_t werte = 0;
        for (const auto& text : flaeche.texte) werte += text.y >= unten && text.text != "," && text.text != Folgentitel;
        EXPECT_EQ(werte, folge.size()) << s;
        const bool schreibt = s > 0 && folge.size() > erklaerung.schritte[s - 1].folge->size();
        EXPECT_EQ(Ringe(flaeche).size(), schreibt ? 2U : 1U) << s; // the node's ring, and its value's
        if (schreibt) EXPECT_EQ(Ringe(flaeche).back().rechteck.x, anordnung.folge[folge.size() - 1].x) << s;
    }
}

// The chain wraps its sequence over lines; the default tree enters nodes between writes.
TEST(Bild, FolgeUnterDemBaumMitDemGeradeGeschriebenen)
{
    PruefeFolge(baeume::Linkskette());
    PruefeFolge(baeume::Standardtext);
}

// An operation's step brings the tree as it stands then: its nodes are the ones named.
TEST(Bild, BeschreibungNachDemBaumDesSchritts)
{
    TErklaerung erklaerung = Erklaere(TFrage::Hoehe, baeume::Lies("7").get());
    TSchritt& schritt = erklaerung.schritte.front();
    schritt.baum = std::vector<TErklaerKnoten>{{7, -1, 1}, {7, -1, -1}};
    schritt.fokus = 1;
    schritt.marken = {{1, TMarke::Ursache}};
    schritt.notizen = {};
    EXPECT_EQ(
        Bildbeschreibung(erklaerung, 0),
        "Ursache 7 (2. Knoten), rechtes Kind von 7 (1. Knoten); Ring um 7 (2. Knoten).");
    schritt.baum = std::vector<TErklaerKnoten>{};
    EXPECT_EQ(Bildbeschreibung(erklaerung, 0), "Der Baum ist leer.");
}

} // namespace
