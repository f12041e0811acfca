#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "bearbeiten/bearbeitung.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/preorder.h"
#include "ueben/anzeige.h"
#include "ueben/aufgabe.h"
#include "ueben/operationsaufgabe.h"
#include "ueben/pruefung.h"
#include "zufall/zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

// --- An answer to an operation's task, and the step its explanation opens at ----------------

struct Fall {
    const char* name;
    std::string text;
    TUebungsfrage frage;
    std::int16_t wert;
    std::string antwort;
    std::string ergebnis; // keine, falsch, richtig
    std::string rueckmeldung;
    std::optional<std::size_t> schritt{};
    std::string aktion{}; // what the step does, as the trace names it
};

class Operationspruefung : public testing::TestWithParam<Fall> {};

TEST_P(Operationspruefung, SagtWasFalschWarUndWoDieErklaerungEsZeigt)
{
    const Fall& fall = GetParam();
    const TAufgabe aufgabe(fall.text, fall.frage, fall.wert);
    const TPruefung pruefung = Pruefe(aufgabe, fall.antwort);
    EXPECT_EQ(!pruefung.beantwortet ? "keine" : pruefung.richtig ? "richtig" : "falsch", fall.ergebnis);
    EXPECT_EQ(pruefung.rueckmeldung, fall.rueckmeldung);
    ASSERT_EQ(pruefung.erklaerung.has_value(), fall.schritt.has_value());
    if (!fall.schritt) return;
    EXPECT_EQ(pruefung.erklaerung->schritt, *fall.schritt);
    EXPECT_EQ(pruefung.erklaerung->auftrag, AuftragVon(fall.frage, fall.wert));
    const TErklaerung erklaerung = Erklaerung(*pruefung.erklaerung, aufgabe);
    ASSERT_LT(*fall.schritt, erklaerung.schritte.size());
    EXPECT_EQ(erklaerung.schritte[*fall.schritt].aktion, fall.aktion);
}

// 7 goes right at 5, left at 8, right at 6.
const std::string einfuegen = "5,3,#,#,8,6";
// 5 has two children; its successor 6 has the right child 7.
const std::string loeschen = "5,3,#,#,8,6,#,7,#,#,9";
// 20 makes 10 +2, its right child 30 -1: a right rotation at 30, then a left one at 10.
const std::string doppelt = "10,#,30";
// Without 30, 20 is -2, its left child 10 +1: a left rotation at 10, then a right one at 20.
const std::string avlLoeschen = "20,10,#,15,#,#,30";

const std::string nicht7 = "Das ist nicht der Baum nach dem Einfügen von 7. ";
const std::string nicht20 = "Das ist nicht der Baum nach dem Einfügen von 20 als AVL-Baum. ";
const std::string nicht5 = "Das ist nicht der Baum nach dem Löschen von 5. ";
const std::string nicht30 = "Das ist nicht der Baum nach dem Löschen von 30 als AVL-Baum. ";
const std::string grund20 = "Knoten 10: Höhe links 0, rechts 2, Balance 2 - 0 = +2 – nicht ausgeglichen: sein rechtes "
                            "Kind 30 hat die Balance -1 < 0, also erst eine Rechtsrotation um 30, dann eine "
                            "Linksrotation um 10.";

constexpr auto Einfuegen = TUebungsfrage::Einfuegen;
constexpr auto Loeschen = TUebungsfrage::Loeschen;
constexpr auto AVLEinfuegen = TUebungsfrage::AVLEinfuegen;
constexpr auto AVLLoeschen = TUebungsfrage::AVLLoeschen;
constexpr auto Rotation = TUebungsfrage::Rotation;

INSTANTIATE_TEST_SUITE_P(
    Einfuegen,
    Operationspruefung,
    testing::Values(
        Fall{
            "Richtig",
            einfuegen,
            Einfuegen,
            7,
            "5,3,#,#,8,6,#,7",
            "richtig",
            "Richtig! Das ist der Baum nach dem Einfügen von 7."},
        // Read as any pre-order answer: the trailing '#' may stand or not, spaces before a value too.
        Fall{
            "RichtigMitRauten",
            einfuegen,
            Einfuegen,
            7,
            "5, 3,#,#,8,6,#,7,#,#,#",
            "richtig",
            "Richtig! Das ist der Baum nach dem Einfügen von 7."},
        Fall{
            "FalschAbgebogen",
            einfuegen,
            Einfuegen,
            7,
            "5,3,#,#,8,6,#,#,7",
            "falsch",
            nicht7 + "Bei Schritt 2 geht es anders weiter: Knoten 8: 7 < 8, also weiter im linken Teilbaum.",
            1,
            "vergleichen"},
        Fall{
            "FalscheSeite",
            einfuegen,
            Einfuegen,
            7,
            "5,3,#,#,8,6,7",
            "falsch",
            nicht7 + "Bei Schritt 3 geht es anders weiter: Knoten 6: 7 > 6, also weiter im rechten Teilbaum.",
            2,
            "vergleichen"},
        Fall{
            "NichtEingefuegt",
            einfuegen,
            Einfuegen,
            7,
            einfuegen,
            "falsch",
            nicht7
                + "Bei Schritt 4 geht es anders weiter: Rechts von 6 ist frei: 7 wird als rechtes Kind von 6 "
                  "eingefügt.",
            3,
            "einfuegen"},
        Fall{
            "Unlesbar",
            einfuegen,
            Einfuegen,
            7,
            "5,3,x",
            "keine",
            "Das ist kein Baum in PreOrder: 'x' ist kein gültiger Integerwert."}),
    testhilfen::Zeilenname);

INSTANTIATE_TEST_SUITE_P(
    AVLEinfuegen,
    Operationspruefung,
    testing::Values(
        Fall{
            "Richtig",
            doppelt,
            AVLEinfuegen,
            20,
            "20,10,#,#,30",
            "richtig",
            "Richtig! Das ist der Baum nach dem Einfügen von 20 als AVL-Baum."},
        Fall{
            "OhneRotation",
            doppelt,
            AVLEinfuegen,
            20,
            "10,#,30,20",
            "falsch",
            nicht20
                + "Bei Schritt 6 geht es anders weiter: Rechtsrotation um 30: 20 rückt an seine Stelle, 30 wird "
                  "rechtes Kind von 20.",
            5,
            "rotation_rechts"},
        // Half the double rotation: the second one is the step left out.
        Fall{
            "NurErsteRotation",
            doppelt,
            AVLEinfuegen,
            20,
            "10,#,20,#,30",
            "falsch",
            nicht20
                + "Bei Schritt 7 geht es anders weiter: Linksrotation um 10: 20 rückt an seine Stelle, 10 wird linkes "
                  "Kind von 20.",
            6,
            "rotation_links"},
        // One left rotation where two are needed: the root differs, which the last rotation sets.
        Fall{
            "EinfacheStattDoppelter",
            doppelt,
            AVLEinfuegen,
            20,
            "30,10,#,20",
            "falsch",
            nicht20
                + "Bei Schritt 7 geht es anders weiter: Linksrotation um 10: 20 rückt an seine Stelle, 10 wird linkes "
                  "Kind von 20.",
            6,
            "rotation_links"}),
    testhilfen::Zeilenname);

INSTANTIATE_TEST_SUITE_P(
    Loeschen,
    Operationspruefung,
    testing::Values(
        Fall{
            "Richtig",
            loeschen,
            Loeschen,
            5,
            "6,3,#,#,8,7,#,#,9",
            "richtig",
            "Richtig! Das ist der Baum nach dem Löschen von 5."},
        Fall{
            "MitVorgaenger",
            loeschen,
            Loeschen,
            5,
            "3,#,8,6,#,7,#,#,9",
            "falsch",
            nicht5
                + "Bei Schritt 3 geht es anders weiter: Der Wert 6 ersetzt 5 in dessen Knoten; der alte Knoten von 6 "
                  "wird als Nächstes entfernt.",
            2,
            "ersetzen"},
        Fall{
            "AlterKnotenBleibt",
            loeschen,
            Loeschen,
            5,
            "6,3,#,#,8,6,#,7,#,#,9",
            "falsch",
            nicht5
                + "Bei Schritt 4 geht es anders weiter: Der alte Knoten von 6 hat nur ein Kind: er wird entfernt, 7 "
                  "rückt mit seinem Teilbaum an seine Stelle.",
            3,
            "entfernen"},
        Fall{
            "AVLRichtig",
            avlLoeschen,
            AVLLoeschen,
            30,
            "15,10,#,#,20",
            "richtig",
            "Richtig! Das ist der Baum nach dem Löschen von 30 als AVL-Baum."},
        Fall{
            "AVLOhneRotation",
            avlLoeschen,
            AVLLoeschen,
            30,
            "20,10,#,15",
            "falsch",
            nicht30
                + "Bei Schritt 5 geht es anders weiter: Linksrotation um 10: 15 rückt an seine Stelle, 10 wird linkes "
                  "Kind von 15.",
            4,
            "rotation_links"}),
    testhilfen::Zeilenname);

INSTANTIATE_TEST_SUITE_P(
    Rotation,
    Operationspruefung,
    testing::Values(
        Fall{"Richtig", doppelt, Rotation, 20, "Rechts-Links", "richtig", "Richtig! " + grund20},
        Fall{"KleinGeschrieben", doppelt, Rotation, 20, " rechts-links ", "richtig", "Richtig! " + grund20},
        Fall{
            "Falsch",
            doppelt,
            Rotation,
            20,
            "Links",
            "falsch",
            "Nicht Links, sondern Rechts-Links. " + grund20,
            5,
            "rotation_rechts"},
        Fall{
            "KeineRotation",
            doppelt,
            Rotation,
            20,
            "Quer",
            "keine",
            "„Quer“ ist keine der Rotationen. Bitte wähle Links, Rechts, Links-Rechts oder Rechts-Links."}),
    testhilfen::Zeilenname);

// --- Values and trees that do not fit a task --------------------------------------------------

struct Unpassend {
    const char* name;
    std::string text;
    TUebungsfrage frage;
    std::int16_t wert;
    std::string grund;
};

class Ablehnung : public testing::TestWithParam<Unpassend> {};

TEST_P(Ablehnung, SagtWarum)
{
    const Unpassend& fall = GetParam();
    try {
        const TAufgabe aufgabe(fall.text, fall.frage, fall.wert);
        ADD_FAILURE() << "angenommen: " << aufgabe.Fragetext();
    } catch (const std::invalid_argument& fehler) {
        EXPECT_EQ(std::string(fehler.what()), fall.grund);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aufgaben,
    Ablehnung,
    testing::Values(
        Unpassend{
            "SchonImBaum", einfuegen, Einfuegen, 6, "6 ist schon im Baum – ein Suchbaum hält jeden Wert nur einmal."},
        Unpassend{"NichtImBaum", einfuegen, Loeschen, 7, "7 ist nicht im Baum – es gibt nichts zu löschen."},
        Unpassend{
            "KeinSuchbaum",
            "5,8,3",
            Einfuegen,
            7,
            "Der Baum ist kein Suchbaum – Suchen, Einfügen und Löschen gehen nur in einem Suchbaum."},
        Unpassend{
            "KeinAVLBaum",
            "1,#,2,#,3",
            AVLEinfuegen,
            4,
            "Der Baum ist kein AVL-Baum – AVL-Einfügen und AVL-Löschen gehen nur in einem AVL-Baum."},
        Unpassend{
            "RotationOhneRotation",
            "10,5,#,#,15",
            Rotation,
            20,
            "Nach dem Einfügen von 20 sind alle Knoten ausgeglichen – es gibt keine Rotation zu wählen."},
        Unpassend{"FragenaufgabeMitWert", einfuegen, TUebungsfrage::Hoehe, 7, "Diese Aufgabe übt keine Operation."}),
    testhilfen::Zeilenname);

TEST(Operationsaufgabe, BrauchtEinenWert)
{
    EXPECT_THROW(TAufgabe(einfuegen, Einfuegen), std::invalid_argument);
    EXPECT_THROW(TAufgabe("#", Einfuegen, 7), std::invalid_argument);
}

// A full tree has no insert that puts a node out of balance: no value for the rotation.
TEST(Operationsaufgabe, VollerBaumHatKeinenRotationswert)
{
    std::string rest = "20,10,#,#,30";
    const auto voll = BaumAusPreOrder(rest);
    TZufall zufall(1);
    EXPECT_FALSE(ZieheWert(Rotation, voll.get(), zufall));
    EXPECT_TRUE(ZieheWert(AVLEinfuegen, voll.get(), zufall));
}

TEST(Operationsaufgabe, TextWertUndLoesung)
{
    const TAufgabe aufgabe(doppelt, Rotation, 20);
    EXPECT_EQ(
        aufgabe.Fragetext(),
        "Nach dem Einfügen von 20 (als AVL-Baum) ist ein Knoten unausgeglichen. Welche Rotation stellt die Balance "
        "her?");
    EXPECT_EQ(aufgabe.Loesung(), "Rechts-Links");
    EXPECT_EQ(Wahlantworten(aufgabe), (std::vector<std::string>{"Links", "Rechts", "Links-Rechts", "Rechts-Links"}));
    EXPECT_TRUE(Wahlantworten(TAufgabe(doppelt, AVLEinfuegen, 20)).empty());
    EXPECT_EQ(
        TAufgabe(loeschen, Loeschen, 5).Fragetext(),
        "Lösche 5 (mit Nachfolger): schreibe den Baum danach in PreOrder.");
    EXPECT_EQ(TAufgabe(loeschen, Loeschen, 5).Loesung(), "6,3,#,#,8,7,#,#,9");
}

// --- Random tasks -----------------------------------------------------------------------------

struct Zufallsfall {
    const char* name;
    TUebungsfrage frage;
    TZufallsEinstellungen einstellungen;
};

class Zufallsaufgabe : public testing::TestWithParam<Zufallsfall> {};

// Whether the operation, where the tree allows it, rotates.
bool Dreht(const TAuftrag& auftrag, const TBinBaum* baum)
{
    const TBearbeitung bearbeitung = Bearbeite(auftrag, baum);
    return !bearbeitung.ablehnung && Rotationsschritt(*bearbeitung.erklaerung).has_value();
}

// Whatever the settings say of faults and search trees: a search tree (an AVL tree for the
// AVL tasks) of the node counts asked, a value that fits, the right answer right, and the
// tree left as it was a wrong one with a step of the operation's explanation. An AVL task
// rotates wherever some value makes the tree rotate.
TEST_P(Zufallsaufgabe, PasstUndPrueftRichtigUndFalsch)
{
    const Zufallsfall& fall = GetParam();
    const bool avl = Uebungsform(fall.frage).avl;
    for (std::uint64_t saat = 0; saat < 40; ++saat) {
        const TAufgabe aufgabe = ZufallsAufgabe(saat, fall.einstellungen, fall.frage);
        SCOPED_TRACE(aufgabe.Text() + " / " + aufgabe.Fragetext());
        ASSERT_EQ(aufgabe.Frage(), fall.frage);
        ASSERT_TRUE(aufgabe.Wert());
        EXPECT_TRUE(IstSuchbaum(aufgabe.Baum()));
        if (avl) {
            EXPECT_TRUE(IstAVLBaum(aufgabe.Baum()));
        }
        EXPECT_LE(aufgabe.Text().size(), 255U);
        EXPECT_LE(Knotenanzahl(aufgabe.Baum()), Begrenze(fall.einstellungen).knotenBis + 1);
        EXPECT_TRUE(Pruefe(aufgabe, aufgabe.Loesung()).richtig);
        if (avl && !Dreht(*AuftragVon(fall.frage, *aufgabe.Wert()), aufgabe.Baum())) {
            // Only where no value would make the tree rotate.
            for (std::int16_t w = 0; w <= 99; ++w) EXPECT_FALSE(Dreht(*AuftragVon(fall.frage, w), aufgabe.Baum())) << w;
        }
        const TPruefung falsch = Pruefe(
            aufgabe, fall.frage == Rotation ? (aufgabe.Loesung() == "Links" ? "Rechts" : "Links") : aufgabe.Text());
        EXPECT_FALSE(falsch.richtig) << falsch.rueckmeldung;
        ASSERT_TRUE(falsch.erklaerung);
        EXPECT_LT(falsch.erklaerung->schritt, Erklaerung(*falsch.erklaerung, aufgabe).schritte.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aufgaben,
    Zufallsaufgabe,
    testing::Values(
        Zufallsfall{"Einfuegen", Einfuegen, {}},
        Zufallsfall{"LoeschenOhneSuchbaumGewuenscht", Loeschen, {5, 12, 5, false, TFehlerart::Ordnung}},
        Zufallsfall{"AVLEinfuegen", AVLEinfuegen, {}},
        Zufallsfall{"AVLLoeschenBalanceVerletztGewuenscht", AVLLoeschen, {5, 12, 5, true, TFehlerart::Balance}},
        Zufallsfall{"Rotation", Rotation, {}},
        Zufallsfall{"RotationGross", Rotation, {30, 40, 8, true, TFehlerart::Keiner}},
        // Seven nodes in three levels make only the full tree: the task takes eight in four.
        Zufallsfall{"RotationNurVolleBaeume", Rotation, {7, 7, 3, true, TFehlerart::Keiner}},
        Zufallsfall{"RotationEinKnoten", Rotation, {1, 1, 1, true, TFehlerart::Keiner}}),
    testhilfen::Zeilenname);

TEST(Zufallsaufgabe, GleicheSaatGleicheAufgabe)
{
    for (const TUebungsfrage frage : {Einfuegen, Loeschen, AVLEinfuegen, AVLLoeschen, Rotation}) {
        const TAufgabe a = ZufallsAufgabe(2026, {}, frage);
        const TAufgabe b = ZufallsAufgabe(2026, {}, frage);
        EXPECT_EQ(a.Text(), b.Text());
        EXPECT_EQ(a.Wert(), b.Wert());
    }
    // Neighbouring seeds give other tasks.
    std::set<std::string> aufgaben;
    for (std::uint64_t saat = 0; saat < 10; ++saat) {
        const TAufgabe a = ZufallsAufgabe(saat, {}, Einfuegen);
        aufgaben.insert(a.Text() + "/" + std::to_string(*a.Wert()));
    }
    EXPECT_GE(aufgaben.size(), 9U);
}

} // namespace
