/*
 * Checks the two written forms of an explanation, the JSON trace and the plain text lines. A tree
 * text is read, Erklaere turns the tree and a question into steps, and AlsJson or AlsTextzeilen
 * writes them out. A few small trees are compared with text spelled out in full, which fixes
 * wording, member order and spacing. For many more trees a simple second writer, SchlichteSpur,
 * produces the expected JSON from the same explanation, so that comparison tests the writing and
 * not the steps themselves. The last test sets the optional members by hand.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baeume.h"
#include "erklaerung/spur.h"
#include "zufallsbaum.h"

namespace {

// Pre-order with '#' for an empty subtree: 10 has the children 5 and 15, and 15 has 20 on its left
// and 12 on its right. The 20 left of 15 breaks the order. In the trace the nodes are numbered in
// the same order, so 15 is node 2 and 20 is node 3.
const std::string suchbeispiel = "10,5,#,#,15,20,#,#,12,#,#";

// The trace ends at the first violation: 10 and 5 pass, 15 fails, and 20 and 12 get no step of
// their own. Marks and the notes of finished nodes carry over from step to step, while a helper
// note such as "min rechts von 10" on node 4 is gone in the next step.
TEST(Spur, SuchbaumBeispielAlsGanzes)
{
    const auto baum = baeume::Lies(suchbeispiel);
    // The expected text is one line, joined from raw strings. In these \n is a backslash and an n,
    // just as JSON writes a line break within a string.
    EXPECT_EQ(
        AlsJson(Erklaere(TFrage::Suchbaum, baum.get()), "suchbaum"),
        R"({"frage": "suchbaum", "antwort": "NEIN, ist kein Suchbaum", )"
        R"("knoten": [{"wert": 10, "links": 1, "rechts": 2}, {"wert": 5, "links": -1, "rechts": -1}, )"
        R"({"wert": 15, "links": 3, "rechts": 4}, {"wert": 20, "links": -1, "rechts": -1}, )"
        R"({"wert": 12, "links": -1, "rechts": -1}], "schritte": [)"
        R"({"fokus": 0, "stapel": [0], "satz": "Knoten 10: Das Maximum seines linken Teilbaums ist 5 )"
        R"((linkes Kind von 10), also kleiner als 10; das Minimum seines rechten Teilbaums ist 12 (rechtes Kind von 15), )"
        R"(also größer als 10 – an diesem Knoten stimmt die Ordnung.", "marken": {"0": "fertig"}, )"
        R"("notizen": {"0": "max links 5 < 10\nmin rechts 12 > 10", "1": "max links von 10", )"
        R"("4": "min rechts von 10"}, "ergebnisse": {}, )"
        R"("vorhersage": {"frage": "Stimmt an Knoten 10 die Ordnung?", "antwort": "JA", "wahl": ["JA", "NEIN"]}}, )"
        R"({"fokus": 1, "stapel": [0, 1], "satz": "Knoten 5: Beide Teilbäume sind leer – an diesem Knoten stimmt )"
        R"(die Ordnung.", "marken": {"0": "fertig", "1": "fertig"}, )"
        R"("notizen": {"0": "max links 5 < 10\nmin rechts 12 > 10", "1": "links leer\nrechts leer"}, "ergebnisse": {}, )"
        R"("vorhersage": {"frage": "Stimmt an Knoten 5 die Ordnung?", "antwort": "JA", "wahl": ["JA", "NEIN"]}}, )"
        R"({"fokus": 2, "stapel": [0, 2], "satz": "Knoten 15: Das Maximum seines linken Teilbaums ist 20 )"
        R"((linkes Kind von 15), also nicht kleiner als 15 – an diesem Knoten ist die Ordnung verletzt. )"
        R"(Antwort: NEIN, ist kein Suchbaum", )"
        R"("marken": {"0": "fertig", "1": "fertig", "2": "fehler", "3": "ursache"}, )"
        R"("notizen": {"0": "max links 5 < 10\nmin rechts 12 > 10", "1": "links leer\nrechts leer", )"
        R"("2": "max links 20 ≥ 15", "3": "max links von 15"}, "ergebnisse": {}, )"
        R"("vorhersage": {"frage": "Stimmt an Knoten 15 die Ordnung?", "antwort": "NEIN", "wahl": ["JA", "NEIN"]}}]})");
}

TEST(Spur, ZaehlungMitErgebnissen)
{
    // The trailing empty subtrees of 3 are left out, which the reader allows.
    const auto baum = baeume::Lies("7,#,3");
    const std::string json = AlsJson(Erklaere(TFrage::Knotenanzahl, baum.get()), "knotenanzahl");
    // The answer at the top is a string even for a count, "2", while the same answer inside
    // vorhersage is the bare number 2. Only the beginning and the last step are compared here.
    EXPECT_THAT(json, testing::StartsWith(R"({"frage": "knotenanzahl", "antwort": "2", )"));
    EXPECT_THAT(
        json,
        testing::EndsWith(R"({"fokus": 0, "stapel": [0], "satz": "Knoten 7: links leer (n = 0), rechts n = 1, )"
                          R"(also n = 0 + 1 + 1 = 2; Knotenanzahl(7) gibt 2 zurück. Antwort: 2", )"
                          R"("marken": {"0": "fertig", "1": "fertig"}, )"
                          R"("notizen": {"0": "n = 2", "1": "n = 1"}, "ergebnisse": {"0": 2, "1": 1}, )"
                          R"("vorhersage": {"frage": "Was gibt Knotenanzahl(7) zurück?", "antwort": 2}}]})"));
}

TEST(Spur, LeererBaumFokusNull)
{
    // A null tree is the empty tree. Its only step has no node, so fokus is null and the stack is
    // empty, and with nothing to foresee the member vorhersage is missing altogether.
    EXPECT_EQ(
        AlsJson(Erklaere(TFrage::AVLBaum, nullptr), "avl"),
        R"({"frage": "avl", "antwort": "JA, ist ein AVL-Baum", "knoten": [], "schritte": [)"
        R"({"fokus": null, "stapel": [], "satz": "Der Baum ist leer, also ist kein Knoten unausgeglichen. )"
        R"(Antwort: JA, ist ein AVL-Baum", "marken": {}, "notizen": {}, "ergebnisse": {}}]})");
}

TEST(Spur, FrageWieGegebenMaskiert)
{
    const std::string json = AlsJson(Erklaere(TFrage::Hoehe, nullptr), std::string("a\"b\\c\td\x01\x1f/ä"));
    EXPECT_THAT(json, testing::StartsWith(R"({"frage": "a\"b\\c\td\u0001\u001f/ä", "antwort": "0", )"));
}

TEST(Spur, TextzeilenDannAntwortzeile)
{
    const auto baum = baeume::Lies(suchbeispiel);
    // The steps are numbered from 1 with their total, and the answer follows on a line of its own,
    // although the last step already names it.
    EXPECT_EQ(
        AlsTextzeilen(Erklaere(TFrage::Suchbaum, baum.get())),
        "Schritt 1/3: Knoten 10: Das Maximum seines linken Teilbaums ist 5 (linkes Kind von 10), also kleiner als 10; "
        "das Minimum seines rechten Teilbaums ist 12 (rechtes Kind von 15), also größer als 10 – an diesem Knoten "
        "stimmt die Ordnung.\n"
        "Schritt 2/3: Knoten 5: Beide Teilbäume sind leer – an diesem Knoten stimmt die Ordnung.\n"
        "Schritt 3/3: Knoten 15: Das Maximum seines linken Teilbaums ist 20 (linkes Kind von 15), also nicht kleiner "
        "als 15 – an diesem Knoten ist die Ordnung verletzt. Antwort: NEIN, ist kein Suchbaum\n"
        "NEIN, ist kein Suchbaum\n");
    // A chain of two nodes gives four steps for the height. The last line puts a label before the
    // number, "Höhe: 2", where the sentence says only "Antwort: 2".
    const auto kette = baeume::Lies("1,2");
    EXPECT_THAT(
        AlsTextzeilen(Erklaere(TFrage::Hoehe, kette.get())),
        testing::AllOf(
            testing::StartsWith("Schritt 1/4: Knoten 1: Der Aufruf Hoehe(1) beginnt;"),
            testing::EndsWith(" Antwort: 2\nHöhe: 2\n")));
    EXPECT_EQ(
        AlsTextzeilen(Erklaere(TFrage::Blattanzahl, nullptr)),
        "Schritt 1/1: Der Baum ist leer, also hat er 0 Blätter. Antwort: 0\nBlattanzahl: 0\n");
}

// The trace written the plain way, entry by entry, for comparison.
std::string Zeichenkette(const std::string& text)
{
    std::string aus = "\"";
    // Only line breaks are escaped, so this suits texts without quotes, backslashes or other
    // control characters; with those the result would differ from AlsJson.
    for (const char c : text) aus += c == '\n' ? std::string("\\n") : std::string(1, c);
    return aus + "\"";
}

template <typename Wert, typename Schreiber> std::string Tabelle(const TKnotenTabelle<Wert>& tabelle, Schreiber wert)
{
    std::string aus = "{";
    // A length above 1 means that an entry already follows the opening brace, so a comma is due.
    // The node numbers are put in quotes because JSON allows only strings as keys.
    for (const auto& [k, w] : tabelle) aus += (aus.size() > 1 ? ", \"" : "\"") + std::to_string(k) + "\": " + wert(w);
    return aus + "}";
}

// A count's answer is a number, JA and NEIN are strings.
std::string Vorhersage(const std::optional<TVorhersage>& v)
{
    // An unset prediction adds nothing, not even a null; the leading comma belongs to the member,
    // so the step stays valid JSON without it.
    if (!v) return {};
    const bool zahl = v->antwort != "JA" && v->antwort != "NEIN";
    std::string aus = ", \"vorhersage\": {\"frage\": " + Zeichenkette(v->frage) + ", \"antwort\": ";
    aus += zahl ? v->antwort : Zeichenkette(v->antwort);
    // The choices are written as fixed text, which holds as long as JA and NEIN are the only ones
    // a step offers.
    if (!v->wahl.empty()) aus += R"(, "wahl": ["JA", "NEIN"])";
    return aus + "}";
}

// A traversal's sequence and queue, where a step has them.
std::string Liste(const char* name, const std::optional<std::vector<int>>& knoten)
{
    // Unset and empty differ: an unset list is left out, an empty one is written as [].
    if (!knoten) return {};
    std::string aus = std::string(", \"") + name + "\": [";
    for (std::size_t j = 0; j < knoten->size(); ++j) aus += (j > 0 ? ", " : "") + std::to_string((*knoten)[j]);
    return aus + "]";
}

std::string SchlichteSpur(const TErklaerung& e, const std::string& frage)
{
    // The question and the answer go in unescaped, which is enough for the plain keys and answers
    // passed here.
    std::string aus = "{\"frage\": \"" + frage + "\", \"antwort\": \"" + e.antwort + "\", \"knoten\": [";
    for (std::size_t i = 0; i < e.knoten.size(); ++i) {
        // One side of the + has to be a std::string, since two literals cannot be added.
        aus += (i > 0 ? ", " : "") + std::string("{\"wert\": ") + std::to_string(e.knoten[i].wert) + ", \"links\": "
            + std::to_string(e.knoten[i].links) + ", \"rechts\": " + std::to_string(e.knoten[i].rechts) + "}";
    }
    aus += "], \"schritte\": [";
    for (std::size_t i = 0; i < e.schritte.size(); ++i) {
        const TSchritt& s = e.schritte[i];
        aus += (i > 0 ? ", " : "") + std::string("{\"fokus\": ") + (s.fokus ? std::to_string(*s.fokus) : "null")
            + ", \"stapel\": [";
        for (std::size_t j = 0; j < s.stapel.size(); ++j) aus += (j > 0 ? ", " : "") + std::to_string(s.stapel[j]);
        aus += "], \"satz\": " + Zeichenkette(s.satz);
        aus += ", \"marken\": " + Tabelle(s.marken, [](TMarke m) { return "\"" + std::string(MarkenName(m)) + "\""; });
        aus += ", \"notizen\": " + Tabelle(s.notizen, [](const std::string& n) { return Zeichenkette(n); });
        aus += ", \"ergebnisse\": " + Tabelle(s.ergebnisse, [](int w) { return std::to_string(w); });
        // The order of these members is part of the comparison. A step's own tree and its action
        // are not written here, so this writer fits only explanations that leave both unset.
        aus += Vorhersage(s.vorhersage) + Liste("folge", s.folge) + Liste("warteschlange", s.warteschlange) + "}";
    }
    return aus + "]}";
}

// The trace repeats runs of the step before; on any tree it must read as if written anew.
TEST(Spur, WieSchlichtGeschriebenAufZufallsbaeumen)
{
    // The fixed seed gives the same trees in each run with the same standard library, so a failure
    // can be repeated.
    Zufallsbaum zufall(1234);
    // Two special shapes and the empty tree come first, as chance might miss them; with 150 random
    // trees of up to 60 nodes that makes 153.
    std::vector<std::string> texte = {baeume::Linkskette(), baeume::VollerBaum(), ""};
    for (int i = 0; i < 150; ++i) texte.push_back(zufall.Text(60));
    for (const std::string& text : texte) {
        const auto baum = baeume::Lies(text);
        for (const TFrage frage : AlleFragen()) {
            const TErklaerung erklaerung = Erklaere(frage, baum.get());
            const std::string name(Schluessel(frage));
            // ASSERT ends the test at the first difference, which keeps the output to one pair of
            // long traces; the tree text and the question are printed for repeating it.
            ASSERT_EQ(AlsJson(erklaerung, name), SchlichteSpur(erklaerung, name)) << text << " " << name;
        }
    }
}

TEST(Spur, LetzteZeileWieDasAntwortblatt)
{
    // The literals are wrapped in std::string because a braced list in a range-for needs elements
    // of one type.
    for (const std::string& text : {baeume::Standardtext, suchbeispiel, std::string("1,2,3"), std::string()}) {
        const auto baum = baeume::Lies(text);
        for (const TFrage frage : AlleFragen()) {
            EXPECT_THAT(
                AlsTextzeilen(Erklaere(frage, baum.get())),
                testing::EndsWith("\n" + Antwortzeile(frage, baum.get()) + "\n"))
                << text;
        }
    }
}

} // namespace

namespace {

// The members only some explanations carry, each written only where it is set.
TEST(Spur, ZusaetzeNurWoGesetzt)
{
    TErklaerung erklaerung = Erklaere(TFrage::Hoehe, nullptr);
    // A reference into erklaerung: each change below shows in the next AlsJson call. It stays
    // valid because no step is added or removed.
    TSchritt& schritt = erklaerung.schritte.front();
    schritt.vorhersage = TVorhersage{"Was gibt Hoehe zurück?", "3", {}};
    // Set but empty, so it must appear as [] and not be left out.
    schritt.folge = std::vector<int>{};
    schritt.warteschlange = std::vector<int>{2, 1};
    // The step's own tree is written under the name "knoten", like the list at the top of the
    // trace.
    schritt.baum = std::vector<TErklaerKnoten>{{7, -1, -1}};
    schritt.aktion = "einfuegen";
    const std::string json = AlsJson(erklaerung, "hoehe");
    EXPECT_THAT(
        json,
        testing::HasSubstr(R"("ergebnisse": {}, "vorhersage": {"frage": "Was gibt Hoehe zurück?", "antwort": 3}, )"
                           R"("folge": [], "warteschlange": [2, 1], )"
                           R"("knoten": [{"wert": 7, "links": -1, "rechts": -1}], "aktion": "einfuegen"})"));
    // A fresh step clears the extras set above. In the expected text the first closing brace after
    // the choices ends the prediction and the second ends the step, which proves that no list,
    // tree or action follows.
    schritt = TSchritt{};
    schritt.vorhersage = TVorhersage{"Ordnung hier?", "NEIN", {"JA", "NEIN"}};
    EXPECT_THAT(
        AlsJson(erklaerung, "hoehe"),
        testing::HasSubstr(R"("vorhersage": {"frage": "Ordnung hier?", "antwort": "NEIN", "wahl": ["JA", "NEIN"]}})"));
}

} // namespace
