#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/schritte.h"
#include "tabellen.h"
#include "zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

struct Fall {
    const char* name;
    std::string text;
    TFrage frage;
    std::vector<int> fokusse;       // the order the steps visit the nodes
    std::set<int> fehler;           // nodes marked "fehler" in the last step
    std::set<int> ursachen;         // nodes marked "ursache" in the last step
    std::set<int> pfad;             // nodes marked "pfad" in the last step
    std::set<int> blaetter;         // nodes marked "blatt" in the last step
    TKnotenTabelle<int> ergebnisse; // in the last step
};

std::vector<int> Fokusse(const TErklaerung& erklaerung)
{
    std::vector<int> fokusse;
    for (const TSchritt& schritt : erklaerung.schritte) {
        if (schritt.fokus) fokusse.push_back(*schritt.fokus);
    }
    return fokusse;
}

std::set<int> Markiert(const TSchritt& schritt, TMarke marke)
{
    std::set<int> knoten;
    for (const auto& [k, m] : schritt.marken) {
        if (m == marke) knoten.insert(k);
    }
    return knoten;
}

class Erklaerungen : public testing::TestWithParam<Fall> {};

TEST_P(Erklaerungen, FolgtDerRekursionBisZurAntwort)
{
    const Fall& fall = GetParam();
    const auto baum = baeume::Lies(fall.text);
    const TErklaerung erklaerung = Erklaere(fall.frage, baum.get());
    const TSchritt& letzter = erklaerung.schritte.back();

    EXPECT_EQ(erklaerung.antwort, Antwort(fall.frage, baum.get()));
    EXPECT_THAT(letzter.satz, testing::EndsWith(" " + erklaerung.antwort));
    EXPECT_EQ(Fokusse(erklaerung), fall.fokusse);
    EXPECT_EQ(Markiert(letzter, TMarke::Fehler), fall.fehler);
    EXPECT_EQ(Markiert(letzter, TMarke::Ursache), fall.ursachen);
    EXPECT_EQ(Markiert(letzter, TMarke::Pfad), fall.pfad);
    EXPECT_EQ(Markiert(letzter, TMarke::Blatt), fall.blaetter);
    EXPECT_EQ(letzter.ergebnisse, fall.ergebnisse);
}

const std::string suchbeispiel = "10,5,#,#,15,20,#,#,12,#,#";
const std::string standard = baeume::Standardtext;
const std::vector<int> standardfolge = {0, 1, 2, 3, 4, 5, 6, 7, 8};

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Erklaerungen,
    testing::Values(
        Fall{"SuchbaumLinksZuGross", suchbeispiel, TFrage::Suchbaum, {0, 1, 2}, {2}, {3}, {}, {}, {}},
        Fall{"SuchbaumWurzelRechtsZuKlein", "10,5,#,#,15,6,#,#,20,#,#", TFrage::Suchbaum, {0}, {0}, {3}, {}, {}, {}},
        Fall{"SuchbaumGleicheWerte", "5,#,5", TFrage::Suchbaum, {0}, {0}, {1}, {}, {}, {}},
        Fall{"SuchbaumUrsacheTiefImTeilbaum", "10,5,3,#,12,#,#,#,15", TFrage::Suchbaum, {0}, {0}, {3}, {}, {}, {}},
        Fall{"SuchbaumRechtsNichtMehrGeprueft", "10,5,7,#,#,#,20", TFrage::Suchbaum, {0, 1}, {1}, {2}, {}, {}, {}},
        Fall{"SuchbaumJa", standard, TFrage::Suchbaum, standardfolge, {}, {}, {}, {}, {}},
        Fall{"AVLWurzel", "1,2,3", TFrage::AVLBaum, {0}, {0}, {}, {}, {}, {}},
        Fall{
            "AVLTiefRechts",
            "4,2,1,0,#,#,#,3,#,#,8,7,6,5,#,#,#,#,9,#,10",
            TFrage::AVLBaum,
            {0, 1, 2, 3, 4, 5, 6},
            {6},
            {},
            {},
            {},
            {}},
        Fall{"AVLRechtsNichtMehrGeprueft", "5,3,2,1,#,#,#,#,8,#,9", TFrage::AVLBaum, {0, 1}, {1}, {}, {}, {}, {}},
        Fall{"AVLJa", standard, TFrage::AVLBaum, standardfolge, {}, {}, {}, {}, {}},
        Fall{
            "HoeheGleichstandLinks",
            "2,1,#,#,3",
            TFrage::Hoehe,
            {0, 1, 1, 2, 2, 0},
            {},
            {},
            {0, 1},
            {},
            {{0, 2}, {1, 1}, {2, 1}}},
        Fall{
            "HoeheLaengsterRechts",
            "5,3,#,#,8,#,9",
            TFrage::Hoehe,
            {0, 1, 1, 2, 3, 3, 2, 0},
            {},
            {},
            {0, 2, 3},
            {},
            {{0, 3}, {1, 1}, {2, 2}, {3, 1}}},
        Fall{"HoeheKette", "1,2,3", TFrage::Hoehe, {0, 1, 2, 2, 1, 0}, {}, {}, {0, 1, 2}, {}, {{0, 3}, {1, 2}, {2, 1}}},
        Fall{
            "Knotenanzahl",
            "5,3,#,#,8,#,9",
            TFrage::Knotenanzahl,
            {0, 1, 1, 2, 3, 3, 2, 0},
            {},
            {},
            {},
            {},
            {{0, 4}, {1, 1}, {2, 2}, {3, 1}}},
        Fall{
            "Blattanzahl",
            "5,3,#,#,8,#,9",
            TFrage::Blattanzahl,
            {0, 1, 1, 2, 3, 3, 2, 0},
            {},
            {},
            {},
            {1, 3},
            {{0, 2}, {1, 1}, {2, 1}, {3, 1}}},
        Fall{"HoeheLeer", "", TFrage::Hoehe, {}, {}, {}, {}, {}, {}},
        Fall{"KnotenanzahlLeer", "", TFrage::Knotenanzahl, {}, {}, {}, {}, {}, {}},
        Fall{"BlattanzahlLeer", "", TFrage::Blattanzahl, {}, {}, {}, {}, {}, {}},
        Fall{"SuchbaumLeer", "", TFrage::Suchbaum, {}, {}, {}, {}, {}, {}},
        Fall{"AVLLeer", "", TFrage::AVLBaum, {}, {}, {}, {}, {}, {}}),
    testhilfen::Zeilenname);

TEST(Erklaerung, LeererBaumEinSchrittOhneFokus)
{
    for (const TFrage frage : AlleFragen()) {
        const TErklaerung erklaerung = Erklaere(frage, nullptr);
        ASSERT_EQ(erklaerung.schritte.size(), 1U) << Schluessel(frage);
        EXPECT_EQ(erklaerung.schritte[0].fokus, std::nullopt);
        EXPECT_TRUE(erklaerung.schritte[0].stapel.empty());
        EXPECT_TRUE(erklaerung.knoten.empty());
    }
}

TEST(Erklaerung, SuchbaumBeispielInSaetzenUndNotizen)
{
    const auto baum = baeume::Lies(suchbeispiel);
    const TErklaerung erklaerung = Erklaere(TFrage::Suchbaum, baum.get());
    ASSERT_EQ(erklaerung.schritte.size(), 3U);
    EXPECT_EQ(
        erklaerung.schritte[2].satz,
        "Knoten 15: das Maximum seines linken Teilbaums ist 20, nicht kleiner als 15 "
        "– hier ist die Ordnung verletzt. Antwort: NEIN, ist kein Suchbaum");
    EXPECT_EQ(erklaerung.schritte[2].notizen.at(2), "max links 20 ≥ 15");
    EXPECT_EQ(erklaerung.schritte[2].stapel, (std::vector<int>{0, 2}));
    EXPECT_EQ(erklaerung.schritte[0].notizen.at(0), "max links 5 < 10\nmin rechts 12 > 10");
    EXPECT_EQ(erklaerung.schritte[1].notizen.at(1), "links leer\nrechts leer");
    // A node whose rule holds is finished from its own step on.
    EXPECT_EQ(erklaerung.schritte[0].marken, (TKnotenTabelle<TMarke>{{0, TMarke::Fertig}}));
}

TEST(Erklaerung, RueckgabeNenntLeerenTeilbaumMitNull)
{
    const auto baum = baeume::Lies("5,3,#,#,8,#,9");
    const TErklaerung erklaerung = Erklaere(TFrage::Hoehe, baum.get());
    // Step 7 is node 8 returning: its left subtree is empty.
    EXPECT_EQ(erklaerung.schritte[6].satz, "Knoten 8: links leer (h = 0), rechts h = 1, also h = max(0, 1) + 1 = 2.");
    EXPECT_EQ(erklaerung.schritte[6].notizen.at(2), "h = 2");
}

TEST(Erklaerung, StapelzeileUndFragennamen)
{
    const auto baum = baeume::Lies(suchbeispiel);
    EXPECT_EQ(Stapelzeile(Erklaere(TFrage::Suchbaum, baum.get()), 2), "IstSuchbaum(15)");
    EXPECT_EQ(Stapelzeile(Erklaere(TFrage::AVLBaum, baum.get()), 0), "IstAVLBaum(10)");
    for (const TFrage frage : AlleFragen()) EXPECT_EQ(FrageAusSchluessel(Schluessel(frage)), frage);
    EXPECT_EQ(FrageAusSchluessel("Suchbaum"), std::nullopt);
    EXPECT_EQ(FrageAusSchluessel(""), std::nullopt);
}

// The whole picture of a count's step: open calls are "aktiv", returned ones finished.
void PruefeZaehlschritte(const TErklaerung& erklaerung, const std::string& text)
{
    std::map<int, int> besuche;
    for (const TSchritt& schritt : erklaerung.schritte) {
        const int k = schritt.fokus.value();
        const bool rueckkehr = ++besuche[k] == 2;
        ASSERT_EQ(schritt.stapel.back(), k) << text;
        std::set<int> offen(schritt.stapel.begin(), schritt.stapel.end());
        if (rueckkehr) {
            offen.erase(k);
            ASSERT_TRUE(schritt.ergebnisse.contains(k)) << text;
            ASSERT_TRUE(schritt.notizen.contains(k)) << text;
        } else {
            ASSERT_FALSE(schritt.ergebnisse.contains(k)) << text;
        }
        if (&schritt != &erklaerung.schritte.back() || erklaerung.frage != TFrage::Hoehe) {
            ASSERT_EQ(Markiert(schritt, TMarke::Aktiv), offen) << text << " " << schritt.satz;
            ASSERT_EQ(schritt.marken.size(), schritt.ergebnisse.size() + offen.size()) << text;
        }
    }
    for (const auto& [k, anzahl] : besuche) ASSERT_EQ(anzahl, 2) << text << " node " << k;
    ASSERT_EQ(besuche.size(), erklaerung.knoten.size()) << text;
    ASSERT_EQ(erklaerung.schritte.size(), 2 * erklaerung.knoten.size()) << text;
    ASSERT_EQ(std::to_string(erklaerung.schritte.back().ergebnisse.at(0)), erklaerung.antwort) << text;
    ASSERT_EQ(erklaerung.schritte.back().ergebnisse.size(), erklaerung.knoten.size()) << text;
}

// A check visits nodes in pre-order, each once, and stops at the first fault.
void PruefePruefschritte(const TErklaerung& erklaerung, const std::string& text)
{
    const std::vector<int> fokusse = Fokusse(erklaerung);
    ASSERT_TRUE(
        std::is_sorted(fokusse.begin(), fokusse.end())
        && std::adjacent_find(fokusse.begin(), fokusse.end()) == fokusse.end())
        << text;
    const TSchritt& letzter = erklaerung.schritte.back();
    const bool nein = erklaerung.antwort.starts_with("NEIN");
    ASSERT_EQ(Markiert(letzter, TMarke::Fehler), nein ? std::set<int>{fokusse.back()} : std::set<int>{}) << text;
    const bool mitUrsache = nein && erklaerung.frage == TFrage::Suchbaum;
    ASSERT_EQ(Markiert(letzter, TMarke::Ursache).size(), mitUrsache ? 1U : 0U) << text;
    if (!nein) {
        ASSERT_EQ(fokusse.size(), erklaerung.knoten.size()) << text;
    }
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        const TSchritt& schritt = erklaerung.schritte[i];
        ASSERT_TRUE(schritt.ergebnisse.empty()) << text;
        ASSERT_EQ(schritt.marken.size(), i + 1 + (mitUrsache && i + 1 == erklaerung.schritte.size() ? 1 : 0)) << text;
        ASSERT_EQ(schritt.stapel.front(), 0) << text;
        ASSERT_EQ(schritt.stapel.back(), fokusse[i]) << text;
    }
}

// Each sentence begins with the step's node, by its value: the node the drawing rings is
// the one a screen reader hears first.
void PruefeSatzNenntKnoten(const TErklaerung& erklaerung, const std::string& text)
{
    for (const TSchritt& schritt : erklaerung.schritte) {
        if (!schritt.fokus) continue;
        const std::string knoten = "Knoten " + std::to_string(erklaerung.knoten.at(*schritt.fokus).wert);
        ASSERT_TRUE(schritt.satz.starts_with(knoten + ":") || schritt.satz.starts_with(knoten + " "))
            << text << ": " << schritt.satz;
    }
}

TEST(Erklaerung, StimmtMitDerAntwortUeberein)
{
    Zufallsbaum zufall(20261231);
    std::vector<std::string> texte = {baeume::Linkskette(), baeume::VollerBaum(), baeume::Standardtext};
    for (int i = 0; i < 300; ++i) texte.push_back(zufall.Text(40));
    std::map<std::string, int> antworten;
    for (const std::string& text : texte) {
        const auto baum = baeume::Lies(text);
        for (const TFrage frage : AlleFragen()) {
            const TErklaerung erklaerung = Erklaere(frage, baum.get());
            ASSERT_EQ(erklaerung.antwort, Antwort(frage, baum.get())) << text;
            ++antworten[erklaerung.antwort];
            ASSERT_THAT(erklaerung.schritte.back().satz, testing::HasSubstr(erklaerung.antwort)) << text;
            for (const TSchritt& schritt : erklaerung.schritte) {
                ASSERT_EQ(schritt.satz.find('\n'), std::string::npos) << text;
                // A note is never a bare number.
                for (const auto& [k, notiz] : schritt.notizen) {
                    ASSERT_NE(notiz.find_first_not_of("0123456789-\n "), std::string::npos) << text;
                }
            }
            PruefeSatzNenntKnoten(erklaerung, text);
            if (frage == TFrage::Suchbaum || frage == TFrage::AVLBaum) {
                PruefePruefschritte(erklaerung, text);
            } else {
                PruefeZaehlschritte(erklaerung, text);
            }
        }
    }
    // The random trees bring both answers of both checks.
    for (const char* antwort :
         {"JA, ist ein Suchbaum", "NEIN, ist kein Suchbaum", "JA, ist ein AVL-Baum", "NEIN, ist kein AVL-Baum"}) {
        EXPECT_GT(antworten[antwort], 20) << antwort;
    }
}

} // namespace
