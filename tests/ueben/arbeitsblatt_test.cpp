#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "befehle/antworten.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/preorder.h"
#include "ueben/arbeitsblatt.h"
#include "zufall/zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

// --- The settings as the command line gives them ---------------------------------------------

struct Einstellungsfall {
    const char* name;
    TBlattAngaben angaben;
    std::variant<TBlattEinstellungen, std::string> erwartet;
};

class Blatteinstellungen : public testing::TestWithParam<Einstellungsfall> {};

TEST_P(Blatteinstellungen, WerdenGelesenOderSagenWasFalschIst)
{
    const Einstellungsfall& fall = GetParam();
    EXPECT_EQ(LiesBlattEinstellungen(fall.angaben, 777), fall.erwartet);
}

const std::string Knotenform = ": erwartet VON-BIS, zwei ganze Zahlen von 1 bis 40, etwa 5-9.";
const std::string Aufgabenform = ": erwartet eine ganze Zahl von 1 bis 50.";
const std::string Variantenform = ": erwartet eine ganze Zahl von 1 bis 40.";

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Blatteinstellungen,
    testing::Values(
        Einstellungsfall{"OhneAngabenDieVorgabenUndDieZufallssaat", {}, TBlattEinstellungen{777, 4, 5, 9}},
        Einstellungsfall{"AlleAngaben", {"123", "7", "3-12", {}}, TBlattEinstellungen{123, 7, 3, 12}},
        Einstellungsfall{"SaatNull", {"0", {}, {}, {}}, TBlattEinstellungen{0, 4, 5, 9}},
        Einstellungsfall{
            "GroessteSaat", {"18446744073709551615", {}, {}, {}}, TBlattEinstellungen{18446744073709551615U, 4, 5, 9}},
        Einstellungsfall{"EinKnoten", {{}, "1", "1-1", {}}, TBlattEinstellungen{777, 1, 1, 1}},
        Einstellungsfall{"HoechstensVierzig", {{}, "50", "40-40", {}}, TBlattEinstellungen{777, 50, 40, 40}},
        Einstellungsfall{"Klassensatz", {{}, {}, {}, "30"}, TBlattEinstellungen{777, 4, 5, 9, 30}},
        Einstellungsfall{
            "MitSeite",
            {{}, {}, {}, {}, {}, "https://schule.example/astorama/"},
            TBlattEinstellungen{777, 4, 5, 9, 1, StandardBlattfragen(), false, "https://schule.example/astorama/"}},
        Einstellungsfall{
            "SeiteOhneHttp",
            {{}, {}, {}, {}, {}, "schule.de"},
            std::string("Ungültige Adresse „schule.de“ für --link: erwartet eine Adresse mit http:// oder https:// "
                        "und einem Rechner, etwa https://schule.example/astorama/.")},
        Einstellungsfall{"KeineVariante", {{}, {}, {}, "0"}, "Ungültige Anzahl der Varianten „0“" + Variantenform},
        Einstellungsfall{
            "EinundvierzigVarianten", {{}, {}, {}, "41"}, "Ungültige Anzahl der Varianten „41“" + Variantenform},
        Einstellungsfall{
            "VariantenKeineZahl", {{}, {}, {}, "3a"}, "Ungültige Anzahl der Varianten „3a“" + Variantenform},
        Einstellungsfall{"NullAufgaben", {{}, "0", {}, {}}, "Ungültige Anzahl der Aufgaben „0“" + Aufgabenform},
        Einstellungsfall{"ZuVieleAufgaben", {{}, "51", {}, {}}, "Ungültige Anzahl der Aufgaben „51“" + Aufgabenform},
        Einstellungsfall{
            "AufgabenKeineZahl", {{}, "vier", {}, {}}, "Ungültige Anzahl der Aufgaben „vier“" + Aufgabenform},
        Einstellungsfall{"AufgabenNegativ", {{}, "-3", {}, {}}, "Ungültige Anzahl der Aufgaben „-3“" + Aufgabenform},
        Einstellungsfall{"AufgabenLeer", {{}, "", {}, {}}, "Ungültige Anzahl der Aufgaben „“" + Aufgabenform},
        Einstellungsfall{
            "KnotenVerkehrt", {{}, {}, "9-3", {}}, std::string("Ungültige Knotenzahl „9-3“: VON ist größer als BIS.")},
        Einstellungsfall{
            "KnotenNull",
            {{}, {}, "0-5", {}},
            std::string("Ungültige Knotenzahl „0-5“: jeder Baum hat 1 bis 40 Knoten.")},
        Einstellungsfall{
            "KnotenZuViele",
            {{}, {}, "5-41", {}},
            std::string("Ungültige Knotenzahl „5-41“: jeder Baum hat 1 bis 40 Knoten.")},
        Einstellungsfall{"KnotenOhneStrich", {{}, {}, "7", {}}, "Ungültige Knotenzahl „7“" + Knotenform},
        Einstellungsfall{"KnotenOhneBis", {{}, {}, "5-", {}}, "Ungültige Knotenzahl „5-“" + Knotenform},
        Einstellungsfall{"KnotenZweiStriche", {{}, {}, "3-5-7", {}}, "Ungültige Knotenzahl „3-5-7“" + Knotenform},
        Einstellungsfall{"KnotenNegativ", {{}, {}, "-3-5", {}}, "Ungültige Knotenzahl „-3-5“" + Knotenform},
        Einstellungsfall{"KnotenMitLeerzeichen", {{}, {}, "5 - 9", {}}, "Ungültige Knotenzahl „5 - 9“" + Knotenform},
        Einstellungsfall{
            "SaatKeineZahl",
            {"abc", {}, {}, {}},
            std::string("Ungültige Saat „abc“: erwartet eine ganze Zahl von 0 bis 18446744073709551615.")},
        Einstellungsfall{
            "SaatZuGross",
            {"18446744073709551616", {}, {}, {}},
            std::string(
                "Ungültige Saat „18446744073709551616“: erwartet eine ganze Zahl von 0 bis 18446744073709551615.")},
        Einstellungsfall{
            "SaatNegativ",
            {"-1", {}, {}, {}},
            std::string("Ungültige Saat „-1“: erwartet eine ganze Zahl von 0 bis 18446744073709551615.")}),
    testhilfen::Zeilenname);

// --- The page's address for --link -------------------------------------------------------

struct Pruefungsfall {
    const char* name;
    std::string text;
    std::optional<std::string> fehler;
};

class Seitenadressen : public testing::TestWithParam<Pruefungsfall> {};

TEST_P(Seitenadressen, WerdenAngenommenOderSagenWasFalschIst)
{
    EXPECT_EQ(FehlerDerSeitenadresse(GetParam().text), GetParam().fehler);
}

const std::string Beispiel = ", etwa https://schule.example/astorama/.";
std::string Ungueltig(const std::string& text)
{
    return "Ungültige Adresse „" + text + "“ für --link: erwartet eine Adresse mit http:// oder https:// und einem "
        + "Rechner" + Beispiel;
}
const std::string Unlesbar = "Die Adresse für --link enthält Leerzeichen, Steuerzeichen oder Zeichen außerhalb von "
                             "ASCII: erwartet eine Adresse, wie sie der Browser kopiert (ein Leerzeichen als %20, "
                             "ein ä als %C3%A4)"
    + Beispiel;
const std::string Laengste = "https://s.example/" + std::string(MaxSeitenadresse - 18, 'a');

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Seitenadressen,
    testing::Values(
        Pruefungsfall{"Https", "https://schule.example/astorama/", std::nullopt},
        Pruefungsfall{"HttpMitPortUndAnfrage", "http://192.168.0.5:8080/?a=1&b=2#x", std::nullopt},
        Pruefungsfall{"SchemaGross", "HTTPS://S.EXAMPLE", std::nullopt},
        Pruefungsfall{"GeradeNochKurzGenug", Laengste, std::nullopt},
        Pruefungsfall{
            "ZuLang",
            Laengste + "b",
            "Die Adresse für --link ist 201 Zeichen lang, höchstens 200 passen in einen QR-Code, den ein Handy vom "
            "Papier liest."},
        Pruefungsfall{"Ftp", "ftp://schule.example/", Ungueltig("ftp://schule.example/")},
        Pruefungsfall{"OhneSchema", "schule.de", Ungueltig("schule.de")},
        Pruefungsfall{"Leer", "", Ungueltig("")},
        Pruefungsfall{"NurSchema", "https://", Ungueltig("https://")},
        Pruefungsfall{"OhneRechner", "https:///astorama/", Ungueltig("https:///astorama/")},
        Pruefungsfall{"SchemaOhneStriche", "https:schule.example", Ungueltig("https:schule.example")},
        Pruefungsfall{"DateiStattSeite", "file:///home/astorama/", Ungueltig("file:///home/astorama/")},
        Pruefungsfall{"Leerzeichen", "https://schule.example/mein astorama/", Unlesbar},
        Pruefungsfall{"Tabulator", "https://schule.example/\tx", Unlesbar},
        Pruefungsfall{"Zeilenende", "https://schule.example/\n", Unlesbar},
        Pruefungsfall{"Loeschzeichen", "https://schule.example/\x7f", Unlesbar},
        Pruefungsfall{"Umlaut", "https://schule.example/übung/", Unlesbar}),
    testhilfen::Zeilenname);

// --- What a sheet holds -----------------------------------------------------------------------

// The form of a tree's text on the sheet, as the manual page gives it.
const std::regex Baumform("^-?[0-9]+(,(-?[0-9]+|#))*$");

std::vector<std::string> Texte(const TArbeitsblatt& blatt)
{
    std::vector<std::string> texte;
    for (const TBlattAufgabe& aufgabe : blatt.aufgaben) texte.push_back(aufgabe.text);
    return texte;
}

// The last five lines of --print for a tree text: the answers.
std::vector<std::string> Druckantworten(const std::string& text)
{
    std::istringstream zeilen(Antwortblatt(text));
    std::vector<std::string> alle;
    for (std::string zeile; std::getline(zeilen, zeile);) alle.push_back(zeile);
    return {alle.end() - 5, alle.end()};
}

TEST(Arbeitsblatt, EineFesteSaatGibtFesteBaeume)
{
    const TArbeitsblatt blatt = ErstelleArbeitsblatt({2026, 4, 5, 9});
    EXPECT_EQ(blatt.titel, "Arbeitsblatt: Binäre Bäume");
    EXPECT_EQ(blatt.saatzeile, "Saat: 2026 – 4 Aufgaben mit 5 bis 9 Knoten");
    EXPECT_EQ(
        blatt.wiederholung,
        "Dieselben Blätter und Lösungen noch einmal: astorama --worksheet BLATT.pdf --key LOESUNG.pdf --seed 2026 "
        "--tasks 4 --nodes 5-9");
    EXPECT_EQ(blatt.namenszeile, "Name: ______________________________     Datum: ______________");
    EXPECT_EQ(blatt.variante, "");
    EXPECT_EQ(blatt.loesungstitel, "Lösungen");
    EXPECT_EQ(blatt.loesungszeile, "zum Arbeitsblatt mit der Saat 2026");
    EXPECT_THAT(
        Texte(blatt),
        testing::ElementsAre(
            "68,45,31,24,#,#,42,#,#,49,#,#,95,87",
            "41,30,22,10,#,#,#,36,#,#,92,58,#,90",
            "15,#,54,32,25,#,#,#,81,74",
            "36,86,#,76,49,#,56,#,#,#,62,#,38,54"));
    ASSERT_EQ(blatt.aufgaben.size(), 4U);
    EXPECT_EQ(blatt.aufgaben[2].ueberschrift, "Aufgabe 3");
    std::vector<std::string> loesungen;
    for (const TBlattFrage& frage : blatt.aufgaben[2].fragen) loesungen.push_back(frage.loesung);
    EXPECT_THAT(
        loesungen,
        testing::ElementsAre(
            "Höhe: 4", "Knotenanzahl: 6", "Blattanzahl: 2", "JA, ist ein Suchbaum", "NEIN, ist kein AVL-Baum"));
}

TEST(Arbeitsblatt, EineAufgabeStelltDieFuenfFragenUndLoestSieWieDieAusgabe)
{
    const TArbeitsblatt blatt = ErstelleArbeitsblatt({99, 6, 2, 14});
    for (const TBlattAufgabe& aufgabe : blatt.aufgaben) {
        SCOPED_TRACE(aufgabe.text);
        std::vector<std::string> fragen;
        std::vector<std::string> loesungen;
        std::vector<bool> jaNein;
        for (const TBlattFrage& frage : aufgabe.fragen) {
            fragen.push_back(frage.text);
            loesungen.push_back(frage.loesung);
            jaNein.push_back(frage.jaNein);
        }
        EXPECT_THAT(
            fragen,
            testing::ElementsAre(
                "Wie hoch ist dieser Baum?",
                "Wie viele Knoten hat dieser Baum?",
                "Wie viele Blätter hat dieser Baum?",
                "Ist dieser Baum ein Suchbaum?",
                "Ist dieser Baum ein AVL-Baum?"));
        EXPECT_THAT(jaNein, testing::ElementsAre(false, false, false, true, true));
        EXPECT_EQ(loesungen, Druckantworten(aufgabe.text));
        // The key's pictures belong to this tree: the explanation's answer is its own.
        EXPECT_EQ(aufgabe.suchbaum.antwort, loesungen[3]);
        EXPECT_EQ(aufgabe.avl.antwort, loesungen[4]);
        EXPECT_EQ(aufgabe.suchbaum.knoten.size(), static_cast<std::size_t>(std::stoi(loesungen[1].substr(14))));
    }
}

// Over many seeds: every tree keeps the node counts, is written in the sheet's form and
// reads back to itself; the sheet is the same for the same settings, and the kinds of tree
// (and so the answers) vary.
TEST(Arbeitsblatt, EigenschaftenUeberVieleSaaten)
{
    struct Bereich {
        int von;
        int bis;
    };
    std::set<std::string> suchbaumAntworten;
    std::set<std::string> avlAntworten;
    for (const Bereich bereich : {Bereich{5, 9}, Bereich{1, 1}, Bereich{1, 2}, Bereich{3, 3}, Bereich{30, 40}}) {
        for (std::uint64_t saat = 0; saat < 40; ++saat) {
            const TBlattEinstellungen einstellungen{saat * 7919, 3, bereich.von, bereich.bis};
            const TArbeitsblatt blatt = ErstelleArbeitsblatt(einstellungen);
            ASSERT_EQ(blatt.aufgaben.size(), 3U);
            EXPECT_EQ(Texte(ErstelleArbeitsblatt(einstellungen)), Texte(blatt));
            for (const TBlattAufgabe& aufgabe : blatt.aufgaben) {
                SCOPED_TRACE(aufgabe.text);
                EXPECT_TRUE(std::regex_match(aufgabe.text, Baumform));
                std::string rest = aufgabe.text;
                const auto baum = BaumAusPreOrder(rest);
                EXPECT_EQ(PreOrderText(baum.get()), aufgabe.text);
                EXPECT_GE(Knotenanzahl(baum.get()), bereich.von);
                EXPECT_LE(Knotenanzahl(baum.get()), bereich.bis);
                suchbaumAntworten.insert(aufgabe.fragen[3].loesung);
                avlAntworten.insert(aufgabe.fragen[4].loesung);
            }
        }
    }
    EXPECT_THAT(suchbaumAntworten, testing::ElementsAre("JA, ist ein Suchbaum", "NEIN, ist kein Suchbaum"));
    EXPECT_THAT(avlAntworten, testing::ElementsAre("JA, ist ein AVL-Baum", "NEIN, ist kein AVL-Baum"));
}

TEST(Arbeitsblatt, AndereSaatAndereBaeumeUndNachbarnTeilenKeinen)
{
    const std::vector<std::string> a = Texte(ErstelleArbeitsblatt({500, 4, 5, 9}));
    const std::vector<std::string> b = Texte(ErstelleArbeitsblatt({501, 4, 5, 9}));
    for (const std::string& text : a) EXPECT_THAT(b, testing::Not(testing::Contains(text)));
}

// The key shows the last step; a NEIN has its fault marked there.
TEST(Arbeitsblatt, DerLetzteSchrittZeigtDenFehler)
{
    int neinGesehen = 0;
    for (std::uint64_t saat = 1; saat < 30; ++saat) {
        for (const TBlattAufgabe& aufgabe : ErstelleArbeitsblatt({saat, 4, 5, 9}).aufgaben) {
            for (const TErklaerung* erklaerung : {&aufgabe.suchbaum, &aufgabe.avl}) {
                if (erklaerung->antwort.rfind("NEIN", 0) != 0) continue;
                ++neinGesehen;
                bool markiert = false;
                for (const auto& [knoten, marke] : erklaerung->schritte.back().marken) {
                    markiert = markiert || marke == TMarke::Fehler || marke == TMarke::Ursache;
                }
                EXPECT_TRUE(markiert) << aufgabe.text << ": " << erklaerung->antwort;
            }
        }
    }
    EXPECT_GT(neinGesehen, 10);
}

// --- The key's last step, whole or in short -------------------------------------------------

struct Schlussfall {
    const char* name;
    const char* baum;
    TFrage frage;
};

class Schlussbilder : public testing::TestWithParam<Schlussfall> {};

// Whole: the last step alone, as it is. In short: the same marks and sentence, the notes only
// of the step's own node, the fault and its cause, as they were; every other note gone.
TEST_P(Schlussbilder, GanzDerLetzteSchrittKnappNurDieNotizenVonFokusFehlerUndUrsache)
{
    std::string rest = GetParam().baum;
    const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(rest);
    const TErklaerung erklaerung = Erklaere(GetParam().frage, baum.get());
    const TSchritt& letzter = erklaerung.schritte.back();
    const TErklaerung ganz = Schlussbild(erklaerung, false);
    ASSERT_EQ(ganz.schritte.size(), 1U);
    EXPECT_EQ(ganz.schritte[0].notizen, letzter.notizen);
    EXPECT_EQ(ganz.knoten.size(), erklaerung.knoten.size());
    const TErklaerung knapp = Schlussbild(erklaerung, true);
    ASSERT_EQ(knapp.schritte.size(), 1U);
    EXPECT_EQ(knapp.schritte[0].marken, letzter.marken);
    EXPECT_EQ(knapp.schritte[0].satz, letzter.satz);
    EXPECT_LT(knapp.schritte[0].notizen.size(), letzter.notizen.size());
    for (const auto& [knoten, notiz] : letzter.notizen) {
        const bool markiert = letzter.marken.contains(knoten)
            && (letzter.marken.at(knoten) == TMarke::Fehler || letzter.marken.at(knoten) == TMarke::Ursache);
        const bool bleibt = markiert || letzter.fokus == knoten;
        EXPECT_EQ(knapp.schritte[0].notizen.contains(knoten), bleibt) << "Knoten " << knoten;
        if (bleibt) {
            EXPECT_EQ(knapp.schritte[0].notizen.at(knoten), notiz);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Schlussbilder,
    testing::Values(
        Schlussfall{"SuchbaumJa", "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9", TFrage::Suchbaum},
        Schlussfall{"SuchbaumFehlerTiefUnten", "10,5,#,#,15,20,#,#,12", TFrage::Suchbaum},
        Schlussfall{"AVLJa", "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9", TFrage::AVLBaum},
        Schlussfall{"AVLFehler", "41,30,22,10,#,#,#,36,#,#,92,58,#,90", TFrage::AVLBaum}),
    [](const testing::TestParamInfo<Schlussfall>& info) { return std::string(info.param.name); });

// A check finds the trees on the sheet by their form; none of the sheet's other texts has it.
TEST(Arbeitsblatt, KeinAndererTextHatDieFormEinesBaums)
{
    for (const TBlattEinstellungen& einstellungen :
         {TBlattEinstellungen{5, 1, 1, 1}, TBlattEinstellungen{0, 2, 7, 7}, TBlattEinstellungen{123456, 3, 5, 9}}) {
        const TArbeitsblatt blatt = ErstelleArbeitsblatt(einstellungen);
        std::vector<std::string> andere{
            blatt.titel,
            blatt.saatzeile,
            blatt.wiederholung,
            blatt.namenszeile,
            blatt.anleitung,
            blatt.loesungstitel,
            blatt.loesungszeile};
        for (const TBlattAufgabe& aufgabe : blatt.aufgaben) {
            andere.push_back(aufgabe.ueberschrift);
            for (const TBlattFrage& frage : aufgabe.fragen) {
                andere.push_back(frage.text);
                andere.push_back(frage.loesung);
            }
        }
        for (const std::string& text : andere) {
            EXPECT_FALSE(std::regex_match(text, Baumform)) << text;
        }
    }
}

// A class set: the first variant is the seed's own sheet, every variant has other trees,
// each is headed by its number, and the key's lines speak of the whole set.
TEST(Arbeitsblatt, KlassensatzVariantenVerschieden)
{
    for (const TBlattEinstellungen& einstellungen :
         {TBlattEinstellungen{2026, 4, 5, 9, 3},
          TBlattEinstellungen{7, 1, 1, 1, 40},
          TBlattEinstellungen{0, 2, 1, 2, 40}}) {
        const std::vector<TArbeitsblatt> satz = ErstelleKlassensatz(einstellungen);
        ASSERT_EQ(satz.size(), static_cast<std::size_t>(einstellungen.varianten));
        EXPECT_EQ(Texte(satz.front()), Texte(ErstelleArbeitsblatt(einstellungen)));
        std::set<std::vector<std::string>> verschieden;
        for (std::size_t k = 0; k < satz.size(); ++k) {
            verschieden.insert(Texte(satz[k]));
            EXPECT_EQ(satz[k].variante, "Variante " + std::to_string(k + 1) + " von " + std::to_string(satz.size()));
            EXPECT_EQ(satz[k].wiederholung, satz.front().wiederholung);
            EXPECT_EQ(satz[k].aufgaben.size(), static_cast<std::size_t>(einstellungen.aufgaben));
        }
        EXPECT_EQ(verschieden.size(), satz.size());
        EXPECT_THAT(
            satz.front().wiederholung, testing::EndsWith(" --class " + std::to_string(einstellungen.varianten)));
        EXPECT_THAT(satz.front().saatzeile, testing::EndsWith(std::to_string(einstellungen.varianten) + " Varianten"));
    }
    // The same seed, the same set.
    const auto texte = [](const std::vector<TArbeitsblatt>& satz) {
        std::vector<std::vector<std::string>> alle;
        alle.reserve(satz.size());
        for (const TArbeitsblatt& blatt : satz) alle.push_back(Texte(blatt));
        return alle;
    };
    EXPECT_EQ(texte(ErstelleKlassensatz({99, 3, 5, 9, 5})), texte(ErstelleKlassensatz({99, 3, 5, 9, 5})));
    EXPECT_EQ(ErstelleKlassensatz({99, 3, 5, 9}).front().variante, "");
}

// The link opens the practice at a seed of its own, the same for every variant of a set and
// not the sheet's, which would make the key; the command made again keeps the link.
TEST(Arbeitsblatt, DerLinkTraegtEineUebungssaat)
{
    TBlattEinstellungen einstellungen{2026, 2, 5, 9, 3};
    EXPECT_EQ(ErstelleArbeitsblatt(einstellungen).uebungsadresse, "");
    EXPECT_EQ(ErstelleArbeitsblatt(einstellungen).uebungszeile, "");
    einstellungen.seite = "https://schule.example/astorama/?kurs=7&jahr=2027";
    const std::vector<TArbeitsblatt> satz = ErstelleKlassensatz(einstellungen);
    const std::string adresse = "https://schule.example/astorama/?kurs=7&jahr=2027&saat="
        + std::to_string(Uebungssaat(2026)) + "&fragen=hoehe,knotenanzahl,blattanzahl,suchbaum,avl&knoten=5-9";
    for (const TArbeitsblatt& blatt : satz) {
        EXPECT_EQ(blatt.uebungsadresse, adresse);
        // The page reads back the very practice the sheet means.
        EXPECT_EQ(UebungslinkAusAdresse(blatt.uebungsadresse), Blattlink(einstellungen));
        EXPECT_THAT(blatt.uebungszeile, testing::StartsWith("Üben zu Hause"));
        EXPECT_THAT(
            blatt.wiederholung,
            testing::EndsWith(" --class 3 --link 'https://schule.example/astorama/?kurs=7&jahr=2027'"));
    }
    einstellungen.seite = "https://schule.example/astorama/";
    EXPECT_THAT(
        ErstelleArbeitsblatt(einstellungen).wiederholung,
        testing::EndsWith(" --link https://schule.example/astorama/"));
    einstellungen.seite = "https://s.example/it's";
    EXPECT_THAT(
        ErstelleArbeitsblatt(einstellungen).wiederholung, testing::EndsWith(R"( --link 'https://s.example/it'\''s')"));
    // Neighbouring seeds, neighbouring variants: practice seeds of their own, none the sheet's.
    std::set<std::uint64_t> saaten;
    for (std::uint64_t saat = 0; saat < 1000; ++saat) {
        EXPECT_NE(Uebungssaat(saat), saat);
        saaten.insert(Uebungssaat(saat));
    }
    EXPECT_EQ(saaten.size(), 1000U);
}

} // namespace
