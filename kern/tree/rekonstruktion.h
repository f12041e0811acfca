#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tree/binbaum.h"
#include "tree/durchlauf.h"

// The tree whose sequence in ordnung (PreOrder or PostOrder) and whose in-order are given:
// the root is the first value of the pre-order (the last of the post-order) and splits the
// in-order into the left and the right subtree. nullptr for two empty sequences. Throws
// std::invalid_argument when a value repeats, ordnung is another, or the two sequences
// belong to no one tree.
std::unique_ptr<TIntBinBaum>
BaumAusFolgen(TOrdnung ordnung, const std::vector<std::int16_t>& folge, const std::vector<std::int16_t>& inorder);

// Whether all values of the tree differ, so that two orders fix it.
bool HatVerschiedeneWerte(const TBinBaum* baum);

// Same shape, same values.
bool GleicheBaeume(const TBinBaum* a, const TBinBaum* b);
