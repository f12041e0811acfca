#pragma once

// Walking a drawn tree node by node, as a tree view is walked: where each key leads, and
// what a listener hears of each node. The window's and the page's pictures both ask here.

#include <optional>
#include <string>
#include <vector>

#include "erklaerung/schritte.h"
#include "tree/binbaum.h"

// The nodes of a tree, numbered by their place in pre-order as an explanation numbers them.
std::vector<TErklaerKnoten> KnotenVon(const TBinBaum* baum);

// The keys of the tree pattern, and one each straight to a binary node's left and right child.
enum class TErkundung {
    Naechster,   // ↓ the next node in pre-order
    Voriger,     // ↑ the previous one
    ErstesKind,  // → the left child, else the right
    Eltern,      // ← the parent
    Wurzel,      // Pos1
    Letzter,     // Ende: the last node in pre-order
    LinkesKind,  // L
    RechtesKind, // R
};

// Where a key leads from node von; none where it leads nowhere (the focus stays). Every node
// stands open: ← goes to the parent, as in a drawing that does not fold.
std::optional<int> Gehe(const std::vector<TErklaerKnoten>& knoten, int von, TErkundung taste);

// What a key does in a tree that folds: where the focus goes (none: it stays) and which
// node opens or closes (none: each stays as it is).
struct TGang {
    std::optional<int> nach;
    std::optional<int> umschalten;
    friend bool operator==(const TGang&, const TGang&) = default;
};

// The same where a closed node hides its subtree (zu[k]: node k stands closed; a leaf, and
// a node past zu's end, stand open), as the tree pattern folds: → opens a closed node and
// stays, at an open one it goes to the first child; ← closes an open node and stays, at a
// closed node or a leaf it goes to the parent; ↓/↑/Ende pass the hidden nodes by; L/R
// open a closed node on the way to its child.
TGang Gehe(const std::vector<TErklaerKnoten>& knoten, const std::vector<bool>& zu, int von, TErkundung taste);

// Whether node k is shown: no node above it stands closed.
bool Sichtbar(const std::vector<TErklaerKnoten>& knoten, const std::vector<bool>& zu, int k);

// What a tree item reports besides its words: its parent (-1 for the root), its level from
// 1, its place among its parent's children from 1 and their number.
struct TKnotenlage {
    int eltern = -1;
    int ebene = 1;
    int stelle = 1;
    int geschwister = 1;
};
std::vector<TKnotenlage> Knotenlagen(const std::vector<TErklaerKnoten>& knoten);

// A node in words, each node by its Knotenname: "3, links von 5, Ebene 2, Teilbaum mit 3 Knoten, Höhe 2";
// "5, Wurzel, Ebene 1, …"; a leaf "2, rechts von 1, Ebene 4, Blatt".
std::string Knotenworte(const std::vector<TErklaerKnoten>& knoten, int k);

// Where am I: the way from the root, then the node's words:
// "Weg: 5, links 3, rechts 4. 4, rechts von 3, Ebene 3, Blatt".
std::string Standort(const std::vector<TErklaerKnoten>& knoten, int k);

// The keys in words, for the help and the tooltip.
inline constexpr const char* Erkundungstasten =
    "Pfeil ab/auf: nächster/voriger Knoten, Pfeil rechts: erstes Kind, Pfeil links: Elternknoten, "
    "L/R: linkes/rechtes Kind, Pos1/Ende: Wurzel/letzter Knoten, Eingabe: Wo bin ich?";
