/*
 * Checks the player that leads through an explanation step by step, with its questions, zoom and
 * scrolling. A test makes a small explanation and a drawing to match, hands both to Beginne, then
 * acts on the player through buttons, ticks and answers and reads its state back. The main table
 * spells these actions as a string of letters, so that a row shows a whole session and its
 * expected outcome. The zoom and fitting functions need no player and have tables of their own. A
 * test that needs a player makes a new one, so no state passes between tests.
 */
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/spieler.h"
#include "tabellen.h"

namespace {

using testhilfen::PrintTo;

} // namespace

// GoogleTest finds PrintTo through the namespace of the printed type, so this overload stands at
// global scope with TPunkt and not in the unnamed namespace. A failed Sichtziel comparison then
// shows a point such as (1300, 709).
void PrintTo(const TPunkt& punkt, std::ostream* os)
{
    *os << "(" << punkt.x << ", " << punkt.y << ")";
}

namespace {

// An explanation of schritte steps on one node; the steps listed in zahl ask for a number
// (the answer 3), those in janein for JA or NEIN (the answer JA).
TErklaerung
Erklaerung(std::size_t schritte, const std::vector<std::size_t>& zahl = {}, const std::vector<std::size_t>& janein = {})
{
    TErklaerung erklaerung;
    // A single node without children, -1 standing for no child. Its index 0 is the focus of each
    // step and the only entry in the places of Anordnung, so the two helpers have to change
    // together.
    erklaerung.knoten = {{1, -1, -1}};
    erklaerung.schritte.resize(schritte);
    for (TSchritt& schritt : erklaerung.schritte) schritt.fokus = 0;
    // at() throws for an index beyond schritte, so a wrong table row fails instead of writing past
    // the end.
    for (std::size_t k : zahl)
        erklaerung.schritte.at(k).vorhersage = TVorhersage{"Was gibt der Aufruf zurück?", "3", {}};
    // A step listed in both zahl and janein ends up with the JA or NEIN question, as this loop
    // runs last and overwrites.
    for (std::size_t k : janein)
        erklaerung.schritte.at(k).vorhersage = TVorhersage{"Gilt die Ordnung hier?", "JA", {"JA", "NEIN"}};
    return erklaerung;
}

TAnordnung Anordnung()
{
    TAnordnung anordnung;
    anordnung.breite = 100;
    anordnung.hoehe = 60;
    // The node's point, then its box by left, top, width and height, then an empty rectangle
    // because it has no note.
    anordnung.plaetze.push_back({50, 10, {40, 10, 20, 19}, {}});
    return anordnung;
}

// What a row does, one letter each: the buttons A(nfang), Z(urück), W(eiter), E(nde),
// P (Abspielen), T a tick of playing, M Mitdenken on, m off; answers j (JA), n (NEIN),
// 3 and 4, x an unreadable one.
void Tue(TSpieler& spieler, const std::string& schritte)
{
    // The answers are written loosely on purpose: "ja" in small letters and " 3 " with blanks must
    // still count as JA and 3. The returned message is dropped here, since the rows judge an
    // answer by the state it leaves; UnlesbareAntwortSagtWarum checks the messages.
    const std::map<char, std::function<void()>> taten{
        {'A', [&] { spieler.Druecke(TKnopf::Anfang); }},
        {'Z', [&] { spieler.Druecke(TKnopf::Zurueck); }},
        {'W', [&] { spieler.Druecke(TKnopf::Weiter); }},
        {'E', [&] { spieler.Druecke(TKnopf::Ende); }},
        {'P', [&] { spieler.Druecke(TKnopf::Abspielen); }},
        {'T', [&] { spieler.Takt(); }},
        {'M', [&] { spieler.SetzeMitdenken(true); }},
        {'m', [&] { spieler.SetzeMitdenken(false); }},
        {'j', [&] { static_cast<void>(spieler.Antworte("ja")); }},
        {'n', [&] { static_cast<void>(spieler.Antworte("NEIN")); }},
        {'3', [&] { static_cast<void>(spieler.Antworte(" 3 ")); }},
        {'4', [&] { static_cast<void>(spieler.Antworte("4")); }},
        {'x', [&] { static_cast<void>(spieler.Antworte("drei")); }},
    };
    // A letter missing from the map makes at() throw, so a typing error in a row fails the test
    // and is not skipped.
    for (const char c : schritte) taten.at(c)();
}

// The free buttons as "AZWEP", a '-' for each one not free.
std::string Freie(const TSpieler& spieler)
{
    std::string freie;
    // The button's enum value is the index into "AZWEP", so the letters must stay in the order of
    // TKnopf. A further button without a letter would make at() throw.
    for (const TKnopf knopf : AlleKnoepfe)
        freie += spieler.Frei(knopf) ? std::string_view("AZWEP").at(static_cast<std::size_t>(knopf)) : '-';
    return freie;
}

// One session and what must hold after it. The first fields build the explanation, tun drives the
// player, and the rest are compared with its getters.
struct Zustand {
    const char* name;
    std::size_t schritte;
    std::vector<std::size_t> zahl;
    std::vector<std::size_t> janein;
    // Letters for Tue, done from left to right after Beginne; empty means the state right after
    // Beginne.
    std::string tun;
    std::size_t schritt; // where the player stands
    std::size_t bild;    // the step drawn
    std::string frei;
    std::string abspielen; // the play button's text
    // Whether a question is open, that is, whether Frage() gives something other than null.
    bool fragt;
    std::string urteil;
    // Right answers out of those given. A question that was left without an answer does not count.
    std::string bilanz;
    std::optional<TKnopf> fokusNachWeiter; // where the focus goes from a disabled "Weiter"
};

class SpielerZustand : public testing::TestWithParam<Zustand> {};

TEST_P(SpielerZustand, KnoepfeUndSchritt)
{
    const Zustand& z = GetParam();
    TSpieler spieler;
    // Mitdenken is off in a new player, so a row asks questions only once its letters contain M.
    spieler.Beginne(Erklaerung(z.schritte, z.zahl, z.janein), Anordnung());
    Tue(spieler, z.tun);
    EXPECT_EQ(spieler.Schritt(), z.schritt);
    EXPECT_EQ(spieler.Bildschritt(), z.bild);
    EXPECT_EQ(Freie(spieler), z.frei);
    EXPECT_EQ(spieler.Knopftext(TKnopf::Abspielen), z.abspielen);
    EXPECT_EQ(spieler.Frage() != nullptr, z.fragt);
    EXPECT_EQ(spieler.Urteil(), z.urteil);
    EXPECT_EQ(spieler.Bilanz(), z.bilanz);
    // In the rows this is Weiter itself while it is free, else the first free button in the order
    // AZWEP: "AZ--P" gives Anfang, "---E-" gives Ende, and "-----" leaves nothing to focus.
    EXPECT_EQ(spieler.Fokusersatz(TKnopf::Weiter), z.fokusNachWeiter);
}

using enum TKnopf;
const std::string Keine = "0 von 0 vorhergesagt";
// While a question is open, the player already stands on the asked step but still draws the one
// before, so that the picture does not give the answer away. In "MWW" with a question on step 2,
// Schritt is 2 and Bildschritt 1; Weiter and Abspielen are locked, while Anfang, Zurueck and Ende
// lead out. In "MWjWWn" the questions on steps 1 and 3 are answered right and wrong, hence "1 von
// 2". On step 0 there is no step before, so Bildschritt stays 0.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    SpielerZustand,
    testing::Values(
        Zustand{"Anfang", 5, {}, {}, "", 0, 0, "--WEP", "Abspielen", false, "", Keine, Weiter},
        Zustand{"Mitte", 5, {}, {}, "WW", 2, 2, "AZWEP", "Abspielen", false, "", Keine, Weiter},
        Zustand{"EndeFokusAufAnfang", 5, {}, {}, "E", 4, 4, "AZ--P", "Abspielen", false, "", Keine, Anfang},
        Zustand{"ZurueckVomEnde", 5, {}, {}, "EZ", 3, 3, "AZWEP", "Abspielen", false, "", Keine, Weiter},
        Zustand{"EinSchrittSpieltNicht", 1, {}, {}, "P", 0, 0, "-----", "Abspielen", false, "", Keine, std::nullopt},
        Zustand{"Spielt", 5, {}, {}, "PT", 1, 1, "AZWEP", "Anhalten", false, "", Keine, Weiter},
        Zustand{"SpielenHaeltAmEnde", 3, {}, {}, "PTTT", 2, 2, "AZ--P", "Abspielen", false, "", Keine, Anfang},
        Zustand{"VomEndeVonVorn", 3, {}, {}, "EP", 0, 0, "--WEP", "Anhalten", false, "", Keine, Weiter},
        Zustand{"VonHandHaeltAn", 5, {}, {}, "PTW", 2, 2, "AZWEP", "Abspielen", false, "", Keine, Weiter},
        Zustand{"OhneMitdenkenKeineFrage", 4, {2}, {}, "WW", 2, 2, "AZWEP", "Abspielen", false, "", Keine, Weiter},
        Zustand{"FrageZeigtDenSchrittDavor", 4, {2}, {}, "MWW", 2, 1, "AZ-E-", "Abspielen", true, "", Keine, Anfang},
        Zustand{
            "RichtigVorhergesagt",
            4,
            {2},
            {},
            "MWW3",
            2,
            2,
            "AZWEP",
            "Abspielen",
            false,
            "Richtig: 3.",
            "1 von 1 vorhergesagt",
            Weiter},
        Zustand{
            "Falsch",
            4,
            {2},
            {},
            "MWW4",
            2,
            2,
            "AZWEP",
            "Abspielen",
            false,
            "Nicht ganz: 3, nicht 4.",
            "0 von 1 vorhergesagt",
            Weiter},
        Zustand{"UnlesbarBleibtOffen", 4, {2}, {}, "MWWx", 2, 1, "AZ-E-", "Abspielen", true, "", Keine, Anfang},
        Zustand{
            "JaNein",
            4,
            {},
            {1, 3},
            "MWjWWn",
            3,
            3,
            "AZ--P",
            "Abspielen",
            false,
            "Nicht ganz: JA, nicht NEIN.",
            "1 von 2 vorhergesagt",
            Anfang},
        Zustand{
            "BeantwortetFragtNichtNochmal",
            4,
            {2},
            {},
            "MWW3ZW",
            2,
            2,
            "AZWEP",
            "Abspielen",
            false,
            "Richtig: 3.",
            "1 von 1 vorhergesagt",
            Weiter},
        Zustand{"ZurueckSchliesstDieFrage", 4, {2}, {}, "MWWZ", 1, 1, "AZWEP", "Abspielen", false, "", Keine, Weiter},
        Zustand{"SpielenHaeltAnDerFrage", 5, {2}, {}, "MPTT", 2, 1, "AZ-E-", "Abspielen", true, "", Keine, Anfang},
        Zustand{"EndeFragtNicht", 4, {3}, {}, "ME", 3, 3, "AZ--P", "Abspielen", false, "", Keine, Anfang},
        Zustand{"ErsterSchrittFragtSofort", 4, {0}, {}, "M", 0, 0, "---E-", "Abspielen", true, "", Keine, Ende},
        Zustand{
            "ErsterSchrittBeantwortet",
            4,
            {0},
            {},
            "M3WA",
            0,
            0,
            "--WEP",
            "Abspielen",
            false,
            "Richtig: 3.",
            "1 von 1 vorhergesagt",
            Weiter},
        Zustand{"AusSchliesstDieFrage", 4, {2}, {}, "MWWm", 2, 2, "AZWEP", "Abspielen", false, "", Keine, Weiter}),
    testhilfen::Zeilenname);

TEST(Spieler, GeheZuFragtNichtUndBleibtImBereich)
{
    TSpieler spieler;
    spieler.Beginne(Erklaerung(4, {2}), Anordnung());
    spieler.SetzeMitdenken(true);
    // Step 2 has a question and Mitdenken is on, yet a direct jump must not open it, unlike
    // arriving with Weiter.
    spieler.GeheZu(2);
    EXPECT_EQ(spieler.Frage(), nullptr);
    // A target past the end is held at the last step, index 3 of four. Zaehler counts from 1 and
    // so shows 4.
    spieler.GeheZu(99);
    EXPECT_EQ(spieler.Schritt(), 3U);
    EXPECT_EQ(spieler.Zaehler(), "Schritt 4 von 4");
}

// Before the first step is foreseen, the tree is drawn alone; Beginne asks it at once when
// Mitdenken is on, and the practice's GeheZu asks nothing.
TEST(Spieler, VorDemErstenSchrittNurDerBaum)
{
    TSpieler spieler;
    spieler.Beginne(Erklaerung(3, {0, 1}), Anordnung());
    EXPECT_FALSE(spieler.NurBaum());
    spieler.SetzeMitdenken(true);
    EXPECT_TRUE(spieler.NurBaum());
    // Mitdenken outlasts a new Beginne, so the second explanation opens with its question without
    // being switched on again.
    spieler.Beginne(Erklaerung(3, {0, 1}), Anordnung());
    EXPECT_TRUE(spieler.NurBaum());
    // No value means that the answer was taken; a text would say why it could not be read.
    EXPECT_EQ(spieler.Antworte("3"), std::nullopt);
    EXPECT_FALSE(spieler.NurBaum());
    spieler.Druecke(TKnopf::Weiter);
    EXPECT_FALSE(spieler.NurBaum()); // step 2 asks, step 1 is drawn
    EXPECT_EQ(spieler.Bildschritt(), 0U);
    // The question on step 1 is still open here, and the jump has to close it.
    spieler.GeheZu(2);
    EXPECT_EQ(spieler.Frage(), nullptr);
}

TEST(Spieler, UnlesbareAntwortSagtWarum)
{
    TSpieler spieler;
    spieler.Beginne(Erklaerung(3, {1}, {2}), Anordnung());
    spieler.SetzeMitdenken(true);
    spieler.Druecke(TKnopf::Weiter);
    // A refused answer leaves the question open, which is why the next line can still answer it.
    EXPECT_EQ(spieler.Antworte(""), "Bitte eine ganze Zahl eingeben.");
    EXPECT_EQ(spieler.Antworte("+3"), std::nullopt);
    spieler.Druecke(TKnopf::Weiter);
    // The same "3" is refused here because step 2 offers only JA and NEIN.
    EXPECT_EQ(spieler.Antworte("3"), "Bitte eine der Antworten wählen.");
    // Readable but wrong: it is accepted all the same, and only the tally below shows the
    // difference.
    EXPECT_EQ(spieler.Antworte(" nein"), std::nullopt);
    EXPECT_EQ(spieler.Bilanz(), "1 von 2 vorhergesagt");
}

TEST(Spieler, EinLeererSchrittBleibtBedienbar)
{
    TSpieler spieler;
    spieler.Beginne(TErklaerung{}, TAnordnung{});
    // An explanation made with no content still counts as one step. With nowhere to go, no button
    // is free, and without a node to show there is nothing to scroll to.
    EXPECT_EQ(spieler.Schrittzahl(), 1U);
    EXPECT_EQ(Freie(spieler), "-----");
    EXPECT_EQ(spieler.Sichtziel({0, 0, 100, 100}), std::nullopt);
}

TEST(Spieler, Takte)
{
    TSpieler spieler;
    EXPECT_EQ(spieler.Taktdauer(), 1000);
    // A shorter beat than the player offers is not kept: 100 becomes 500.
    spieler.SetzeTakt(100);
    EXPECT_EQ(spieler.Taktdauer(), 500);
    std::vector<std::string> namen;
    namen.reserve(Abspieltakte.size());
    for (const int takt : Abspieltakte) namen.push_back(Taktname(takt));
    EXPECT_EQ(namen, (std::vector<std::string>{"0,5 s", "1 s", "2 s"}));
}

// Each sign in richtungen adds one zoom to the result, so zooms needs as many entries as there are
// signs.
struct Zoomfolge {
    const char* name;
    double start;
    std::string richtungen; // + and -, 0 for the own size
    std::vector<double> zooms;
};

class SpielerZoom : public testing::TestWithParam<Zoomfolge> {};

TEST_P(SpielerZoom, Stufen)
{
    double zoom = GetParam().start;
    std::vector<double> zooms;
    for (const char r : GetParam().richtungen) {
        // Each zoom starts from the one before. A sign other than + and - sets 1 right here,
        // without calling the player's code.
        zoom = r == '+' ? GroessererZoom(zoom) : r == '-' ? KleinererZoom(zoom) : 1;
        zooms.push_back(zoom);
    }
    // Comparing doubles exactly works here: the steps, such as 0.75 or 2.5, have exact binary
    // values, and 0.26 comes back unchanged.
    EXPECT_EQ(zooms, GetParam().zooms);
}

// The zoom moves to the next fixed step above or below and is not multiplied: 1.28 goes up to 1.5,
// then down to 1.25. From 0.26, below the lowest step 0.5, going up reaches 0.5, but going down
// keeps 0.26 and must not enlarge the picture.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    SpielerZoom,
    testing::Values(
        Zoomfolge{"HinaufBisVier", 1, "++++++", {1.25, 1.5, 2, 2.5, 3, 4}},
        Zoomfolge{"UeberVierNicht", 4, "+", {4}},
        Zoomfolge{"HinabBisHalb", 1, "---", {0.75, 0.5, 0.5}},
        Zoomfolge{"VonZwischenstufen", 1.28, "+-", {1.5, 1.25}},
        Zoomfolge{"VomGanzenBaumHinauf", 0.26, "+-", {0.5, 0.5}},
        Zoomfolge{"KleinerBleibt", 0.26, "-", {0.26}},
        Zoomfolge{"NullIstEins", 3, "0", {1}}),
    testhilfen::Zeilenname);

// A drawing's own size and the two zooms expected for it: the one shown at the start and the one
// that fits the whole tree.
struct Einpassen {
    const char* name;
    int breite;
    int hoehe;
    double start;
    double ganz;
};

class SpielerEinpassen : public testing::TestWithParam<Einpassen> {};

// In a view of 600×400, 40 pixels kept free on each side.
TEST_P(SpielerEinpassen, StartUndGanzerBaum)
{
    const Einpassen& e = GetParam();
    EXPECT_DOUBLE_EQ(Startzoom(e.breite, e.hoehe, 600, 400), e.start);
    EXPECT_DOUBLE_EQ(GanzerBaumZoom(e.breite, e.hoehe, 600, 400), e.ganz);
}

// The free room leaves 520×320, and the tighter side decides: 400×250 gives 1.3 and 1.28, so 1.28.
// For 60×40 the quotient 8 is capped at 2. For 2000×300 the whole tree needs 520 / 2000 = 0.26,
// but the start does not go below 1, so that the nodes stay readable.
INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    SpielerEinpassen,
    testing::Values(
        Einpassen{"KleinHoechstensDoppelt", 60, 40, 2, 2},
        Einpassen{"MittelFuelltDieSicht", 400, 250, 1.28, 1.28},
        Einpassen{"GrossInEigenerGroesse", 2000, 300, 1, 0.26},
        Einpassen{"KetteGanzWinzig", 200, 64000, 1, KleinsterZoom}),
    testhilfen::Zeilenname);

// The step's node and its note stay in view: nothing moves while both are inside with the
// room around, else they come into the middle, within the drawing.
TEST(Spieler, HaeltKnotenUndNotizImBlick)
{
    TErklaerung erklaerung = Erklaerung(2);
    erklaerung.knoten = {{1, -1, 1}, {2, -1, -1}};
    // The second step looks at the right child, which is placed far from the root so that moving
    // on must scroll.
    erklaerung.schritte[1].fokus = 1;
    TAnordnung anordnung;
    anordnung.breite = 2000;
    anordnung.hoehe = 2000;
    anordnung.plaetze = {
        {100, 100, {90, 100, 20, 19}, {}},
        {1500, 700, {1490, 700, 20, 19}, {1480, 725, 40, 300}},
    };
    TSpieler spieler;
    spieler.Beginne(erklaerung, anordnung);
    EXPECT_EQ(spieler.Sichtziel({0, 0, 400, 300}), std::nullopt);
    spieler.Druecke(TKnopf::Weiter);
    // Ring 1484..1516 × 694..725, note to 1025: their middle (1500, 859).
    EXPECT_EQ(spieler.Sichtziel({0, 0, 400, 300}), (TPunkt{1300, 709}));
    EXPECT_EQ(spieler.Sichtziel({1300, 600, 400, 500}), std::nullopt);
    // The view begins at 700, below the ring's top at 694, so it has to move although the note
    // fits: 859 less half the height 250 is 609.
    EXPECT_EQ(spieler.Sichtziel({1300, 700, 400, 500}), (TPunkt{1300, 609}));
    // The target depends on the node and the size of the view, not on where the view stood: it is
    // the same as from (0, 0).
    EXPECT_EQ(spieler.Sichtziel({2000, 1800, 400, 300}), (TPunkt{1300, 709}));
    // Within the drawing: the last row never scrolls past its end.
    EXPECT_EQ(spieler.Sichtziel({1300, 0, 400, 2000}), std::nullopt);
    // One step up from 1 is 1.25, hence a width of 2000 × 1.25 = 2500.
    spieler.Zoome(1);
    EXPECT_EQ(spieler.Breite(), 2500);
    // The target is in zoomed pixels: the middle 1500 becomes 1875, less half the view's width 200
    // is 1675.
    EXPECT_EQ(spieler.Sichtziel({0, 0, 400, 300}), (TPunkt{1675, 925}));
}

TEST(Spieler, StricheWieImFenster)
{
    EXPECT_EQ(Strich(TLinie::Duenn).breite, 1);
    // A double line has the width of a thin one, so the width alone cannot tell the two apart.
    EXPECT_EQ(Strich(TLinie::Doppelt).breite, 1);
    EXPECT_EQ(Strich(TLinie::Dick).breite, 3);
    EXPECT_EQ(Strich(TLinie::Gestrichelt).muster, (std::vector<int>{8, 4}));
    EXPECT_EQ(Strich(TLinie::Gepunktet).muster, (std::vector<int>{2, 4}));
}

// On the explanations themselves: every step's node has a place to keep in view.
TEST(Spieler, EchteErklaerung)
{
    const auto baum = baeume::Lies("10,5,#,#,15,20,#,#,12,#,#");
    const TErklaerung erklaerung = Erklaere(TFrage::Suchbaum, baum.get());
    const TAnordnung anordnung =
        OrdneAn(erklaerung, {[](const std::string& t) { return 7 * static_cast<int>(t.size()); }, 13});
    TSpieler spieler;
    spieler.Beginne(erklaerung, anordnung);
    // Fitting comes after Beginne, because the zoom follows from the size of the drawing handed
    // over there.
    spieler.PasseEin(600, 400);
    EXPECT_GT(spieler.Zoom(), 1);
    spieler.Druecke(TKnopf::Ende);
    EXPECT_EQ(spieler.Schritt() + 1, erklaerung.schritte.size());
    EXPECT_FALSE(spieler.Frei(TKnopf::Weiter));
}

} // namespace
