#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tree/binbaum.h"

// Random trees to practise on, the same for a seed and its settings on every machine (the
// numbers come from TZufall, zufall/zufall.h). Each tree is handed over as its text, which
// the reader (BaumAusPreOrder) reads back to the very tree: values and "#" for an empty
// subtree, comma-separated, no spaces, the trailing "#" left out; never more than
// MaxTextZeichen characters.

// The one fault a tree is made with. Ordnung: exactly one node whose own search-tree rule
// (every value on its left smaller, every value on its right greater) fails, so IstSuchbaum
// says NEIN. Balance: exactly one node whose subtrees' heights differ by more than one, so
// IstAVLBaum says NEIN.
enum class TFehlerart { Keiner, Ordnung, Balance };

// What a tree is made to be. suchbaum: the values in search-tree order (and, with the
// fault Ordnung, all but one node's rule holding); otherwise they are not, as IstSuchbaum
// sees it. ausgeglichen: balanced at every node, so IstAVLBaum says JA; without it and
// without a fault nothing is said of the balance.
struct TZufallsEinstellungen {
    int knotenVon = 5;
    int knotenBis = 12;
    int hoeheMax = 5;
    bool suchbaum = true;
    TFehlerart fehler = TFehlerart::Keiner;
    bool ausgeglichen = false;

    bool operator==(const TZufallsEinstellungen&) const = default;
};

// The most nodes a random tree has: 40 nodes of values below 100 always fit the text.
inline constexpr int MaxZufallsKnoten = 40;

// The settings as the generator uses them; what cannot be met is moved to the nearest that
// can, in this order:
// - the fault Ordnung makes suchbaum true (the fault is the one node out of order), the
//   fault Balance ausgeglichen false;
// - hoeheMax is at least 2 for a fault Ordnung or for no search tree (one node is always
//   in order), at least 3 for a fault Balance, and at most MaxZufallsKnoten;
// - knotenBis lies between the fewest nodes the kind needs (1; 2 for Ordnung or no search
//   tree; 3 for Balance) and the most that hoeheMax allows (2^h - 1 nodes; 2^h - 4 with the
//   fault Balance: full levels, but one full subtree of three levels, 7 nodes, replaced by
//   the 4 of a node with a left subtree of height 2 and no right one) or MaxZufallsKnoten;
// - knotenVon lies between those fewest nodes and knotenBis.
TZufallsEinstellungen Begrenze(TZufallsEinstellungen einstellungen);

struct TZufallsbaum {
    std::string text;
    TZufallsEinstellungen einstellungen; // as used: Begrenze of those asked for
};

// A tree for saat: a node count drawn from knotenVon..knotenBis, a height up to hoeheMax,
// then its shape, its values and the fault, all from one TZufall(saat).
TZufallsbaum ErzeugeZufallsbaum(std::uint64_t saat, const TZufallsEinstellungen& einstellungen);

// The text of a tree as the generator writes it; "#" for the empty tree.
std::string PreOrderText(const TBinBaum* baum);

// The nodes, numbered in pre-order from 0 as the explanation numbers them, whose own
// search-tree rule fails: the greatest value on the left not smaller, or the least value
// on the right not greater than the node's. Nodes must be TIntBinBaum.
std::vector<int> OrdnungsVerletzer(const TBinBaum* baum);

// The nodes, numbered likewise, whose two subtrees' heights differ by more than one.
std::vector<int> Unausgeglichene(const TBinBaum* baum);
