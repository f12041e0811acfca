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

// A listener hears what the box answers, not a bare number.
TEST(Antwortbeschreibung, NenntDieFrage)
{
    const auto standard = baeume::Lies(baeume::Standardtext);
    const auto kette = baeume::Lies("1,2,3");
    EXPECT_EQ(Antwortbeschreibung(TFrage::Hoehe, standard.get()), "Höhe: 4");
    EXPECT_EQ(Antwortbeschreibung(TFrage::Knotenanzahl, standard.get()), "Knotenanzahl: 9");
    EXPECT_EQ(Antwortbeschreibung(TFrage::Blattanzahl, standard.get()), "Blattanzahl: 4");
    EXPECT_EQ(Antwortbeschreibung(TFrage::Suchbaum, standard.get()), "Suchbaum: JA, ist ein Suchbaum");
    EXPECT_EQ(Antwortbeschreibung(TFrage::AVLBaum, kette.get()), "AVL-Baum: NEIN, ist kein AVL-Baum");
    EXPECT_EQ(Antwortbeschreibung(TFrage::Blattanzahl, nullptr), "Blattanzahl: 0");
}

} // namespace
