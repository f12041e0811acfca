#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/durchlauf.h"
#include "tabellen.h"

namespace {

using testhilfen::PrintTo;

struct Fall {
    const char* name;
    TFrage frage;
    std::string text;
    std::string zeile;     // the answer line
    std::size_t schritte;  // how many steps
    std::string schlangen; // level order: the queue after each step, "|" between steps
};

// The queue of every step written as the row writes it: "0|1,5|…".
std::string Schlangen(const TErklaerung& erklaerung)
{
    std::string text;
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        if (i > 0) text += '|';
        const auto& schlange = erklaerung.schritte[i].warteschlange;
        if (!schlange) return "keine";
        for (std::size_t j = 0; j < schlange->size(); ++j) text += (j > 0 ? "," : "") + std::to_string((*schlange)[j]);
    }
    return text;
}

std::vector<int> Wurzelpfad(const TErklaerung& erklaerung, int knoten)
{
    std::vector<int> eltern(erklaerung.knoten.size(), -1);
    for (std::size_t k = 0; k < erklaerung.knoten.size(); ++k) {
        for (const int kind : {erklaerung.knoten[k].links, erklaerung.knoten[k].rechts}) {
            if (kind >= 0) eltern[static_cast<std::size_t>(kind)] = static_cast<int>(k);
        }
    }
    std::vector<int> pfad;
    for (int k = knoten; k >= 0; k = eltern[static_cast<std::size_t>(k)]) pfad.insert(pfad.begin(), k);
    return pfad;
}

class Durchlaeufe : public testing::TestWithParam<Fall> {};

TEST_P(Durchlaeufe, AntwortzeileUndSpur)
{
    const Fall& fall = GetParam();
    const auto baum = baeume::Lies(fall.text);
    const TOrdnung ordnung = *Zeile(fall.frage).durchlauf;
    EXPECT_EQ(Antwortzeile(fall.frage, baum.get()), fall.zeile);
    EXPECT_EQ(Kastentext(fall.frage, Antwort(fall.frage, baum.get())), fall.zeile);
    const TErklaerung erklaerung = Erklaere(fall.frage, baum.get());
    EXPECT_EQ(Antwortzeile(fall.frage, erklaerung.antwort), fall.zeile);
    EXPECT_THAT(erklaerung.schritte.back().satz, testing::EndsWith(" Antwort: " + erklaerung.antwort));
    ASSERT_EQ(erklaerung.schritte.size(), fall.schritte);

    // The sequence grows by the step's node or not at all, and each step that writes
    // foresees the value it writes.
    std::vector<int> folge;
    for (const TSchritt& schritt : erklaerung.schritte) {
        ASSERT_TRUE(schritt.folge);
        if (*schritt.folge != folge) {
            ASSERT_TRUE(schritt.fokus);
            folge.push_back(*schritt.fokus);
            ASSERT_EQ(*schritt.folge, folge);
            ASSERT_TRUE(schritt.vorhersage);
            EXPECT_EQ(schritt.vorhersage->antwort, std::to_string(erklaerung.knoten.at(*schritt.fokus).wert));
        } else {
            EXPECT_FALSE(schritt.vorhersage);
        }
        if (!schritt.fokus) continue;
        const std::vector<int> stapel =
            ordnung == TOrdnung::LevelOrder ? std::vector<int>{0} : Wurzelpfad(erklaerung, *schritt.fokus);
        EXPECT_EQ(schritt.stapel, stapel);
    }
    std::vector<std::int16_t> werte;
    werte.reserve(folge.size());
    for (const int k : folge) werte.push_back(static_cast<std::int16_t>(erklaerung.knoten.at(k).wert));
    EXPECT_EQ(std::string(Ordnungsname(ordnung)) + ": " + Folgentext(werte), fall.zeile);
    EXPECT_EQ(Schlangen(erklaerung), ordnung == TOrdnung::LevelOrder ? fall.schlangen : "keine");
}

using enum TFrage;

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Durchlaeufe,
    testing::Values(
        Fall{"PreLeer", PreOrder, "", "PreOrder: leer", 1, ""},
        Fall{"InLeer", InOrder, "", "InOrder: leer", 1, ""},
        Fall{"PostLeer", PostOrder, "", "PostOrder: leer", 1, ""},
        Fall{"LevelLeer", LevelOrder, "", "LevelOrder: leer", 1, ""},
        Fall{"PreEinKnoten", PreOrder, "7", "PreOrder: 7", 1, ""},
        Fall{"InEinKnoten", InOrder, "7", "InOrder: 7", 2, ""},
        Fall{"PostEinKnoten", PostOrder, "7", "PostOrder: 7", 2, ""},
        Fall{"LevelEinKnoten", LevelOrder, "7", "LevelOrder: 7", 2, "0|"},
        Fall{"PreStandard", PreOrder, baeume::Standardtext, "PreOrder: 5, 3, 1, 2, 4, 8, 7, 6, 9", 9, ""},
        Fall{"InStandard", InOrder, baeume::Standardtext, "InOrder: 1, 2, 3, 4, 5, 6, 7, 8, 9", 18, ""},
        Fall{"PostStandard", PostOrder, baeume::Standardtext, "PostOrder: 2, 1, 4, 3, 6, 7, 9, 8, 5", 18, ""},
        Fall{
            "LevelStandard",
            LevelOrder,
            baeume::Standardtext,
            "LevelOrder: 5, 3, 8, 1, 4, 7, 9, 2, 6",
            10,
            "0|1,5|5,2,4|2,4,6,8|4,6,8,3|6,8,3|8,3,7|3,7|7|"},
        Fall{"PreLinkskette", PreOrder, "3,2,1", "PreOrder: 3, 2, 1", 3, ""},
        Fall{"InLinkskette", InOrder, "3,2,1", "InOrder: 1, 2, 3", 6, ""},
        Fall{"PostLinkskette", PostOrder, "3,2,1", "PostOrder: 1, 2, 3", 6, ""},
        Fall{"LevelRechtskette", LevelOrder, "1,#,2,#,3", "LevelOrder: 1, 2, 3", 4, "0|1|2|"},
        Fall{"PreGleiche", PreOrder, "4,4,#,#,-4", "PreOrder: 4, 4, -4", 3, ""},
        Fall{"InGleiche", InOrder, "4,4,#,#,-4", "InOrder: 4, 4, -4", 6, ""},
        Fall{"PostGleiche", PostOrder, "4,4,#,#,-4", "PostOrder: 4, -4, 4", 6, ""},
        Fall{"LevelGleiche", LevelOrder, "4,4,#,#,-4", "LevelOrder: 4, 4, -4", 4, "0|1,2|2|"}),
    testhilfen::Zeilenname);

TEST(Durchlauf, InOrderBeimSuchbaumAufsteigend)
{
    const auto baum = baeume::Lies(baeume::Standardtext);
    const TErklaerung erklaerung = Erklaere(TFrage::InOrder, baum.get());
    EXPECT_THAT(erklaerung.schritte.back().satz, testing::HasSubstr("steigt überall an"));
    EXPECT_EQ(
        erklaerung.schritte[2].satz,
        "Knoten 1: Der Aufruf InOrder(1) beginnt; zuerst links (leer), dann wird 1 "
        "geschrieben, dann rechts.");
    EXPECT_EQ(erklaerung.schritte[6].satz, "Knoten 3: links ist fertig, jetzt wird 3 geschrieben – dann rechts.");
}

// The first place the sequence does not rise: the value before it is the cause.
TEST(Durchlauf, InOrderZeigtErsteStelleOhneAnstieg)
{
    const auto baum = baeume::Lies("5,3,1,#,2,#,#,4,#,#,8,6,7");
    const TErklaerung erklaerung = Erklaere(TFrage::InOrder, baum.get());
    const TSchritt& letzter = erklaerung.schritte.back();
    EXPECT_THAT(letzter.satz, testing::HasSubstr("auf 7 folgt 6 – also ist der Baum kein Suchbaum."));
    EXPECT_EQ(letzter.marken.at(7), TMarke::Ursache);
    EXPECT_EQ(letzter.marken.at(6), TMarke::Fehler);

    const auto gleich = baeume::Lies("4,4");
    EXPECT_THAT(Erklaere(TFrage::InOrder, gleich.get()).schritte.back().satz, testing::HasSubstr("auf 4 folgt 4"));
}

} // namespace

namespace {

// A value that stands more than once is named by its place, in the sentence, the call and
// the queue alike; the sequence writes values.
TEST(Durchlauf, GleicheWerteNachPlatz)
{
    const auto baum = baeume::Lies("1,1,#,#,1");
    const TErklaerung ebenen = Erklaere(TFrage::LevelOrder, baum.get());
    EXPECT_EQ(
        ebenen.schritte.at(1).satz,
        "Knoten 1 (1. Knoten): vorne aus der Warteschlange genommen und geschrieben – seine Kinder 1 (2. Knoten) und "
        "1 (3. Knoten) kommen hinten an.");
    const TSchritt& wartend = ebenen.schritte.at(1);
    EXPECT_EQ(Stapeleintrag(ebenen, wartend, wartend.warteschlange->front()), "1 (2. Knoten)");
    const TErklaerung vorne = Erklaere(TFrage::PreOrder, baum.get());
    EXPECT_THAT(
        vorne.schritte.at(2).satz,
        testing::StartsWith("Knoten 1 (3. Knoten): Der Aufruf PreOrder(1 (3. Knoten)) beginnt;"));
}

} // namespace
