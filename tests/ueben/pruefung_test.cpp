#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/schritte.h"
#include "tabellen.h"
#include "tree/durchlauf.h"
#include "tree/masse.h"
#include "ueben/aufgabe.h"
#include "ueben/pruefung.h"
#include "ueben/sitzung.h"
#include "zufall/zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

// --- Answers and what the checker says ------------------------------------------------------

struct Fall {
    const char* name;
    std::string text;
    TUebungsfrage frage;
    std::string antwort;
    bool richtig;
    std::string rueckmeldung;
    std::optional<TErklaerstelle> erklaerung;
    bool beantwortet = true;
};

class Pruefungen : public testing::TestWithParam<Fall> {};

TEST_P(Pruefungen, SagenWasFalschWarUndWoDieErklaerungEsZeigt)
{
    const Fall& fall = GetParam();
    const TAufgabe aufgabe(fall.text, fall.frage);
    const TPruefung pruefung = Pruefe(aufgabe, fall.antwort);
    EXPECT_EQ(pruefung.beantwortet, fall.beantwortet);
    EXPECT_EQ(pruefung.richtig, fall.richtig);
    EXPECT_EQ(pruefung.rueckmeldung, fall.rueckmeldung);
    EXPECT_EQ(pruefung.erklaerung, fall.erklaerung);
    if (pruefung.erklaerung) {
        // The step lies in the explanation the front end will open.
        const TErklaerung erklaerung = Erklaere(pruefung.erklaerung->frage, aufgabe.Baum());
        EXPECT_LT(pruefung.erklaerung->schritt, erklaerung.schritte.size());
    }
}

const std::string standard = baeume::Standardtext; // 5 3 1 2 4 8 7 6 9 in pre-order
// Each parent and child in order, but 6 lies right of 10.
const std::string nurKinder = "10,5,#,#,15,6,#,#,20";
// 5's right child 4 is smaller than 5; the root holds.
const std::string tieferFehler = "10,5,3,#,#,4,#,#,15";
// Balanced at the root, not at 4 (node 1) nor at 9 (node 4).
const std::string schief = "8,4,2,1,#,#,#,#,9,#,10,#,11";
// Only 10 (node 1) breaks the order: 11 (node 3) lies on its left.
const std::string einFehler = "20,10,5,#,11,#,#,15,#,#,30";
const std::string klein = "20,10,5,#,#,15,#,#,30";

constexpr TErklaerstelle Stelle(TFrage frage, std::size_t schritt)
{
    return {frage, schritt};
}

const std::string grundEinFehler = "der Wert 11 in seinem linken Teilbaum ist nicht kleiner als 10.";

INSTANTIATE_TEST_SUITE_P(
    Zahlen,
    Pruefungen,
    testing::Values(
        Fall{"HoeheRichtig", standard, TUebungsfrage::Hoehe, "4", true, "Richtig! Die Höhe ist 4.", std::nullopt},
        Fall{
            "HoeheEinsZuWenig",
            standard,
            TUebungsfrage::Hoehe,
            "3",
            false,
            "Die Höhe ist 4, nicht 3: der längste Weg von der Wurzel zu einem Blatt hat 4 Knoten.",
            Stelle(TFrage::Hoehe, 17)},
        Fall{
            "HoeheEinsZuViel",
            standard,
            TUebungsfrage::Hoehe,
            "5",
            false,
            "Die Höhe ist 4, nicht 5: der längste Weg von der Wurzel zu einem Blatt hat 4 Knoten.",
            Stelle(TFrage::Hoehe, 17)},
        Fall{
            "HoeheKeineZahl",
            standard,
            TUebungsfrage::Hoehe,
            "vier",
            false,
            "„vier“ ist keine Zahl. Bitte gib eine Zahl ein.",
            std::nullopt,
            false},
        // A count is read by one rule (LiesAnzahl), whatever the front end lets through.
        Fall{"HoeheMitPlus", standard, TUebungsfrage::Hoehe, "+4", true, "Richtig! Die Höhe ist 4.", std::nullopt},
        Fall{
            "HoeheFuehrendeNullen",
            standard,
            TUebungsfrage::Hoehe,
            "0004",
            true,
            "Richtig! Die Höhe ist 4.",
            std::nullopt},
        Fall{
            "HoeheVierStellen",
            standard,
            TUebungsfrage::Hoehe,
            "1234",
            false,
            "Die Höhe ist 4, nicht 1234: der längste Weg von der Wurzel zu einem Blatt hat 4 Knoten.",
            Stelle(TFrage::Hoehe, 17)},
        Fall{
            "HoeheNegativ",
            standard,
            TUebungsfrage::Hoehe,
            "-4",
            false,
            "„-4“ ist negativ, eine Anzahl nie. Bitte gib eine Zahl ab 0 ein.",
            std::nullopt,
            false},
        Fall{
            "HoeheRiesig",
            standard,
            TUebungsfrage::Hoehe,
            "999999999999",
            false,
            "„999999999999“ ist zu groß für eine Anzahl. Bitte gib eine kleinere Zahl ein.",
            std::nullopt,
            false},
        Fall{
            "HoeheZweiZahlen",
            standard,
            TUebungsfrage::Hoehe,
            "4 5",
            false,
            "„4 5“ ist keine Zahl. Bitte gib eine Zahl ein.",
            std::nullopt,
            false},
        Fall{
            "HoeheNurVorzeichen",
            standard,
            TUebungsfrage::Hoehe,
            "+",
            false,
            "„+“ ist keine Zahl. Bitte gib eine Zahl ein.",
            std::nullopt,
            false},
        Fall{
            "HoeheLeer",
            standard,
            TUebungsfrage::Hoehe,
            "  ",
            false,
            "Bitte gib eine Antwort ein.",
            std::nullopt,
            false},
        Fall{
            "KnotenMitLeerzeichen",
            standard,
            TUebungsfrage::Knotenanzahl,
            " 9 ",
            true,
            "Richtig! Der Baum hat 9 Knoten.",
            std::nullopt},
        Fall{
            "KnotenEinerVergessen",
            standard,
            TUebungsfrage::Knotenanzahl,
            "8",
            false,
            "Der Baum hat 9 Knoten, nicht 8: jeder Knoten zählt einmal, die Wurzel und die Blätter mit.",
            Stelle(TFrage::Knotenanzahl, 17)},
        Fall{
            "BlattRichtig",
            standard,
            TUebungsfrage::Blattanzahl,
            "4",
            true,
            "Richtig! Der Baum hat 4 Blätter.",
            std::nullopt},
        // The return step of 1 (node 2): enter 5, 3, 1, 2, return 2, return 1.
        Fall{
            "BlattInnererKnotenGezaehlt",
            standard,
            TUebungsfrage::Blattanzahl,
            "5",
            false,
            "Der Baum hat 4 Blätter, nicht 5: Knoten 1 hat ein Kind und ist darum kein Blatt – ein Blatt hat keine "
            "Kinder.",
            Stelle(TFrage::Blattanzahl, 5)},
        Fall{
            "BlattZuWenig",
            standard,
            TUebungsfrage::Blattanzahl,
            "3",
            false,
            "Der Baum hat 4 Blätter, nicht 3: jeder Knoten ohne Kinder ist ein Blatt und zählt.",
            Stelle(TFrage::Blattanzahl, 17)},
        Fall{
            "BlattVollerBaumZuViel",
            "2,1,#,#,3",
            TUebungsfrage::Blattanzahl,
            "3",
            false,
            "Der Baum hat 2 Blätter, nicht 3: nur ein Knoten ohne Kinder ist ein Blatt.",
            Stelle(TFrage::Blattanzahl, 5)},
        Fall{"EinBlatt", "7", TUebungsfrage::Blattanzahl, "1", true, "Richtig! Der Baum hat 1 Blatt.", std::nullopt}),
    testhilfen::Zeilenname);

INSTANTIATE_TEST_SUITE_P(
    JaNein,
    Pruefungen,
    testing::Values(
        Fall{
            "SuchbaumNurNachKindernBeurteilt",
            nurKinder,
            TUebungsfrage::Suchbaum,
            "JA",
            false,
            "Der Baum ist kein Suchbaum: bei Knoten 10 ist die Ordnung verletzt, der Wert 6 in seinem rechten Teilbaum "
            "ist nicht größer als 10. Es genügt nicht, jeden Knoten nur mit seinen Kindern zu vergleichen: alle Werte "
            "im "
            "linken Teilbaum müssen kleiner sein, alle im rechten größer.",
            Stelle(TFrage::Suchbaum, 0)},
        // A child equal to its parent breaks the order at the parent itself: comparing with
        // the children would have found it, so no hint about comparing further down.
        Fall{
            "SuchbaumKindGleichDemElternknoten",
            "5,#,5",
            TUebungsfrage::Suchbaum,
            "JA",
            false,
            "Der Baum ist kein Suchbaum: bei Knoten 5 ist die Ordnung verletzt, der Wert 5 in seinem rechten Teilbaum "
            "ist nicht größer als 5.",
            Stelle(TFrage::Suchbaum, 0)},
        Fall{
            "SuchbaumNeinRichtig",
            nurKinder,
            TUebungsfrage::Suchbaum,
            "nein",
            true,
            "Richtig! Der Baum ist kein Suchbaum: bei Knoten 10 ist die Ordnung verletzt.",
            std::nullopt},
        Fall{
            "SuchbaumFehlerBeimKind",
            tieferFehler,
            TUebungsfrage::Suchbaum,
            "Ja",
            false,
            "Der Baum ist kein Suchbaum: bei Knoten 5 ist die Ordnung verletzt, der Wert 4 in seinem rechten Teilbaum "
            "ist "
            "nicht größer als 5.",
            Stelle(TFrage::Suchbaum, 1)},
        Fall{
            "SuchbaumDoch",
            standard,
            TUebungsfrage::Suchbaum,
            "NEIN",
            false,
            "Der Baum ist ein Suchbaum: bei jedem Knoten sind alle Werte im linken Teilbaum kleiner und alle im "
            "rechten "
            "größer.",
            Stelle(TFrage::Suchbaum, 8)},
        Fall{
            "SuchbaumJaRichtig",
            standard,
            TUebungsfrage::Suchbaum,
            "ja",
            true,
            "Richtig! Der Baum ist ein Suchbaum.",
            std::nullopt},
        Fall{
            "SuchbaumWeder",
            standard,
            TUebungsfrage::Suchbaum,
            "vielleicht",
            false,
            "„vielleicht“ ist weder JA noch NEIN. Bitte antworte mit JA oder NEIN.",
            std::nullopt,
            false},
        Fall{
            "AVLJaAberSchief",
            schief,
            TUebungsfrage::AVLBaum,
            "JA",
            false,
            "Der Baum ist kein AVL-Baum: bei Knoten 4 hat der linke Teilbaum die Höhe 2, der rechte die Höhe 0 – sie "
            "unterscheiden sich um mehr als 1.",
            Stelle(TFrage::AVLBaum, 1)},
        Fall{
            "AVLNeinRichtig",
            schief,
            TUebungsfrage::AVLBaum,
            "NEIN",
            true,
            "Richtig! Der Baum ist kein AVL-Baum: bei Knoten 4 unterscheiden sich die Höhen der Teilbäume um 2.",
            std::nullopt},
        Fall{
            "AVLDoch",
            standard,
            TUebungsfrage::AVLBaum,
            "nein",
            false,
            "Der Baum ist ein AVL-Baum: bei jedem Knoten unterscheiden sich die Höhen der beiden Teilbäume um "
            "höchstens "
            "1.",
            Stelle(TFrage::AVLBaum, 8)}),
    testhilfen::Zeilenname);

INSTANTIATE_TEST_SUITE_P(
    Knoten,
    Pruefungen,
    testing::Values(
        Fall{
            "OrdnungRichtig",
            einFehler,
            TUebungsfrage::Ordnungsknoten,
            "1",
            true,
            "Richtig! Bei Knoten 10 ist die Ordnung verletzt: " + grundEinFehler,
            std::nullopt},
        Fall{
            "OrdnungDieUrsacheGewaehlt",
            einFehler,
            TUebungsfrage::Ordnungsknoten,
            "3",
            false,
            "Nicht ganz: der Wert 11 steht falsch, aber verletzt ist die Ordnung bei Knoten 10 – " + grundEinFehler,
            Stelle(TFrage::Suchbaum, 1)},
        Fall{
            "OrdnungDieWurzelGewaehlt",
            einFehler,
            TUebungsfrage::Ordnungsknoten,
            "0",
            false,
            "Bei Knoten 20 stimmt die Ordnung; verletzt ist sie bei Knoten 10: " + grundEinFehler,
            Stelle(TFrage::Suchbaum, 1)},
        Fall{
            "OrdnungKeinKnoten",
            einFehler,
            TUebungsfrage::Ordnungsknoten,
            "6",
            false,
            "Wähle einen Knoten des Baums.",
            std::nullopt,
            false},
        Fall{
            "OrdnungNegativ",
            einFehler,
            TUebungsfrage::Ordnungsknoten,
            "-1",
            false,
            "Wähle einen Knoten des Baums.",
            std::nullopt,
            false}),
    testhilfen::Zeilenname);

// A wrong text opens the pre-order traversal of klein, one step a node written: 20, 10,
// 5, 15, 30, at the step that writes what stands at the first place that differs.
INSTANTIATE_TEST_SUITE_P(
    PreOrder,
    Pruefungen,
    testing::Values(
        Fall{
            "PreOrderRichtig",
            klein,
            TUebungsfrage::PreOrder,
            klein,
            true,
            "Richtig! Das ist der Baum in PreOrder.",
            std::nullopt},
        Fall{
            "PreOrderAndersGeschrieben",
            klein,
            TUebungsfrage::PreOrder,
            "20, 10, 5,#,#,+15,#,#,$1E,#,#",
            true,
            "Richtig! Das ist der Baum in PreOrder.",
            std::nullopt},
        Fall{
            "PreOrderFalscherWert",
            klein,
            TUebungsfrage::PreOrder,
            "20,10,5,#,#,16,#,#,30",
            false,
            "Der 4. Knoten in PreOrder ist 15, nicht 16.",
            Stelle(TFrage::PreOrder, 3)},
        Fall{
            "PreOrderKnotenFehlt",
            klein,
            TUebungsfrage::PreOrder,
            "20,10,5,#,#,#,30",
            false,
            "Knoten 15 fehlt: er kommt in PreOrder als 4. Knoten, dein Text hat dort einen leeren Teilbaum.",
            Stelle(TFrage::PreOrder, 3)},
        Fall{
            "PreOrderKnotenZuviel",
            klein,
            TUebungsfrage::PreOrder,
            "20,10,5,1,#,#,#,15,#,#,30",
            false,
            "Knoten 5 hat links kein Kind, dein Text hängt dort 1 an.",
            Stelle(TFrage::PreOrder, 3)},
        // A child added right of a node with a left subtree: the task's sequence goes on with
        // what follows that subtree (30, the 4th written).
        Fall{
            "PreOrderKindRechtsZuviel",
            "20,10,5,#,#,#,30",
            TUebungsfrage::PreOrder,
            "20,10,5,#,#,7,30",
            false,
            "Knoten 10 hat rechts kein Kind, dein Text hängt dort 7 an.",
            Stelle(TFrage::PreOrder, 3)},
        Fall{
            "PreOrderInOrderGeschrieben",
            klein,
            TUebungsfrage::PreOrder,
            "5,10,15,20,30",
            false,
            "Der 1. Knoten in PreOrder ist 20, nicht 5.",
            Stelle(TFrage::PreOrder, 0)},
        Fall{
            "PreOrderUnlesbar",
            klein,
            TUebungsfrage::PreOrder,
            "20,10,x",
            false,
            "Das ist kein Baum in PreOrder: 'x' ist kein gültiger Integerwert.",
            std::nullopt,
            false},
        // Read as the main window's input line reads a tree: spaces before a value only, a
        // " #" is a value that does not read, and the answer is not scored.
        Fall{
            "PreOrderLeerzeichenVorRaute",
            klein,
            TUebungsfrage::PreOrder,
            "20, 10, 5, #, #, 15, #, #, 30",
            false,
            "Das ist kein Baum in PreOrder: ' #' ist kein gültiger Integerwert.",
            std::nullopt,
            false},
        Fall{
            "PreOrderZuLang",
            klein,
            TUebungsfrage::PreOrder,
            std::string(256, '1'),
            false,
            "Das ist kein Baum in PreOrder: Text länger als 255 Zeichen.",
            std::nullopt,
            false}),
    testhilfen::Zeilenname);

// --- Tasks ----------------------------------------------------------------------------------

TEST(Aufgabe, FragetexteKommenAusDemKern)
{
    EXPECT_EQ(TAufgabe(standard, TUebungsfrage::Hoehe).Fragetext(), "Wie hoch ist dieser Baum?");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::Knotenanzahl), "Wie viele Knoten hat dieser Baum?");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::Blattanzahl), "Wie viele Blätter hat dieser Baum?");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::Suchbaum), "Ist dieser Baum ein Suchbaum?");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::AVLBaum), "Ist dieser Baum ein AVL-Baum?");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::Ordnungsknoten), "Welcher Knoten verletzt die Ordnung?");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::PreOrder), "Schreibe den Baum in PreOrder.");
}

TEST(Aufgabe, LoesungInDenWortenDesSchluessels)
{
    EXPECT_EQ(TAufgabe(standard, TUebungsfrage::Hoehe).Loesung(), "4");
    EXPECT_EQ(TAufgabe(nurKinder, TUebungsfrage::Suchbaum).Loesung(), "NEIN, ist kein Suchbaum");
    EXPECT_EQ(TAufgabe(einFehler, TUebungsfrage::Ordnungsknoten).Loesung(), "Knoten 10");
    EXPECT_EQ(TAufgabe(einFehler, TUebungsfrage::Ordnungsknoten).Ordnungsknoten(), 1);
    EXPECT_EQ(TAufgabe(klein, TUebungsfrage::PreOrder).Loesung(), klein);
}

TEST(Aufgabe, VerweigertBaeumeOhneEindeutigeAntwort)
{
    EXPECT_THROW(TAufgabe("#", TUebungsfrage::Hoehe), std::invalid_argument);
    EXPECT_THROW(TAufgabe(standard, TUebungsfrage::Ordnungsknoten), std::invalid_argument);
    // Two nodes break the order here: 10 and 5.
    EXPECT_THROW(TAufgabe("10,5,3,#,12,#,#,#,15", TUebungsfrage::Ordnungsknoten), std::invalid_argument);
    EXPECT_THROW(TAufgabe("1,x", TUebungsfrage::Hoehe), std::exception);
}

// The right answer as the learner would give it, from the measures themselves.
std::string RichtigeAntwort(const TAufgabe& aufgabe)
{
    const TBinBaum* baum = aufgabe.Baum();
    switch (aufgabe.Frage()) {
    case TUebungsfrage::Hoehe:
        return std::to_string(Hoehe(baum));
    case TUebungsfrage::Knotenanzahl:
        return std::to_string(Knotenanzahl(baum));
    case TUebungsfrage::Blattanzahl:
        return std::to_string(Blattanzahl(baum));
    case TUebungsfrage::Suchbaum:
        return IstSuchbaum(baum) ? "JA" : "NEIN";
    case TUebungsfrage::AVLBaum:
        return IstAVLBaum(baum) ? "JA" : "NEIN";
    case TUebungsfrage::Ordnungsknoten:
        return std::to_string(*aufgabe.Ordnungsknoten());
    case TUebungsfrage::PreOrder:
    case TUebungsfrage::Rekonstruktion:
        return aufgabe.Text();
    case TUebungsfrage::Einfuegen:
    case TUebungsfrage::Loeschen:
    case TUebungsfrage::AVLEinfuegen:
    case TUebungsfrage::AVLLoeschen:
    case TUebungsfrage::Rotation:
        return aufgabe.Loesung();
    case TUebungsfrage::PreOrderFolge:
    case TUebungsfrage::InOrderFolge:
    case TUebungsfrage::PostOrderFolge:
    case TUebungsfrage::LevelOrderFolge:
        return Folgentext(Durchlauf(*ZeileVon(aufgabe.Frage()).durchlauf, baum));
    }
    return {};
}

std::string FalscheAntwort(const TAufgabe& aufgabe)
{
    const std::string richtig = RichtigeAntwort(aufgabe);
    switch (aufgabe.Frage()) {
    case TUebungsfrage::Suchbaum:
    case TUebungsfrage::AVLBaum:
        return richtig == "JA" ? "NEIN" : "JA";
    case TUebungsfrage::Ordnungsknoten:
        return richtig == "0" ? "1" : "0";
    case TUebungsfrage::PreOrder:
    case TUebungsfrage::Rekonstruktion:
        return richtig + ",1";
    case TUebungsfrage::PreOrderFolge:
    case TUebungsfrage::InOrderFolge:
    case TUebungsfrage::PostOrderFolge:
    case TUebungsfrage::LevelOrderFolge:
        return richtig + ", 1";
    default:
        return std::to_string(std::stoi(richtig) + 1);
    }
}

TEST(Aufgabe, ZufallsAufgabenPruefenRichtigUndFalsch)
{
    TPunktestand stand;
    int ordnungsaufgaben = 0;
    for (std::uint64_t saat = 0; saat < 300; ++saat) {
        const TAufgabe aufgabe = ZufallsAufgabe(saat, {3, 12, 5, true, TFehlerart::Keiner});
        SCOPED_TRACE(aufgabe.Text() + " / " + aufgabe.Fragetext());
        if (aufgabe.Frage() == TUebungsfrage::Ordnungsknoten) ++ordnungsaufgaben;
        const TPruefung richtig = Pruefe(aufgabe, RichtigeAntwort(aufgabe));
        EXPECT_TRUE(richtig.richtig) << richtig.rueckmeldung;
        EXPECT_FALSE(richtig.erklaerung);
        const TPruefung falsch = Pruefe(aufgabe, FalscheAntwort(aufgabe));
        EXPECT_TRUE(falsch.beantwortet);
        EXPECT_FALSE(falsch.richtig) << falsch.rueckmeldung;
        ASSERT_TRUE(falsch.erklaerung);
        EXPECT_LT(falsch.erklaerung->schritt, Erklaere(falsch.erklaerung->frage, aufgabe.Baum()).schritte.size());
        stand.Zaehle(richtig);
        stand.Zaehle(falsch);
    }
    EXPECT_GT(ordnungsaufgaben, 10);
    EXPECT_EQ(stand.richtig, 300);
    EXPECT_EQ(stand.gesamt, 600);
}

// The traversals' tasks come when chosen: each checks its right answer right and a wrong
// one wrong, with a step of its explanation.
TEST(Aufgabe, GewaehlteDurchlaufaufgabenPruefenRichtigUndFalsch)
{
    using enum TUebungsfrage;
    for (const TUebungsfrage frage : {PreOrderFolge, InOrderFolge, PostOrderFolge, LevelOrderFolge, Rekonstruktion}) {
        for (std::uint64_t saat = 0; saat < 40; ++saat) {
            const TAufgabe aufgabe = ZufallsAufgabe(saat, {3, 12, 5, false, TFehlerart::Keiner}, frage);
            SCOPED_TRACE(aufgabe.Text() + " / " + aufgabe.Fragetext());
            ASSERT_EQ(aufgabe.Frage(), frage);
            EXPECT_TRUE(Pruefe(aufgabe, RichtigeAntwort(aufgabe)).richtig);
            const TPruefung falsch = Pruefe(aufgabe, FalscheAntwort(aufgabe));
            EXPECT_FALSE(falsch.richtig) << falsch.rueckmeldung;
            ASSERT_TRUE(falsch.erklaerung);
            EXPECT_LT(falsch.erklaerung->schritt, Erklaere(falsch.erklaerung->frage, aufgabe.Baum()).schritte.size());
        }
    }
}

// The settings choose the kind of trees, never the answer: over 100 seeds a JA/NEIN task is
// JA between 30 and 70 times, whatever the settings. Search trees asked for: a NEIN is a
// near miss, one node out of order; a NEIN to "AVL-Baum?" is out of balance at one node.
struct Mischung {
    const char* name;
    TZufallsEinstellungen einstellungen;
};

class Antwortmischung : public testing::TestWithParam<Mischung> {};

TEST_P(Antwortmischung, JaUndNeinEtwaGleichOft)
{
    const TZufallsEinstellungen& e = GetParam().einstellungen;
    const TZufallsEinstellungen grenzen = Begrenze(e);
    for (const TUebungsfrage frage : {TUebungsfrage::Suchbaum, TUebungsfrage::AVLBaum}) {
        int ja = 0;
        for (std::uint64_t saat = 0; saat < 100; ++saat) {
            const TAufgabe aufgabe = ZufallsAufgabe(saat, e, frage);
            SCOPED_TRACE(aufgabe.Text());
            const TBinBaum* baum = aufgabe.Baum();
            const bool suchbaum = frage == TUebungsfrage::Suchbaum;
            const bool antwort = suchbaum ? IstSuchbaum(baum) : IstAVLBaum(baum);
            if (antwort) ++ja;
            EXPECT_GE(Knotenanzahl(baum), grenzen.knotenVon);
            EXPECT_LE(Knotenanzahl(baum), grenzen.knotenBis);
            EXPECT_LE(Hoehe(baum), grenzen.hoeheMax);
            if (!antwort && suchbaum && grenzen.suchbaum && grenzen.fehler != TFehlerart::Balance)
                EXPECT_EQ(OrdnungsVerletzer(baum).size(), 1U);
            if (!antwort && !suchbaum) EXPECT_EQ(Unausgeglichene(baum).size(), 1U);
        }
        EXPECT_GE(ja, 30) << Uebungsname(frage);
        EXPECT_LE(ja, 70) << Uebungsname(frage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen,
    Antwortmischung,
    testing::Values(
        Mischung{"Vorgabe", {}},
        Mischung{"OhneSuchbaum", {5, 12, 5, false, TFehlerart::Keiner}},
        Mischung{"OrdnungVerletzt", {5, 12, 5, true, TFehlerart::Ordnung}},
        Mischung{"BalanceVerletzt", {5, 12, 5, true, TFehlerart::Balance}},
        Mischung{"BalanceOhneSuchbaum", {5, 12, 5, false, TFehlerart::Balance}},
        Mischung{"Klein", {3, 4, 3, true, TFehlerart::Keiner}},
        Mischung{"Gross", {30, 40, 8, true, TFehlerart::Keiner}}),
    testhilfen::Zeilenname);

TEST(Aufgabe, GleicheSaatGleicheAufgabe)
{
    const TZufallsEinstellungen e{4, 10, 5, true, TFehlerart::Keiner};
    const TAufgabe a = ZufallsAufgabe(77, e);
    const TAufgabe b = ZufallsAufgabe(77, e);
    EXPECT_EQ(a.Text(), b.Text());
    EXPECT_EQ(a.Frage(), b.Frage());
    EXPECT_EQ(ZufallsAufgabe(77, e, TUebungsfrage::Hoehe).Frage(), TUebungsfrage::Hoehe);
}

TEST(Punktestand, ZaehltNurAntworten)
{
    TPunktestand stand;
    const TAufgabe aufgabe(standard, TUebungsfrage::Hoehe);
    stand.Zaehle(Pruefe(aufgabe, "4"));
    stand.Zaehle(Pruefe(aufgabe, "3"));
    stand.Zaehle(Pruefe(aufgabe, "vier"));
    stand.Zaehle(Pruefe(aufgabe, "4"));
    EXPECT_EQ(stand.richtig, 2);
    EXPECT_EQ(stand.gesamt, 3);
    EXPECT_EQ(stand.Text(), "2 von 3 richtig");
}

} // namespace

namespace {

// The practice of the orders: a sequence right, with one pair swapped, with a value missing;
// a tree rebuilt right and with the root's subtrees swapped. A wrong answer opens the
// in-order's explanation where the place that went wrong is written.
struct Folgenfall {
    const char* name;
    TUebungsfrage frage;
    std::string antwort;
    bool richtig;
    std::string satz;    // what the feedback says, in part
    std::size_t schritt; // where a wrong answer opens the explanation
};

class Durchlaufpruefung : public testing::TestWithParam<Folgenfall> {};

TEST_P(Durchlaufpruefung, SagtWoEsAbweicht)
{
    const Folgenfall& fall = GetParam();
    const TAufgabe aufgabe(baeume::Standardtext, fall.frage);
    const TPruefung pruefung = Pruefe(aufgabe, fall.antwort);
    EXPECT_TRUE(pruefung.beantwortet);
    EXPECT_EQ(pruefung.richtig, fall.richtig);
    EXPECT_THAT(pruefung.rueckmeldung, testing::HasSubstr(fall.satz));
    if (fall.richtig) {
        EXPECT_FALSE(pruefung.erklaerung);
        return;
    }
    ASSERT_TRUE(pruefung.erklaerung);
    EXPECT_EQ(pruefung.erklaerung->frage, TFrage::InOrder);
    EXPECT_EQ(pruefung.erklaerung->schritt, fall.schritt);
}

// In-order steps of the default tree: 3 writes 1, 5 writes 2, 6 writes 3, 8 writes 4, 9 writes 5.
INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Durchlaufpruefung,
    testing::Values(
        Folgenfall{"Richtig", TUebungsfrage::InOrderFolge, "1, 2 3,4,5,6,7,8,9", true, "Das ist die InOrder-Folge.", 0},
        Folgenfall{
            "PaarVertauscht",
            TUebungsfrage::InOrderFolge,
            "1,2,4,3,5,6,7,8,9",
            false,
            "An der 3. Stelle der InOrder-Folge steht 3, nicht 4.",
            6},
        Folgenfall{
            "WertFehlt",
            TUebungsfrage::InOrderFolge,
            "1,2,3,4,6,7,8,9",
            false,
            "An der 5. Stelle der InOrder-Folge steht 5, nicht 6.",
            9},
        Folgenfall{
            "BaumRichtig",
            TUebungsfrage::Rekonstruktion,
            baeume::Standardtext,
            true,
            "Das ist der Baum zu den beiden Folgen.",
            0},
        Folgenfall{
            "TeilbaeumeVertauscht",
            TUebungsfrage::Rekonstruktion,
            "5,8,7,6,#,#,#,9,#,#,3,1,#,2,#,#,4",
            false,
            "Die Wurzel 5 teilt die InOrder-Folge 1, 2, 3, 4, 5, 6, 7, 8, 9: links davon 1, 2, 3, 4, rechts davon 6, "
            "7, "
            "8, 9.",
            9}),
    testhilfen::Zeilenname);

TEST(Durchlaufpruefung, UnlesbareFolgeIstKeineAntwort)
{
    const TAufgabe aufgabe(baeume::Standardtext, TUebungsfrage::PostOrderFolge);
    const TPruefung pruefung = Pruefe(aufgabe, "2, 1, x");
    EXPECT_FALSE(pruefung.beantwortet);
    EXPECT_THAT(pruefung.rueckmeldung, testing::HasSubstr("ist keine Folge von Werten"));
    EXPECT_THROW(TAufgabe("4,4", TUebungsfrage::Rekonstruktion), std::invalid_argument);
}

} // namespace
