#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "bearbeiten/bearbeitung.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/preorder.h"
#include "ueben/arbeitsblatt.h"
#include "ueben/aufgabe.h"
#include "ueben/operationsaufgabe.h"

namespace {

using testhilfen::PrintTo;

struct Schluesselfall {
    const char* name;
    std::string fragen;
    std::variant<TBlattEinstellungen, std::string> erwartet;
};

class Operationsschluessel : public testing::TestWithParam<Schluesselfall> {};

TEST_P(Operationsschluessel, WerdenGelesenOderAbgelehnt)
{
    const Schluesselfall& fall = GetParam();
    EXPECT_EQ(LiesBlattEinstellungen({{}, {}, {}, {}, fall.fragen}, 777), fall.erwartet);
}

TBlattEinstellungen Mit(std::vector<TFrage> fragen, std::vector<TUebungsfrage> operationen)
{
    TBlattEinstellungen e{777, 4, 5, 9};
    e.fragen = std::move(fragen);
    e.operationen = std::move(operationen);
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Operationsschluessel,
    testing::Values(
        Schluesselfall{
            "NurOperationen",
            "avl_loeschen,einfuegen",
            Mit({}, {TUebungsfrage::Einfuegen, TUebungsfrage::AVLLoeschen})},
        Schluesselfall{
            "MitFrageUndDoppelt",
            "avl_einfuegen,hoehe,avl_einfuegen,loeschen",
            Mit({TFrage::Hoehe}, {TUebungsfrage::Loeschen, TUebungsfrage::AVLEinfuegen})},
        // The rotation is chosen among four answers, which a sheet does not ask.
        Schluesselfall{
            "RotationNicht",
            "rotation",
            std::string("Unbekannte Frage „rotation“ in --questions: erwartet hoehe, knotenanzahl, blattanzahl, "
                        "suchbaum, avl, preorder, inorder, postorder, levelorder, rekonstruktion, einfuegen, "
                        "loeschen, avl_einfuegen oder avl_loeschen, durch Kommas getrennt.")}),
    testhilfen::Zeilenname);

// Each kind in its turn, each operation in its turn; the tree of a task, its value and the
// key's tree as the practice and the operation make them; a drawing after each elementary
// step, an AVL one with every balance noted and the nodes at ±2 marked.
TEST(Blattoperationen, SchluesselWieDieOperation)
{
    using enum TUebungsfrage;
    TBlattEinstellungen e = Mit({TFrage::Hoehe}, {Einfuegen, Loeschen, AVLEinfuegen, AVLLoeschen});
    e.aufgaben = 16;
    e.saat = 2026;
    const TArbeitsblatt blatt = ErstelleArbeitsblatt(e);
    int rotationen = 0;
    for (std::size_t i = 0; i < blatt.aufgaben.size(); ++i) {
        const TBlattAufgabe& aufgabe = blatt.aufgaben[i];
        SCOPED_TRACE(aufgabe.ueberschrift + ": " + aufgabe.operation);
        if (i % 2 == 0) {
            EXPECT_TRUE(aufgabe.operation.empty());
            EXPECT_EQ(aufgabe.fragen.size(), 1U);
            continue;
        }
        const TUebungsfrage frage = e.operationen[(i / 2) % 4];
        const bool avl = Uebungsform(frage).avl;
        const std::string wert = aufgabe.operation.substr(aufgabe.operation.find(' ') + 1);
        const TAufgabe soll(aufgabe.text, frage, static_cast<std::int16_t>(std::stoi(wert)));
        EXPECT_EQ(aufgabe.operation, soll.Fragetext());
        EXPECT_EQ(aufgabe.ergebnis, soll.Loesung());
        const TBearbeitung bearbeitung = Bearbeite(*AuftragVon(frage, *soll.Wert()), soll.Baum());
        std::vector<std::string> aktionen;
        for (const TSchritt& schritt : bearbeitung.erklaerung->schritte) {
            if (schritt.aktion == "einfuegen" || schritt.aktion == "entfernen") aktionen.emplace_back("operation");
            if (schritt.aktion.starts_with("rotation_")) aktionen.emplace_back("rotation");
        }
        ASSERT_EQ(aufgabe.schritte.size(), aktionen.size());
        for (std::size_t k = 0; k < aktionen.size(); ++k) {
            const TBlattSchritt& schritt = aufgabe.schritte[k];
            EXPECT_EQ(schritt.titel.starts_with("Nach der "), aktionen[k] == "rotation") << schritt.titel;
            const TSchritt& bild = schritt.bild.schritte.back();
            EXPECT_EQ(bild.notizen.size(), avl ? schritt.bild.knoten.size() : 0U);
            for (const auto& [knoten, notiz] : bild.notizen) {
                EXPECT_EQ(bild.marken.contains(knoten), notiz == "+2" || notiz == "-2") << notiz;
            }
            if (!avl) {
                EXPECT_TRUE(bild.marken.empty());
            }
            if (aktionen[k] == "rotation") ++rotationen;
        }
        // The last drawing is the tree of the key's text.
        std::string rest = aufgabe.ergebnis;
        const auto danach = BaumAusPreOrder(rest);
        EXPECT_EQ(aufgabe.schritte.back().bild.knoten.size(), static_cast<std::size_t>(::Knotenanzahl(danach.get())));
    }
    EXPECT_GT(rotationen, 0);
    EXPECT_NE(
        blatt.wiederholung.find("--questions hoehe,einfuegen,loeschen,avl_einfuegen,avl_loeschen"), std::string::npos);
}

// Operations asked beside the questions leave the questions' trees where they were.
TEST(Blattoperationen, DieBaeumeDerFragenBleiben)
{
    const TArbeitsblatt ohne = ErstelleArbeitsblatt(Mit({TFrage::Hoehe}, {}));
    TBlattEinstellungen mit = Mit({TFrage::Hoehe}, {TUebungsfrage::Einfuegen});
    mit.rekonstruktion = true;
    mit.aufgaben = 4;
    const TArbeitsblatt blatt = ErstelleArbeitsblatt(mit);
    EXPECT_EQ(blatt.aufgaben[0].text, ohne.aufgaben[0].text);
    EXPECT_EQ(blatt.aufgaben[3].text, ohne.aufgaben[3].text);
    EXPECT_FALSE(blatt.aufgaben[1].rekonstruktion.empty());
    EXPECT_FALSE(blatt.aufgaben[2].operation.empty());
    EXPECT_EQ(
        blatt.anleitung,
        "Beantworte zu jedem Baum die Fragen. Über jeder Zeichnung steht der Baum in PreOrder-Notation; # steht für "
        "einen leeren Teilbaum. Baue zu zwei Folgen den Baum, zu dem beide gehören. Führe die Operation am Suchbaum "
        "aus und schreibe den Baum danach in PreOrder-Notation.");
}

} // namespace
