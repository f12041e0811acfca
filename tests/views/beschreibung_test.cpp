#include <gtest/gtest.h>

#include <string>

#include "baeume.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "views/beschreibung.h"

namespace {

using baeume::Lies;
using testhilfen::PrintTo;

struct TBeschreibungsfall {
    const char* name;
    std::string text;
    std::string beschreibung;
    std::string ansage;
};

class Beschreibung : public testing::TestWithParam<TBeschreibungsfall> {};

TEST_P(Beschreibung, SagtJedenKnotenMitSeinenKindern)
{
    const auto baum = Lies(GetParam().text);
    EXPECT_EQ(Baumbeschreibung(baum.get()), GetParam().beschreibung);
    EXPECT_EQ(Zeichenansage(baum.get()), GetParam().ansage);
}

// Without the opening counts, the same words about the nodes.
TEST_P(Beschreibung, KnotenOhneZahlenDesBaums)
{
    const auto baum = Lies(GetParam().text);
    const std::string knoten = Knotenbeschreibung(baum.get());
    const std::string& ganz = GetParam().beschreibung;
    if (IstLeer(baum.get())) {
        EXPECT_EQ(knoten, "Kein Baum.");
        return;
    }
    EXPECT_TRUE(knoten.starts_with("Wurzel ")) << knoten;
    EXPECT_EQ(ganz.substr(ganz.find(". Wurzel ") + 2), knoten);
    EXPECT_EQ(knoten.find("Höhe"), std::string::npos);
    EXPECT_EQ(knoten.find("Knoten"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Baeume,
    Beschreibung,
    testing::Values(
        TBeschreibungsfall{"leer", "", "Kein Baum.", "Kein Baum."},
        TBeschreibungsfall{
            "einKnoten", "7", "Baum mit 1 Knoten, Höhe 1. Wurzel 7. 7 ist ein Blatt.", "Baum mit 1 Knoten gezeichnet."},
        TBeschreibungsfall{
            "nurLinks",
            "5,3",
            "Baum mit 2 Knoten, Höhe 2. Wurzel 5. 5 hat nur links 3. 3 ist ein Blatt.",
            "Baum mit 2 Knoten gezeichnet."},
        TBeschreibungsfall{
            "nurRechts",
            "5,#,-8",
            "Baum mit 2 Knoten, Höhe 2. Wurzel 5. 5 hat nur rechts -8. -8 ist ein Blatt.",
            "Baum mit 2 Knoten gezeichnet."},
        TBeschreibungsfall{
            "standardbaum",
            baeume::Standardtext,
            "Baum mit 9 Knoten, Höhe 4. Wurzel 5. 5 hat links 3 und rechts 8. 3 hat links 1 und rechts 4. "
            "1 hat nur rechts 2. 2 ist ein Blatt. 4 ist ein Blatt. 8 hat links 7 und rechts 9. "
            "7 hat nur links 6. 6 ist ein Blatt. 9 ist ein Blatt.",
            "Baum mit 9 Knoten gezeichnet."},
        TBeschreibungsfall{
            "hexUndUeberlauf",
            "$10,-32768",
            "Baum mit 2 Knoten, Höhe 2. Wurzel 16. 16 hat nur links -32768. -32768 ist ein Blatt.",
            "Baum mit 2 Knoten gezeichnet."}),
    testhilfen::Zeilenname);

// The deepest tree a text allows is read out whole, every node once.
TEST(BeschreibungTiefsterBaum, NenntAlle128Knoten)
{
    const auto baum = Lies(baeume::Linkskette());
    const std::string text = Baumbeschreibung(baum.get());
    EXPECT_TRUE(text.starts_with("Baum mit 128 Knoten, Höhe 128. Wurzel 1."));
    std::size_t nurLinks = 0;
    for (std::size_t stelle = text.find("hat nur links 1."); stelle != std::string::npos;
         stelle = text.find("hat nur links 1.", stelle + 1))
        ++nurLinks;
    EXPECT_EQ(nurLinks, 127U);
    EXPECT_TRUE(text.ends_with("1 ist ein Blatt."));
}

} // namespace
