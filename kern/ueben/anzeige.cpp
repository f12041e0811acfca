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

namespace {

// Each node's parent and level, from the root down.
struct TEbenen {
    std::vector<int> eltern;
    std::vector<int> ebene;
};

TEbenen Ebenen(const TErklaerung& bild)
{
    const std::size_t anzahl = bild.knoten.size();
    TEbenen e{std::vector<int>(anzahl, -1), std::vector<int>(anzahl, 0)};
    // In pre-order a parent comes before its children.
    for (std::size_t k = 0; k < anzahl; ++k) {
        for (const int kind : {bild.knoten[k].links, bild.knoten[k].rechts}) {
            if (kind < 0) continue;
            e.eltern.at(static_cast<std::size_t>(kind)) = static_cast<int>(k);
            e.ebene.at(static_cast<std::size_t>(kind)) = e.ebene[k] + 1;
        }
    }
    return e;
}

// The nearest node of k's level on the given side, or k.
int NebenAufDerEbene(const TEbenen& e, const TAnordnung& anordnung, int k, bool rechts)
{
    const auto x = [&anordnung](int n) { return anordnung.plaetze.at(static_cast<std::size_t>(n)).mitteX; };
    int beste = k;
    for (int n = 0; n < static_cast<int>(e.ebene.size()); ++n) {
        const auto s = static_cast<std::size_t>(n);
        if (n == k || e.ebene[s] != e.ebene[static_cast<std::size_t>(k)]) continue;
        const bool daneben = rechts ? x(n) > x(k) : x(n) < x(k);
        const bool naeher = beste == k || (rechts ? x(n) < x(beste) : x(n) > x(beste));
        if (daneben && naeher) beste = n;
    }
    return beste;
}

} // namespace

int KnotenNachPfeil(const TErklaerung& bild, const TAnordnung& anordnung, int knoten, TPfeil pfeil)
{
    const int anzahl = static_cast<int>(bild.knoten.size());
    if (anzahl == 0 || static_cast<int>(anordnung.plaetze.size()) != anzahl) return -1;
    if (knoten < 0 || knoten >= anzahl) return 0;
    const TErklaerKnoten& k = bild.knoten[static_cast<std::size_t>(knoten)];
    const TEbenen ebenen = Ebenen(bild);
    switch (pfeil) {
    case TPfeil::Hoch: {
        const int eltern = ebenen.eltern[static_cast<std::size_t>(knoten)];
        return eltern >= 0 ? eltern : knoten;
    }
    case TPfeil::Runter:
        return k.links >= 0 ? k.links : (k.rechts >= 0 ? k.rechts : knoten);
    case TPfeil::Links:
    case TPfeil::Rechts:
        return NebenAufDerEbene(ebenen, anordnung, knoten, pfeil == TPfeil::Rechts);
    }
    return knoten;
}
