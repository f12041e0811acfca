#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/erkunden.h"
#include "tabellen.h"

namespace {

using testhilfen::PrintTo;

const std::string vorgabe = "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#";

// A key pressed at a node of a tree, and where the focus goes (none: it stays).
struct TTastenzeile {
    const char* name;
    const char* baum;
    int von;
    TErkundung taste;
    std::optional<int> nach;
};

class Tasten : public testing::TestWithParam<TTastenzeile> {};

TEST_P(Tasten, FuehrtZumKnoten)
{
    const auto baum = baeume::Lies(GetParam().baum);
    EXPECT_EQ(Gehe(KnotenVon(baum.get()), GetParam().von, GetParam().taste), GetParam().nach);
}

// The default tree in pre-order: 0:5 1:3 2:1 3:2 4:4 5:8 6:7 7:6 8:9.
INSTANTIATE_TEST_SUITE_P(
    Erkunden,
    Tasten,
    testing::Values(
        TTastenzeile{"AbGehtInPreOrder", vorgabe.c_str(), 3, TErkundung::Naechster, 4},
        TTastenzeile{"AbAmEndeBleibt", vorgabe.c_str(), 8, TErkundung::Naechster, std::nullopt},
        TTastenzeile{"AufGehtZurueck", vorgabe.c_str(), 5, TErkundung::Voriger, 4},
        TTastenzeile{"AufAnDerWurzelBleibt", vorgabe.c_str(), 0, TErkundung::Voriger, std::nullopt},
        TTastenzeile{"RechtsZumLinkenKind", vorgabe.c_str(), 1, TErkundung::ErstesKind, 2},
        TTastenzeile{"RechtsOhneLinksZumRechten", vorgabe.c_str(), 2, TErkundung::ErstesKind, 3},
        TTastenzeile{"RechtsAmBlattBleibt", vorgabe.c_str(), 3, TErkundung::ErstesKind, std::nullopt},
        TTastenzeile{"LinksZumElternknoten", vorgabe.c_str(), 7, TErkundung::Eltern, 6},
        TTastenzeile{"LinksVomRechtenKind", vorgabe.c_str(), 8, TErkundung::Eltern, 5},
        TTastenzeile{"LinksAnDerWurzelBleibt", vorgabe.c_str(), 0, TErkundung::Eltern, std::nullopt},
        TTastenzeile{"Pos1ZurWurzel", vorgabe.c_str(), 7, TErkundung::Wurzel, 0},
        TTastenzeile{"EndeZumLetzten", vorgabe.c_str(), 1, TErkundung::Letzter, 8},
        TTastenzeile{"LZumLinkenKind", vorgabe.c_str(), 5, TErkundung::LinkesKind, 6},
        TTastenzeile{"RZumRechtenKind", vorgabe.c_str(), 5, TErkundung::RechtesKind, 8},
        TTastenzeile{"LOhneLinkesKindBleibt", vorgabe.c_str(), 2, TErkundung::LinkesKind, std::nullopt},
        TTastenzeile{"RKetteHinab", "1,#,2,#,3", 1, TErkundung::RechtesKind, 2},
        TTastenzeile{"LeererBaumNirgends", "#", 0, TErkundung::Naechster, std::nullopt},
        TTastenzeile{"OhneFokusZurWurzel", vorgabe.c_str(), -1, TErkundung::Naechster, 0}),
    testhilfen::Zeilenname);

// A key pressed at a node of the default tree while some nodes stand closed: where the
// focus goes and which node opens or closes (none: nothing).
struct TFaltzeile {
    const char* name;
    std::vector<int> zu;
    int von;
    TErkundung taste;
    std::optional<int> nach;
    std::optional<int> umschalten;
};

class Falten : public testing::TestWithParam<TFaltzeile> {};

TEST_P(Falten, OeffnetSchliesstUndUeberspringt)
{
    const auto baum = baeume::Lies(vorgabe);
    const std::vector<TErklaerKnoten> knoten = KnotenVon(baum.get());
    std::vector<bool> zu(knoten.size());
    for (const int k : GetParam().zu) zu.at(static_cast<std::size_t>(k)) = true;
    const TGang gang = Gehe(knoten, zu, GetParam().von, GetParam().taste);
    EXPECT_EQ(gang.nach, GetParam().nach);
    EXPECT_EQ(gang.umschalten, GetParam().umschalten);
}

// 0:5 1:3 2:1 3:2 4:4 5:8 6:7 7:6 8:9; 5 has 3 and 8, 3 has 1 and 4, 1 has 2 on its right.
INSTANTIATE_TEST_SUITE_P(
    Erkunden,
    Falten,
    testing::Values(
        TFaltzeile{"RechtsOeffnetDenGeschlossenen", {0}, 0, TErkundung::ErstesKind, std::nullopt, 0},
        TFaltzeile{"RechtsAmOffenenZumKind", {}, 0, TErkundung::ErstesKind, 1, std::nullopt},
        TFaltzeile{"RechtsAmBlattNichts", {}, 3, TErkundung::ErstesKind, std::nullopt, std::nullopt},
        TFaltzeile{"LinksSchliesstDenOffenen", {}, 1, TErkundung::Eltern, std::nullopt, 1},
        TFaltzeile{"LinksAmGeschlossenenZumEltern", {1}, 1, TErkundung::Eltern, 0, std::nullopt},
        TFaltzeile{"LinksAmBlattZumEltern", {}, 3, TErkundung::Eltern, 2, std::nullopt},
        TFaltzeile{"LinksAnGeschlossenerWurzelNichts", {0}, 0, TErkundung::Eltern, std::nullopt, std::nullopt},
        TFaltzeile{"AbUeberspringtDenGeschlossenen", {1}, 1, TErkundung::Naechster, 5, std::nullopt},
        TFaltzeile{"AufUeberspringtIhn", {1}, 5, TErkundung::Voriger, 1, std::nullopt},
        TFaltzeile{"AufUeberEinenTieferen", {2}, 4, TErkundung::Voriger, 2, std::nullopt},
        TFaltzeile{"AbAmGeschlossenenLetztenBleibt", {5}, 5, TErkundung::Naechster, std::nullopt, std::nullopt},
        TFaltzeile{"EndeZumLetztenGezeigten", {5}, 0, TErkundung::Letzter, 5, std::nullopt},
        TFaltzeile{"EndeAmLetztenGezeigtenBleibt", {5}, 5, TErkundung::Letzter, std::nullopt, std::nullopt},
        TFaltzeile{"LOeffnetAufDemWegZumKind", {5}, 5, TErkundung::LinkesKind, 6, 5},
        TFaltzeile{"ROeffnetAuchDenMitEinemKind", {2}, 2, TErkundung::RechtesKind, 3, 2},
        TFaltzeile{"LOhneLinkesKindOeffnetNicht", {2}, 2, TErkundung::LinkesKind, std::nullopt, std::nullopt},
        TFaltzeile{"EinBlattStehtImmerOffen", {3}, 3, TErkundung::Eltern, 2, std::nullopt},
        TFaltzeile{"Pos1AusDemGeschlossenen", {1}, 5, TErkundung::Wurzel, 0, std::nullopt}),
    testhilfen::Zeilenname);

TEST(Erkunden, GeschlosseneVerbergenIhreTeilbaeume)
{
    const auto baum = baeume::Lies(vorgabe);
    const std::vector<TErklaerKnoten> knoten = KnotenVon(baum.get());
    std::vector<bool> zu(knoten.size());
    zu[1] = zu[5] = true;
    std::vector<int> gezeigt;
    for (int k = 0; k < static_cast<int>(knoten.size()); ++k) {
        if (Sichtbar(knoten, zu, k)) gezeigt.push_back(k);
    }
    EXPECT_EQ(gezeigt, (std::vector<int>{0, 1, 5}));
    EXPECT_TRUE(Sichtbar(knoten, {}, 8));
}

// A node's words, as a screen reader says them.
struct TWortzeile {
    const char* name;
    const char* baum;
    int knoten;
    const char* worte;
};

class Worte : public testing::TestWithParam<TWortzeile> {};

TEST_P(Worte, SagenDenKnoten)
{
    const auto baum = baeume::Lies(GetParam().baum);
    EXPECT_EQ(Knotenworte(KnotenVon(baum.get()), GetParam().knoten), GetParam().worte);
}

INSTANTIATE_TEST_SUITE_P(
    Erkunden,
    Worte,
    testing::Values(
        TWortzeile{"Wurzel", vorgabe.c_str(), 0, "5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4"},
        TWortzeile{"LinkesKind", vorgabe.c_str(), 1, "3, links von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3"},
        TWortzeile{"EinKindRechts", vorgabe.c_str(), 2, "1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2"},
        TWortzeile{"Blatt", vorgabe.c_str(), 3, "2, rechts von 1, Ebene 4, Blatt"},
        TWortzeile{"EinzigerKnoten", "7", 0, "7, Wurzel, Ebene 1, Blatt"},
        TWortzeile{
            "DoppelterWertMitStelle", "1,1,#,#,1,#,#", 2, "1 (3. Knoten), rechts von 1 (1. Knoten), Ebene 2, Blatt"},
        TWortzeile{"NegativerWert", "-4,#,-2", 1, "-2, rechts von -4, Ebene 2, Blatt"}),
    testhilfen::Zeilenname);

// In a practice task the words leave out the subtree's counts, which would answer it.
TEST(Erkunden, OhneTeilbaumSagtKeineMasse)
{
    const auto baum = baeume::Lies(vorgabe);
    const auto knoten = KnotenVon(baum.get());
    EXPECT_EQ(Knotenworte(knoten, 0, TTeilbaumworte::Ohne), "5, Wurzel, Ebene 1");
    EXPECT_EQ(Knotenworte(knoten, 1, TTeilbaumworte::Ohne), "3, links von 5, Ebene 2");
    EXPECT_EQ(Knotenworte(knoten, 3, TTeilbaumworte::Ohne), "2, rechts von 1, Ebene 4, Blatt");
}

// A node's words in a step of an explanation: what the step shows at it, in the legend's words.
struct TSchrittwortzeile {
    const char* name;
    TFrage frage;
    const char* baum;
    std::size_t schritt;
    int knoten;
    const char* worte;
};

class Schrittworte : public testing::TestWithParam<TSchrittwortzeile> {};

TEST_P(Schrittworte, SagenMarkeRingUndNotiz)
{
    const auto baum = baeume::Lies(GetParam().baum);
    const TErklaerung erklaerung = Erklaere(GetParam().frage, baum.get());
    const TSchritt& schritt = erklaerung.schritte.at(GetParam().schritt);
    EXPECT_EQ(Knotenworte(erklaerung.knoten, GetParam().knoten, schritt), GetParam().worte);
}

INSTANTIATE_TEST_SUITE_P(
    Erkunden,
    Schrittworte,
    testing::Values(
        TSchrittwortzeile{
            "OffenerAufrufMitRing",
            TFrage::Hoehe,
            vorgabe.c_str(),
            2,
            2,
            "1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2; offener Aufruf; Knoten dieses Schritts"},
        TSchrittwortzeile{
            "OffenOhneRing",
            TFrage::Hoehe,
            vorgabe.c_str(),
            2,
            0,
            "5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4; offener Aufruf"},
        TSchrittwortzeile{"OhneMarke", TFrage::Hoehe, vorgabe.c_str(), 0, 8, "9, rechts von 8, Ebene 3, Blatt"},
        TSchrittwortzeile{
            "FehlerMitNotiz",
            TFrage::Suchbaum,
            "10,5,#,#,15,20,#,#,12,#,#",
            2,
            2,
            "15, rechts von 10, Ebene 2, Teilbaum mit 3 Knoten, Höhe 2; Fehler; Knoten dieses Schritts; Notiz: max "
            "links 20 ≥ 15"},
        TSchrittwortzeile{
            "Ursache",
            TFrage::Suchbaum,
            "10,5,#,#,15,20,#,#,12,#,#",
            2,
            3,
            "20, links von 15, Ebene 3, Blatt; Ursache des Fehlers; Notiz: max links von 15"}),
    testhilfen::Zeilenname);

// The focus stays on its node when a step shows another tree, as long as the node is there.
TEST(Erkunden, BleibenderKnoten)
{
    const auto klein = KnotenVon(baeume::Lies("20,10,#,#,30").get());
    const auto gross = KnotenVon(baeume::Lies("20,10,5,#,#,#,30").get());
    EXPECT_EQ(BleibenderKnoten(klein, 1, klein), 1);  // the same tree: the same place
    EXPECT_EQ(BleibenderKnoten(klein, 2, gross), 3);  // 30 moved on in pre-order
    EXPECT_EQ(BleibenderKnoten(gross, 2, klein), -1); // 5 is gone
    const auto doppelt = KnotenVon(baeume::Lies("1,1,#,#,2").get());
    EXPECT_EQ(BleibenderKnoten(doppelt, 1, KnotenVon(baeume::Lies("1,1").get())), -1); // which 1?
    EXPECT_EQ(BleibenderKnoten(klein, -1, klein), -1);
}

TEST(Erkunden, LagenZaehlenEbeneUndGeschwister)
{
    const auto baum = baeume::Lies(vorgabe);
    const std::vector<TKnotenlage> lagen = Knotenlagen(KnotenVon(baum.get()));
    ASSERT_EQ(lagen.size(), 9U);
    EXPECT_EQ(lagen[0].eltern, -1);
    EXPECT_EQ(lagen[4].eltern, 1); // 4 is 3's right child
    EXPECT_EQ(lagen[4].ebene, 3);
    EXPECT_EQ(lagen[4].stelle, 2);
    EXPECT_EQ(lagen[4].geschwister, 2);
    EXPECT_EQ(lagen[3].stelle, 1); // 2, the only child of 1
    EXPECT_EQ(lagen[3].geschwister, 1);
}

TEST(Erkunden, StandortSagtDenWeg)
{
    const auto baum = baeume::Lies(vorgabe);
    EXPECT_EQ(Standort(KnotenVon(baum.get()), 4), "Weg: 5, links 3, rechts 4. 4, rechts von 3, Ebene 3, Blatt");
    EXPECT_EQ(Standort(KnotenVon(baum.get()), 0), "Weg: 5. 5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4");
}

} // namespace
