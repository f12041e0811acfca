#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "erklaerung/anordnung.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "ueben/anzeige.h"
#include "ueben/pruefung.h"

namespace {

using testhilfen::PrintTo;

struct Art {
    const char* name;
    TUebungsfrage frage;
    TAntwortart art;
};

class Antwortarten : public testing::TestWithParam<Art> {};

TEST_P(Antwortarten, JedeFrageHatIhrEingabefeld)
{
    EXPECT_EQ(Antwortart(GetParam().frage), GetParam().art);
}

INSTANTIATE_TEST_SUITE_P(
    Fragen,
    Antwortarten,
    testing::Values(
        Art{"Hoehe", TUebungsfrage::Hoehe, TAntwortart::Zahl},
        Art{"Knotenanzahl", TUebungsfrage::Knotenanzahl, TAntwortart::Zahl},
        Art{"Blattanzahl", TUebungsfrage::Blattanzahl, TAntwortart::Zahl},
        Art{"Suchbaum", TUebungsfrage::Suchbaum, TAntwortart::JaNein},
        Art{"AVLBaum", TUebungsfrage::AVLBaum, TAntwortart::JaNein},
        Art{"Ordnungsknoten", TUebungsfrage::Ordnungsknoten, TAntwortart::Knoten},
        Art{"PreOrder", TUebungsfrage::PreOrder, TAntwortart::Text}),
    testhilfen::Zeilenname);

struct Wahl {
    const char* name;
    std::string text;
    std::vector<TKnotenwahl> knoten;
};

class Knotenwahlen : public testing::TestWithParam<Wahl> {};

TEST_P(Knotenwahlen, InPreOrderNachWert)
{
    EXPECT_EQ(Knotenwahl(TAufgabe(GetParam().text, TUebungsfrage::Hoehe)), GetParam().knoten);
}

INSTANTIATE_TEST_SUITE_P(
    Baeume,
    Knotenwahlen,
    testing::Values(
        Wahl{"EinKnoten", "7", {{0, "7"}}},
        Wahl{
            "PreOrderNichtNachGroesse",
            "20,10,5,#,#,15,#,#,30",
            {{0, "20"}, {1, "10"}, {2, "5"}, {3, "15"}, {4, "30"}}},
        Wahl{
            "GleicheWerteNachPlatz",
            "10,10,#,#,15,#,10",
            {{0, "10 (1. Knoten)"}, {1, "10 (2. Knoten)"}, {2, "15"}, {3, "10 (4. Knoten)"}}}),
    testhilfen::Zeilenname);

// What a front end hands over for the chosen node or button is what the checker takes:
// the node the task names, and the JA/NEIN of the program's own routines.
TEST(Anzeige, GewaehlteAntwortenSindDieDesPruefers)
{
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
        const TAufgabe ordnung = ZufallsAufgabe(saat, {}, TUebungsfrage::Ordnungsknoten);
        ASSERT_TRUE(ordnung.Ordnungsknoten().has_value());
        const std::vector<TKnotenwahl> wahl = Knotenwahl(ordnung);
        const TKnotenwahl& gesucht = wahl.at(static_cast<std::size_t>(*ordnung.Ordnungsknoten()));
        EXPECT_TRUE(Pruefe(ordnung, Knotenantwort(gesucht.knoten)).richtig) << "Saat " << saat;
        EXPECT_EQ(ordnung.Loesung().rfind("Knoten " + gesucht.name.substr(0, gesucht.name.find(' ')), 0), 0U)
            << ordnung.Loesung() << " / " << gesucht.name;
        for (const TKnotenwahl& andere : wahl) {
            if (andere.knoten != gesucht.knoten) {
                EXPECT_FALSE(Pruefe(ordnung, Knotenantwort(andere.knoten)).richtig) << andere.name;
            }
        }

        const TAufgabe suchbaum = ZufallsAufgabe(saat, {}, TUebungsfrage::Suchbaum);
        EXPECT_TRUE(Pruefe(suchbaum, JaNeinAntwort(IstSuchbaum(suchbaum.Baum()))).richtig) << "Saat " << saat;
        EXPECT_FALSE(Pruefe(suchbaum, JaNeinAntwort(!IstSuchbaum(suchbaum.Baum()))).richtig) << "Saat " << saat;
    }
}

TEST(Anzeige, AufgabenbildZeigtDenBaumOhneMarkenUndNotizen)
{
    const TAufgabe aufgabe("20,10,5,#,#,15,#,#,30", TUebungsfrage::Blattanzahl);
    const TErklaerung bild = Aufgabenbild(aufgabe);
    const TErklaerung erklaerung = Erklaere(TFrage::Blattanzahl, aufgabe.Baum());
    ASSERT_EQ(bild.knoten.size(), erklaerung.knoten.size());
    for (std::size_t i = 0; i < bild.knoten.size(); ++i) {
        EXPECT_EQ(bild.knoten[i].wert, erklaerung.knoten[i].wert);
        EXPECT_EQ(bild.knoten[i].links, erklaerung.knoten[i].links);
        EXPECT_EQ(bild.knoten[i].rechts, erklaerung.knoten[i].rechts);
    }
    ASSERT_EQ(bild.schritte.size(), 1U);
    EXPECT_TRUE(bild.schritte[0].marken.empty());
    EXPECT_TRUE(bild.schritte[0].notizen.empty());
    EXPECT_FALSE(bild.schritte[0].fokus) << "no node is ringed";
    const TTextmass mass{[](const std::string& text) { return static_cast<int>(text.size()) * 7; }, 13};
    for (const TKnotenPlatz& platz : OrdneAn(bild, mass).plaetze) EXPECT_EQ(platz.notiz.breite, 0);
}

// The words a screen reader gets for the task's tree tell every node, but not the counts
// the question asks for.
TEST(Anzeige, AufgabenbeschreibungOhneDieAntwort)
{
    const TAufgabe aufgabe("20,10,5,#,#,15,#,#,30", TUebungsfrage::Hoehe);
    EXPECT_EQ(
        Aufgabenbeschreibung(aufgabe),
        "Wurzel 20. 20 hat links 10 und rechts 30. 10 hat links 5 und rechts 15. 5 ist ein Blatt. 15 ist ein Blatt. "
        "30 ist ein Blatt.");
}

} // namespace
