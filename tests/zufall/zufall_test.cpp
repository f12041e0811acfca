/*
 * Checks the seeded tree generator against a table of pinned texts, and by properties that must
 * hold for many seeds. Most tests are table driven: a row type carries inputs and expected values,
 * and a parameterised class runs one case for each row. Generated texts go back through the reader
 * and are measured on the tree that results, so generator, reader and measures check one another.
 * Further tests cover the layers below: clamping of settings, the number source, the mapping of
 * bits to a range, and seeds as text.
 */
#include <climits>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "tabellen.h"
#include "tree/masse.h"
#include "tree/textgrenze.h"
#include "zufall/zufall.h"
#include "zufall/zufallsbaum.h"

namespace {

using testhilfen::PrintTo;

// --- The pinned trees -------------------------------------------------------------------

struct Festgelegt {
    std::string name;
    std::uint64_t saat = 0;
    TZufallsEinstellungen einstellungen;
    std::string text;
    std::string unlesbar; // the line, when it could not be read
};

// A word outside the three gives no value, which LiesFestgelegt turns into an unreadable row
// instead of assuming some fault kind.
std::optional<TFehlerart> FehlerAus(const std::string& wort)
{
    static const std::map<std::string, TFehlerart> namen{
        {"keiner", TFehlerart::Keiner}, {"ordnung", TFehlerart::Ordnung}, {"balance", TFehlerart::Balance}};
    const auto stelle = namen.find(wort);
    if (stelle == namen.end()) return std::nullopt;
    return stelle->second;
}

// One row a line: name, seed, nodes from, nodes to, largest height, search tree (ja/nein),
// fault (keiner/ordnung/balance), text; "#" begins a comment line.
std::vector<Festgelegt> LiesFestgelegt()
{
    // A file that cannot be opened ends the loop at once and gives an empty list; TabelleIstDa
    // fails in that case.
    std::ifstream datei(ASTORAMA_FESTGELEGT);
    std::vector<Festgelegt> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile.front() == '#') continue;
        std::istringstream felder(zeile);
        Festgelegt f;
        // Taken as text so that SaatAusText decides what a seed is; reading straight into an
        // unsigned number would let the stream accept "-1" and wrap it.
        std::string saat;
        std::string suchbaum;
        std::string fehler;
        auto& e = f.einstellungen;
        // Fields are split at white space, so the tree text must hold no blanks. A missing field
        // or a word where a number belongs sets the fail state, tested below.
        felder >> f.name >> saat >> e.knotenVon >> e.knotenBis >> e.hoeheMax >> suchbaum >> fehler >> f.text;
        const auto gelesen = SaatAusText(saat);
        const auto art = FehlerAus(fehler);
        if (felder.fail() || !gelesen || !art || (suchbaum != "ja" && suchbaum != "nein")) {
            // The number counts the rows kept so far, not the lines of the file: after three rows
            // a bad fourth one is called "Zeile4Unlesbar", even with comment lines in between.
            f.name = "Zeile" + std::to_string(zeilen.size() + 1) + "Unlesbar";
            f.unlesbar = zeile;
            // The bad row stays in the list, so it becomes a case of its own that fails and shows
            // the line, while the other rows still run.
            zeilen.push_back(f);
            continue;
        }
        f.saat = *gelesen;
        e.suchbaum = suchbaum == "ja";
        e.fehler = *art;
        zeilen.push_back(f);
    }
    return zeilen;
}

class Festgelegte : public testing::TestWithParam<Festgelegt> {};

// Compares the exact text, so a change in how the generator draws or in what order shows up here,
// even if the new trees still meet their settings.
TEST_P(Festgelegte, SaatUndEinstellungenGebenDenselbenBaum)
{
    const Festgelegt& f = GetParam();
    // Must stop here: seed and fault of an unreadable row were never set, so a comparison of trees
    // would only mislead.
    ASSERT_EQ(f.unlesbar, "");
    EXPECT_EQ(ErzeugeZufallsbaum(f.saat, f.einstellungen).text, f.text);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Festgelegte, testing::ValuesIn(LiesFestgelegt()), testhilfen::Zeilenname);

TEST(Festgelegte, TabelleIstDa)
{
    EXPECT_GE(LiesFestgelegt().size(), 8U);
}

// --- Properties over many seeds -----------------------------------------------------------

struct Einstellung {
    const char* name;
    TZufallsEinstellungen einstellungen;
};

class Eigenschaften : public testing::TestWithParam<Einstellung> {};

// The nodes counted the way the generator promises: each node's own rule on its whole
// subtrees, the heights of its two subtrees.
TEST_P(Eigenschaften, VieleSaatenHaltenDieEinstellungen)
{
    // The generator gets the settings as asked, not the clamped ones; it has to clamp them itself
    // and report the result that Begrenze gives.
    const TZufallsEinstellungen gefragt = GetParam().einstellungen;
    const TZufallsEinstellungen e = Begrenze(gefragt);
    // Keyed by the text, so the size of the map is the number of different trees.
    std::map<std::string, int> texte;
    for (std::uint64_t saat = 0; saat < 400; ++saat) {
        const TZufallsbaum z = ErzeugeZufallsbaum(saat, gefragt);
        SCOPED_TRACE("Saat " + std::to_string(saat) + ": " + z.text);
        // The bounds checked below come from e, so they mean nothing if the generator used other
        // settings.
        ASSERT_EQ(z.einstellungen, e);
        EXPECT_LE(ZeichenAnzahl(z.text), MaxTextZeichen);
        EXPECT_EQ(z.text.find(' '), std::string::npos);
        // The reader takes the end of the text as an empty subtree, so trailing "#" marks carry
        // nothing and must be left out.
        EXPECT_FALSE(z.text.ends_with(",#"));
        const auto baum = baeume::Lies(z.text);
        ASSERT_NE(baum, nullptr);
        // Reading and writing back must give the same characters, which shows that the text is in
        // the one form PreOrderText writes.
        EXPECT_EQ(PreOrderText(baum.get()), z.text);

        EXPECT_GE(Knotenanzahl(baum.get()), e.knotenVon);
        EXPECT_LE(Knotenanzahl(baum.get()), e.knotenBis);
        EXPECT_LE(Hoehe(baum.get()), e.hoeheMax);

        const auto verletzer = OrdnungsVerletzer(baum.get());
        const auto unausgeglichen = Unausgeglichene(baum.get());
        switch (e.fehler) {
        case TFehlerart::Keiner:
            // Without a fault the setting is met in both directions: a tree asked not to be a
            // search tree must really break the order somewhere, though at how many nodes is left
            // open.
            EXPECT_EQ(IstSuchbaum(baum.get()), e.suchbaum);
            break;
        case TFehlerart::Ordnung:
            EXPECT_FALSE(IstSuchbaum(baum.get()));
            // Exactly one node may break its own rule, so that a question for the faulty node has
            // a single answer.
            EXPECT_EQ(verletzer.size(), 1U);
            break;
        case TFehlerart::Balance:
            // An unbalanced tree keeps whatever order was asked for; the two properties are
            // independent.
            EXPECT_EQ(IstSuchbaum(baum.get()), e.suchbaum);
            EXPECT_FALSE(IstAVLBaum(baum.get()));
            EXPECT_EQ(unausgeglichen.size(), 1U);
            break;
        }
        // Checks OrdnungsVerletzer against IstSuchbaum: what one calls a search tree must have no
        // violating node in the other. The order fault is left out because it has one by design.
        if (e.suchbaum && e.fehler != TFehlerart::Ordnung) {
            EXPECT_TRUE(verletzer.empty());
        }
        ++texte[z.text];
    }
    // A generator that ignored its seed would pass every check above.
    EXPECT_GT(texte.size(), 40U);
}

// Some rows leave hardly any freedom. "OrdnungFlach" asks for 7 nodes in height 3, which only the
// full tree has (2^3 - 1). "BalanceVoll" asks for the most that height 4 can hold with one
// unbalanced node: a full side of 7, an unbalanced side of 4 and the root make 12.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Eigenschaften,
    testing::Values(
        Einstellung{"Suchbaum", {5, 12, 5, true, TFehlerart::Keiner}},
        Einstellung{"KeinSuchbaum", {2, 9, 4, false, TFehlerart::Keiner}},
        Einstellung{"Ordnung", {2, 15, 6, true, TFehlerart::Ordnung}},
        Einstellung{"OrdnungFlach", {7, 7, 3, true, TFehlerart::Ordnung}},
        Einstellung{"Balance", {3, 20, 6, true, TFehlerart::Balance}},
        Einstellung{"BalanceOhneSuchbaum", {3, 12, 4, false, TFehlerart::Balance}},
        Einstellung{"BalanceVoll", {12, 12, 4, true, TFehlerart::Balance}},
        Einstellung{"GrosseBaeume", {35, 40, 40, true, TFehlerart::Ordnung}},
        Einstellung{"GrosseOhneSuchbaum", {40, 40, 12, false, TFehlerart::Balance}},
        Einstellung{"Kette", {8, 8, 8, false, TFehlerart::Keiner}}),
    testhilfen::Zeilenname);

// Every count Begrenze lets through can be made, for every kind and height.
TEST(Eigenschaften, JedeErlaubteAnzahlEntsteht)
{
    for (const TFehlerart fehler : {TFehlerart::Keiner, TFehlerart::Ordnung, TFehlerart::Balance}) {
        for (const bool suchbaum : {true, false}) {
            for (int h = 1; h <= 7; ++h) {
                // The widest range is asked for first, so that the clamped settings tell which
                // counts are possible for this kind and height.
                const TZufallsEinstellungen e = Begrenze({1, MaxZufallsKnoten, h, suchbaum, fehler});
                for (int n = e.knotenVon; n <= e.knotenBis; ++n) {
                    // From n to n leaves the generator no choice of size, so each count has to be
                    // reached exactly.
                    const TZufallsbaum z =
                        ErzeugeZufallsbaum(static_cast<std::uint64_t>(n), {n, n, h, suchbaum, fehler});
                    const auto baum = baeume::Lies(z.text);
                    EXPECT_EQ(Knotenanzahl(baum.get()), n) << z.text;
                    // Compared with the height reported back, not with h, because clamping can
                    // raise it: the balance fault asked with height 2 gets 3.
                    EXPECT_LE(Hoehe(baum.get()), z.einstellungen.hoeheMax) << z.text;
                }
            }
        }
    }
}

// --- Settings that cannot be met ----------------------------------------------------------

struct Grenzfall {
    const char* name;
    TZufallsEinstellungen gefragt;
    TZufallsEinstellungen benutzt;
};

class Begrenzung : public testing::TestWithParam<Grenzfall> {};

TEST_P(Begrenzung, RueckenAufDasNaechsteMoegliche)
{
    EXPECT_EQ(Begrenze(GetParam().gefragt), GetParam().benutzt);
    // The generator must report the settings it used after clamping, not those it was given.
    EXPECT_EQ(ErzeugeZufallsbaum(1, GetParam().gefragt).einstellungen, GetParam().benutzt);
}

// A height h holds at most 2^h - 1 nodes, so 10 to 20 nodes in height 3 become 7 to 7. With
// swapped bounds the upper one wins: 9 to 3 becomes 3 to 3. A single node is always a search tree,
// so breaking the order takes two. In height 3 only the root can be unbalanced, with one side
// empty and at most 3 nodes in the other, so 4 is the limit there.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Begrenzung,
    testing::Values(
        Grenzfall{"Unveraendert", {5, 12, 5, true, TFehlerart::Keiner}, {5, 12, 5, true, TFehlerart::Keiner}},
        Grenzfall{"ZuVieleFuerDieHoehe", {10, 20, 3, true, TFehlerart::Keiner}, {7, 7, 3, true, TFehlerart::Keiner}},
        Grenzfall{"ZuVieleFuerDenText", {30, 99, 40, true, TFehlerart::Keiner}, {30, 40, 40, true, TFehlerart::Keiner}},
        Grenzfall{"VertauschteGrenzen", {9, 3, 5, true, TFehlerart::Keiner}, {3, 3, 5, true, TFehlerart::Keiner}},
        Grenzfall{"Nichts", {0, 0, 0, true, TFehlerart::Keiner}, {1, 1, 1, true, TFehlerart::Keiner}},
        Grenzfall{"OrdnungIstSuchbaum", {1, 5, 1, false, TFehlerart::Ordnung}, {2, 3, 2, true, TFehlerart::Ordnung}},
        Grenzfall{
            "KeinSuchbaumBrauchtZwei", {1, 1, 1, false, TFehlerart::Keiner}, {2, 2, 2, false, TFehlerart::Keiner}},
        Grenzfall{"BalanceBrauchtDrei", {1, 2, 2, true, TFehlerart::Balance}, {3, 3, 3, true, TFehlerart::Balance}},
        Grenzfall{"BalanceNieVoll", {4, 7, 3, false, TFehlerart::Balance}, {4, 4, 3, false, TFehlerart::Balance}},
        Grenzfall{"HoeheHoechstens", {5, 6, 1000, true, TFehlerart::Keiner}, {5, 6, 40, true, TFehlerart::Keiner}}),
    testhilfen::Zeilenname);

// --- The numbers ---------------------------------------------------------------------------

TEST(Zufall, ZahlenBleibenInIhrenGrenzen)
{
    TZufall zufall(7);
    std::map<int, int> haeufigkeit;
    for (int i = 0; i < 3000; ++i) {
        const int z = zufall.Zahl(-1, 1);
        ASSERT_GE(z, -1);
        ASSERT_LE(z, 1);
        ++haeufigkeit[z];
    }
    // Each of the three about a thousand times: none left out, none preferred.
    for (const auto& [zahl, anzahl] : haeufigkeit) EXPECT_NEAR(anzahl, 1000, 100) << zahl;
    // The loop above sees only numbers that were drawn; one that never came would show only in
    // this size.
    EXPECT_EQ(haeufigkeit.size(), 3U);
    EXPECT_EQ(zufall.Zahl(5, 5), 5);
    // From INT_MIN to INT_MAX there are 2^32 numbers, more than int or 32 unsigned bits can count,
    // so the width of the range has to be worked out in 64 bits.
    for (int i = 0; i < 100; ++i) {
        const int z = zufall.Zahl(INT_MIN, INT_MAX);
        EXPECT_GE(z, INT_MIN);
        EXPECT_LE(z, INT_MAX);
    }
}

TEST(Zufall, GleicheSaatGleicheFolgeAndereSaatAndere)
{
    TZufall a(42);
    TZufall b(42);
    TZufall c(43);
    int verschieden = 0;
    for (int i = 0; i < 50; ++i) {
        // Drawn once and kept: a second call would move a on and put it out of step with b and c.
        const std::uint64_t x = a.Naechste();
        EXPECT_EQ(x, b.Naechste());
        if (x != c.Naechste()) ++verschieden;
    }
    // Neighbouring seeds must differ at each of the 50 places, not just somewhere in the sequence.
    EXPECT_EQ(verschieden, 50);
}

struct Abbildung {
    const char* name;
    std::uint64_t bits;
    std::uint64_t spanne;
    // No value means that these bits are rejected and new ones have to be drawn.
    std::optional<std::uint64_t> ergebnis;
};

class Spannen : public testing::TestWithParam<Abbildung> {};

// 2^64 = 3 * 6148914691236517205 + 1 = 6 * 3074457345618258602 + 4: below those remainders
// the bits are drawn again, and every result is left as often as any other.
TEST_P(Spannen, OhneVorliebeFuerKleineErgebnisse)
{
    EXPECT_EQ(InSpanne(GetParam().bits, GetParam().spanne), GetParam().ergebnis);
}

// For a range of 3 the remainder of 2^64 is 1, so only 0 is rejected; for 6 it is 4, so 3 is
// rejected and 4 is the first to count. Ranges of 1 and 2^32 divide 2^64 evenly and reject
// nothing: 2^32 + 5 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Spannen,
    testing::Values(
        Abbildung{"DreiNullVerworfen", 0, 3, std::nullopt},
        Abbildung{"DreiEins", 1, 3, 1},
        Abbildung{"DreiGroesste", UINT64_MAX, 3, 0},
        Abbildung{"SechsDreiVerworfen", 3, 6, std::nullopt},
        Abbildung{"SechsVier", 4, 6, 4},
        Abbildung{"EinsNimmtAlles", 0, 1, 0},
        Abbildung{"ZweiHochZweiunddreissig", 0x1'0000'0005ULL, 0x1'0000'0000ULL, 5}),
    testhilfen::Zeilenname);

struct Saattext {
    const char* name;
    std::string text;
    std::optional<std::uint64_t> saat;
    // Empty means that the text itself is expected back; only a row with leading zeros has to fill
    // it in.
    std::string geschrieben = {}; // as SaatText writes it back, when not as text
};

class Saaten : public testing::TestWithParam<Saattext> {};

TEST_P(Saaten, DezimalOderKeine)
{
    EXPECT_EQ(SaatAusText(GetParam().text), GetParam().saat);
    // Written back the same way, leading zeros dropped, so that a seed shown is the seed typed again.
    if (GetParam().saat) {
        const std::string& soll = GetParam().geschrieben.empty() ? GetParam().text : GetParam().geschrieben;
        EXPECT_EQ(SaatText(*GetParam().saat), soll);
    }
}

// 2^64 has as many digits as the largest seed, so the length alone cannot tell them apart and the
// overflow must be noticed while reading. 9007199254740993 is 2^53 + 1, which a detour through a
// double would turn into ...992.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Saaten,
    testing::Values(
        Saattext{"Null", "0", 0},
        Saattext{"Groesste", "18446744073709551615", UINT64_MAX},
        // Past 2^32, which the window once drew, and past 2^53, which a number of the page holds exactly.
        Saattext{"UeberZweiHoch32", "4294967296", 4294967296ULL},
        Saattext{"UeberZweiHoch53", "9007199254740993", 9007199254740993ULL},
        Saattext{"EinsZuGross", "18446744073709551616", std::nullopt},
        Saattext{"VielZuGross", "99999999999999999999", std::nullopt},
        Saattext{"Leer", "", std::nullopt},
        Saattext{"Negativ", "-1", std::nullopt},
        Saattext{"Plus", "+1", std::nullopt},
        Saattext{"Leerzeichen", " 1", std::nullopt},
        Saattext{"Buchstabe", "12a", std::nullopt},
        Saattext{"FuehrendeNullen", "007", 7, "7"}),
    testhilfen::Zeilenname);

// A seed drawn from entropy uses all 64 bits, whatever the entropy: from the small numbers
// of a weak source too, seeds above 2^32 and above 2^53 come, and no two alike.
TEST(Zufallssaat, UeberAlle64BitAusJederEntropie)
{
    std::set<std::uint64_t> gesehen;
    int ueber32 = 0;
    int ueber53 = 0;
    // The entropies 0 to 63 differ only in their lowest six bits, so the spread over the high bits
    // must come from ZufallsSaat itself.
    for (std::uint64_t entropie = 0; entropie < 64; ++entropie) {
        const std::uint64_t saat = ZufallsSaat(entropie);
        gesehen.insert(saat);
        if (saat >> 32U != 0) ++ueber32;
        if (saat >> 53U != 0) ++ueber53;
    }
    EXPECT_EQ(gesehen.size(), 64U);
    EXPECT_GT(ueber32, 56);
    EXPECT_GT(ueber53, 40);
    // 2^63 has in its high half the bit that 2^31 has in its low half; folding the halves together
    // with XOR would make both the same.
    EXPECT_NE(ZufallsSaat(1U << 31U), ZufallsSaat(1ULL << 63U)) << "the high half counts";
}

// --- The fault counts ------------------------------------------------------------------------

struct Zaehlfall {
    const char* name;
    std::string text;
    // Nodes are numbered from 0 in pre-order, and empty subtrees are not counted.
    std::vector<int> verletzer;
    std::vector<int> unausgeglichen;
};

class Fehlerknoten : public testing::TestWithParam<Zaehlfall> {};

TEST_P(Fehlerknoten, ZaehltJedenKnotenNachSeinerEigenenRegel)
{
    const auto baum = baeume::Lies(GetParam().text);
    EXPECT_EQ(OrdnungsVerletzer(baum.get()), GetParam().verletzer);
    EXPECT_EQ(Unausgeglichene(baum.get()), GetParam().unausgeglichen);
}

// In "NurWurzel" the 6 is fine below 15 but lies in the right subtree of 10, so only node 0 is at
// fault. In "TiefUnten" the 12 breaks the rule of both 10 and 5 above it, but not that of 3. In
// "ZweiUnausgeglichen" the root has height 3 on both sides and is balanced although 4 and 9 below
// it are not.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    Fehlerknoten,
    testing::Values(
        Zaehlfall{"Standard", baeume::Standardtext, {}, {}},
        Zaehlfall{"NurWurzel", "10,5,#,#,15,6,#,#,20", {0}, {}},
        Zaehlfall{"TiefUnten", "10,5,3,#,12,#,#,#,15", {0, 1}, {0, 1}},
        Zaehlfall{"GleicheWerte", "5,#,5", {0}, {}},
        Zaehlfall{"Kette", "1,2,3", {0, 1}, {0}},
        Zaehlfall{"ZweiUnausgeglichen", "8,4,2,1,#,#,#,#,9,#,10,#,11", {}, {1, 4}},
        Zaehlfall{"Leer", "#", {}, {}}),
    testhilfen::Zeilenname);

// Only marks at the end may go. In "1,#,2" the mark puts 2 on the right; without it 2 would be
// read as the left child. The empty tree keeps its single "#".
TEST(PreOrderText, OhneLeereAmEnde)
{
    EXPECT_EQ(PreOrderText(baeume::Lies(baeume::Standardtext).get()), "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9");
    EXPECT_EQ(PreOrderText(nullptr), "#");
    EXPECT_EQ(PreOrderText(baeume::Lies("1,#,2").get()), "1,#,2");
}

} // namespace
