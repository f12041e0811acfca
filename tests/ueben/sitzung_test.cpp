#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tree/masse.h"
#include "ueben/sitzung.h"

namespace {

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
