#pragma once

// The explanation of a traversal: the steps of the very routine that writes the sequence,
// with the sequence written so far and, for level order, its queue.

#include "erklaerung/schritte.h"
#include "tree/durchlauf.h"

// Follows the traversal of baum in ordnung, step by step; the answer is the answer line
// ("InOrder: 1, 2, 3"). The caller names the question.
TErklaerung ErklaereDurchlauf(TOrdnung ordnung, const TBinBaum* baum);
