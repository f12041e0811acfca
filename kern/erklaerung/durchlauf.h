#pragma once

// The explanation of a traversal (Erklaere of its row, which FolgeDurchlauf here writes):
// the steps of the very routine that writes the sequence, with the sequence written so
// far and, for level order, its queue; and what front ends show of such a step.

#include "erklaerung/schritte.h"
#include "tree/durchlauf.h"

// The step (from 0) that writes the value at place stelle (from 0) of the sequence; the
// last step when the sequence is shorter.
std::size_t SchrittDerStelle(const TErklaerung& erklaerung, std::size_t stelle);

// What stands where the open calls stand: their title, the nodes listed, and each one's
// line. A level-order step lists its queue, front first, by value under "Warteschlange";
// every other step its open calls under "Offene Aufrufe:", each as Stapelzeile writes it.
std::string Stapeltitel(const TSchritt& schritt);
const std::vector<int>& Stapelknoten(const TSchritt& schritt);
std::string Stapeleintrag(const TErklaerung& erklaerung, const TSchritt& schritt, int knoten);
