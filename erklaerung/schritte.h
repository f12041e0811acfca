#pragma once

// The explanation of one answer: the steps of the very recursion that answers, each
// carrying the whole picture in force (marks, notes, returned values), so that any step
// can be shown alone. Front ends only show these steps; they decide nothing.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "befehle/antworten.h"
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

// A note of the two checks may have two lines, split at '\n' ("max links 5 < 10" and
// "min rechts 12 > 10"); a sentence never has.
struct TSchritt {
    std::optional<int> fokus;           // the node of the step; none only for the empty tree
    std::vector<int> stapel;            // open calls, outermost first, ending with fokus
    std::string satz;                   // one line of plain German
    std::map<int, TMarke> marken;       // every mark in force
    std::map<int, std::string> notizen; // e.g. "h = 3", "max links 20 ≥ 15"
    std::map<int, int> ergebnisse;      // values returned so far (the three counts only)
};

struct TErklaerung {
    TFrage frage = TFrage::Hoehe;
    std::string antwort; // the box's text, exactly
    std::vector<TErklaerKnoten> knoten;
    std::vector<TSchritt> schritte; // never empty
};

// Follows the measure that answers frage on baum, step by step.
TErklaerung Erklaere(TFrage frage, const TBinBaum* baum);

// The command line's names: "hoehe", "knotenanzahl", "blattanzahl", "suchbaum", "avl".
std::string_view FragenName(TFrage frage);
std::optional<TFrage> FrageAusName(std::string_view name);

// The routine's name in the call stack: "Hoehe", "Knotenanzahl", "Blattanzahl",
// "IstSuchbaum", "IstAVLBaum"; a stack line reads "IstSuchbaum(10)".
std::string Stapelzeile(const TErklaerung& erklaerung, int knoten);
