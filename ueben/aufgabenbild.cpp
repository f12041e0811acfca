#include "ueben/aufgabenbild.h"

#include <cstddef>

TErklaerung Aufgabenbild(const TBinBaum* baum)
{
    // Knotenanzahl enters every node and numbers them as the checker does.
    TErklaerung bild = Erklaere(TFrage::Knotenanzahl, baum);
    TSchritt leer;
    if (!bild.knoten.empty()) leer.fokus = 0;
    bild.schritte = {leer};
    bild.antwort.clear();
    return bild;
}

std::optional<int> KnotenBei(const TAnordnung& anordnung, int x, int y)
{
    for (std::size_t k = 0; k < anordnung.plaetze.size(); ++k) {
        const TRechteck& r = anordnung.plaetze[k].rahmen;
        if (x >= r.x && x < r.x + r.breite && y >= r.y && y < r.y + r.hoehe) return static_cast<int>(k);
    }
    return std::nullopt;
}
