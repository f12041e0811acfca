#include <gtest/gtest.h>

#include <stdexcept>

#include "baeume.h"
#include "tabellen.h"
#include "tree/rekonstruktion.h"

namespace {

using testhilfen::PrintTo;

struct Baumfall {
    const char* name;
    std::string text;
};

class Rekonstruktion : public testing::TestWithParam<Baumfall> {};

// Either order with the in-order gives back the very tree.
TEST_P(Rekonstruktion, AusPreUndPostOrderMitInOrder)
{
    const auto baum = baeume::Lies(GetParam().text);
    const auto inorder = Durchlauf(TOrdnung::InOrder, baum.get());
    for (const TOrdnung ordnung : {TOrdnung::PreOrder, TOrdnung::PostOrder}) {
        const auto neu = BaumAusFolgen(ordnung, Durchlauf(ordnung, baum.get()), inorder);
        EXPECT_TRUE(GleicheBaeume(neu.get(), baum.get())) << Ordnungsname(ordnung);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Rekonstruktion,
    testing::Values(
        Baumfall{"Leer", ""},
        Baumfall{"EinKnoten", "7"},
        Baumfall{"Standardbaum", baeume::Standardtext},
        Baumfall{"Linkskette", "3,2,1"},
        Baumfall{"Rechtskette", "1,#,2,#,3"},
        Baumfall{"Zickzack", "10,4,#,7,5,#,#,#,-2"}),
    testhilfen::Zeilenname);

TEST(Rekonstruktion, FolgenOhneBaumWerdenAbgelehnt)
{
    using enum TOrdnung;
    EXPECT_THROW(BaumAusFolgen(PreOrder, {1, 2}, {1, 1}), std::invalid_argument);    // a value twice
    EXPECT_THROW(BaumAusFolgen(PreOrder, {1, 1}, {1, 1}), std::invalid_argument);    // twice in both, fitting
    EXPECT_THROW(BaumAusFolgen(PreOrder, {1, 2}, {1, 2, 3}), std::invalid_argument); // lengths differ
    EXPECT_THROW(BaumAusFolgen(PreOrder, {1, 3}, {1, 2}), std::invalid_argument);    // other values
    EXPECT_THROW(BaumAusFolgen(PreOrder, {1, 1}, {1, 2}), std::invalid_argument);    // pre-order repeats
    EXPECT_THROW(BaumAusFolgen(PostOrder, {2, 3, 1}, {3, 1, 2}), std::invalid_argument);
    EXPECT_THROW(BaumAusFolgen(LevelOrder, {1}, {1}), std::invalid_argument);
}

TEST(Rekonstruktion, VerschiedeneWerteUndGleicheBaeume)
{
    EXPECT_TRUE(HatVerschiedeneWerte(baeume::Lies(baeume::Standardtext).get()));
    EXPECT_FALSE(HatVerschiedeneWerte(baeume::Lies("4,#,4").get()));
    EXPECT_FALSE(GleicheBaeume(baeume::Lies("1,2").get(), baeume::Lies("1,#,2").get()));
    EXPECT_FALSE(GleicheBaeume(baeume::Lies("1,2").get(), baeume::Lies("1,3").get()));
}

} // namespace
