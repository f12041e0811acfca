#pragma once

// The explanation of a traversal: the steps of the very routine that writes the sequence,
// with the sequence written so far and, for level order, its queue.

#include "erklaerung/schritte.h"
#include "tree/durchlauf.h"

// Follows the traversal of baum in ordnung, step by step; the answer is the answer line
// ("InOrder: 1, 2, 3"). The caller names the question.
TErklaerung ErklaereDurchlauf(TOrdnung ordnung, const TBinBaum* baum);

// What stands where the open calls stand: their title, the nodes listed, and each one's
// line. A level-order step lists its queue, front first, by value under "Warteschlange";
// every other step its open calls under "Offene Aufrufe:", each as Stapelzeile writes it.
std::string Stapeltitel(const TSchritt& schritt);
const std::vector<int>& Stapelknoten(const TSchritt& schritt);
std::string Stapeleintrag(const TErklaerung& erklaerung, const TSchritt& schritt, int knoten);
