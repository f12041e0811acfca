#include "ueben/anzeige.h"

#include "bearbeiten/aenderung.h"
#include "views/beschreibung.h"

std::vector<TKnotenwahl> Knotenwahl(const TAufgabe& aufgabe)
{
    // The explanation's numbering of the nodes, whatever question it follows.
    const TErklaerung erklaerung = Erklaere(TFrage::Knotenanzahl, aufgabe.Baum());
    std::vector<std::string> namen = Knotennamen(erklaerung.knoten);
    std::vector<TKnotenwahl> wahl;
    for (std::size_t i = 0; i < namen.size(); ++i) wahl.push_back({static_cast<int>(i), std::move(namen[i])});
    return wahl;
}

std::string Knotenantwort(int knoten)
{
    return std::to_string(knoten);
}

std::string JaNeinAntwort(bool ja)
{
    return ja ? "JA" : "NEIN";
}

std::vector<std::string> Wahlantworten(const TAufgabe& aufgabe)
{
    if (aufgabe.Frage() == TUebungsfrage::Rotation) return Rotationsnamen();
    return {};
}

TErklaerung Aufgabenbild(const TAufgabe& aufgabe)
{
    // A tree to rebuild is the answer: it is not drawn, the task names its two orders.
    TErklaerung bild =
        Erklaere(TFrage::Knotenanzahl, aufgabe.Frage() == TUebungsfrage::Rekonstruktion ? nullptr : aufgabe.Baum());
    bild.antwort.clear();
    bild.schritte.assign(1, TSchritt{});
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

std::string Aufgabenbeschreibung(const TAufgabe& aufgabe)
{
    if (aufgabe.Frage() == TUebungsfrage::Rekonstruktion) return aufgabe.Fragetext();
    return Knotenbeschreibung(aufgabe.Baum());
}
