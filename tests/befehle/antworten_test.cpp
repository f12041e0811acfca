#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "befehle/antworten.h"
#include "tree/preorder.h"

namespace {

TEST(Antwortblatt, VorgabeListingDannFuenfAntworten)
{
    EXPECT_EQ(
        Antwortblatt(baeume::Standardtext),
        "    9\n  8\n    7\n      6\n5\n    4\n  3\n      2\n    1\n"
        "Höhe: 4\nKnotenanzahl: 9\nBlattanzahl: 4\nJA, ist ein Suchbaum\nJA, ist ein AVL-Baum\n");
}

TEST(Antwortblatt, LeererBaumNurAntworten)
{
    EXPECT_EQ(
        Antwortblatt(""), "Höhe: 0\nKnotenanzahl: 0\nBlattanzahl: 0\nJA, ist ein Suchbaum\nJA, ist ein AVL-Baum\n");
}

TEST(Antwortblatt, NeinSaetze)
{
    EXPECT_THAT(Antwortblatt("1,2,3"), testing::EndsWith("NEIN, ist kein Suchbaum\nNEIN, ist kein AVL-Baum\n"));
}

TEST(Antwortblatt, FehlerDesLesersGehenDurch)
{
    EXPECT_THAT(
        [] { Antwortblatt("5 ,3"); },
        testing::Throws<EConvertError>(testing::Property(&EConvertError::Token, testing::StrEq("5 "))));
    EXPECT_THROW(Antwortblatt(std::string(256, '1')), ETextZuLang);
}

} // namespace
