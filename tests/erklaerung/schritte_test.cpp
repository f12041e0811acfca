/*
 * Reads small trees from text, has Erklaere explain a question about them, and compares the
 * recorded steps with expected ones. Nodes are named by their pre-order index, so the expected
 * visits, marks, notes and stacks are index lists that can be worked out by hand from the text.
 * The parameterised suites pin exact steps, questions and wording for chosen trees. The last test
 * takes random trees and derives from each step's own stack, results and notes what its marks must
 * be, with Antwort as the second opinion on the result.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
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

// One row of the table. In the text a # is an empty subtree and trailing ones may be left out;
// "10,5,#,#,15,20,#,#,12,#,#" numbers 10, 5, 15, 20, 12 as 0 to 4. Rows are filled by position and
// four neighbouring fields have the same type, so swapping two of them still compiles but changes
// what the rows claim.
struct Fall {
    const char* name;
    std::string text;
    TFrage frage;
    std::vector<int> fokusse;       // the order the steps visit the nodes
    std::set<int> fehler;           // nodes marked "fehler" in the last step
    std::set<int> ursachen;         // nodes marked "ursache" in the last step
    std::set<int> pfad;             // nodes marked "pfad" in the last step (AVL: the fault's subtrees)
    std::set<int> blaetter;         // nodes marked "blatt" in the last step
    // Node index to returned value. It stays empty for the two checks, which return no number per
    // node.
    TKnotenTabelle<int> ergebnisse; // in the last step
};

// A step without a focus is left out, so the empty tree yields an empty list. Positions in the
// result match step numbers as long as each step has a focus; PruefePruefschritte relies on that
// when it indexes by step.
std::vector<int> Fokusse(const TErklaerung& erklaerung)
{
    std::vector<int> fokusse;
    for (const TSchritt& schritt : erklaerung.schritte) {
        if (schritt.fokus) fokusse.push_back(*schritt.fokus);
    }
    return fokusse;
}

// The marks are keyed by node, so a node carries one mark per step and turns up in the set of a
// single mark. A node that is both finished and on the longest path therefore shows as one of the
// two.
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
    // Taking back() needs at least one step; the empty tree has one too, which
    // LeererBaumEinSchrittOhneFokus pins down.
    const TSchritt& letzter = erklaerung.schritte.back();

    EXPECT_EQ(erklaerung.antwort, Antwort(fall.frage, baum.get()));
    // The leading space makes the answer stand as words of its own: a sentence ending in 12 does
    // not pass for the answer 2.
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
// A check that ends in JA has to look at each node once, so the nine nodes of the standard tree
// appear in plain pre-order.
const std::vector<int> standardfolge = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// Counting questions visit a node twice, when its call begins and when it returns: "5,3,#,#,8,#,9"
// gives 0, 1, 1, 2, 3, 3, 2, 0. Checks visit once and stop at the fault. In AVLTiefRechts node 0
// compares heights 3 and 4, node 5 compares 3 and 2, and node 6 compares 2 and 0, so the walk ends
// there with its left subtree 7, 8 as path. For Hoehe a tie goes left: in "2,1,#,#,3" both
// subtrees have height 1 and the path is 0, 1.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Erklaerungen,
    testing::Values(
        Fall{"SuchbaumLinksZuGross", suchbeispiel, TFrage::Suchbaum, {0, 1, 2}, {2}, {3}, {}, {}, {}},
        Fall{"SuchbaumWurzelRechtsZuKlein", "10,5,#,#,15,6,#,#,20,#,#", TFrage::Suchbaum, {0}, {0}, {3}, {}, {}, {}},
        Fall{"SuchbaumGleicheWerte", "5,#,5", TFrage::Suchbaum, {0}, {0}, {1}, {}, {}, {}},
        Fall{"SuchbaumUrsacheErsteVonGleichen", "5,7,7,#,#,7", TFrage::Suchbaum, {0}, {0}, {1}, {}, {}, {}},
        Fall{"SuchbaumUrsacheTiefImTeilbaum", "10,5,3,#,12,#,#,#,15", TFrage::Suchbaum, {0}, {0}, {3}, {}, {}, {}},
        // The maximum 12 stands twice on the left; the cause is the first in pre-order.
        Fall{"SuchbaumUrsacheErsteInPreOrder", "10,5,12,#,#,12", TFrage::Suchbaum, {0}, {0}, {2}, {}, {}, {}},
        Fall{"SuchbaumRechtsNichtMehrGeprueft", "10,5,7,#,#,#,20", TFrage::Suchbaum, {0, 1}, {1}, {2}, {}, {}, {}},
        Fall{"SuchbaumJa", standard, TFrage::Suchbaum, standardfolge, {}, {}, {}, {}, {}},
        Fall{"AVLWurzel", "1,2,3", TFrage::AVLBaum, {0}, {0}, {}, {1, 2}, {}, {}},
        Fall{
            "AVLTiefRechts",
            "4,2,1,0,#,#,#,3,#,#,8,7,6,5,#,#,#,#,9,#,10",
            TFrage::AVLBaum,
            {0, 1, 2, 3, 4, 5, 6},
            {6},
            {},
            {7, 8},
            {},
            {}},
        Fall{"AVLRechtsNichtMehrGeprueft", "5,3,2,1,#,#,#,#,8,#,9", TFrage::AVLBaum, {0, 1}, {1}, {}, {2, 3}, {}, {}},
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

// What the student is asked to foresee before each step, and its answer; none where the
// step cannot be foreseen (a call beginning, the empty tree).
struct Vorhersagefall {
    const char* name;
    std::string text;
    TFrage frage;
    // A step without a question keeps its place as nullopt, so comparing the vectors also fixes
    // the number of steps and which of them ask.
    std::vector<std::optional<TVorhersage>> vorhersagen; // one per step
};

class Vorhersagen : public testing::TestWithParam<Vorhersagefall> {};

TEST_P(Vorhersagen, JederVorhersehbareSchrittFragtZuerst)
{
    const auto baum = baeume::Lies(GetParam().text);
    const TErklaerung erklaerung = Erklaere(GetParam().frage, baum.get());
    std::vector<std::optional<TVorhersage>> vorhersagen;
    // Empty predictions are pushed as well; skipping them would hide a question that moved to
    // another step.
    for (const TSchritt& schritt : erklaerung.schritte) vorhersagen.push_back(schritt.vorhersage);
    EXPECT_EQ(vorhersagen, GetParam().vorhersagen);
}

// Vectors compare in order, so JA has to be offered before NEIN.
const std::vector<std::string> janein = {"JA", "NEIN"};

// For "7,#,3" the steps are: call on 7, call on 3, 3 returns 1, 7 returns 0 + 1 + 1 = 2; the two
// returns ask. In "5,3" the leaf count of 5 is 1, because 5 has a child and does not count itself.
// An empty list of choices goes with a number as answer, JA and NEIN with a check.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Vorhersagen,
    testing::Values(
        Vorhersagefall{
            "KnotenanzahlRueckgaben",
            "7,#,3",
            TFrage::Knotenanzahl,
            {std::nullopt,
             std::nullopt,
             TVorhersage{"Was gibt Knotenanzahl(3) zurück?", "1", {}},
             TVorhersage{"Was gibt Knotenanzahl(7) zurück?", "2", {}}}},
        Vorhersagefall{
            "BlattanzahlBlattUndKette",
            "5,3",
            TFrage::Blattanzahl,
            {std::nullopt,
             std::nullopt,
             TVorhersage{"Was gibt Blattanzahl(3) zurück?", "1", {}},
             TVorhersage{"Was gibt Blattanzahl(5) zurück?", "1", {}}}},
        Vorhersagefall{
            "SuchbaumJaBisZumFehler",
            "10,5,#,#,15,20,#,#,12,#,#",
            TFrage::Suchbaum,
            {TVorhersage{"Stimmt an Knoten 10 die Ordnung?", "JA", janein},
             TVorhersage{"Stimmt an Knoten 5 die Ordnung?", "JA", janein},
             TVorhersage{"Stimmt an Knoten 15 die Ordnung?", "NEIN", janein}}},
        Vorhersagefall{
            "AVLFehlerAnDerWurzel",
            "1,2,3",
            TFrage::AVLBaum,
            {TVorhersage{"Ist der Baum an Knoten 1 ausgeglichen?", "NEIN", janein}}},
        Vorhersagefall{"HoeheLeer", "", TFrage::Hoehe, {std::nullopt}}),
    testhilfen::Zeilenname);

// A value that stands more than once is named with its place in pre-order, in the
// sentence, the question to foresee and the open call alike.
struct Namensfall {
    const char* name;
    TFrage frage;
    // Zero-based index into the steps; at() makes the test fail with an exception if the
    // explanation is shorter than that.
    std::size_t schritt;
    // Just the beginning is compared, so a row may stop before the part of the sentence it does
    // not care about.
    std::string satzanfang;
    std::string aufruf;     // the stack's last line
    std::string vorhersage; // the question to foresee, if any
};

class GleicheWerte : public testing::TestWithParam<Namensfall> {};

TEST_P(GleicheWerte, KnotenNachPlatzInPreOrder)
{
    // The three nodes share the value 1, so the place is the sole thing that tells them apart.
    // Places count from 1: index 1 is "2. Knoten".
    const auto baum = baeume::Lies("1,1,#,#,1,#,#");
    const TErklaerung erklaerung = Erklaere(GetParam().frage, baum.get());
    const TSchritt& schritt = erklaerung.schritte.at(GetParam().schritt);
    EXPECT_THAT(schritt.satz, testing::StartsWith(GetParam().satzanfang));
    // The stack holds node indices with the innermost call last; Stapelzeile turns such an index
    // into the text of the call.
    EXPECT_EQ(Stapelzeile(erklaerung, schritt.stapel.back()), GetParam().aufruf);
    // A missing question is turned into an empty string so that it can be compared with the row.
    EXPECT_EQ(schritt.vorhersage ? schritt.vorhersage->frage : "", GetParam().vorhersage);
}

// A count on this tree visits 0, 1, 1, 2, 2, 0. Step 1 is thus the second node's call beginning,
// step 2 its return and step 4 the third node's return. The checks are read at step 0, the root:
// as a search tree it already fails there since 1 is not smaller than 1, while as an AVL tree
// heights 1 and 1 agree.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    GleicheWerte,
    testing::Values(
        Namensfall{
            "Hoehe",
            TFrage::Hoehe,
            1,
            "Knoten 1 (2. Knoten): Der Aufruf Hoehe(1 (2. Knoten)) beginnt;",
            "Hoehe(1 (2. Knoten))",
            ""},
        Namensfall{
            "Knotenanzahl",
            TFrage::Knotenanzahl,
            4,
            "Knoten 1 (3. Knoten): links leer (n = 0), rechts leer (n = 0), also n = 0 + 0 + 1 = 1; "
            "Knotenanzahl(1 (3. Knoten)) gibt 1 zurück.",
            "Knotenanzahl(1 (3. Knoten))",
            "Was gibt Knotenanzahl(1 (3. Knoten)) zurück?"},
        Namensfall{
            "Blattanzahl",
            TFrage::Blattanzahl,
            2,
            "Knoten 1 (2. Knoten) ist ein Blatt, also b = 1; Blattanzahl(1 (2. Knoten)) gibt 1 zurück.",
            "Blattanzahl(1 (2. Knoten))",
            "Was gibt Blattanzahl(1 (2. Knoten)) zurück?"},
        Namensfall{
            "Suchbaum",
            TFrage::Suchbaum,
            0,
            "Knoten 1 (1. Knoten): Das Maximum seines linken Teilbaums ist 1 (2. Knoten, linkes Kind von 1 (1. "
            "Knoten)), also nicht kleiner als 1 (1. Knoten) –",
            "IstSuchbaum(1 (1. Knoten))",
            "Stimmt an Knoten 1 (1. Knoten) die Ordnung?"},
        Namensfall{
            "AVL",
            TFrage::AVLBaum,
            0,
            "Knoten 1 (1. Knoten): Der linke Teilbaum mit der Wurzel 1 (2. Knoten) hat die Höhe 1, der rechte mit "
            "der Wurzel 1 (3. Knoten) hat die Höhe 1;",
            "IstAVLBaum(1 (1. Knoten))",
            "Ist der Baum an Knoten 1 (1. Knoten) ausgeglichen?"}),
    testhilfen::Zeilenname);

// A place is added per value, not per tree: in "5,3,#,5,#,#,8" the two fives carry one while 3 and
// 8 stay bare. The same holds for the parent named by Knotenort, and the root, having no parent,
// gets an empty string.
TEST(Erklaerung, EinmaligeWerteOhnePlatz)
{
    const auto baum = baeume::Lies("5,3,#,#,8");
    EXPECT_EQ(Knotennamen(Erklaere(TFrage::Hoehe, baum.get()).knoten), (std::vector<std::string>{"5", "3", "8"}));
    // The temporary tree is gone after this statement; the names and places below are built from
    // the node list alone.
    const std::vector<TErklaerKnoten> knoten = Erklaere(TFrage::Hoehe, baeume::Lies("5,3,#,5,#,#,8").get()).knoten;
    EXPECT_EQ(Knotennamen(knoten), (std::vector<std::string>{"5 (1. Knoten)", "3", "5 (3. Knoten)", "8"}));
    EXPECT_EQ(Knotenname(knoten, 2), "5 (3. Knoten)");
    EXPECT_EQ(Knotenort(knoten, 2), "rechtes Kind von 3");
    EXPECT_EQ(Knotenort(knoten, 1), "linkes Kind von 5 (1. Knoten)");
    EXPECT_EQ(Knotenort(knoten, 0), "");
}

// Where the fault's cause is no child and every child is in order, the sentence says why
// comparing each node with its children does not suffice.
struct Hinweisfall {
    const char* name;
    std::string text;
    std::string hinweis; // empty: none
};

class Kinderhinweise : public testing::TestWithParam<Hinweisfall> {};

// In "50,30,20,#,#,60,#,#,70" the children 30 and 70 suit 50, yet 60 sits deeper on the left, so
// the hint is due. In "50,55,#,60,#,#,70" the cause is again 60, a grandchild, but the child 55 is
// wrong too; comparing children would have found the fault, so no hint appears.
TEST_P(Kinderhinweise, NurWoDerKindervergleichTaeuscht)
{
    const auto baum = baeume::Lies(GetParam().text);
    const std::string satz = Erklaere(TFrage::Suchbaum, baum.get()).schritte.back().satz;
    const std::string kopf = " Mit seinen Kindern verglichen stimmt die Ordnung, doch das genügt nicht: ";
    if (GetParam().hinweis.empty()) {
        // Searching for a short piece instead of the whole opening also catches a hint that begins
        // differently.
        EXPECT_THAT(satz, testing::Not(testing::HasSubstr("genügt nicht")));
    } else {
        // The text on both sides pins the hint's place, after the verdict on the node and before
        // the answer, and leaves no room for anything extra between them.
        EXPECT_THAT(satz, testing::HasSubstr("verletzt." + kopf + GetParam().hinweis + " Antwort: NEIN"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Kinderhinweise,
    testing::Values(
        Hinweisfall{
            "LinksTief",
            "50,30,20,#,#,60,#,#,70",
            "60 steht in seinem linken Teilbaum, und dort muss jeder Wert kleiner als 50 sein."},
        Hinweisfall{
            "RechtsTief",
            "50,40,#,#,70,45,#,#,80",
            "45 steht in seinem rechten Teilbaum, und dort muss jeder Wert größer als 50 sein."},
        Hinweisfall{"UrsacheIstKind", "10,5,#,#,15,20,#,#,12,#,#", ""},
        Hinweisfall{"KindSelbstFalsch", "50,55,#,60,#,#,70", ""}),
    testhilfen::Zeilenname);

TEST(Erklaerung, LeererBaumEinSchrittOhneFokus)
{
    // Runs over each question that AlleFragen lists, so a newly listed one must also explain the
    // empty tree in a single step.
    for (const TFrage frage : AlleFragen()) {
        const TErklaerung erklaerung = Erklaere(frage, nullptr);
        ASSERT_EQ(erklaerung.schritte.size(), 1U) << Schluessel(frage);
        EXPECT_EQ(erklaerung.schritte[0].fokus, std::nullopt);
        // With no open call the stack is empty, so back() on it is not allowed for this step.
        EXPECT_TRUE(erklaerung.schritte[0].stapel.empty());
        EXPECT_TRUE(erklaerung.knoten.empty());
    }
}

TEST(Erklaerung, SuchbaumBeispielInSaetzenUndNotizen)
{
    const auto baum = baeume::Lies(suchbeispiel);
    const TErklaerung erklaerung = Erklaere(TFrage::Suchbaum, baum.get());
    // The lines below index up to step 2, so a shorter explanation has to end the test here.
    ASSERT_EQ(erklaerung.schritte.size(), 3U);
    EXPECT_EQ(
        erklaerung.schritte[2].satz,
        "Knoten 15: Das Maximum seines linken Teilbaums ist 20 (linkes Kind von 15), also nicht kleiner als 15 "
        "– an diesem Knoten ist die Ordnung verletzt. Antwort: NEIN, ist kein Suchbaum");
    // Notes are looked up by node index, so 2 is the node with value 15. A missing note makes at()
    // throw, which fails the test.
    EXPECT_EQ(erklaerung.schritte[2].notizen.at(2), "max links 20 ≥ 15");
    // Node 1 is absent because its call is over by the time node 2 is checked; the stack is the
    // way from the root to the focus, not the list of visited nodes.
    EXPECT_EQ(erklaerung.schritte[2].stapel, (std::vector<int>{0, 2}));
    // One line per side. The values are the extremes of the whole subtrees: on the right 12, which
    // lies below 15, and not the child 15 itself.
    EXPECT_EQ(erklaerung.schritte[0].notizen.at(0), "max links 5 < 10\nmin rechts 12 > 10");
    EXPECT_EQ(erklaerung.schritte[1].notizen.at(1), "links leer\nrechts leer");
    // Where the extremes sit is shown in their step only.
    EXPECT_EQ(erklaerung.schritte[0].notizen.at(1), "max links von 10");
    EXPECT_EQ(erklaerung.schritte[0].notizen.at(4), "min rechts von 10");
    // Node 4 held the minimum for node 0's step; a note left over from there would point at the
    // wrong comparison now.
    EXPECT_FALSE(erklaerung.schritte[1].notizen.contains(4));
    EXPECT_EQ(erklaerung.schritte[2].notizen.at(3), "max links von 15");
    // A node whose rule holds is finished from its own step on.
    EXPECT_EQ(erklaerung.schritte[0].marken, (TKnotenTabelle<TMarke>{{0, TMarke::Fertig}}));
}

TEST(Erklaerung, RueckgabeNenntLeerenTeilbaumMitNull)
{
    const auto baum = baeume::Lies("5,3,#,#,8,#,9");
    const TErklaerung erklaerung = Erklaere(TFrage::Hoehe, baum.get());
    // Step 7 is node 8 returning: its left subtree is empty.
    EXPECT_EQ(
        erklaerung.schritte[6].satz,
        "Knoten 8: links leer (h = 0), rechts h = 1, also h = max(0, 1) + 1 = 2; Hoehe(8) gibt 2 zurück.");
    // The key 2 is the index of the node with value 8; the height happens to be the same number.
    EXPECT_EQ(erklaerung.schritte[6].notizen.at(2), "h = 2");
}

TEST(Erklaerung, StapelzeileUndFragennamen)
{
    const auto baum = baeume::Lies(suchbeispiel);
    // The node need not be on a stack at that moment: any index of the explanation will do, here 2
    // for the value 15.
    EXPECT_EQ(Stapelzeile(Erklaere(TFrage::Suchbaum, baum.get()), 2), "IstSuchbaum(15)");
    EXPECT_EQ(Stapelzeile(Erklaere(TFrage::AVLBaum, baum.get()), 0), "IstAVLBaum(10)");
    // Going there and back for each question also shows that no two share a key, since one of them
    // would come back as the other.
    for (const TFrage frage : AlleFragen()) EXPECT_EQ(FrageAusSchluessel(Schluessel(frage)), frage);
    EXPECT_EQ(FrageAusSchluessel("Suchbaum"), std::nullopt);
    EXPECT_EQ(FrageAusSchluessel(""), std::nullopt);
}

// The whole picture of a count's step: open calls are "aktiv", returned ones finished.
void PruefeZaehlschritte(const TErklaerung& erklaerung, const std::string& text)
{
    // Visits per node so far. The first is the call beginning, the second its return; the final
    // loop rejects a node with any other number. The tree must have a node, because value() below
    // throws for a step without a focus.
    std::map<int, int> besuche;
    for (const TSchritt& schritt : erklaerung.schritte) {
        const int k = schritt.fokus.value();
        const bool rueckkehr = ++besuche[k] == 2;
        // This holds for the return as well: the returning call is still on top of the stack in
        // its own last step.
        ASSERT_EQ(schritt.stapel.back(), k) << text;
        // The calls that should be marked as open: those on the stack, less the one that is
        // returning in this step.
        std::set<int> offen(schritt.stapel.begin(), schritt.stapel.end());
        if (rueckkehr) {
            offen.erase(k);
            ASSERT_TRUE(schritt.ergebnisse.contains(k)) << text;
            ASSERT_TRUE(schritt.notizen.contains(k)) << text;
            // The student foresees the value the call returns, typed.
            ASSERT_TRUE(schritt.vorhersage.has_value()) << text << " " << schritt.satz;
            ASSERT_EQ(schritt.vorhersage->antwort, std::to_string(schritt.ergebnisse.at(k))) << text;
            ASSERT_TRUE(schritt.vorhersage->wahl.empty()) << text;
        } else {
            ASSERT_FALSE(schritt.ergebnisse.contains(k)) << text;
            ASSERT_FALSE(schritt.vorhersage.has_value()) << text << " " << schritt.satz;
        }
        // The last step of Hoehe is left out because it shows the longest path, which takes the
        // place of other marks. The loop variable is a reference, so comparing addresses finds the
        // last step.
        if (&schritt != &erklaerung.schritte.back() || erklaerung.frage != TFrage::Hoehe) {
            ASSERT_EQ(Markiert(schritt, TMarke::Aktiv), offen) << text << " " << schritt.satz;
            // Each node that has returned has a result and one mark, each open one a mark too.
            // When 3 returns in "7,#,3" that is 1 + 1 = 2. Counting, instead of asking for
            // finished marks, also fits Blattanzahl, which marks its leaves differently.
            ASSERT_EQ(schritt.marken.size(), schritt.ergebnisse.size() + offen.size()) << text;
        }
    }
    for (const auto& [k, anzahl] : besuche) ASSERT_EQ(anzahl, 2) << text << " node " << k;
    // A node never visited has no entry in the map, so the loop above cannot notice it; comparing
    // the sizes does.
    ASSERT_EQ(besuche.size(), erklaerung.knoten.size()) << text;
    ASSERT_EQ(erklaerung.schritte.size(), 2 * erklaerung.knoten.size()) << text;
    // Node 0 is the root, whose return value is the answer to the whole question.
    ASSERT_EQ(std::to_string(erklaerung.schritte.back().ergebnisse.at(0)), erklaerung.antwort) << text;
    ASSERT_EQ(erklaerung.schritte.back().ergebnisse.size(), erklaerung.knoten.size()) << text;
}

// The nodes below k, k itself not counted.
std::set<int> Nachfahren(const TErklaerung& erklaerung, int k)
{
    // Collects both children and, by recursion, what lies below them. In "5,3,#,#,8,#,9" node 0
    // gives 1, 2, 3 and node 2 gives 3; a leaf gives the empty set, which ends the recursion.
    std::set<int> unten;
    for (const int kind :
         {erklaerung.knoten.at(static_cast<std::size_t>(k)).links,
          erklaerung.knoten.at(static_cast<std::size_t>(k)).rechts}) {
        // A negative index stands for a missing child and must not reach at().
        if (kind < 0) continue;
        unten.insert(kind);
        unten.merge(Nachfahren(erklaerung, kind));
    }
    return unten;
}

// An AVL step shows each subtree's height as the height's explanation would: its root's
// note says the height the rule compared, its longest path is doubled.
void PruefeTeilhoehen(const TErklaerung& erklaerung, const TSchritt& schritt, const std::string& text)
{
    const int k = *schritt.fokus;
    const TErklaerKnoten& knoten = erklaerung.knoten.at(static_cast<std::size_t>(k));
    const std::set<int> pfad = Markiert(schritt, TMarke::Pfad);
    const std::set<int> unten = Nachfahren(erklaerung, k);
    // Both ranges have to be sorted for std::includes, which a std::set guarantees. The node k
    // itself may not be on the path, since the paths belong to its subtrees.
    ASSERT_TRUE(std::includes(unten.begin(), unten.end(), pfad.begin(), pfad.end())) << text;
    std::map<std::string, std::string> hoehen; // "links" -> "2", from the node's note
    std::istringstream zeilen(schritt.notizen.at(k));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // The separator is five characters long: "links h = 2" splits into "links" and, five
        // characters after its start, "2".
        const std::size_t gleich = zeile.find(" h = ");
        hoehen[zeile.substr(0, gleich)] = zeile.substr(gleich + 5);
    }
    // A longest path has as many nodes as its subtree is high, so the marked nodes must add up to
    // both heights. At the root of AVLTiefRechts that is 3 + 4 = 7.
    std::size_t laenge = 0;
    for (const auto& [kind, seite] : {std::pair(knoten.links, "links"), std::pair(knoten.rechts, "rechts")}) {
        // An empty side has no root to carry a note and adds nothing to the path.
        if (kind < 0) continue;
        ASSERT_EQ(schritt.notizen.at(kind), "h = " + hoehen.at(seite)) << text;
        ASSERT_TRUE(pfad.contains(kind)) << text;
        laenge += static_cast<std::size_t>(std::stoi(hoehen.at(seite)));
    }
    ASSERT_EQ(pfad.size(), laenge) << text << " " << schritt.satz;
}

// A check visits nodes in pre-order, each once, and stops at the first fault; each step is
// foreseen by JA or NEIN, NEIN only at the fault.
void PruefePruefschritte(const TErklaerung& erklaerung, const std::string& text)
{
    // Expects a tree with at least one node, because front() and back() are taken from each step's
    // stack.
    const std::vector<int> fokusse = Fokusse(erklaerung);
    // Indices follow pre-order, so visiting in pre-order means rising numbers. Once they are
    // sorted, equal ones would be neighbours, and adjacent_find is enough to rule out a second
    // visit.
    ASSERT_TRUE(
        std::is_sorted(fokusse.begin(), fokusse.end())
        && std::adjacent_find(fokusse.begin(), fokusse.end()) == fokusse.end())
        << text;
    const TSchritt& letzter = erklaerung.schritte.back();
    const bool nein = erklaerung.antwort.starts_with("NEIN");
    ASSERT_EQ(Markiert(letzter, TMarke::Fehler), nein ? std::set<int>{fokusse.back()} : std::set<int>{}) << text;
    // A search tree fault has one node to blame, the extreme on the wrong side. An AVL fault lies
    // in two heights, so no node is marked as its cause.
    const bool mitUrsache = nein && erklaerung.frage == TFrage::Suchbaum;
    ASSERT_EQ(Markiert(letzter, TMarke::Ursache).size(), mitUrsache ? 1U : 0U) << text;
    if (!nein) {
        // JA is justified after looking at each node; after NEIN the rest may stay unvisited.
        ASSERT_EQ(fokusse.size(), erklaerung.knoten.size()) << text;
    }
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        const TSchritt& schritt = erklaerung.schritte[i];
        const bool letzterSchritt = i + 1 == erklaerung.schritte.size();
        ASSERT_TRUE(schritt.ergebnisse.empty()) << text;
        const std::size_t pfad = Markiert(schritt, TMarke::Pfad).size();
        // Up to step i there are i + 1 checked nodes, each with a mark. The cause lies below the
        // faulty node and is not yet visited, so it adds one: in suchbeispiel the last step has 0,
        // 1, 2 and the cause 3, which is 2 + 1 + 1 = 4. Path marks of an AVL step are taken off
        // first because they sit on unvisited nodes too.
        ASSERT_EQ(schritt.marken.size() - pfad, i + 1 + (mitUrsache && letzterSchritt ? 1 : 0)) << text;
        ASSERT_EQ(schritt.stapel.front(), 0) << text;
        ASSERT_EQ(schritt.stapel.back(), fokusse[i]) << text;
        ASSERT_TRUE(schritt.vorhersage.has_value()) << text;
        ASSERT_EQ(schritt.vorhersage->antwort, nein && letzterSchritt ? "NEIN" : "JA") << text << " " << i;
        ASSERT_EQ(schritt.vorhersage->wahl, (std::vector<std::string>{"JA", "NEIN"})) << text;
        if (erklaerung.frage == TFrage::AVLBaum) {
            PruefeTeilhoehen(erklaerung, schritt, text);
        } else {
            ASSERT_EQ(pfad, 0U) << text;
        }
    }
}

// Each sentence begins with the step's node, by its name: the node the drawing rings is
// the one a screen reader hears first.
void PruefeSatzNenntKnoten(const TErklaerung& erklaerung, const std::string& text)
{
    for (const TSchritt& schritt : erklaerung.schritte) {
        if (!schritt.fokus) continue;
        const std::string knoten = "Knoten " + Knotenname(erklaerung.knoten, *schritt.fokus);
        // The character after the name is part of the test, otherwise a sentence about "Knoten 10"
        // would pass for node 1. Both forms occur: "Knoten 8: links leer" and "Knoten 3 ist ein
        // Blatt".
        ASSERT_TRUE(schritt.satz.starts_with(knoten + ":") || schritt.satz.starts_with(knoten + " "))
            << text << ": " << schritt.satz;
    }
}

TEST(Erklaerung, StimmtMitDerAntwortUeberein)
{
    Zufallsbaum zufall(20261231);
    // The fixed trees come first, then the random ones. Failure messages print the text, from
    // which baeume::Lies can rebuild the tree.
    std::vector<std::string> texte = {baeume::Linkskette(), baeume::VollerBaum(), baeume::Standardtext};
    for (int i = 0; i < 300; ++i) texte.push_back(zufall.Text(40));
    // Counts how often each answer came up, for the check after the loop.
    std::map<std::string, int> antworten;
    for (const std::string& text : texte) {
        const auto baum = baeume::Lies(text);
        for (const TFrage frage : AlleFragen()) {
            const TErklaerung erklaerung = Erklaere(frage, baum.get());
            ASSERT_EQ(erklaerung.antwort, Antwort(frage, baum.get())) << text;
            ++antworten[erklaerung.antwort];
            ASSERT_THAT(erklaerung.schritte.back().satz, testing::HasSubstr(erklaerung.antwort)) << text;
            for (const TSchritt& schritt : erklaerung.schritte) {
                // Line breaks are for notes, which may have one line per side; a sentence is a
                // single line.
                ASSERT_EQ(schritt.satz.find('\n'), std::string::npos) << text;
                // A note is never a bare number.
                for (const auto& [k, notiz] : schritt.notizen) {
                    // Something besides digits, minus signs and white space must be there: "h = 2"
                    // passes by its h, a plain "2" does not, and neither does an empty note.
                    ASSERT_NE(notiz.find_first_not_of("0123456789-\n "), std::string::npos) << text;
                }
            }
            PruefeSatzNenntKnoten(erklaerung, text);
            // Stands after the checks on answer, sentence and notes, so those cover the skipped
            // questions as well.
            if (Zeile(frage).durchlauf) continue; // their steps have a test of their own
            if (frage == TFrage::Suchbaum || frage == TFrage::AVLBaum) {
                // A failed ASSERT leaves just the helper it stands in; the loops here carry on
                // with the next question and tree.
                PruefePruefschritte(erklaerung, text);
            } else {
                PruefeZaehlschritte(erklaerung, text);
            }
        }
    }
    // The random trees bring both answers of both checks.
    for (const char* antwort :
         {"JA, ist ein Suchbaum", "NEIN, ist kein Suchbaum", "JA, ist ein AVL-Baum", "NEIN, ist kein AVL-Baum"}) {
        // An answer that never came up is inserted with 0 by operator[] and fails here. Without
        // this count the branches for JA or NEIN above could pass without having run.
        EXPECT_GT(antworten[antwort], 20) << antwort;
    }
}

} // namespace
