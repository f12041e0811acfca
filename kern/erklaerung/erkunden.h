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

// Whether a node's words tell its subtree's size and height. A practice task leaves them
// out: at the root they would answer "Wie hoch …?" or "Wie viele Knoten …?".
enum class TTeilbaumworte { Mit, Ohne };

// A node in words, each node by its Knotenname: "3, links von 5, Ebene 2, Teilbaum mit 3 Knoten, Höhe 2";
// "5, Wurzel, Ebene 1, …"; a leaf "2, rechts von 1, Ebene 4, Blatt". Without the subtree:
// "3, links von 5, Ebene 2"; a leaf is still "…, Blatt", as the drawing shows it.
std::string
Knotenworte(const std::vector<TErklaerKnoten>& knoten, int k, TTeilbaumworte teilbaum = TTeilbaumworte::Mit);

// A node's words in an explanation's step, what the step shows at it added, as the legend
// names it: "3, links von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3; offener Aufruf;
// Knoten dieses Schritts; Notiz: h = 3"; a leaf the count has reached "…, Blatt; als Blatt
// gezählt". The nodes are the step's (an operation's own tree).
std::string Knotenworte(const std::vector<TErklaerKnoten>& knoten, int k, const TSchritt& schritt);

// Where am I: the way from the root, then the node's words:
// "Weg: 5, links 3, rechts 4. 4, rechts von 3, Ebene 3, Blatt".
std::string Standort(const std::vector<TErklaerKnoten>& knoten, int k);
// The same, ending in the words the node has where it is heard ("Weg: 5, links 3. " + worte).
std::string Standort(const std::vector<TErklaerKnoten>& knoten, int k, const std::string& worte);

// Where the focus goes when the tree shown changes (an operation's next step): the same
// node if it is still there — the same place in the same tree, else the node of the same
// value where that value stands once in both — and -1 where it is gone.
int BleibenderKnoten(const std::vector<TErklaerKnoten>& vorher, int k, const std::vector<TErklaerKnoten>& nachher);

// The keys in words, for the help and the tooltip.
inline constexpr const char* Erkundungstasten =
    "Pfeil ab/auf: nächster/voriger Knoten, Pfeil rechts: erstes Kind, Pfeil links: Elternknoten, "
    "L/R: linkes/rechtes Kind, Pos1/Ende: Wurzel/letzter Knoten, Eingabe: Wo bin ich?";
// The same where a node is the answer to a question.
inline constexpr const char* Wahltasten =
    "Pfeil ab/auf: nächster/voriger Knoten, Pfeil rechts: erstes Kind, Pfeil links: Elternknoten, "
    "L/R: linkes/rechtes Kind, Pos1/Ende: Wurzel/letzter Knoten, Eingabe oder Leertaste: diesen Knoten als Antwort "
    "wählen";
