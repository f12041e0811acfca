#include "erklaerung/anordnung.h"

#include <algorithm>
#include <cstddef>

namespace {

// A note stands beside the room of the focus ring, not under it.
constexpr int Notizabstand = FokusRand + RahmenRandX;

// The outline of a subtree: per level below its root, the leftmost and rightmost pixel
// of its nodes (frames and notes), relative to the root's centre.
struct TUmriss {
    std::vector<int> links;
    std::vector<int> rechts;
};

class TAnordner {
public:
    TAnordner(const TErklaerung& erklaerung, const TTextmass& mass)
        : FKnoten(erklaerung.knoten), FMass(mass), FLuecke(std::max(mass.hoehe, 8)),
          FVersatz(erklaerung.knoten.size(), 0), FLinks(erklaerung.knoten.size(), 0),
          FRechts(erklaerung.knoten.size(), 0)
    {
        FAnordnung.zeilenhoehe = mass.hoehe;
        FAnordnung.plaetze.resize(FKnoten.size());
        MissKnoten(erklaerung);
    }

    TAnordnung Ergebnis()
    {
        const int rand = FLuecke;
        if (FKnoten.empty()) {
            FAnordnung.breite = 2 * rand;
            FAnordnung.hoehe = 2 * rand;
            return FAnordnung;
        }
        const TUmriss umriss = Ordne(0);
        const int links = *std::min_element(umriss.links.begin(), umriss.links.end());
        const int rechts = *std::max_element(umriss.rechts.begin(), umriss.rechts.end());
        Setze(0, rand - links, rand + FUeberstand);
        FAnordnung.breite = rechts - links + 2 * rand;
        FAnordnung.hoehe =
            rand + FUeberstand + static_cast<int>(umriss.links.size() - 1) * Zeilenabstand() + FRahmenhoehe + rand;
        return FAnordnung;
    }

private:
    const std::vector<TErklaerKnoten>& FKnoten;
    const TTextmass& FMass;
    const int FLuecke;         // between neighbours, and the drawing's margin
    std::vector<int> FVersatz; // a child's centre relative to its parent's
    std::vector<int> FLinks;   // leftmost pixel of frame and note, relative to the centre
    std::vector<int> FRechts;  // rightmost
    int FRahmenhoehe = 0;
    int FUeberstand = 0; // how far the tallest note reaches above its frame
    TAnordnung FAnordnung;

    // Frame and note room of every node; a note's room fits the widest it ever gets.
    void MissKnoten(const TErklaerung& erklaerung)
    {
        std::vector<int> notizBreite(FKnoten.size(), 0);
        std::vector<int> notizZeilen(FKnoten.size(), 0);
        for (const TSchritt& schritt : erklaerung.schritte) {
            for (const auto& [k, notiz] : schritt.notizen) {
                const auto i = static_cast<std::size_t>(k);
                const std::vector<std::string> zeilen = Notizzeilen(notiz);
                for (const std::string& zeile : zeilen) notizBreite[i] = std::max(notizBreite[i], FMass.breite(zeile));
                notizZeilen[i] = std::max(notizZeilen[i], static_cast<int>(zeilen.size()));
            }
        }
        std::vector<bool> links(FKnoten.size(), false); // whether the note stands on the left
        for (const TErklaerKnoten& knoten : FKnoten) {
            if (knoten.links >= 0) links[static_cast<std::size_t>(knoten.links)] = true;
        }
        for (std::size_t i = 0; i < FKnoten.size(); ++i) {
            TKnotenPlatz& platz = FAnordnung.plaetze[i];
            platz.rahmen.breite = FMass.breite(std::to_string(FKnoten[i].wert)) + 2 * RahmenRandX;
            platz.rahmen.hoehe = FMass.hoehe + 2 * RahmenRandY;
            platz.notiz.breite = notizBreite[i];
            platz.notiz.hoehe = notizZeilen[i] * FMass.hoehe;
            FLinks[i] = -(platz.rahmen.breite / 2);
            FRechts[i] = platz.rahmen.breite - platz.rahmen.breite / 2;
            const int notiz = platz.notiz.breite > 0 ? Notizabstand + platz.notiz.breite : 0;
            if (links[i]) {
                FLinks[i] -= notiz;
            } else {
                FRechts[i] += notiz;
            }
            FRahmenhoehe = platz.rahmen.hoehe;
            FUeberstand = std::max(FUeberstand, platz.notiz.hoehe - platz.rahmen.hoehe);
        }
    }

    // Levels stand far enough apart that the edges between them can be seen.
    int Zeilenabstand() const { return FUeberstand + FRahmenhoehe + 2 * FLuecke; }

    int Rahmenbreite(int k) const { return FAnordnung.plaetze[static_cast<std::size_t>(k)].rahmen.breite; }

    // The subtrees are placed as close as their outlines allow; the parent stands over
    // the middle of two children, and a lone child beyond its parent's frame.
    TUmriss Ordne(int k)
    {
        const TErklaerKnoten& knoten = FKnoten[static_cast<std::size_t>(k)];
        TUmriss umriss{{FLinks[static_cast<std::size_t>(k)]}, {FRechts[static_cast<std::size_t>(k)]}};
        if (knoten.links >= 0 && knoten.rechts >= 0) {
            const TUmriss links = Ordne(knoten.links);
            const TUmriss rechts = Ordne(knoten.rechts);
            int abstand = 0;
            for (std::size_t d = 0; d < std::min(links.links.size(), rechts.links.size()); ++d) {
                abstand = std::max(abstand, links.rechts[d] - rechts.links[d] + FLuecke);
            }
            abstand += abstand % 2; // so that the parent stands exactly in the middle
            FVersatz[static_cast<std::size_t>(knoten.links)] = -abstand / 2;
            FVersatz[static_cast<std::size_t>(knoten.rechts)] = abstand / 2;
            Fuege(umriss, links, -abstand / 2, rechts, abstand / 2);
        } else if (knoten.links >= 0 || knoten.rechts >= 0) {
            const int kind = std::max(knoten.links, knoten.rechts);
            const int seite = knoten.links >= 0 ? -1 : 1;
            const int versatz = seite * ((std::max(Rahmenbreite(k), Rahmenbreite(kind)) + FLuecke) / 2 + FLuecke);
            FVersatz[static_cast<std::size_t>(kind)] = versatz;
            Fuege(umriss, Ordne(kind), versatz, {}, 0);
        }
        return umriss;
    }

    // The children's outlines below the parent's, each shifted by its child's place.
    static void Fuege(TUmriss& umriss, const TUmriss& links, int linksVersatz, const TUmriss& rechts, int rechtsVersatz)
    {
        const std::size_t tiefe = std::max(links.links.size(), rechts.links.size());
        for (std::size_t d = 0; d < tiefe; ++d) {
            const bool l = d < links.links.size();
            const bool r = d < rechts.links.size();
            umriss.links.push_back(l ? links.links[d] + linksVersatz : rechts.links[d] + rechtsVersatz);
            umriss.rechts.push_back(r ? rechts.rechts[d] + rechtsVersatz : links.rechts[d] + linksVersatz);
        }
    }

    void Setze(int k, int mitteX, int obenY)
    {
        TKnotenPlatz& platz = FAnordnung.plaetze[static_cast<std::size_t>(k)];
        platz.mitteX = mitteX;
        platz.obenY = obenY;
        platz.rahmen.x = mitteX - platz.rahmen.breite / 2;
        platz.rahmen.y = obenY;
        const bool links = FLinks[static_cast<std::size_t>(k)] < -(platz.rahmen.breite / 2);
        platz.notiz.x = links ? platz.rahmen.x - Notizabstand - platz.notiz.breite
                              : platz.rahmen.x + platz.rahmen.breite + Notizabstand;
        platz.notiz.y = obenY + platz.rahmen.hoehe - platz.notiz.hoehe;
        const TErklaerKnoten& knoten = FKnoten[static_cast<std::size_t>(k)];
        for (const int kind : {knoten.links, knoten.rechts}) {
            if (kind < 0) continue;
            Setze(kind, mitteX + FVersatz[static_cast<std::size_t>(kind)], obenY + Zeilenabstand());
        }
    }
};

// The sequence's values in frames as the tree's nodes have, a comma after each but the
// last, in lines below the tree no wider than it (or than a short line of values).
void OrdneFolge(const TErklaerung& erklaerung, const TTextmass& mass, TAnordnung& anordnung)
{
    if (erklaerung.schritte.empty() || !erklaerung.schritte.back().folge) return;
    const int rand = std::max(mass.hoehe, 8);
    const int hoehe = mass.hoehe + 2 * RahmenRandY;
    const int komma = mass.breite(", ");
    const int zeilenende = std::max(anordnung.breite, 16 * mass.hoehe) - rand;
    int x = rand;
    int y = anordnung.hoehe;
    anordnung.folgentitel = {x, y, mass.breite(Folgentitel), hoehe};
    x += anordnung.folgentitel.breite + komma;
    const int anfang = x; // the lines after the first begin under the first value
    int rechts = x;
    for (const int knoten : *erklaerung.schritte.back().folge) {
        const int breite =
            mass.breite(std::to_string(erklaerung.knoten.at(static_cast<std::size_t>(knoten)).wert)) + 2 * RahmenRandX;
        if (x > anfang && x + breite > zeilenende) {
            x = anfang;
            y += hoehe + FokusRand;
        }
        anordnung.folge.push_back({x, y, breite, hoehe});
        rechts = std::max(rechts, x + breite);
        x += breite + komma;
    }
    anordnung.breite = std::max(anordnung.breite, rechts + rand);
    anordnung.hoehe = y + hoehe + rand;
}

} // namespace

std::vector<std::string> Notizzeilen(const std::string& notiz)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = notiz.find('\n', anfang);
        zeilen.push_back(notiz.substr(anfang, ende - anfang));
        if (ende == std::string::npos) return zeilen;
        anfang = ende + 1;
    }
}

TRechteck Fokusring(const TRechteck& rahmen)
{
    return {rahmen.x - FokusRand, rahmen.y - FokusRand, rahmen.breite + 2 * FokusRand, rahmen.hoehe + 2 * FokusRand};
}

TKante Kante(const TAnordnung& anordnung, int eltern, int kind, std::optional<int> fokus)
{
    const TKnotenPlatz& oben = anordnung.plaetze.at(static_cast<std::size_t>(eltern));
    const TKnotenPlatz& unten = anordnung.plaetze.at(static_cast<std::size_t>(kind));
    const int fuss = oben.rahmen.y + oben.rahmen.hoehe + (fokus == eltern ? FokusRand : 0);
    const int kopf = unten.rahmen.y - (fokus == kind ? FokusRand : 0);
    return {oben.rahmen.x + oben.rahmen.breite / 2, fuss, unten.rahmen.x + unten.rahmen.breite / 2, kopf};
}

TAnordnung OrdneAn(const TErklaerung& erklaerung, const TTextmass& mass)
{
    TAnordner anordner(erklaerung, mass);
    TAnordnung anordnung = anordner.Ergebnis();
    OrdneFolge(erklaerung, mass, anordnung);
    return anordnung;
}
