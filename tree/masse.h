#pragma once

#include <cstdint>

#include "tree/binbaum.h"

// Every measure accepts the empty tree (nullptr) and recomputes from the children.
std::int16_t Hoehe(const TBinBaum* baum);
std::int16_t Knotenanzahl(const TBinBaum* baum);
std::int16_t Blattanzahl(const TBinBaum* baum);
// Strict: two equal values never make a search tree. Nodes must be TIntBinBaum.
bool IstSuchbaum(const TBinBaum* baum);
// Heights of the two subtrees differ by at most one at every node.
bool IstAVLBaum(const TBinBaum* baum);
