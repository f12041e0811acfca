#include "bearbeiten/operationen.h"

#include "tree/masse.h"

namespace {

TIntBinBaum& Int(TBinBaum& knoten)
{
    return dynamic_cast<TIntBinBaum&>(knoten);
}

const TIntBinBaum& Int(const TBinBaum& knoten)
{
    return dynamic_cast<const TIntBinBaum&>(knoten);
}

std::unique_ptr<TBinBaum>& Platz(TBinBaum& knoten, TSeite seite)
{
    return seite == TSeite::Links ? LinkerPlatz(knoten) : RechterPlatz(knoten);
}

const TBinBaum* Kind(const TBinBaum& knoten, TSeite seite)
{
    return seite == TSeite::Links ? Links(knoten) : Rechts(knoten);
}

int Balance(const TBinBaum* knoten)
{
    return IstLeer(knoten) ? 0 : Hoehe(Rechts(*knoten)) - Hoehe(Links(*knoten));
}

// The rule: at +2 a right child of balance ≥ 0 gives one left rotation,
// otherwise the child is turned first; −2 mirrors it.
std::optional<TAusgleich> Ausgleich(const TBinBaum& knoten, int balance)
{
    if (balance >= 2) return Balance(Rechts(knoten)) >= 0 ? TAusgleich::Links : TAusgleich::RechtsLinks;
    if (balance <= -2) return Balance(Links(knoten)) <= 0 ? TAusgleich::Rechts : TAusgleich::LinksRechts;
    return std::nullopt;
}

// A left rotation lifts the right child into the place; a right one the left child.
void Rotiere(std::unique_ptr<TBinBaum>& platz, TSeite richtung, TBearbeitBeobachter& beobachter)
{
    const TSeite hoch = richtung == TSeite::Links ? TSeite::Rechts : TSeite::Links;
    std::unique_ptr<TBinBaum> unten = std::move(platz);
    std::unique_ptr<TBinBaum> oben = std::move(Platz(*unten, hoch));
    Platz(*unten, hoch) = std::move(Platz(*oben, richtung));
    TBinBaum& untenKnoten = *unten;
    Platz(*oben, richtung) = std::move(unten);
    platz = std::move(oben);
    beobachter.Rotation(Int(untenKnoten), Int(*platz), richtung);
}

// Looks at the node in platz on the way up; returns whether it had to be mended.
bool GleicheAus(std::unique_ptr<TBinBaum>& platz, TBearbeitBeobachter& beobachter)
{
    TIntBinBaum& knoten = Int(*platz);
    const int links = Hoehe(Links(knoten));
    const int rechts = Hoehe(Rechts(knoten));
    const std::optional<TAusgleich> ausgleich = Ausgleich(knoten, rechts - links);
    beobachter.Balance(knoten, links, rechts, ausgleich);
    if (!ausgleich) return false;
    switch (*ausgleich) {
    case TAusgleich::Links:
        Rotiere(platz, TSeite::Links, beobachter);
        break;
    case TAusgleich::Rechts:
        Rotiere(platz, TSeite::Rechts, beobachter);
        break;
    case TAusgleich::LinksRechts:
        Rotiere(LinkerPlatz(knoten), TSeite::Links, beobachter);
        Rotiere(platz, TSeite::Rechts, beobachter);
        break;
    case TAusgleich::RechtsLinks:
        Rotiere(RechterPlatz(knoten), TSeite::Rechts, beobachter);
        Rotiere(platz, TSeite::Links, beobachter);
        break;
    }
    return true;
}

struct TLauf {
    std::int16_t wert = 0;
    bool avl = false;
    bool vorgaenger = false;
    TBearbeitBeobachter& beobachter;
    bool ausgeglichen = false; // insert: one rotation mends the whole tree
};

bool FuegeEinBei(std::unique_ptr<TBinBaum>& platz, const TIntBinBaum* eltern, TSeite seite, TLauf& lauf)
{
    if (!platz) {
        platz = std::make_unique<TIntBinBaum>(lauf.wert);
        lauf.beobachter.Eingefuegt(Int(*platz), eltern, seite);
        return true;
    }
    TIntBinBaum& knoten = Int(*platz);
    if (lauf.wert == knoten.FWert) {
        lauf.beobachter.Gefunden(knoten);
        return false;
    }
    const TSeite weiter = lauf.wert < knoten.FWert ? TSeite::Links : TSeite::Rechts;
    lauf.beobachter.Vergleich(knoten, lauf.wert, weiter);
    if (!FuegeEinBei(Platz(knoten, weiter), &knoten, weiter, lauf)) return false;
    if (lauf.avl && !lauf.ausgeglichen) lauf.ausgeglichen = GleicheAus(platz, lauf.beobachter);
    return true;
}

const TIntBinBaum& Rand(const TBinBaum& baum, TSeite seite)
{
    const TBinBaum* knoten = &baum;
    while (!IstLeer(Kind(*knoten, seite))) knoten = Kind(*knoten, seite);
    return Int(*knoten);
}

void EntferneRand(std::unique_ptr<TBinBaum>& platz, const TBinBaum* eltern, TSeite seite, TLauf& lauf);

// Removes the node in platz; returns whether it stays, holding its successor's or
// predecessor's value.
bool EntferneKnoten(std::unique_ptr<TBinBaum>& platz, const TBinBaum* eltern, TLauf& lauf)
{
    TIntBinBaum& knoten = Int(*platz);
    if (!IstLeer(Links(knoten)) && !IstLeer(Rechts(knoten))) {
        const TSeite teil = lauf.vorgaenger ? TSeite::Links : TSeite::Rechts;
        const TSeite rand = lauf.vorgaenger ? TSeite::Rechts : TSeite::Links;
        const TIntBinBaum& ersatz = Rand(*Kind(knoten, teil), rand);
        lauf.beobachter.Ersatz(knoten, ersatz, lauf.vorgaenger);
        const std::int16_t alt = knoten.FWert;
        knoten.FWert = ersatz.FWert;
        lauf.beobachter.Kopiert(knoten, alt);
        EntferneRand(Platz(knoten, teil), &knoten, rand, lauf);
        return true;
    }
    const void* weg = platz.get();
    const std::int16_t wert = knoten.FWert;
    std::unique_ptr<TBinBaum> nachruecker =
        std::move(IstLeer(Links(knoten)) ? RechterPlatz(knoten) : LinkerPlatz(knoten));
    platz = std::move(nachruecker);
    lauf.beobachter.Entfernt(weg, wert, platz.get(), eltern);
    return false;
}

// Removes the least (seite Links) or greatest node of the subtree in platz.
void EntferneRand(std::unique_ptr<TBinBaum>& platz, const TBinBaum* eltern, TSeite seite, TLauf& lauf)
{
    std::unique_ptr<TBinBaum>& weiter = Platz(*platz, seite);
    if (!weiter) {
        EntferneKnoten(platz, eltern, lauf);
        return;
    }
    EntferneRand(weiter, platz.get(), seite, lauf);
    if (lauf.avl) GleicheAus(platz, lauf.beobachter);
}

bool LoescheBei(std::unique_ptr<TBinBaum>& platz, const TIntBinBaum* eltern, TSeite seite, TLauf& lauf)
{
    if (!platz) {
        lauf.beobachter.NichtGefunden(eltern, seite, lauf.wert);
        return false;
    }
    TIntBinBaum& knoten = Int(*platz);
    if (lauf.wert == knoten.FWert) {
        lauf.beobachter.Gefunden(knoten);
        // A node that gave way to its one child leaves a subtree that did not change.
        if (EntferneKnoten(platz, eltern, lauf) && lauf.avl) GleicheAus(platz, lauf.beobachter);
        return true;
    }
    const TSeite weiter = lauf.wert < knoten.FWert ? TSeite::Links : TSeite::Rechts;
    lauf.beobachter.Vergleich(knoten, lauf.wert, weiter);
    if (!LoescheBei(Platz(knoten, weiter), &knoten, weiter, lauf)) return false;
    if (lauf.avl) GleicheAus(platz, lauf.beobachter);
    return true;
}

} // namespace

bool Suche(const TBinBaum* baum, std::int16_t wert, TBearbeitBeobachter& beobachter)
{
    const TIntBinBaum* eltern = nullptr;
    TSeite seite = TSeite::Links;
    for (const TBinBaum* k = baum; !IstLeer(k); k = Kind(*k, seite)) {
        const TIntBinBaum& knoten = Int(*k);
        if (wert == knoten.FWert) {
            beobachter.Gefunden(knoten);
            return true;
        }
        seite = wert < knoten.FWert ? TSeite::Links : TSeite::Rechts;
        beobachter.Vergleich(knoten, wert, seite);
        eltern = &knoten;
    }
    beobachter.NichtGefunden(eltern, seite, wert);
    return false;
}

std::vector<const TBinBaum*> Suchweg(const TBinBaum* baum, std::int16_t wert)
{
    std::vector<const TBinBaum*> weg;
    for (const TBinBaum* k = baum; !IstLeer(k);) {
        weg.push_back(k);
        const std::int16_t hier = Int(*k).FWert;
        if (wert == hier) break;
        k = wert < hier ? Links(*k) : Rechts(*k);
    }
    return weg;
}

bool FuegeEin(std::unique_ptr<TBinBaum>& baum, std::int16_t wert, bool avl, TBearbeitBeobachter& beobachter)
{
    TLauf lauf{wert, avl, false, beobachter};
    return FuegeEinBei(baum, nullptr, TSeite::Links, lauf);
}

bool Loesche(
    std::unique_ptr<TBinBaum>& baum, std::int16_t wert, bool avl, bool vorgaenger, TBearbeitBeobachter& beobachter)
{
    TLauf lauf{wert, avl, vorgaenger, beobachter};
    return LoescheBei(baum, nullptr, TSeite::Links, lauf);
}
