#pragma once

#include <optional>

#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"
#include "tree/binbaum.h"

// A task's tree as the explanation draws it, before any step: the nodes in the
// explanation's numbering and one step without marks or notes, so that OrdneAn lays it out
// and ZeichneSchritt(bild, anordnung, 0, …) draws it bare.
TErklaerung Aufgabenbild(const TBinBaum* baum);

// The node whose frame holds (x, y), at the layout's coordinates; none between the nodes.
// A click on it chooses the node for "Welcher Knoten verletzt die Ordnung?".
std::optional<int> KnotenBei(const TAnordnung& anordnung, int x, int y);
