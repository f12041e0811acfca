#include <gtest/gtest.h>

#include <typeinfo>

#include "baeume.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/preorder.h"

namespace {

using testhilfen::PrintTo;

struct MassFall {
    const char* name;
    std::string text;
    int hoehe;
    int knoten;
    int blaetter;
    bool suchbaum;
    bool avl;
};

class MasseTest : public testing::TestWithParam<MassFall> {};

TEST_P(MasseTest, Antworten)
{
    const auto baum = baeume::Lies(GetParam().text);
    EXPECT_EQ(Hoehe(baum.get()), GetParam().hoehe);
    EXPECT_EQ(Knotenanzahl(baum.get()), GetParam().knoten);
    EXPECT_EQ(Blattanzahl(baum.get()), GetParam().blaetter);
    EXPECT_EQ(IstSuchbaum(baum.get()), GetParam().suchbaum);
    EXPECT_EQ(IstAVLBaum(baum.get()), GetParam().avl);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    MasseTest,
    testing::Values(
        MassFall{"Leer", "", 0, 0, 0, true, true},
        MassFall{"Standardbaum", baeume::Standardtext, 4, 9, 4, true, true},
        MassFall{"EinKnoten", "7", 1, 1, 1, true, true},
        MassFall{"EnkelImFalschenTeilbaum", "5,3,#,6", 3, 3, 1, false, false},
        MassFall{"GleicheWerte", "1,1", 2, 2, 1, false, true},
        MassFall{"GleicherWertTiefer", "5,3,#,5", 3, 3, 1, false, false},
        MassFall{"LinksKette", "3,2,1", 3, 3, 1, true, false},
        MassFall{"RechtsLastig", "2,1,#,#,3,#,4,#,5", 4, 5, 2, true, false},
        // Without a left child a node is no leaf while it has a right one.
        MassFall{"NurRechtesKindMitBlaettern", "1,#,3,2,#,#,4", 3, 4, 2, true, false},
        MassFall{"VertauschteKinder", "5,8,#,#,3", 2, 3, 2, false, true},
        MassFall{"EnkelRechtsZuKlein", "5,#,8,4", 3, 3, 1, false, false},
        // The root's bounds hold; the order breaks only one level down.
        MassFall{"FehlerErstImLinkenTeilbaum", "5,3,4", 3, 3, 1, false, false},
        MassFall{"FehlerErstImRechtenTeilbaum", "5,#,8,#,6", 3, 3, 1, false, false},
        MassFall{"WurzelAusgeglichenTeilbaumNicht", "4,2,1,0,#,#,#,#,6,5,#,#,7", 4, 7, 3, true, false},
        MassFall{"WurzelAusgeglichenRechterTeilbaumNicht", "4,2,1,#,#,3,#,#,6,#,7,#,8", 4, 7, 3, true, false},
        MassFall{"TiefsteKette", baeume::Linkskette(), 128, 128, 1, false, false},
        // An empty subtree sets no bound, so the extreme values are search trees too.
        MassFall{"KleinsterWertAllein", "-32768", 1, 1, 1, true, true},
        MassFall{"ZweitkleinsterWertAllein", "-32767", 1, 1, 1, true, true},
        MassFall{"GroessterWertAllein", "32767", 1, 1, 1, true, true},
        MassFall{"GroessterWertRechts", "1,#,32767", 2, 2, 1, true, true},
        MassFall{"KleinsterWertLinks", "1,-32768", 2, 2, 1, true, true},
        MassFall{"BeideExtreme", "0,-32768,#,#,32767", 2, 3, 2, true, true},
        MassFall{"ExtremeGleich", "32767,#,32767", 2, 2, 1, false, true},
        MassFall{"KleinsteGleich", "-32768,-32768", 2, 2, 1, false, true}),
    testhilfen::Zeilenname);

// A node of a kind the reader never builds: it carries no value to compare.
class FremderKnoten : public TBinBaum {
public:
    std::string AlsText() const override { return "?"; }
};

TEST(Masse, SuchbaumVerlangtWertknoten)
{
    const FremderKnoten fremd;
    EXPECT_THROW(IstSuchbaum(&fremd), std::bad_cast);
    EXPECT_EQ(Hoehe(&fremd), 1);
    EXPECT_TRUE(IstAVLBaum(&fremd));
}

} // namespace
