/*
 * Finds the node under a point by a linear search through the frames.
 */
#include "ueben/aufgabenbild.h"

#include <cstddef>

std::optional<int> KnotenBei(const TAnordnung& anordnung, int x, int y)
{
    for (std::size_t k = 0; k < anordnung.plaetze.size(); ++k) {
        const TRechteck& r = anordnung.plaetze[k].rahmen;
        // Right and lower edges are excluded, so touching frames share no point.
        if (x >= r.x && x < r.x + r.breite && y >= r.y && y < r.y + r.hoehe) return static_cast<int>(k);
    }
    return std::nullopt;
}
