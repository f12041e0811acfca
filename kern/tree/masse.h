#pragma once

#include <cstdint>
#include <optional>

#include "tree/binbaum.h"

// Every measure accepts the empty tree (nullptr) and recomputes from the children.
std::int16_t Hoehe(const TBinBaum* baum);
std::int16_t Knotenanzahl(const TBinBaum* baum);
std::int16_t Blattanzahl(const TBinBaum* baum);
// Strict: two equal values never make a search tree. Nodes must be TIntBinBaum.
bool IstSuchbaum(const TBinBaum* baum);
// Heights of the two subtrees differ by at most one at every node.
bool IstAVLBaum(const TBinBaum* baum);

// What the search-tree rule compared at one node. An empty subtree has no extreme; the
// right one is not compared once the left has broken the rule. The extremes' nodes are the
// first in pre-order that hold them, as the rule found them.
struct TSuchbaumVergleich {
    std::optional<std::int16_t> maxLinks;
    std::optional<std::int16_t> minRechts;
    const TIntBinBaum* maxKnoten = nullptr;
    const TIntBinBaum* minKnoten = nullptr;
    bool rechtsVerglichen = false;
    bool haelt = false;
};

// Told each step of the recursion that answers, in its order, so that an explanation
// follows the very routine that answers. Calls on empty subtrees and the extremes' calls
// inside IstSuchbaum are not told; the heights IstAVLBaum asks for are told as Teilhoehe.
class TMassBeobachter {
public:
    virtual ~TMassBeobachter() = default;
    // The three counts: a call enters a node, and returns wert, having got links and
    // rechts from its subtrees (0 for an empty one; a leaf in Blattanzahl asks neither).
    virtual void Betreten(const TBinBaum& knoten) = 0;
    virtual void Zurueck(const TBinBaum& knoten, std::int16_t links, std::int16_t rechts, std::int16_t wert) = 0;
    // The two checks: the rule at one node, before its subtrees are checked.
    virtual void Suchbaumregel(const TIntBinBaum& knoten, const TSuchbaumVergleich& vergleich) = 0;
    virtual void AVLRegel(const TBinBaum& knoten, std::int16_t hoeheLinks, std::int16_t hoeheRechts, bool haelt) = 0;
    // Before AVLRegel: the height of every node of both subtrees, as its Hoehe returns it.
    virtual void Teilhoehe(const TBinBaum& knoten, std::int16_t hoehe) = 0;

protected:
    TMassBeobachter() = default;
    TMassBeobachter(const TMassBeobachter&) = default;
    TMassBeobachter(TMassBeobachter&&) = default;
    TMassBeobachter& operator=(const TMassBeobachter&) = default;
    TMassBeobachter& operator=(TMassBeobachter&&) = default;
};

// The same measures, telling beobachter each step.
std::int16_t Hoehe(const TBinBaum* baum, TMassBeobachter& beobachter);
std::int16_t Knotenanzahl(const TBinBaum* baum, TMassBeobachter& beobachter);
std::int16_t Blattanzahl(const TBinBaum* baum, TMassBeobachter& beobachter);
bool IstSuchbaum(const TBinBaum* baum, TMassBeobachter& beobachter);
bool IstAVLBaum(const TBinBaum* baum, TMassBeobachter& beobachter);
