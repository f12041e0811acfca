#pragma once

// The explanation of one answer: the steps of the very recursion that answers, each
// carrying the whole picture in force (marks, notes, returned values), so that any step
// can be shown alone. Front ends only show these steps; they decide nothing.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fragen/fragen.h"
#include "tree/binbaum.h"

// What a node shows in a step. A node not yet reached has no mark.
enum class TMarke { Aktiv, Fertig, Blatt, Pfad, Fehler, Ursache };

// The trace's word for a mark: "aktiv", "fertig", "blatt", "pfad", "fehler", "ursache".
std::string_view MarkenName(TMarke marke);

// A node of the tree, numbered by its place in the pre-order text (0 = root, "#" not
// counted); links/rechts are node numbers, -1 for an empty subtree.
struct TErklaerKnoten {
    int wert = 0;
    int links = -1;
    int rechts = -1;
};

// What a step holds per node (its marks, notes, returned values), by ascending node
// number. It reads like a std::map, but is one sorted vector: every step copies the whole
// picture of the one before, and a vector copies in one piece where a map allocates each
// entry anew.
template <typename T> class TKnotenTabelle {
public:
    using value_type = std::pair<int, T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    TKnotenTabelle() = default;
    TKnotenTabelle(std::initializer_list<value_type> eintraege)
    {
        for (const value_type& eintrag : eintraege) (*this)[eintrag.first] = eintrag.second;
    }

    const_iterator begin() const { return FEintraege.begin(); }
    const_iterator end() const { return FEintraege.end(); }
    std::size_t size() const { return FEintraege.size(); }
    bool empty() const { return FEintraege.empty(); }

    const_iterator find(int knoten) const
    {
        const auto stelle = Stelle(knoten);
        return stelle != FEintraege.end() && stelle->first == knoten ? stelle : FEintraege.end();
    }
    bool contains(int knoten) const { return find(knoten) != end(); }
    std::size_t count(int knoten) const { return contains(knoten) ? 1 : 0; }

    const T& at(int knoten) const
    {
        const auto stelle = find(knoten);
        if (stelle == end()) throw std::out_of_range("TKnotenTabelle::at");
        return stelle->second;
    }

    // Adds a default entry for a node that has none yet.
    T& operator[](int knoten)
    {
        auto stelle = std::lower_bound(FEintraege.begin(), FEintraege.end(), knoten, VorKnoten);
        if (stelle == FEintraege.end() || stelle->first != knoten) stelle = FEintraege.insert(stelle, {knoten, T{}});
        return stelle->second;
    }

    bool operator==(const TKnotenTabelle&) const = default;

private:
    std::vector<value_type> FEintraege;

    static bool VorKnoten(const value_type& eintrag, int knoten) { return eintrag.first < knoten; }
    const_iterator Stelle(int knoten) const
    {
        return std::lower_bound(FEintraege.begin(), FEintraege.end(), knoten, VorKnoten);
    }
};

// What a student may foresee before a step is shown: the question asked first, the right
// answer (a number, "JA"/"NEIN", or a value) and, where the student chooses among given
// answers, those answers.
struct TVorhersage {
    std::string frage;
    std::string antwort;
    std::vector<std::string> wahl; // empty: the answer is typed
    bool operator==(const TVorhersage&) const = default;
};

// A note of the two checks may have two lines, split at '\n' ("max links 5 < 10" and
// "min rechts 12 > 10"); a sentence never has.
struct TSchritt {
    std::optional<int> fokus;                        // the node of the step; none only for the empty tree
    std::vector<int> stapel;                         // open calls, outermost first, ending with fokus
    std::string satz;                                // one line of plain German
    TKnotenTabelle<TMarke> marken;                   // every mark in force
    TKnotenTabelle<std::string> notizen;             // e.g. "h = 3", "max links 20 ≥ 15"
    TKnotenTabelle<int> ergebnisse;                  // values returned so far (the three counts only)
    std::optional<TVorhersage> vorhersage;           // none where the step cannot be foreseen
    std::optional<std::vector<int>> folge;           // traversals: the nodes written so far
    std::optional<std::vector<int>> warteschlange;   // level order: the queue after the step
    std::optional<std::vector<TErklaerKnoten>> baum; // operations: the tree after the step
    std::string aktion;                              // operations: "vergleichen", "einfuegen", …

    // Out of line: a step is copied, moved and dropped in many places, each of which would
    // otherwise carry the code of all its members.
    TSchritt();
    TSchritt(const TSchritt&);
    TSchritt(TSchritt&&) noexcept;
    TSchritt& operator=(const TSchritt&);
    TSchritt& operator=(TSchritt&&) noexcept;
    ~TSchritt();
};

struct TErklaerung {
    TFrage frage = TFrage::Hoehe;
    std::string antwort; // the box's text, exactly
    std::vector<TErklaerKnoten> knoten;
    std::vector<TSchritt> schritte; // never empty
    // Operations: the routine's name in the call stack ("FuegeEin"); their answer is the
    // new tree's text or the search's sentence. Empty for a question.
    std::string routine;

    // Out of line: an explanation is copied, moved and dropped in many places, each of which would
    // otherwise carry the code of all its members.
    TErklaerung();
    TErklaerung(const TErklaerung&);
    TErklaerung(TErklaerung&&) noexcept;
    TErklaerung& operator=(const TErklaerung&);
    TErklaerung& operator=(TErklaerung&&) noexcept;
    ~TErklaerung();
};

// The explanation as step schritt shows it on its own: that step alone, on its own tree
// where it has one (an operation's), otherwise on the explanation's tree.
TErklaerung Schrittansicht(const TErklaerung& erklaerung, std::size_t schritt);

// Follows the measure that answers frage on baum, step by step.
TErklaerung Erklaere(TFrage frage, const TBinBaum* baum);

// For a traversal's row: numbers the nodes of baum into erklaerung and writes the steps of
// the traversal in ordnung, each with the sequence so far (and the queue of a level
// order); erklaerung.frage names the routine. Defined in erklaerung/durchlauf.cpp.
void FolgeDurchlauf(TErklaerung& erklaerung, TOrdnung ordnung, const TBinBaum* baum);

// A line of the call stack: the row's routine and the node's name, "IstSuchbaum(10)", or
// "IstSuchbaum(5 (3. Knoten))" where the value stands more than once.
std::string Stapelzeile(const TErklaerung& erklaerung, int knoten);

// The number of a node among a tree's nodes listed in pre-order: its place there. Throws
// std::out_of_range for a node not listed. Trees are small (the reader's text limit), so
// the list is searched rather than hashed.
int Knotennummer(const std::vector<const TBinBaum*>& knoten, const TBinBaum& gesucht);

// Every node's name, by node number: its value where the value stands once in the tree,
// else the value with its place in pre-order from 1, "5 (3. Knoten)", so that a sentence
// heard without the drawing still tells which node is meant.
std::vector<std::string> Knotennamen(const std::vector<TErklaerKnoten>& knoten);
std::string Knotenname(const std::vector<TErklaerKnoten>& knoten, int k);

// Where a node stands, from its parent: "rechtes Kind von 30"; empty for the root.
std::string Knotenort(const std::vector<TErklaerKnoten>& knoten, int k);
