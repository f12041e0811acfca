#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tabellen.h"
#include "ueben/adresse.h"
#include "ueben/arbeitsblatt.h"

namespace {

using testhilfen::PrintTo;
using enum TUebungsfrage;

struct Gelesen {
    const char* name;
    std::string adresse;
    std::optional<TUebungslink> link;
};

class Adressen : public testing::TestWithParam<Gelesen> {};

TEST_P(Adressen, SaatUndFragen)
{
    EXPECT_EQ(UebungslinkAusAdresse(GetParam().adresse), GetParam().link) << GetParam().adresse;
}

constexpr std::uint64_t Groesste = UINT64_MAX;

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Adressen,
    testing::Values(
        Gelesen{"Anfrage", "https://schule.example/astorama/?saat=17", TUebungslink{17}},
        Gelesen{"Fragment", "https://schule.example/astorama/#saat=17", TUebungslink{17}},
        Gelesen{"DateiOhneServer", "file:///media/stick/astorama.html?saat=0", TUebungslink{0}},
        Gelesen{"AnfrageVorFragment", "https://s.example/?saat=3#saat=4", TUebungslink{3}},
        Gelesen{"AnfrageSchlechtFragmentGut", "https://s.example/?saat=x#saat=4", std::nullopt},
        Gelesen{"AndereRingsum", "https://s.example/?test&x=1&saat=5&y=#z", TUebungslink{5}},
        Gelesen{"AndereImFragment", "https://s.example/?x=1#a=2&saat=6&b", TUebungslink{6}},
        Gelesen{"Groesste", "https://s.example/?saat=18446744073709551615", TUebungslink{Groesste}},
        Gelesen{"EineZuGross", "https://s.example/?saat=18446744073709551616", std::nullopt},
        Gelesen{"FuehrendeNullen", "https://s.example/?saat=007", TUebungslink{7}},
        Gelesen{"Plus", "https://s.example/?saat=+5", std::nullopt},
        Gelesen{"Minus", "https://s.example/#saat=-1", std::nullopt},
        Gelesen{"Leerzeichen", "https://s.example/?saat=%205", std::nullopt},
        Gelesen{"LeerzeichenDahinter", "https://s.example/?saat=5 ", std::nullopt},
        Gelesen{"Leer", "https://s.example/?saat=", std::nullopt},
        Gelesen{"OhneGleich", "https://s.example/?saat", std::nullopt},
        Gelesen{"Zweimal", "https://s.example/?saat=5&saat=5", std::nullopt},
        Gelesen{"AndererName", "https://s.example/?saatgut=5&xsaat=5", std::nullopt},
        Gelesen{"OhneSaat", "https://s.example/astorama/", std::nullopt},
        Gelesen{"Nichts", "", std::nullopt},
        Gelesen{
            "Fragen",
            "https://s.example/?saat=5&fragen=hoehe,ordnungsknoten",
            TUebungslink{5, {Hoehe, Ordnungsknoten}}},
        Gelesen{"FragenVorSaat", "https://s.example/#fragen=avl&saat=5", TUebungslink{5, {AVLBaum}}},
        Gelesen{
            "FragenKommaKodiert",
            "https://s.example/?saat=5&fragen=avl%2Cinorder",
            TUebungslink{5, {AVLBaum, InOrderFolge}}},
        Gelesen{"FragenNurBeiDerSaat", "https://s.example/?saat=5#fragen=avl", TUebungslink{5}},
        Gelesen{"FragenKommaKlein", "https://s.example/?saat=5&fragen=avl%2choehe", TUebungslink{5, {AVLBaum, Hoehe}}},
        Gelesen{"FragenKommaKodiertAmEnde", "https://s.example/?saat=5&fragen=avl%2C", std::nullopt},
        Gelesen{"FragenProzentAnders", "https://s.example/?saat=5&fragen=avl%2Dhoehe", std::nullopt},
        Gelesen{
            "Baum",
            "https://s.example/?saat=5&knoten=10-20&hoehe=6&suchbaum=nein&fehler=ordnung",
            TUebungslink{5, {}, {10, 20, 6, false, TFehlerart::Ordnung}}},
        Gelesen{
            "BaumImFragment",
            "https://s.example/#fehler=balance&saat=5&suchbaum=ja",
            TUebungslink{5, {}, {.fehler = TFehlerart::Balance}}},
        Gelesen{"BaumNurBeiDerSaat", "https://s.example/?saat=5#hoehe=3", TUebungslink{5}},
        Gelesen{"KnotenVerkehrt", "https://s.example/?saat=5&knoten=20-10", std::nullopt},
        Gelesen{"KnotenNull", "https://s.example/?saat=5&knoten=0-5", std::nullopt},
        Gelesen{"KnotenZuViele", "https://s.example/?saat=5&knoten=5-41", std::nullopt},
        Gelesen{"KnotenOhneStrich", "https://s.example/?saat=5&knoten=5", std::nullopt},
        Gelesen{"KnotenFuehrendeNullen", "https://s.example/?saat=5&knoten=005-9", std::nullopt},
        Gelesen{"HoeheLeer", "https://s.example/?saat=5&hoehe=", std::nullopt},
        Gelesen{"HoeheZuGross", "https://s.example/?saat=5&hoehe=41", std::nullopt},
        Gelesen{"SuchbaumAlsZahl", "https://s.example/?saat=5&suchbaum=1", std::nullopt},
        Gelesen{"FehlerUnbekannt", "https://s.example/?saat=5&fehler=keine", std::nullopt},
        Gelesen{"BaumZweimal", "https://s.example/?saat=5&hoehe=4&hoehe=4", std::nullopt},
        Gelesen{"FrageUnbekannt", "https://s.example/?saat=5&fragen=hoehe,tiefe", std::nullopt},
        Gelesen{"FrageDoppelt", "https://s.example/?saat=5&fragen=avl,avl", std::nullopt},
        Gelesen{"FragenLeer", "https://s.example/?saat=5&fragen=", std::nullopt},
        Gelesen{"FragenKommaAmEnde", "https://s.example/?saat=5&fragen=avl,", std::nullopt},
        Gelesen{"FragenGrossgeschrieben", "https://s.example/?saat=5&fragen=AVL", std::nullopt},
        Gelesen{"FragenOhneSaat", "https://s.example/?fragen=avl", std::nullopt}),
    testhilfen::Zeilenname);

struct Geschrieben {
    const char* name;
    std::string basis;
    TUebungslink link;
    std::string adresse;
};

class Adressbau : public testing::TestWithParam<Geschrieben> {};

TEST_P(Adressbau, UndZurueck)
{
    const std::string adresse = Uebungsadresse(GetParam().basis, GetParam().link);
    EXPECT_EQ(adresse, GetParam().adresse);
    EXPECT_EQ(UebungslinkAusAdresse(adresse), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Adressbau,
    testing::Values(
        Geschrieben{"Gemischt", "https://schule.example/astorama/", {17}, "https://schule.example/astorama/?saat=17"},
        Geschrieben{
            "EineFrage",
            "https://s.example/",
            {0, {Ordnungsknoten}},
            "https://s.example/?saat=0&fragen=ordnungsknoten"},
        Geschrieben{
            "GroessteMitFragen",
            "https://s.example/",
            {Groesste, {Rekonstruktion, Hoehe, PreOrder}},
            "https://s.example/?saat=18446744073709551615&fragen=rekonstruktion,hoehe,baumtext"},
        Geschrieben{
            "EigeneAnfrageBleibt", "https://s.example/a.html?lang=de", {3}, "https://s.example/a.html?lang=de&saat=3"},
        Geschrieben{
            "AlteSaatWeicht", "https://s.example/?saat=9&x=1&fragen=avl#saat=8", {3}, "https://s.example/?x=1&saat=3"},
        Geschrieben{
            "MitBaum",
            "https://s.example/",
            {7, {Hoehe}, {10, 20, 6, false, TFehlerart::Ordnung}},
            "https://s.example/?saat=7&fragen=hoehe&knoten=10-20&hoehe=6&suchbaum=nein&fehler=ordnung"},
        Geschrieben{
            "NurDerAndereWert",
            "https://s.example/?hoehe=3&x=1",
            {7, {}, {.knotenBis = 9, .fehler = TFehlerart::Balance}},
            "https://s.example/?x=1&saat=7&knoten=5-9&fehler=balance"},
        Geschrieben{"LeereAnfrage", "https://s.example/?", {3}, "https://s.example/?saat=3"}),
    testhilfen::Zeilenname);

// A worksheet's link names the tasks of its questions, by the same keys as --questions, at
// the sheet's practice seed, on trees of the sheet's size.
TEST(Blattlink, FragenDesBlatts)
{
    TBlattEinstellungen blatt;
    blatt.saat = 42;
    const std::uint64_t saat = Uebungssaat(42);
    EXPECT_EQ(
        Blattlink(blatt),
        (TUebungslink{saat, {Hoehe, Knotenanzahl, Blattanzahl, Suchbaum, AVLBaum}, {.knotenVon = 5, .knotenBis = 9}}));
    blatt.fragen = {TFrage::InOrder, TFrage::Suchbaum};
    blatt.rekonstruktion = true;
    blatt.knotenVon = 30;
    blatt.knotenBis = 40;
    const TUebungslink link = Blattlink(blatt);
    EXPECT_EQ(
        link,
        (TUebungslink{
            saat, {InOrderFolge, Suchbaum, Rekonstruktion}, {.knotenVon = 30, .knotenBis = 40, .hoeheMax = 7}}));
    EXPECT_EQ(
        Uebungsadresse("https://s.example/", link),
        "https://s.example/?saat=" + std::to_string(saat)
            + "&fragen=inorder,suchbaum,rekonstruktion&knoten=30-40&hoehe=7");
}

// A practice opened from its own link starts with the very task shown, and goes on with
// the same tasks after it, drawn only from the link's.
TEST(Uebungslink, GleicheAufgabenAusDemLink)
{
    const TZufallsEinstellungen gross{20, 30, 7, false, TFehlerart::Keiner};
    const TZufallsEinstellungen balance{8, 12, 5, true, TFehlerart::Balance};
    for (const TUebungslink& art : std::vector<TUebungslink>{
             {0, {}},
             {0, {Ordnungsknoten}},
             {0, {Hoehe, AVLBaum, InOrderFolge}},
             {0, {}, gross},
             {0, {Blattanzahl}, balance}}) {
        const std::vector<TUebungsfrage>& fragen = art.fragen;
        TUebung uebung(900, MitLink({}, art));
        for (int i = 0; i < 3; ++i) uebung.NeueAufgabe();
        const std::optional<TUebungslink> link =
            UebungslinkAusAdresse(Uebungsadresse("https://s.example/", LinkZu(uebung)));
        ASSERT_TRUE(link);
        EXPECT_EQ(link->saat, 902U);
        EXPECT_EQ(link->baum, art.baum);
        TUebung geteilt(link->saat, MitLink({}, *link));
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(geteilt.NeueAufgabe().Fragetext(), uebung.Aufgabe()->Fragetext());
            EXPECT_EQ(geteilt.Aufgabe()->Text(), uebung.Aufgabe()->Text());
            if (!fragen.empty()) {
                EXPECT_NE(std::find(fragen.begin(), fragen.end(), geteilt.Aufgabe()->Frage()), fragen.end());
            }
            uebung.NeueAufgabe();
        }
    }
}

// Several tasks in a link are each drawn, not just the first.
TEST(Uebungslink, JedeFrageDerAuswahlKommt)
{
    const std::vector<TUebungsfrage> fragen{Blattanzahl, Suchbaum, LevelOrderFolge};
    TUebung uebung(5, MitLink({}, {5, fragen}));
    std::set<TUebungsfrage> gesehen;
    for (int i = 0; i < 40; ++i) gesehen.insert(uebung.NeueAufgabe().Frage());
    EXPECT_EQ(gesehen, std::set<TUebungsfrage>(fragen.begin(), fragen.end()));
}

} // namespace
