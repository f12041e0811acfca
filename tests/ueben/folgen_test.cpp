#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "baeume.h"
#include "tabellen.h"
#include "tree/rekonstruktion.h"
#include "ueben/anzeige.h"
#include "ueben/aufgabe.h"
#include "ueben/folgen.h"

namespace {

using testhilfen::PrintTo;

struct Listenfall {
    const char* name;
    std::string text;
    std::optional<std::vector<std::int16_t>> werte;
};

class Werteliste : public testing::TestWithParam<Listenfall> {};

TEST_P(Werteliste, Liest)
{
    EXPECT_EQ(LiesWerteliste(GetParam().text), GetParam().werte);
}

using W = std::vector<std::int16_t>;

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Werteliste,
    testing::Values(
        Listenfall{"Kommas", "1,2,3", W{1, 2, 3}},
        Listenfall{"Leerzeichen", " 1 2  3 ", W{1, 2, 3}},
        Listenfall{"Beides", "1, -2 ,$1F", W{1, -2, 31}},
        Listenfall{"Nichts", "  ", W{}},
        Listenfall{"KeinWert", "1, x", std::nullopt},
        Listenfall{"ZweiKommas", "1,,2", std::nullopt},
        Listenfall{"KommaAmEnde", "1,2,", std::nullopt},
        Listenfall{"KommaVorne", ",1", std::nullopt},
        Listenfall{"ZuGross", "40000", std::nullopt}),
    testhilfen::Zeilenname);

struct Folgenfall {
    const char* name;
    W geschrieben;
    std::optional<std::size_t> stelle;
    std::string satz;
};

class Folgenpruefung : public testing::TestWithParam<Folgenfall> {};

TEST_P(Folgenpruefung, ErsteAbweichung)
{
    const W richtig{1, 2, 3, 4};
    const auto fehler = FolgenFehler(TOrdnung::InOrder, richtig, GetParam().geschrieben);
    ASSERT_EQ(fehler.has_value(), GetParam().stelle.has_value());
    if (!fehler) return;
    EXPECT_EQ(fehler->stelle, *GetParam().stelle);
    EXPECT_EQ(fehler->satz, GetParam().satz);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    Folgenpruefung,
    testing::Values(
        Folgenfall{"Richtig", W{1, 2, 3, 4}, std::nullopt, ""},
        Folgenfall{"PaarVertauscht", W{1, 3, 2, 4}, 1, "An der 2. Stelle der InOrder-Folge steht 2, nicht 3."},
        Folgenfall{"WertFehlt", W{1, 2, 4}, 2, "An der 3. Stelle der InOrder-Folge steht 3, nicht 4."},
        Folgenfall{
            "LetzterFehlt",
            W{1, 2, 3},
            3,
            "Deine Folge endet nach 3 Werten; an der 4. Stelle der InOrder-Folge steht 4."},
        Folgenfall{"EinerZuviel", W{1, 2, 3, 4, 5}, 4, "Die InOrder-Folge hat nur 4 Werte, deine geht mit 5 weiter."}),
    testhilfen::Zeilenname);

TEST(Teilung, ZeigtWoDieWurzelDieInOrderTeilt)
{
    const auto richtig = baeume::Lies(baeume::Standardtext);
    EXPECT_EQ(ErsteAbweichung(richtig.get(), baeume::Lies(baeume::Standardtext).get()), nullptr);
    const auto satz = [&](const std::string& text) {
        return Teilungssatz(richtig.get(), ErsteAbweichung(richtig.get(), baeume::Lies(text).get()));
    };
    // The root's subtrees swapped: the root's split is already wrong.
    EXPECT_EQ(
        satz("5,8,7,6,#,#,#,9,#,#,3,1,#,2,#,#,4"),
        "Die Wurzel 5 teilt die InOrder-Folge 1, 2, 3, 4, 5, 6, 7, 8, 9: links davon 1, 2, 3, 4, rechts davon 6, 7, 8, "
        "9.");
    // Below the root: 1 and 2 changed places.
    EXPECT_EQ(
        satz("5,3,2,1,#,#,#,4,#,#,8,7,6,#,#,#,9"),
        "Im Teilbaum mit der Wurzel 1 teilt 1 die InOrder-Folge 1, 2: links davon leer, rechts davon 2.");
}

} // namespace

namespace {

// Each seed's tree has distinct values out of search-tree order, and its two orders rebuild
// it; the same seed gives the same task, and both orders come.
TEST(Rekonstruktionsaufgabe, ZweiFolgenLegenDenBaumFest)
{
    bool pre = false;
    bool post = false;
    for (std::uint64_t saat = 1; saat <= 60; ++saat) {
        const TRekonstruktion aufgabe = ZufallsRekonstruktion(saat, {});
        const auto baum = baeume::Lies(aufgabe.text);
        ASSERT_TRUE(HatVerschiedeneWerte(baum.get())) << saat;
        EXPECT_FALSE(std::is_sorted(aufgabe.inorder.begin(), aufgabe.inorder.end())) << saat;
        EXPECT_EQ(aufgabe.inorder, Durchlauf(TOrdnung::InOrder, baum.get())) << saat;
        EXPECT_EQ(aufgabe.folge, Durchlauf(aufgabe.gegeben, baum.get())) << saat;
        EXPECT_TRUE(GleicheBaeume(BaumAusFolgen(aufgabe.gegeben, aufgabe.folge, aufgabe.inorder).get(), baum.get()));
        EXPECT_EQ(ZufallsRekonstruktion(saat, {}).text, aufgabe.text);
        (aufgabe.gegeben == TOrdnung::PreOrder ? pre : post) = true;
    }
    EXPECT_TRUE(pre && post);
}

} // namespace

namespace {

// The tree to rebuild is the answer: the task shows no node of it, and tells a screen
// reader the two orders instead.
TEST(Rekonstruktionsaufgabe, ZeigtDenBaumNicht)
{
    const TAufgabe aufgabe(baeume::Standardtext, TUebungsfrage::Rekonstruktion, TOrdnung::PostOrder);
    EXPECT_TRUE(Aufgabenbild(aufgabe).knoten.empty());
    EXPECT_EQ(Aufgabenbeschreibung(aufgabe), aufgabe.Fragetext());
    EXPECT_THAT(
        aufgabe.Fragetext(),
        testing::HasSubstr("PostOrder: 2, 1, 4, 3, 6, 7, 9, 8, 5; InOrder: 1, 2, 3, 4, 5, 6, 7, 8, 9."));
    EXPECT_EQ(Aufgabenbild(TAufgabe(baeume::Standardtext, TUebungsfrage::InOrderFolge)).knoten.size(), 9U);
}

} // namespace
