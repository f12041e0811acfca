#pragma once

#include <optional>

#include "erklaerung/anordnung.h"

// The node whose frame holds (x, y) at the layout's coordinates, as the task's picture
// (Aufgabenbild, ueben/anzeige.h) is laid out; none between the nodes. A click on it
// chooses the node for "Welcher Knoten verletzt die Ordnung?".
std::optional<int> KnotenBei(const TAnordnung& anordnung, int x, int y);
