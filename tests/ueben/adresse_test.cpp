#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tabellen.h"
#include "ueben/adresse.h"

namespace {

using testhilfen::PrintTo;

struct Adressfall {
    const char* name;
    std::string seite;
    std::uint64_t saat;
    std::string adresse;
};

class Uebungsadressen : public testing::TestWithParam<Adressfall> {};

TEST_P(Uebungsadressen, TragenDieSaatImFragment)
{
    EXPECT_EQ(Uebungsadresse(GetParam().seite, GetParam().saat), GetParam().adresse);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Uebungsadressen,
    testing::Values(
        Adressfall{"Ordner", "https://schule.example/astorama/", 17, "https://schule.example/astorama/#saat=17"},
        Adressfall{
            "MitAnfrage", "http://s.example/a/index.html?kurs=7", 0, "http://s.example/a/index.html?kurs=7#saat=0"},
        Adressfall{
            "EinFragmentWirdErsetzt",
            "https://s.example/#saat=5",
            18446744073709551615U,
            "https://s.example/#saat=18446744073709551615"},
        Adressfall{"LeeresFragment", "https://s.example/a#", 3, "https://s.example/a#saat=3"}),
    testhilfen::Zeilenname);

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

} // namespace
