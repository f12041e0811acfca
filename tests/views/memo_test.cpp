#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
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

// Assigning through the interface would copy only its part of a memo.
static_assert(!std::is_copy_assignable_v<Zeilenziel> && !std::is_move_assignable_v<Zeilenziel>);
static_assert(std::is_copy_constructible_v<AufzeichnendesMemo>);

std::string Eingerueckt(std::size_t leerzeichen, const std::string& text)
{
    return std::string(leerzeichen, ' ') + text;
}

const std::vector<std::string> Standardlisting = {
    "    9",
    "  8",
    "    7",
    "      6",
    "5",
    "    4",
    "  3",
    "      2",
    "    1",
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
    ZeigeImMemo,
    ListingTest,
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
    memo.zeilen.emplace_back("vom Benutzer getippt");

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
    memo.zeilen.emplace_back("alt");
    ZeigeImMemo(nullptr, memo);
    EXPECT_EQ(memo.versuche, 0u);
    EXPECT_EQ(memo.zeilen, std::vector<std::string>{"alt"});
}

std::string Wiederholt(const std::string& stueck, int mal)
{
    std::string ergebnis;
    for (int i = 0; i < mal; ++i) ergebnis += stueck;
    return ergebnis;
}

struct KuerzungsFall {
    const char* name;
    int tiefe; // levels of "1" above the node, two spaces each
    std::string text;
    std::string zeile; // the node's line
};

class KuerzungsTest : public testing::TestWithParam<KuerzungsFall> {};

TEST_P(KuerzungsTest, ZeileEndetNachDem255stenZeichen)
{
    const KuerzungsFall& fall = GetParam();
    // A chain to the left: one line a level, the node's line last.
    std::unique_ptr<TBinBaum> baum = std::make_unique<TTextBaum>(fall.text);
    for (int i = 0; i < fall.tiefe; ++i) {
        auto wurzel = std::make_unique<TTextBaum>("1");
        SetzeLinks(*wurzel, std::move(baum));
        baum = std::move(wurzel);
    }

    const auto zeilen = Liste(baum.get());

    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(fall.tiefe) + 1);
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i], Eingerueckt(2 * i, "1")) << "Zeile " << i;
    }
    EXPECT_EQ(zeilen.back(), fall.zeile);
    EXPECT_LE(ZeichenAnzahl(zeilen.back()), 255u);
}

INSTANTIATE_TEST_SUITE_P(
    ZeigeImMemo,
    KuerzungsTest,
    testing::Values(
        KuerzungsFall{"Genau255", 0, std::string(255, 'x'), std::string(255, 'x')},
        KuerzungsFall{"Um1Zulang", 0, std::string(256, 'x'), std::string(255, 'x')},
        KuerzungsFall{"WeitZulang", 0, std::string(1000, 'x'), std::string(255, 'x')},
        KuerzungsFall{"EinrueckungZaehltMit", 1, std::string(254, 'x'), "  " + std::string(253, 'x')},
        KuerzungsFall{"NurEinrueckungPasst", 1, std::string(300, 'x'), "  " + std::string(253, 'x')},
        // Umlauts take two bytes each; the cut counts characters and never splits one.
        KuerzungsFall{"UmlauteGenau255", 0, Wiederholt("ä", 255), Wiederholt("ä", 255)},
        KuerzungsFall{"UmlauteZulang", 0, Wiederholt("ä", 300), Wiederholt("ä", 255)},
        KuerzungsFall{"UmlautAlsLetztesZeichen", 0, std::string(254, 'x') + "äb", std::string(254, 'x') + "ä"},
        KuerzungsFall{"UmlautNachDerGrenze", 0, std::string(255, 'x') + "ü", std::string(255, 'x')},
        // The deepest line of the longest text, 125 times "1," and a value: 250 spaces
        // and five characters fit, a sixth is cut.
        KuerzungsFall{"TiefsteZeileGanz", 125, "32767", Eingerueckt(250, "32767")},
        KuerzungsFall{"TiefsteZeileGekuerzt", 125, "-32768", Eingerueckt(250, "-3276")}),
    testhilfen::Zeilenname);

// The memo refuses its n-th line: what came before stays, nothing is tried after it.
class VerweigerungsTest : public testing::TestWithParam<int> {};

TEST_P(VerweigerungsTest, ListingBrichtAbUndFehlerGehtWeiter)
{
    const std::size_t n = static_cast<std::size_t>(GetParam());
    const auto baum = Lies(Standardtext);
    AufzeichnendesMemo memo;
    memo.verweigereAb = n;

    EXPECT_THAT(
        [&] { ZeigeImMemo(baum.get(), memo); },
        testing::ThrowsMessage<EOutOfResources>(testing::StrEq(std::string(KannZeileNichtEinfuegen))));

    const std::vector<std::string> davor(
        Standardlisting.begin(), Standardlisting.begin() + static_cast<std::ptrdiff_t>(n - 1));
    EXPECT_EQ(memo.zeilen, davor);
    EXPECT_EQ(memo.versuche, n);
}

INSTANTIATE_TEST_SUITE_P(
    ZeigeImMemo, VerweigerungsTest, testing::Range(1, 10), [](const testing::TestParamInfo<int>& info) {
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
