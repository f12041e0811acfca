#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "befehle/antworten.h"
#include "erklaerung/schritte.h"
#include "erklaerung/spur.h"
#include "fragen/fragen.h"
#include "ueben/anzeige.h"
#include "ueben/pruefung.h"

// A row's test is named by its command-line key.
void PrintTo(TFrage frage, std::ostream* os)
{
    *os << Schluessel(frage);
}

namespace {

// The trees every row is asked about, and what each row answers for them, in this order.
const std::vector<std::string> Baeume{"", baeume::Standardtext, "1,2,3", "10,5,#,#,15,20,#,#,12,#,#"};

const std::map<TFrage, std::vector<std::string>> Antworten{
    {TFrage::Hoehe, {"0", "4", "3", "3"}},
    {TFrage::Knotenanzahl, {"0", "9", "3", "5"}},
    {TFrage::Blattanzahl, {"0", "4", "1", "3"}},
    {TFrage::Suchbaum,
     {"JA, ist ein Suchbaum", "JA, ist ein Suchbaum", "NEIN, ist kein Suchbaum", "NEIN, ist kein Suchbaum"}},
    {TFrage::AVLBaum,
     {"JA, ist ein AVL-Baum", "JA, ist ein AVL-Baum", "NEIN, ist kein AVL-Baum", "JA, ist ein AVL-Baum"}},
    {TFrage::PreOrder, {"leer", "5, 3, 1, 2, 4, 8, 7, 6, 9", "1, 2, 3", "10, 5, 15, 20, 12"}},
    {TFrage::InOrder, {"leer", "1, 2, 3, 4, 5, 6, 7, 8, 9", "3, 2, 1", "5, 10, 20, 15, 12"}},
    {TFrage::PostOrder, {"leer", "2, 1, 4, 3, 6, 7, 9, 8, 5", "3, 2, 1", "5, 20, 12, 15, 10"}},
    {TFrage::LevelOrder, {"leer", "5, 3, 8, 1, 4, 7, 9, 2, 6", "1, 2, 3", "10, 5, 15, 20, 12"}},
};

class Fragenzeile : public testing::TestWithParam<TFrage> {
protected:
    const TFragenzeile& zeile = Zeile(GetParam());
};

TEST_P(Fragenzeile, StehtAnIhremPlatz)
{
    EXPECT_EQ(zeile.frage, GetParam());
    EXPECT_EQ(&Fragentabelle()[static_cast<std::size_t>(GetParam())], &zeile);
}

// Every menu item has a text with one access key, a letter every keyboard has.
TEST_P(Fragenzeile, MenuetextMitKuerzel)
{
    ASSERT_EQ(std::count(zeile.menuetext.begin(), zeile.menuetext.end(), '&'), 1) << zeile.menuetext;
    const std::string kuerzel = Kuerzel(zeile.menuetext);
    ASSERT_EQ(kuerzel.size(), 1U) << zeile.menuetext;
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(kuerzel[0])));
    EXPECT_EQ(Name(GetParam()), OhneKuerzel(zeile.menuetext));
    EXPECT_THAT(Name(GetParam()), testing::Not(testing::HasSubstr("&")));
    EXPECT_FALSE(Menueobjekt(zeile.menue).empty());
}

TEST_P(Fragenzeile, NamenUndSchluessel)
{
    EXPECT_FALSE(zeile.objekt.empty());
    EXPECT_FALSE(zeile.erklaerobjekt.empty());
    EXPECT_FALSE(zeile.routine.empty());
    ASSERT_FALSE(zeile.schluessel.empty());
    EXPECT_EQ(FrageAusSchluessel(zeile.schluessel), GetParam());
    EXPECT_THAT(Schluesselliste(), testing::HasSubstr(std::string(zeile.schluessel)));
}

TEST_P(Fragenzeile, AntwortAufEinigenBaeumen)
{
    const auto soll = Antworten.find(GetParam());
    ASSERT_NE(soll, Antworten.end()) << "Keine Antworten für diese Zeile im Test.";
    for (std::size_t i = 0; i < Baeume.size(); ++i) {
        const auto baum = baeume::Lies(Baeume[i]);
        EXPECT_EQ(Antwort(GetParam(), baum.get()), soll->second.at(i)) << Baeume[i];
        const std::string zeile_ = Antwortzeile(GetParam(), baum.get());
        const bool mitName = IstZahl(GetParam()) || zeile.durchlauf;
        EXPECT_EQ(zeile_, mitName ? Name(GetParam()) + ": " + soll->second.at(i) : soll->second.at(i));
        // The box shows a traversal's whole line, else the answer alone.
        EXPECT_EQ(Kastentext(GetParam(), soll->second.at(i)), zeile.durchlauf ? zeile_ : soll->second.at(i));
    }
}

// The explanation follows the routine to the very answer: its last step says it, and the
// lines of --explain end with the answer line of --print.
TEST_P(Fragenzeile, ErklaerungEndetMitDerAntwort)
{
    for (const std::string& text : Baeume) {
        const auto baum = baeume::Lies(text);
        const TErklaerung erklaerung = Erklaere(GetParam(), baum.get());
        ASSERT_FALSE(erklaerung.schritte.empty()) << text;
        const std::string antwort = Antwort(GetParam(), baum.get());
        EXPECT_EQ(erklaerung.antwort, antwort);
        EXPECT_THAT(erklaerung.schritte.back().satz, testing::EndsWith(" Antwort: " + antwort)) << text;
        const std::string zeilen = AlsTextzeilen(erklaerung);
        EXPECT_THAT(zeilen, testing::EndsWith("\n" + Antwortzeile(GetParam(), baum.get()) + "\n")) << text;
        if (!text.empty()) {
            EXPECT_EQ(
                Stapelzeile(erklaerung, 0), std::string(zeile.routine) + "(" + text.substr(0, text.find(',')) + ")");
        }
    }
}

// Each task the row names has its words, finds its row again, and has a checker that takes
// the right answer.
TEST_P(Fragenzeile, UebungsformenMitPruefer)
{
    for (const TUebungsform& form : zeile.uebungen) {
        EXPECT_FALSE(form.name.empty());
        EXPECT_FALSE(form.aufgabe.empty());
        EXPECT_EQ(&ZeileVon(form.frage), &zeile);
        EXPECT_EQ(&Uebungsform(form.frage), &form);
        const TAufgabe aufgabe("10,5,#,#,15,20,#,#,25,#,#", form.frage);
        const std::string antwort = form.art == TAntwortart::Knoten ? Knotenantwort(*aufgabe.Ordnungsknoten())
            : form.art == TAntwortart::JaNein                       ? JaNeinAntwort(aufgabe.Loesung().starts_with("JA"))
                                                                    : aufgabe.Loesung();
        EXPECT_TRUE(Pruefe(aufgabe, antwort).richtig) << form.name << ": " << antwort;
    }
}

// A row without a key is still named, so that its test can say what it lacks.
INSTANTIATE_TEST_SUITE_P(Alle, Fragenzeile, testing::ValuesIn(AlleFragen()), [](const auto& info) {
    const std::string_view schluessel = Schluessel(info.param);
    return schluessel.empty() ? "Zeile" + std::to_string(info.index) : std::string(schluessel);
});

// What the rows must not share: a menu's access keys, object names, keys.
TEST(Fragentabelle, NichtsDoppelt)
{
    std::set<std::string> objekte;
    std::set<std::string_view> schluessel;
    std::map<TMenue, std::set<std::string>> kuerzel;
    std::set<std::string> erklaerkuerzel;
    for (const TFragenzeile& zeile : Fragentabelle()) {
        EXPECT_TRUE(objekte.insert(std::string(zeile.objekt)).second) << zeile.objekt;
        EXPECT_TRUE(objekte.insert(std::string(zeile.erklaerobjekt)).second) << zeile.erklaerobjekt;
        EXPECT_TRUE(schluessel.insert(zeile.schluessel).second) << zeile.schluessel;
        if (zeile.menue != TMenue::Teste) {
            EXPECT_TRUE(kuerzel[zeile.menue].insert(Kuerzel(zeile.menuetext)).second) << zeile.menuetext;
        }
        EXPECT_TRUE(erklaerkuerzel.insert(Kuerzel(zeile.menuetext)).second) << zeile.menuetext;
    }
}

// The tasks are numbered without gaps, each named by one row, as the settings count them.
TEST(Fragentabelle, UebungsfragenLueckenlos)
{
    const std::vector<TUebungsfrage>& alle = AlleUebungsfragen();
    for (std::size_t i = 0; i < alle.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(alle[i]), i);
    EXPECT_EQ(alle.size(), 12U);
    for (const TFrage frage : AlleFragen()) EXPECT_EQ(ZeileVon(AlsUebungsfrage(frage)).frage, frage);
    EXPECT_EQ(Uebungsname(std::nullopt), "Gemischt");
    EXPECT_EQ(Uebungsname(TUebungsfrage::Ordnungsknoten), "Ordnungsknoten");
    EXPECT_EQ(Aufgabentext(TUebungsfrage::PreOrder), "Schreibe den Baum in PreOrder.");
}

// Every practice task has a key of its own that reads back to it; a row's first task goes
// by the row's key, so a worksheet's --questions name their tasks.
TEST(Fragentabelle, Uebungsschluessel)
{
    std::set<std::string_view> schluessel;
    for (const TUebungsfrage frage : AlleUebungsfragen()) {
        const std::string_view s = Uebungsschluessel(frage);
        EXPECT_TRUE(schluessel.insert(s).second) << s;
        EXPECT_EQ(UebungsfrageAusSchluessel(s), frage) << s;
    }
    for (const TFrage frage : AlleFragen()) EXPECT_EQ(Uebungsschluessel(AlsUebungsfrage(frage)), Schluessel(frage));
    EXPECT_EQ(Uebungsschluessel(TUebungsfrage::Ordnungsknoten), "ordnungsknoten");
    EXPECT_EQ(Uebungsschluessel(TUebungsfrage::Rekonstruktion), "rekonstruktion");
    for (const std::string_view fremd : {"", "Hoehe", "hoehe ", "gemischt"}) {
        EXPECT_EQ(UebungsfrageAusSchluessel(fremd), std::nullopt) << fremd;
    }
}

// The menu "Teste" and the lists of --help, as they have always read.
TEST(Fragentabelle, TesteUndHilfe)
{
    std::vector<std::string> teste;
    for (const TFragenzeile* zeile : Fragen(TMenue::Teste)) teste.push_back(Menueeintrag(*zeile));
    EXPECT_THAT(teste, testing::ElementsAre("Höhe", "Knotenanzahl", "Blattanzahl", "Suchbaum", "AVL-Baum"));
    EXPECT_EQ(
        Schluesselliste(),
        "hoehe, knotenanzahl, blattanzahl, suchbaum, avl, preorder, inorder, postorder oder levelorder");
    std::vector<std::string> durchlaufen;
    for (const TFragenzeile* zeile : Fragen(TMenue::Durchlaufen)) durchlaufen.push_back(Menueeintrag(*zeile));
    EXPECT_THAT(durchlaufen, testing::ElementsAre("&PreOrder", "&InOrder", "P&ostOrder", "L&evelOrder"));
    EXPECT_EQ(FrageAusSchluessel("Suchbaum"), std::nullopt);
    EXPECT_EQ(FrageAusSchluessel(""), std::nullopt);
    EXPECT_EQ(Kuerzel("P&ostOrder"), "o");
    EXPECT_EQ(Kuerzel("ohne"), "");
    EXPECT_EQ(OhneKuerzel("P&ostOrder"), "PostOrder");
}

} // namespace
