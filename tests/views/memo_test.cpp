#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aufzeichner.h"
#include "baeume.h"
#include "tabellen.h"
#include "tree/binbaum.h"
#include "tree/preorder.h"
#include "tree/textgrenze.h"
#include "views/memo.h"

namespace {

using baeume::Lies;
using baeume::Standardtext;
using testhilfen::PrintTo;

std::string Eingerueckt(std::size_t leerzeichen, const std::string& text)
{
    return std::string(leerzeichen, ' ') + text;
}

const std::vector<std::string> Standardlisting = {
    "    9", "  8", "    7", "      6", "5", "    4", "  3", "      2", "    1",
};

std::vector<std::string> Liste(const TBinBaum* baum)
{
    AufzeichnendesMemo memo;
    ZeigeImMemo(baum, memo);
    return memo.zeilen;
}

// A node with any text, for lines the reader cannot produce.
class TTextBaum : public TBinBaum {
public:
    explicit TTextBaum(std::string text) : FText(std::move(text)) {}
    std::string AlsText() const override { return FText; }

private:
    std::string FText;
};

struct ListingFall {
    const char* name;
    std::string text;
    std::vector<std::string> zeilen;
};

class ListingTest : public testing::TestWithParam<ListingFall> {};

TEST_P(ListingTest, RechtsKnotenLinksZweiLeerzeichenJeEbene)
{
    const auto baum = Lies(GetParam().text);
    EXPECT_EQ(Liste(baum.get()), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    ZeigeImMemo, ListingTest,
    testing::Values(
        ListingFall{"LeererText", "", {}},
        ListingFall{"LeererBaum", "#", {}},
        ListingFall{"Einzelknoten", "7", {"7"}},
        ListingFall{"KetteNachLinks", "1,2,3", {"1", "  2", "    3"}},
        ListingFall{"KetteNachRechts", "1,#,2,#,3", {"    3", "  2", "1"}},
        ListingFall{"NurLinkesKind", "1,2", {"1", "  2"}},
        ListingFall{"NurRechtesKind", "1,#,2", {"  2", "1"}},
        ListingFall{"Suchbaum", "2,1,#,#,3", {"  3", "2", "  1"}},
        ListingFall{"NegativeWerte", "-5,#,-32768", {"  -32768", "-5"}},
        ListingFall{"Standardbaum", Standardtext, Standardlisting}),
    testhilfen::Zeilenname);

TEST(ZeigeImMemo, HaengtUnterVorhandeneZeilenAnUndLoeschtNichts)
{
    const auto baum = Lies(Standardtext);
    AufzeichnendesMemo memo;
    memo.zeilen.push_back("vom Benutzer getippt");

    ZeigeImMemo(baum.get(), memo);
    ZeigeImMemo(baum.get(), memo);

    std::vector<std::string> erwartet = {"vom Benutzer getippt"};
    erwartet.insert(erwartet.end(), Standardlisting.begin(), Standardlisting.end());
    erwartet.insert(erwartet.end(), Standardlisting.begin(), Standardlisting.end());
    EXPECT_EQ(memo.zeilen, erwartet);
}

TEST(ZeigeImMemo, ListingEinesLeerenBaumsLaesstMemoUnberuehrt)
{
    AufzeichnendesMemo memo;
    memo.zeilen.push_back("alt");
    ZeigeImMemo(nullptr, memo);
    EXPECT_EQ(memo.versuche, 0u);
    EXPECT_EQ(memo.zeilen, std::vector<std::string>{"alt"});
}

// The longest text gives a deepest line of exactly 255 characters, which stays whole.
TEST(ZeigeImMemo, TiefsteZeileAusLaengstemTextBleibtGanz)
{
    std::string text;
    for (int i = 0; i < 125; ++i) text += "1,";
    text += "32767";
    ASSERT_EQ(ZeichenAnzahl(text), 255u);

    const auto zeilen = Liste(Lies(text).get());

    ASSERT_EQ(zeilen.size(), 126u);
    for (std::size_t i = 0; i < 125; ++i) EXPECT_EQ(zeilen[i], Eingerueckt(2 * i, "1")) << "Zeile " << i;
    EXPECT_EQ(zeilen.back(), Eingerueckt(250, "32767"));
}

// 125 levels of ones above -32768: 250 spaces and six characters, one too many.
TEST(ZeigeImMemo, TiefsteZeileWirdNach255ZeichenAbgeschnitten)
{
    auto wurzel = std::make_unique<TIntBinBaum>(1);
    TIntBinBaum* letzter = wurzel.get();
    for (int tiefe = 1; tiefe < 125; ++tiefe) {
        auto kind = std::make_unique<TIntBinBaum>(1);
        TIntBinBaum* naechster = kind.get();
        SetzeLinks(*letzter, std::move(kind));
        letzter = naechster;
    }
    SetzeLinks(*letzter, std::make_unique<TIntBinBaum>(-32768));

    const auto zeilen = Liste(wurzel.get());

    ASSERT_EQ(zeilen.size(), 126u);
    for (std::size_t i = 0; i < 125; ++i) EXPECT_EQ(zeilen[i], Eingerueckt(2 * i, "1")) << "Zeile " << i;
    EXPECT_EQ(zeilen.back(), Eingerueckt(250, "-3276"));
}

std::string Wiederholt(const std::string& stueck, int mal)
{
    std::string ergebnis;
    for (int i = 0; i < mal; ++i) ergebnis += stueck;
    return ergebnis;
}

struct KuerzungsFall {
    const char* name;
    bool alsKind;          // one level down, so two spaces come first
    std::string text;
    std::string zeile;
};

class KuerzungsTest : public testing::TestWithParam<KuerzungsFall> {};

TEST_P(KuerzungsTest, ZeileEndetNachDem255stenZeichen)
{
    const KuerzungsFall& fall = GetParam();
    std::unique_ptr<TBinBaum> baum = std::make_unique<TTextBaum>(fall.text);
    if (fall.alsKind) {
        auto wurzel = std::make_unique<TTextBaum>("w");
        SetzeLinks(*wurzel, std::move(baum));
        baum = std::move(wurzel);
    }

    const auto zeilen = Liste(baum.get());

    ASSERT_EQ(zeilen.size(), fall.alsKind ? 2u : 1u);
    EXPECT_EQ(zeilen.back(), fall.zeile);
    EXPECT_LE(ZeichenAnzahl(zeilen.back()), 255u);
}

INSTANTIATE_TEST_SUITE_P(
    ZeigeImMemo, KuerzungsTest,
    testing::Values(
        KuerzungsFall{"Genau255", false, std::string(255, 'x'), std::string(255, 'x')},
        KuerzungsFall{"Um1Zulang", false, std::string(256, 'x'), std::string(255, 'x')},
        KuerzungsFall{"WeitZulang", false, std::string(1000, 'x'), std::string(255, 'x')},
        KuerzungsFall{"EinrueckungZaehltMit", true, std::string(254, 'x'), "  " + std::string(253, 'x')},
        KuerzungsFall{"NurEinrueckungPasst", true, std::string(300, 'x'), "  " + std::string(253, 'x')},
        // Umlauts take two bytes each; the cut counts characters and never splits one.
        KuerzungsFall{"UmlauteGenau255", false, Wiederholt("ä", 255), Wiederholt("ä", 255)},
        KuerzungsFall{"UmlauteZulang", false, Wiederholt("ä", 300), Wiederholt("ä", 255)},
        KuerzungsFall{"UmlautAlsLetztesZeichen", false, std::string(254, 'x') + "äb",
                      std::string(254, 'x') + "ä"},
        KuerzungsFall{"UmlautNachDerGrenze", false, std::string(255, 'x') + "ü", std::string(255, 'x')}),
    testhilfen::Zeilenname);

// The memo refuses its n-th line: what came before stays, nothing is tried after it.
class VerweigerungsTest : public testing::TestWithParam<int> {};

TEST_P(VerweigerungsTest, ListingBrichtAbUndFehlerGehtWeiter)
{
    const std::size_t n = static_cast<std::size_t>(GetParam());
    const auto baum = Lies(Standardtext);
    AufzeichnendesMemo memo;
    memo.verweigereAb = n;

    try {
        ZeigeImMemo(baum.get(), memo);
        FAIL() << "EOutOfResources erwartet";
    } catch (const EOutOfResources& fehler) {
        EXPECT_STREQ(fehler.what(), "Kann Zeile nicht einfügen");
    }

    const std::vector<std::string> davor(Standardlisting.begin(), Standardlisting.begin() + (n - 1));
    EXPECT_EQ(memo.zeilen, davor);
    EXPECT_EQ(memo.versuche, n);
}

INSTANTIATE_TEST_SUITE_P(ZeigeImMemo, VerweigerungsTest, testing::Range(1, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Zeile" + std::to_string(info.param);
                         });

TEST(ZeigeImMemo, VerweigerungImZweitenListingLaesstDasErsteStehen)
{
    const auto baum = Lies(Standardtext);
    AufzeichnendesMemo memo;
    ZeigeImMemo(baum.get(), memo);
    memo.verweigereAb = 12;

    EXPECT_THROW(ZeigeImMemo(baum.get(), memo), EOutOfResources);

    std::vector<std::string> erwartet = Standardlisting;
    erwartet.insert(erwartet.end(), Standardlisting.begin(), Standardlisting.begin() + 2);
    EXPECT_EQ(memo.zeilen, erwartet);
    EXPECT_EQ(memo.versuche, 12u);
}

} // namespace
