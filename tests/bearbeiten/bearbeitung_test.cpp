#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "bearbeiten/bearbeitung.h"
#include "erklaerung/bild.h"
#include "erklaerung/spur.h"
#include "tabellen.h"
#include "tree/textgrenze.h"
#include "zufall/zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

// One operation on one tree: the answer (the new tree's text, the search's sentence, or
// a piece of the refusal) and the steps as "aktion fokuswert", the focus read in the
// step's own tree, so that a rotation names the node that moves down.
struct TFall {
    const char* name;
    TOperation operation;
    const char* baum;
    const char* wert;
    bool avl;
    bool vorgaenger;
    const char* antwort;
    const char* schritte; // empty for a refusal
};

const std::vector<TFall> Faelle = {
    {"SuchenGefunden",
     TOperation::Suchen,
     "5,3,#,#,8",
     "3",
     false,
     false,
     "JA, 3 ist im Baum",
     "vergleichen 5, gefunden 3"},
    {"SuchenNichtGefunden",
     TOperation::Suchen,
     "5,3,#,#,8",
     "7",
     false,
     false,
     "NEIN, 7 ist nicht im Baum",
     "vergleichen 5, vergleichen 8, nicht_gefunden 8"},
    {"SuchenImLeerenBaum", TOperation::Suchen, "", "7", false, false, "NEIN, 7 ist nicht im Baum", "nicht_gefunden -"},
    {"EinfuegenAlsBlatt",
     TOperation::Einfuegen,
     "5,3,#,#,8",
     "7",
     false,
     false,
     "5,3,#,#,8,7",
     "vergleichen 5, vergleichen 8, einfuegen 7"},
    {"EinfuegenInDenLeerenBaum", TOperation::Einfuegen, "", "7", false, false, "7", "einfuegen 7"},
    {"LoeschenBlatt",
     TOperation::Loeschen,
     "5,3,#,#,8",
     "3",
     false,
     false,
     "5,#,8",
     "vergleichen 5, gefunden 3, entfernen 5"},
    {"LoeschenEinKind",
     TOperation::Loeschen,
     "5,3,1,#,#,#,8",
     "3",
     false,
     false,
     "5,1,#,#,8",
     "vergleichen 5, gefunden 3, entfernen 1"},
    {"LoeschenZweiKinderNachfolger",
     TOperation::Loeschen,
     "5,3,#,#,8,7,6,#,#,#,9",
     "5",
     false,
     false,
     "6,3,#,#,8,7,#,#,9",
     "gefunden 5, nachfolger 6, ersetzen 6, entfernen 7"},
    {"LoeschenZweiKinderVorgaenger",
     TOperation::Loeschen,
     "5,3,1,#,#,#,8",
     "5",
     false,
     true,
     "3,1,#,#,8",
     "gefunden 5, vorgaenger 3, ersetzen 3, entfernen 1"},
    {"LoeschenLetzteWurzel", TOperation::Loeschen, "5", "5", false, false, "#", "gefunden 5, entfernen -"},
    {"AVLEinfuegenOhneRotation",
     TOperation::Einfuegen,
     "10,5",
     "15",
     true,
     false,
     "10,5,#,#,15",
     "vergleichen 10, einfuegen 15, hoehe 10"},
    {"AVLEinfuegenLinksrotation",
     TOperation::Einfuegen,
     "10,#,20",
     "30",
     true,
     false,
     "20,10,#,#,30",
     "vergleichen 10, vergleichen 20, einfuegen 30, hoehe 20, hoehe 10, rotation_links 10"},
    {"AVLEinfuegenRechtsrotation",
     TOperation::Einfuegen,
     "30,20",
     "10",
     true,
     false,
     "20,10,#,#,30",
     "vergleichen 30, vergleichen 20, einfuegen 10, hoehe 20, hoehe 30, rotation_rechts 30"},
    {"AVLEinfuegenRechtsLinks",
     TOperation::Einfuegen,
     "10,#,30",
     "20",
     true,
     false,
     "20,10,#,#,30",
     "vergleichen 10, vergleichen 30, einfuegen 20, hoehe 30, hoehe 10, rotation_rechts 30, rotation_links 10"},
    {"AVLEinfuegenLinksRechts",
     TOperation::Einfuegen,
     "30,10",
     "20",
     true,
     false,
     "20,10,#,#,30",
     "vergleichen 30, vergleichen 10, einfuegen 20, hoehe 10, hoehe 30, rotation_links 10, rotation_rechts 30"},
    // Without AVL the same insert leaves the chain as it is.
    {"EinfuegenOhneAVLKeineRotation",
     TOperation::Einfuegen,
     "10,#,20",
     "30",
     false,
     false,
     "10,#,20,#,30",
     "vergleichen 10, vergleichen 20, einfuegen 30"},
    // Mended low, the tree is out of balance higher up: the delete goes on to the root.
    {"AVLLoeschenZweimalAusgleichen",
     TOperation::Loeschen,
     "5,2,1,#,#,3,#,4,#,#,10,7,6,#,#,8,#,9,#,#,11,#,12",
     "1",
     true,
     false,
     "7,5,3,2,#,#,4,#,#,6,#,#,10,8,#,9,#,#,11,#,12",
     "vergleichen 5, vergleichen 2, gefunden 1, entfernen 2, hoehe 2, rotation_links 2, hoehe 5, "
     "rotation_rechts 10, rotation_links 5"},
    {"AVLLoeschenNachfolgerBisZurWurzel",
     TOperation::Loeschen,
     "5,3,#,#,8,7,#,#,9",
     "5",
     true,
     false,
     "7,3,#,#,8,#,9",
     "gefunden 5, nachfolger 7, ersetzen 7, entfernen 8, hoehe 8, hoehe 7"},
    // A sibling of balance 0 takes one rotation, not two.
    {"AVLLoeschenGeschwisterAusgeglichen",
     TOperation::Loeschen,
     "2,1,#,#,4,3,#,#,5",
     "1",
     true,
     false,
     "4,2,#,3,#,#,5",
     "vergleichen 2, gefunden 1, entfernen 2, hoehe 2, rotation_links 2"},
    {"AVLLoeschenGeschwisterAusgeglichenGespiegelt",
     TOperation::Loeschen,
     "4,2,1,#,#,3,#,#,5",
     "5",
     true,
     false,
     "2,1,#,#,4,3",
     "vergleichen 4, gefunden 5, entfernen 4, hoehe 4, rotation_rechts 4"},
    {"KeinSuchbaum", TOperation::Suchen, "5,8", "8", false, false, "Der Baum ist kein Suchbaum", ""},
    {"KeinAVLBaum", TOperation::Einfuegen, "1,#,2,#,3", "4", true, false, "Der Baum ist kein AVL-Baum", ""},
    {"KeinAVLBaumOhneAVLGeht",
     TOperation::Einfuegen,
     "1,#,2,#,3",
     "4",
     false,
     false,
     "1,#,2,#,3,#,4",
     "vergleichen 1, vergleichen 2, vergleichen 3, einfuegen 4"},
    {"WertSchonDa", TOperation::Einfuegen, "5,3", "3", false, false, "3 ist schon im Baum", ""},
    {"WertNichtDa", TOperation::Loeschen, "5,3", "4", true, false, "4 ist nicht im Baum", ""},
    {"KeinSechzehnBitWert",
     TOperation::Einfuegen,
     "5",
     "32768",
     false,
     false,
     "'32768' ist kein gültiger Integerwert.",
     ""},
    {"WertInHex", TOperation::Einfuegen, "5", "$A", false, false, "5,#,10", "vergleichen 5, einfuegen 10"},
};

class Bearbeitung : public testing::TestWithParam<TFall> {};

std::string Schrittfolge(const TErklaerung& erklaerung)
{
    std::string folge;
    for (const TSchritt& schritt : erklaerung.schritte) {
        if (!folge.empty()) folge += ", ";
        folge += schritt.aktion + " ";
        folge += schritt.fokus ? std::to_string(schritt.baum->at(static_cast<std::size_t>(*schritt.fokus)).wert) : "-";
    }
    return folge;
}

// The step's tree written back as text, to compare with what the operation gave.
std::string Baumtext(const std::vector<TErklaerKnoten>& knoten)
{
    std::string text;
    const auto schreibe = [&](const auto& selbst, int k) -> void {
        if (!text.empty()) text += ',';
        if (k < 0) {
            text += '#';
            return;
        }
        const TErklaerKnoten& knoten_ = knoten.at(static_cast<std::size_t>(k));
        text += std::to_string(knoten_.wert);
        selbst(selbst, knoten_.links);
        selbst(selbst, knoten_.rechts);
    };
    schreibe(schreibe, knoten.empty() ? -1 : 0);
    while (text.size() > 1 && text.ends_with(",#")) text.resize(text.size() - 2);
    return text;
}

TEST_P(Bearbeitung, NeuerBaumUndSchritte)
{
    const TFall& fall = GetParam();
    const auto baum = baeume::Lies(fall.baum);
    TAuftrag auftrag;
    auftrag.operation = fall.operation;
    auftrag.avl = fall.avl;
    auftrag.vorgaenger = fall.vorgaenger;
    const TBearbeitung ergebnis = Bearbeite(auftrag, fall.wert, baum.get());
    if (std::string(fall.schritte).empty()) {
        ASSERT_TRUE(ergebnis.ablehnung);
        EXPECT_THAT(*ergebnis.ablehnung, testing::HasSubstr(fall.antwort));
        EXPECT_FALSE(ergebnis.erklaerung);
        return;
    }
    ASSERT_FALSE(ergebnis.ablehnung) << *ergebnis.ablehnung;
    EXPECT_EQ(ergebnis.antwort, fall.antwort);
    ASSERT_TRUE(ergebnis.erklaerung);
    const TErklaerung& erklaerung = *ergebnis.erklaerung;
    EXPECT_EQ(Schrittfolge(erklaerung), fall.schritte);
    // The last step shows the tree the operation gave; a search leaves it as it was.
    const std::string danach = fall.operation == TOperation::Suchen ? PreOrderText(baum.get()) : ergebnis.text;
    EXPECT_EQ(Baumtext(*erklaerung.schritte.back().baum), danach);
    EXPECT_EQ(ergebnis.text, danach);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Bearbeitung, testing::ValuesIn(Faelle), testhilfen::Zeilenname);

TAuftrag AVLEinfuegen(std::int16_t wert)
{
    return {TOperation::Einfuegen, wert, true, false};
}

// The sentences and notes an exam asks for: the balances, the ±2, the rotation named.
TEST(Bearbeitung, DoppelrotationInZweiSchrittenBenannt)
{
    const auto baum = baeume::Lies("10,#,30");
    const TErklaerung erklaerung = Bearbeite(AVLEinfuegen(20), baum.get()).erklaerung.value();
    const auto& schritte = erklaerung.schritte;
    ASSERT_EQ(schritte.size(), 7U);
    EXPECT_EQ(
        schritte[4].satz,
        "Knoten 10: Höhe links 0, rechts 2, Balance 2 - 0 = +2 – nicht ausgeglichen: sein rechtes Kind 30 hat "
        "die Balance -1 < 0, also erst eine Rechtsrotation um 30, dann eine Linksrotation um 10.");
    EXPECT_EQ(schritte[4].marken.at(0), TMarke::Fehler);
    EXPECT_EQ(schritte[4].notizen, (TKnotenTabelle<std::string>{{0, "+2"}, {1, "-1"}, {2, "0"}}));
    ASSERT_TRUE(schritte[4].vorhersage);
    EXPECT_EQ(schritte[4].vorhersage->antwort, "Rechts-Links");
    EXPECT_THAT(schritte[4].vorhersage->wahl, testing::ElementsAre("Links", "Rechts", "Links-Rechts", "Rechts-Links"));
    EXPECT_THAT(schritte[5].satz, testing::StartsWith("Rechtsrotation um 30: 20 rückt an seine Stelle"));
    EXPECT_THAT(schritte[6].satz, testing::StartsWith("Linksrotation um 10: 20 rückt an seine Stelle"));
    EXPECT_THAT(schritte[6].satz, testing::EndsWith("Der Baum danach: 20,10,#,#,30"));
    // Mended: no mark of the fault is left, every balance is 0.
    EXPECT_EQ(schritte[6].notizen, (TKnotenTabelle<std::string>{{0, "0"}, {1, "0"}, {2, "0"}}));
    EXPECT_NE(schritte[6].marken.at(1), TMarke::Fehler);
}

TEST(Bearbeitung, TextUeberDerGrenzeAbgelehnt)
{
    // A right chain of five-digit values just under the limit: one more node passes it.
    std::string text = "10000";
    for (int wert = 10001; text.size() + 8 <= MaxTextZeichen; ++wert) text += ",#," + std::to_string(wert);
    const auto baum = baeume::Lies(text);
    const TBearbeitung ergebnis = Bearbeite({TOperation::Einfuegen, 30000, false, false}, baum.get());
    ASSERT_TRUE(ergebnis.ablehnung);
    EXPECT_THAT(*ergebnis.ablehnung, testing::HasSubstr("länger als 255 Zeichen"));
    EXPECT_TRUE(ergebnis.text.empty());
    EXPECT_FALSE(Bearbeite({TOperation::Loeschen, 10000, false, false}, baum.get()).ablehnung);
}

// The trace writes each step's own tree and action; an insert's steps hold one node more.
TEST(Bearbeitung, SpurMitBaumJeSchritt)
{
    const auto baum = baeume::Lies("5");
    const TErklaerung erklaerung = Bearbeite(AVLEinfuegen(7), baum.get()).erklaerung.value();
    EXPECT_EQ(
        AlsJson(erklaerung, "einfuegen"),
        R"({"frage": "einfuegen", "antwort": "5,#,7", "knoten": [{"wert": 5, "links": -1, "rechts": -1}], )"
        R"("schritte": [{"fokus": 0, "stapel": [], "satz": "Knoten 5: 7 > 5, also weiter im rechten Teilbaum.", )"
        R"("marken": {"0": "aktiv"}, "notizen": {}, "ergebnisse": {}, "vorhersage": {"frage": )"
        R"("Wohin geht es bei Knoten 5 weiter?", "antwort": "rechts", "wahl": ["links", "rechts", "gefunden"]}, )"
        R"("knoten": [{"wert": 5, "links": -1, "rechts": -1}], "aktion": "vergleichen"}, )"
        R"({"fokus": 1, "stapel": [], "satz": "Rechts von 5 ist frei: 7 wird als rechtes Kind von 5 eingefügt.", )"
        R"("marken": {"0": "pfad", "1": "aktiv"}, "notizen": {}, "ergebnisse": {}, )"
        R"("knoten": [{"wert": 5, "links": -1, "rechts": 1}, {"wert": 7, "links": -1, "rechts": -1}], )"
        R"("aktion": "einfuegen"}, )"
        R"({"fokus": 0, "stapel": [], "satz": "Knoten 5: Höhe links 0, rechts 1, Balance 1 - 0 = +1 – ausgeglichen. )"
        R"(Der Baum danach: 5,#,7", "marken": {"0": "aktiv", "1": "fertig"}, "notizen": {"0": "+1", "1": "0"}, )"
        R"("ergebnisse": {}, "vorhersage": {"frage": "Welche Balance hat Knoten 5?", "antwort": 1}, )"
        R"("knoten": [{"wert": 5, "links": -1, "rechts": 1}, {"wert": 7, "links": -1, "rechts": -1}], )"
        R"("aktion": "hoehe"}]})");
    // The answer line is the new tree, as --insert prints it.
    EXPECT_THAT(AlsTextzeilen(erklaerung), testing::EndsWith("Der Baum danach: 5,#,7\n5,#,7\n"));
}

// Each row of the operations' table is found by its key and stands at its operation's place.
TEST(Bearbeitung, OperationstabelleUeberAlleZeilen)
{
    std::vector<std::string> schluessel;
    for (const TOperationszeile& zeile : Operationstabelle()) {
        EXPECT_EQ(&Zeile(zeile.operation), &zeile);
        EXPECT_EQ(OperationAusName(zeile.schluessel), zeile.operation);
        EXPECT_NE(zeile.menuetext.find('&'), std::string_view::npos) << zeile.schluessel;
        schluessel.emplace_back(zeile.schluessel);
    }
    EXPECT_THAT(schluessel, testing::ElementsAre("suchen", "einfuegen", "loeschen"));
    EXPECT_FALSE(OperationAusName("Suchen"));
}

// A step's picture in words names the nodes of the step's own tree, the new one too.
TEST(Bearbeitung, BildbeschreibungAufDemBaumDesSchritts)
{
    const auto baum = baeume::Lies("5");
    const TErklaerung erklaerung = Bearbeite(AVLEinfuegen(7), baum.get()).erklaerung.value();
    EXPECT_THAT(Bildbeschreibung(erklaerung, 1), testing::HasSubstr("Ring um 7"));
}

} // namespace
