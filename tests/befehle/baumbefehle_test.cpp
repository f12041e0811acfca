#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "aufzeichner.h"
#include "baeume.h"
#include "befehle/baumbefehle.h"
#include "tabellen.h"
#include "tree/masse.h"

namespace {

// The rows print by their names, in ctest's test names and in a failure.
using testhilfen::PrintTo;

// A front end that notes what it was asked to show; its dialog answers only when told.
class Oberflaeche : public Eingabedialog, public Meldungsbox, public Fehlerbox {
public:
    struct Frage {
        std::string titel, aufforderung, vorgabe;
        std::size_t maxZeichen = 0;
    };
    std::vector<Frage> fragen;
    std::vector<std::string> meldungen;
    std::vector<std::string> beschreibungen; // of the answers, as a listener hears them
    std::vector<std::string> fehler;

    void
    Frage(const std::string& titel, const std::string& aufforderung, const std::string& vorgabe, std::size_t maxZeichen)
        override
    {
        fragen.push_back({titel, aufforderung, vorgabe, maxZeichen});
    }
    void ZeigeMeldung(const std::string& text) override { meldungen.push_back(text); }
    void ZeigeAntwort(const std::string& text, const std::string& beschreibung) override
    {
        ZeigeMeldung(text);
        beschreibungen.push_back(beschreibung);
    }
    void ZeigeFehler(const std::string& satz) override { fehler.push_back(satz); }
};

class BaumBefehleTest : public testing::Test {
protected:
    AufzeichnendeFlaeche box{193, 145};
    AufzeichnendesMemo memo;
    Oberflaeche oberflaeche;
    TBaumBefehle befehle{box, memo, oberflaeche, oberflaeche, oberflaeche};

    // "Neu von PreOrder" answered with text, or cancelled for nullopt.
    void Neu(const std::optional<std::string>& text)
    {
        befehle.Neu();
        befehle.NeuBeenden(text);
    }
};

TEST_F(BaumBefehleTest, NeuFragtMitDerVorgabe)
{
    befehle.Neu();
    ASSERT_EQ(oberflaeche.fragen.size(), 1U);
    EXPECT_EQ(oberflaeche.fragen[0].titel, "PreOrder-Eingabe");
    EXPECT_EQ(
        oberflaeche.fragen[0].aufforderung, "Baum in PreOrder-Notation eingeben. Leere Teilbäume mit # kennzeichnen");
    EXPECT_EQ(oberflaeche.fragen[0].vorgabe, baeume::Standardtext);
    EXPECT_EQ(oberflaeche.fragen[0].maxZeichen, 255U);
    // Until the dialog answers, nothing is drawn or listed.
    EXPECT_TRUE(box.protokoll.empty());
    EXPECT_TRUE(memo.zeilen.empty());
}

TEST_F(BaumBefehleTest, VorgabeZeichnetUndListet)
{
    Neu(baeume::Standardtext);
    ASSERT_NE(befehle.Baum(), nullptr);
    EXPECT_EQ(Knotenanzahl(befehle.Baum()), 9);
    EXPECT_EQ(memo.zeilen.size(), 9U);
    EXPECT_EQ(box.texte.size(), 9U);
    EXPECT_EQ(box.strecken.size(), 8U);
    EXPECT_TRUE(oberflaeche.fehler.empty());
}

TEST_F(BaumBefehleTest, NeuGibtDenAltenBaumSofortFrei)
{
    Neu(baeume::Standardtext);
    befehle.Neu();
    EXPECT_EQ(befehle.Baum(), nullptr);
}

// After "Abbruch", an empty text and a failed reading the window holds no tree, the
// paint box is erased and the memo keeps what it had; only the reading shows an error.
struct OhneBaumFall {
    const char* name;
    std::optional<std::string> text;
    std::vector<std::string> fehler;
};

class OhneBaumTest : public BaumBefehleTest, public testing::WithParamInterface<OhneBaumFall> {};

TEST_P(OhneBaumTest, LoeschtZeichnungBehaeltMemo)
{
    Neu(baeume::Standardtext);
    const std::vector<std::string> vorher = memo.zeilen;
    box.protokoll.clear();
    Neu(GetParam().text);
    EXPECT_EQ(befehle.Baum(), nullptr);
    EXPECT_THAT(box.protokoll, testing::MatchesRegex("R+"));
    EXPECT_EQ(memo.zeilen, vorher);
    EXPECT_EQ(oberflaeche.fehler, GetParam().fehler);
    befehle.Beantworte(TFrage::Hoehe);
    EXPECT_EQ(oberflaeche.meldungen.back(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    OhneBaumTest,
    testing::Values(
        OhneBaumFall{"Abbruch", std::nullopt, {}},
        OhneBaumFall{"LeererText", "", {}},
        OhneBaumFall{"Lesefehler", "5 ,3", {"'5 ' ist kein gültiger Integerwert."}},
        OhneBaumFall{"LeeresToken", "5,,3", {"',3' ist kein gültiger Integerwert."}},
        OhneBaumFall{"ZuLang", std::string(256, '1'), {"Text länger als 255 Zeichen."}}),
    testhilfen::Zeilenname);

TEST_F(BaumBefehleTest, VollesMemoBehaeltDenBaum)
{
    memo.verweigereAb = 3;
    Neu(baeume::Standardtext);
    EXPECT_EQ(
        oberflaeche.fehler,
        std::vector<std::string>{"Kann Zeile nicht einfügen. Das Memo ist voll: markiere darin alles (Strg+A) und "
                                 "lösche es (Entf), dann ist wieder Platz."});
    EXPECT_EQ(memo.zeilen.size(), 2U);  // the lines before stay
    ASSERT_NE(befehle.Baum(), nullptr); // read and drawn before the memo refused
    EXPECT_EQ(box.texte.size(), 9U);
}

struct AntwortFall {
    const char* name;
    std::optional<std::string> text; // nullopt: right after the start
    TFrage frage;
    std::string antwort;
};

class AntwortTest : public BaumBefehleTest, public testing::WithParamInterface<AntwortFall> {};

TEST_P(AntwortTest, ZeigtDieAntwort)
{
    if (GetParam().text) Neu(GetParam().text);
    befehle.Beantworte(GetParam().frage);
    EXPECT_EQ(oberflaeche.meldungen, std::vector<std::string>{GetParam().antwort});
    EXPECT_TRUE(oberflaeche.fehler.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    AntwortTest,
    testing::Values(
        AntwortFall{"StartHoehe", std::nullopt, TFrage::Hoehe, "0"},
        AntwortFall{"StartSuchbaum", std::nullopt, TFrage::Suchbaum, "JA, ist ein Suchbaum"},
        AntwortFall{"StartAVL", std::nullopt, TFrage::AVLBaum, "JA, ist ein AVL-Baum"},
        AntwortFall{"VorgabeHoehe", baeume::Standardtext, TFrage::Hoehe, "4"},
        AntwortFall{"VorgabeKnoten", baeume::Standardtext, TFrage::Knotenanzahl, "9"},
        AntwortFall{"VorgabeBlaetter", baeume::Standardtext, TFrage::Blattanzahl, "4"},
        AntwortFall{"KetteSuchbaum", "1,2,3", TFrage::Suchbaum, "NEIN, ist kein Suchbaum"},
        AntwortFall{"KetteAVL", "1,2,3", TFrage::AVLBaum, "NEIN, ist kein AVL-Baum"}),
    testhilfen::Zeilenname);

// The words follow the drawing, not the tree: a failed reading erases the drawing.
TEST_F(BaumBefehleTest, BeschreibungFolgtDerZeichnung)
{
    EXPECT_EQ(befehle.Zeichnungsbeschreibung(), "Kein Baum.");
    Neu("5,3");
    EXPECT_EQ(
        befehle.Zeichnungsbeschreibung(), "Baum mit 2 Knoten, Höhe 2. Wurzel 5. 5 hat nur links 3. 3 ist ein Blatt.");
    EXPECT_EQ(befehle.Zeichenansage(), "Baum mit 2 Knoten gezeichnet.");
    const std::size_t gezeichnet = befehle.Zeichnungen();
    befehle.Neu(); // the dialog is open: the drawing is still there
    EXPECT_EQ(befehle.Zeichnungen(), gezeichnet);
    EXPECT_EQ(befehle.Zeichenansage(), "Baum mit 2 Knoten gezeichnet.");
    befehle.NeuBeenden("5 ,3");
    EXPECT_GT(befehle.Zeichnungen(), gezeichnet);
    EXPECT_EQ(befehle.Zeichnungsbeschreibung(), "Kein Baum.");
    Neu(std::nullopt);
    EXPECT_EQ(befehle.Zeichenansage(), "Kein Baum.");
}

TEST_F(BaumBefehleTest, AntwortNenntDieFrage)
{
    Neu(baeume::Standardtext);
    befehle.Beantworte(TFrage::Hoehe);
    befehle.Beantworte(TFrage::Suchbaum);
    EXPECT_THAT(oberflaeche.meldungen, testing::ElementsAre("4", "JA, ist ein Suchbaum"));
    EXPECT_THAT(oberflaeche.beschreibungen, testing::ElementsAre("Höhe: 4", "Suchbaum: JA, ist ein Suchbaum"));
}

TEST_F(BaumBefehleTest, SchliessenGibtDenBaumFrei)
{
    Neu(baeume::Standardtext);
    befehle.Schliesse();
    EXPECT_EQ(befehle.Baum(), nullptr);
}

struct PlatzFall {
    const char* name;
    std::size_t frei; // characters below capacity before the line, in the memo's text
    std::string zeile;
    bool passt;
};

class MemoPlatzTest : public testing::TestWithParam<PlatzFall> {};

TEST_P(MemoPlatzTest, PasstOderNicht)
{
    const std::size_t laenge = MaxMemoZeichen - GetParam().frei;
    if (GetParam().passt) {
        EXPECT_EQ(
            PruefeMemoPlatz(laenge, GetParam().zeile),
            MaxMemoZeichen - GetParam().frei + 1 + Utf16Laenge(GetParam().zeile));
    } else {
        EXPECT_THAT(
            [&] { PruefeMemoPlatz(laenge, GetParam().zeile); },
            testing::ThrowsMessage<EOutOfResources>(testing::StrEq("Kann Zeile nicht einfügen")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen,
    MemoPlatzTest,
    testing::Values(
        PlatzFall{"PasstGenau", 5, "abcd", true},
        PlatzFall{"EinZeichenZuViel", 5, "abcde", false},
        PlatzFall{"UmlautZaehltEinfach", 5, "äöüß", true},
        PlatzFall{"EmojiZaehltDoppelt", 4, "\U0001F333\U0001F333", false},
        PlatzFall{"EmojiPasstGenau", 5, "\U0001F333\U0001F333", true},
        PlatzFall{"LeereZeileMitUmbruch", 1, "", true},
        PlatzFall{"LeereZeileOhnePlatz", 0, "", false}),
    testhilfen::Zeilenname);

TEST(MemoPlatz, ErsteZeileOhneUmbruch)
{
    // The empty memo's first line needs no line break before it, and may fill it.
    EXPECT_EQ(PruefeMemoPlatz(0, std::string(MaxMemoZeichen, 'z')), MaxMemoZeichen);
    EXPECT_THROW(PruefeMemoPlatz(0, std::string(MaxMemoZeichen + 1, 'z')), EOutOfResources);
    EXPECT_EQ(PruefeMemoPlatz(0, ""), 0U);
    EXPECT_EQ(PruefeMemoPlatz(1, ""), 2U);
}

} // namespace
