#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "erklaerung/schritte.h"
#include "ueben/sitzung.h"

namespace {

struct Zeile {
    std::string name;
    std::uint64_t saat = 0;
    std::string frage;
    std::string text;
    std::string antwort;
    std::string ergebnis;
    std::string erklaerung;
    std::string schritt;
    std::string rueckmeldung;
};

std::vector<Zeile> Zeilen()
{
    std::ifstream datei(ASTORAMA_AUFGABEN);
    std::vector<Zeile> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile.empty() || zeile.front() == '#') continue;
        std::istringstream teile(zeile);
        Zeile z;
        std::string saat;
        for (std::string* feld :
             {&z.name, &saat, &z.frage, &z.text, &z.antwort, &z.ergebnis, &z.erklaerung, &z.schritt, &z.rueckmeldung})
            std::getline(teile, *feld, '\t');
        z.saat = std::stoull(saat);
        zeilen.push_back(z);
    }
    return zeilen;
}

// The page's test reads the same rows and expects the page to show just this.
TEST(Aufgaben, ErsteAufgabeUndPruefungWieFestgelegt)
{
    const std::vector<Zeile> zeilen = Zeilen();
    ASSERT_GE(zeilen.size(), 14U);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        TUebungsEinstellungen einstellungen;
        for (const TUebungsfrage frage : AlleUebungsfragen()) {
            const auto& gemischt = GemischteUebungsfragen();
            const bool gezogen = std::find(gemischt.begin(), gemischt.end(), frage) != gemischt.end();
            if (!gezogen && Uebungsname(frage) == z.frage) einstellungen.frage = frage;
        }
        TUebung uebung(z.saat, einstellungen);
        const TAufgabe& aufgabe = uebung.NeueAufgabe();
        EXPECT_EQ(Uebungsname(aufgabe.Frage()), z.frage);
        EXPECT_EQ(aufgabe.Text(), z.text);
        const TPruefung pruefung = uebung.Antworte(z.antwort);
        EXPECT_EQ(!pruefung.beantwortet ? "keine" : pruefung.richtig ? "richtig" : "falsch", z.ergebnis);
        EXPECT_EQ(pruefung.rueckmeldung, z.rueckmeldung);
        EXPECT_EQ(pruefung.erklaerung ? Erklaerschluessel(*pruefung.erklaerung) : "-", z.erklaerung);
        EXPECT_EQ(pruefung.erklaerung ? std::to_string(pruefung.erklaerung->schritt) : "-", z.schritt);
    }
}

} // namespace
