#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tabellen.h"
#include "tree/masse.h"
#include "ueben/sitzung.h"

namespace {

using testhilfen::PrintTo;

TUebungsEinstellungen Hoehenfragen()
{
    return {{4, 9, 4, true, TFehlerart::Keiner}, TUebungsfrage::Hoehe};
}

std::string Richtige(const TAufgabe& aufgabe)
{
    return std::to_string(Hoehe(aufgabe.Baum()));
}

TEST(Uebung, AufgabeNAusStartsaatPlusN)
{
    TUebung uebung(1000, Hoehenfragen());
    EXPECT_EQ(uebung.Aufgabe(), nullptr);
    for (std::uint64_t n = 0; n < 3; ++n) {
        const TAufgabe& aufgabe = uebung.NeueAufgabe();
        EXPECT_EQ(uebung.Saat(), 1000 + n);
        const TAufgabe erwartet = ZufallsAufgabe(1000 + n, Hoehenfragen().baum, TUebungsfrage::Hoehe);
        EXPECT_EQ(aufgabe.Text(), erwartet.Text());
        EXPECT_EQ(uebung.Aufgabe(), &aufgabe);
    }
}

TEST(Uebung, NurDieErsteAntwortJeAufgabeZaehlt)
{
    TUebung uebung(5, Hoehenfragen());
    EXPECT_FALSE(uebung.Antworte("3").beantwortet) << "ohne Aufgabe keine Antwort";
    EXPECT_EQ(uebung.Punkte().gesamt, 0);

    const std::string richtig = Richtige(uebung.NeueAufgabe());
    const std::string falsch = std::to_string(std::stoi(richtig) + 1);
    EXPECT_FALSE(uebung.Antworte("").beantwortet);
    EXPECT_FALSE(uebung.Antworte(falsch).richtig);
    EXPECT_FALSE(uebung.Geloest());
    EXPECT_TRUE(uebung.Antworte(richtig).richtig);
    EXPECT_TRUE(uebung.Geloest());
    EXPECT_EQ(uebung.Punkte().Text(), "0 von 1 richtig");

    const std::string zweite = Richtige(uebung.NeueAufgabe());
    EXPECT_TRUE(uebung.Antworte(zweite).richtig);
    EXPECT_FALSE(uebung.Antworte(zweite + "0").richtig) << "danach falsch zählt nicht mehr";
    EXPECT_EQ(uebung.Punkte().Text(), "1 von 2 richtig");
}

// What "Erklärung zeigen" opens after a row of answers to one task: the last wrong one's
// explanation, kept through answers that were none and through a right one after it.
struct Antwortfolge {
    const char* name;
    std::vector<std::string> folge;      // "richtig", "falsch" (one too high), "zwei" (two too high), "", "x", "neu"
    std::optional<std::string> erklaert; // the wrong answer whose explanation opens
};

class Erklaerstellen : public testing::TestWithParam<Antwortfolge> {};

TEST_P(Erklaerstellen, DieLetzteFalscheBleibtZurHand)
{
    TUebung uebung(5, Hoehenfragen());
    uebung.NeueAufgabe();
    const auto antwort = [&uebung](const std::string& wort) {
        const int hoehe = Hoehe(uebung.Aufgabe()->Baum());
        if (wort == "richtig") return std::to_string(hoehe);
        if (wort == "falsch") return std::to_string(hoehe + 1);
        if (wort == "zwei") return std::to_string(hoehe + 2);
        return wort;
    };
    for (const std::string& wort : GetParam().folge) {
        if (wort == "neu") {
            uebung.NeueAufgabe();
            continue;
        }
        const TPruefung pruefung = uebung.Antworte(antwort(wort));
        ASSERT_TRUE(uebung.LetztePruefung());
        EXPECT_EQ(uebung.LetztePruefung()->rueckmeldung, pruefung.rueckmeldung);
    }
    const std::optional<TErklaerstelle> soll =
        GetParam().erklaert ? Pruefe(*uebung.Aufgabe(), antwort(*GetParam().erklaert)).erklaerung : std::nullopt;
    EXPECT_EQ(uebung.Erklaerstelle(), soll);
    EXPECT_EQ(uebung.ErklaerungMoeglich(), soll.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Erklaerstellen,
    testing::Values(
        Antwortfolge{"OhneAntwort", {}, std::nullopt},
        Antwortfolge{"Richtig", {"richtig"}, std::nullopt},
        Antwortfolge{"Leer", {""}, std::nullopt},
        Antwortfolge{"Falsch", {"falsch"}, "falsch"},
        Antwortfolge{"FalschDannLeer", {"falsch", ""}, "falsch"},
        Antwortfolge{"FalschDannUnlesbar", {"falsch", "x"}, "falsch"},
        Antwortfolge{"FalschDannRichtig", {"falsch", "richtig"}, "falsch"},
        Antwortfolge{"ZweimalFalsch", {"zwei", "falsch"}, "falsch"},
        Antwortfolge{"FalschDannNeueAufgabe", {"falsch", "neu"}, std::nullopt}),
    testhilfen::Zeilenname);

TEST(Uebung, EinstellungenGeltenAbDerNaechstenAufgabeUndWerdenBegrenzt)
{
    TUebung uebung(9, Hoehenfragen());
    const std::string vorher = uebung.NeueAufgabe().Text();
    TUebungsEinstellungen neu{{7, 3, 2, true, TFehlerart::Keiner}, TUebungsfrage::Knotenanzahl};
    uebung.SetzeEinstellungen(neu);
    EXPECT_EQ(uebung.Aufgabe()->Text(), vorher);
    EXPECT_EQ(uebung.Einstellungen().baum, Begrenze(neu.baum));
    const TAufgabe& aufgabe = uebung.NeueAufgabe();
    EXPECT_EQ(aufgabe.Frage(), TUebungsfrage::Knotenanzahl);
    EXPECT_LE(Hoehe(aufgabe.Baum()), 2);
}

// Settings that cannot be met are corrected with a word; those that can, without one.
struct Korrektur {
    const char* name;
    TZufallsEinstellungen gewuenscht;
    std::string satz;
};

class Korrekturen : public testing::TestWithParam<Korrektur> {};

TEST_P(Korrekturen, SagenWasKorrigiertWird)
{
    EXPECT_EQ(::Korrekturen(GetParam().gewuenscht), GetParam().satz);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Korrekturen,
    testing::Values(
        Korrektur{"WieGewuenscht", {}, ""},
        Korrektur{
            "VonUeberBis",
            {9, 3, 5, true, TFehlerart::Keiner},
            "Knoten von 9 bis 3 werden 3 bis 3: „von“ war größer als „bis“."},
        Korrektur{
            "ZuVieleFuerDieHoehe",
            {4, 30, 3, false, TFehlerart::Keiner},
            "Knoten von 4 bis 30 werden 4 bis 7: in 3 Ebenen passen höchstens 7 Knoten."},
        Korrektur{
            "OrdnungOhneSuchbaum",
            {6, 9, 1, false, TFehlerart::Ordnung},
            "„Ordnung verletzt“ gibt es nur in Suchbäumen: es werden Suchbäume. Größte Höhe 1 wird 2: so viele Ebenen "
            "braucht ein Baum dieser Art. Knoten von 6 bis 9 werden 3 bis 3: in 2 Ebenen passen höchstens 3 Knoten."},
        Korrektur{
            "BalanceBrauchtKnoten",
            {1, 2, 4, true, TFehlerart::Balance},
            "Knoten von 1 bis 2 werden 3 bis 3: ein Baum dieser Art hat mindestens 3 Knoten."},
        Korrektur{
            "BalanceBrauchtPlatz",
            {1, 40, 4, true, TFehlerart::Balance},
            "Knoten von 1 bis 40 werden 3 bis 12: in 4 Ebenen passen höchstens 12 Knoten mit verletzter Balance."},
        Korrektur{
            "UeberDieGrenze",
            {5, 50, 50, true, TFehlerart::Keiner},
            "Größte Höhe 50 wird 40: höher wird kein Baum. Knoten von 5 bis 50 werden 5 bis 40: mehr als 40 Knoten hat "
            "kein Baum hier."}),
    testhilfen::Zeilenname);

TEST(Uebung, NamenDerWahlen)
{
    EXPECT_EQ(Uebungsname(std::nullopt), "Gemischt");
    EXPECT_EQ(Uebungsname(TUebungsfrage::Hoehe), "Höhe");
    EXPECT_EQ(Uebungsname(TUebungsfrage::AVLBaum), "AVL-Baum");
    EXPECT_EQ(Fehlername(TFehlerart::Keiner), "Kein Fehler");
    EXPECT_EQ(Fehlername(TFehlerart::Balance), "Balance verletzt");
    for (const TUebungsfrage frage : AlleUebungsfragen()) EXPECT_FALSE(Uebungsname(frage).empty());
}

} // namespace
