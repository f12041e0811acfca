#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "befehle/fehler.h"
#include "befehle/memoplatz.h"
#include "tabellen.h"
#include "tree/preorder.h"

namespace {

using testhilfen::PrintTo;

// Every error a command can meet, and the sentence the window, the page and the
// command line show for it.
struct SatzFall {
    const char* name;
    std::function<void()> wirf;
    std::string satz;
};

class FehlersatzTest : public testing::TestWithParam<SatzFall> {};

TEST_P(FehlersatzTest, ZeigtDenSatz)
{
    std::vector<std::string> gezeigt;
    const bool durch = MitFehleranzeige(GetParam().wirf, [&](const std::string& satz) { gezeigt.push_back(satz); });
    EXPECT_FALSE(durch);
    EXPECT_EQ(gezeigt, std::vector<std::string>{GetParam().satz});
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    FehlersatzTest,
    testing::Values(
        SatzFall{"Lesefehler", [] { throw EConvertError("5 "); }, "'5 ' ist kein gültiger Integerwert."},
        SatzFall{"LeeresToken", [] { throw EConvertError(",3"); }, "',3' ist kein gültiger Integerwert."},
        SatzFall{"TokenMitPunkt", [] { throw EConvertError("1."); }, "'1.' ist kein gültiger Integerwert."},
        SatzFall{"ZuLang", [] { throw ETextZuLang(255); }, "Text länger als 255 Zeichen."},
        SatzFall{
            "MemoVoll",
            [] { throw EOutOfResources(); },
            "Kann Zeile nicht einfügen. Das Memo ist voll: markiere darin alles (Strg+A) und lösche es (Entf), dann "
            "ist wieder Platz."},
        SatzFall{"AndererFehler", [] { throw std::runtime_error("Platte voll"); }, "Platte voll."},
        SatzFall{"AndererFehlerMitPunkt", [] { throw std::runtime_error("Platte voll."); }, "Platte voll."},
        SatzFall{"KeineStdAusnahme", [] { throw 42; }, "Unbekannter Fehler."}),
    testhilfen::Zeilenname);

TEST(MitFehleranzeige, OhneFehlerNichtsGezeigt)
{
    int gelaufen = 0;
    std::vector<std::string> gezeigt;
    EXPECT_TRUE(MitFehleranzeige([&] { ++gelaufen; }, [&](const std::string& satz) { gezeigt.push_back(satz); }));
    EXPECT_EQ(gelaufen, 1);
    EXPECT_TRUE(gezeigt.empty());
}

// The words of the reader's errors are made from its values; what() is for logs.
TEST(Fehlersatz, AusDenWertenDesLesers)
{
    std::string text = "5,3,x";
    try {
        BaumAusPreOrder(text);
        FAIL() << "no EConvertError";
    } catch (const EConvertError& fehler) {
        EXPECT_EQ(Fehlersatz(fehler), "'x' ist kein gültiger Integerwert.");
    }
    std::string lang(256, '1');
    try {
        BaumAusPreOrder(lang);
        FAIL() << "no ETextZuLang";
    } catch (const std::exception& fehler) {
        EXPECT_EQ(Fehlersatz(fehler), "Text länger als 255 Zeichen.");
    }
}

TEST(Fehlersatz, EinPunktNieZwei)
{
    EXPECT_EQ(Fehlersatz("Kann Zeile nicht einfügen"), "Kann Zeile nicht einfügen.");
    EXPECT_EQ(Fehlersatz("Text länger als 255 Zeichen."), "Text länger als 255 Zeichen.");
}

} // namespace
