#include <gtest/gtest.h>

#include "tabellen.h"
#include "tree/binbaum.h"

namespace {

using testhilfen::PrintTo;

TEST(BinBaum, LeerIstNurDerNullzeiger)
{
    EXPECT_TRUE(IstLeer(nullptr));
    const TIntBinBaum knoten(0);
    EXPECT_FALSE(IstLeer(&knoten));
}

TEST(BinBaum, NeuerKnotenIstBlattBisEinTeilbaumHaengt)
{
    TIntBinBaum links(1);
    EXPECT_TRUE(IstBlatt(links));
    EXPECT_EQ(Links(links), nullptr);
    EXPECT_EQ(Rechts(links), nullptr);

    SetzeLinks(links, std::make_unique<TIntBinBaum>(2));
    EXPECT_FALSE(IstBlatt(links));

    TIntBinBaum rechts(1);
    SetzeRechts(rechts, std::make_unique<TIntBinBaum>(3));
    EXPECT_FALSE(IstBlatt(rechts));
    EXPECT_EQ(Links(rechts), nullptr);
    EXPECT_EQ(dynamic_cast<const TIntBinBaum&>(*Rechts(rechts)).FWert, 3);
}

struct TextFall {
    const char* name;
    std::int16_t wert;
    const char* text;
};

class AlsTextTest : public testing::TestWithParam<TextFall> {};

TEST_P(AlsTextTest, DezimalOhneZusaetze)
{
    EXPECT_EQ(TIntBinBaum(GetParam().wert).AlsText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Werte,
    AlsTextTest,
    testing::Values(
        TextFall{"Null", 0, "0"},
        TextFall{"Einstellig", 7, "7"},
        TextFall{"Negativ", -5, "-5"},
        TextFall{"Dreistellig", 100, "100"},
        TextFall{"Groesster", 32767, "32767"},
        TextFall{"Kleinster", -32768, "-32768"}),
    testhilfen::Zeilenname);

// Counts its own releases, so a test can see that a whole tree goes at once.
class ZaehlKnoten : public TIntBinBaum {
public:
    ZaehlKnoten(std::int16_t wert, int& freigegeben) : TIntBinBaum(wert), FFreigegeben(freigegeben) {}
    ~ZaehlKnoten() override { ++FFreigegeben; }

private:
    int& FFreigegeben;
};

class Besitz : public testing::Test {
protected:
    std::unique_ptr<TBinBaum>
    Knoten(std::int16_t wert, std::unique_ptr<TBinBaum> links = nullptr, std::unique_ptr<TBinBaum> rechts = nullptr)
    {
        auto knoten = std::make_unique<ZaehlKnoten>(wert, freigegeben);
        SetzeLinks(*knoten, std::move(links));
        SetzeRechts(*knoten, std::move(rechts));
        return knoten;
    }

    int freigegeben = 0;
};

TEST_F(Besitz, WurzelFreigebenGibtAlleNeunKnotenFrei)
{
    // The default example tree: 5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#
    auto baum =
        Knoten(5, Knoten(3, Knoten(1, nullptr, Knoten(2)), Knoten(4)), Knoten(8, Knoten(7, Knoten(6)), Knoten(9)));
    ASSERT_EQ(freigegeben, 0);
    baum.reset();
    EXPECT_EQ(freigegeben, 9);
}

TEST_F(Besitz, ErsetzterTeilbaumWirdFreigegeben)
{
    auto baum = Knoten(1, Knoten(2, Knoten(3)), Knoten(5, nullptr, Knoten(6)));
    SetzeLinks(*baum, Knoten(4));
    EXPECT_EQ(freigegeben, 2);
    SetzeRechts(*baum, Knoten(7));
    EXPECT_EQ(freigegeben, 4);
    baum.reset();
    EXPECT_EQ(freigegeben, 7);
}

} // namespace
