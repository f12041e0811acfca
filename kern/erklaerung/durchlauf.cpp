#include "erklaerung/durchlauf.h"

#include <utility>

namespace {

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

// Watches the traversal and writes down each of its steps with the whole picture in
// force. Nodes are numbered in pre-order, as the tree text lists them; a node whose call
// is open or who waits in the queue is active, a written one done.
class TDurchlaufProtokoll : public TDurchlaufBeobachter {
public:
    TDurchlaufProtokoll(TErklaerung& erklaerung, TOrdnung ordnung, const TBinBaum* baum)
        : FErklaerung(erklaerung), FOrdnung(ordnung)
    {
        Nummeriere(baum, -1);
        FNamen = Knotennamen(FErklaerung.knoten);
        FStand.folge.emplace();
        if (ordnung == TOrdnung::LevelOrder) FStand.warteschlange.emplace();
    }

    void Betreten(const TBinBaum& knoten) override
    {
        const int nummer = Nummer(knoten);
        FStand.marken[nummer] = TMarke::Aktiv;
        // Pre-order writes as it enters: that step says both.
        if (FOrdnung != TOrdnung::PreOrder) Schreibe(nummer, Eintritt(nummer));
    }

    void Schreiben(const TBinBaum& knoten) override
    {
        const int nummer = Nummer(knoten);
        FStand.marken[nummer] = TMarke::Fertig;
        FStand.folge->push_back(nummer);
        FGeschrieben = nummer;
        if (FOrdnung == TOrdnung::LevelOrder) return; // its step follows with the queue
        TSchritt& schritt = Schreibe(nummer, FOrdnung == TOrdnung::PreOrder ? Eintritt(nummer) : Geschrieben(nummer));
        Sage(schritt, nummer);
    }

    void Warteschlange(std::span<const TBinBaum* const> schlange) override;

private:
    TErklaerung& FErklaerung;
    TOrdnung FOrdnung;
    TSchritt FStand;
    int FGeschrieben = -1;
    std::vector<const TBinBaum*> FKnoten; // in pre-order: a node's number is its place
    std::vector<int> FEltern;
    std::vector<std::string> FNamen;

    int Nummeriere(const TBinBaum* baum, int eltern);
    int Nummer(const TBinBaum& knoten) const { return Knotennummer(FKnoten, knoten); }
    const TErklaerKnoten& Knoten(int nummer) const { return FErklaerung.knoten[static_cast<std::size_t>(nummer)]; }
    std::string WertText(int nummer) const { return Zahl(Knoten(nummer).wert); }
    // A node named so that a value standing twice is told apart: "5 (3. Knoten)".
    const std::string& Name(int nummer) const { return FNamen[static_cast<std::size_t>(nummer)]; }
    std::string Aufruf(int nummer) const { return Stapelzeile(FErklaerung, nummer); }

    // The open calls are those on the node's path from the root; level order has one.
    std::vector<int> Pfad(int nummer) const
    {
        if (FOrdnung == TOrdnung::LevelOrder) return {0};
        std::size_t tiefe = 0;
        for (int k = nummer; k >= 0; k = FEltern[static_cast<std::size_t>(k)]) ++tiefe;
        std::vector<int> pfad(tiefe);
        for (int k = nummer; k >= 0; k = FEltern[static_cast<std::size_t>(k)]) pfad[--tiefe] = k;
        return pfad;
    }

    TSchritt& Schreibe(int nummer, std::string satz)
    {
        TSchritt& schritt = FErklaerung.schritte.emplace_back(FStand);
        schritt.fokus = nummer;
        schritt.stapel = Pfad(nummer);
        schritt.satz = std::move(satz);
        return schritt;
    }

    // A step that writes can be foreseen: the value it writes.
    void Sage(TSchritt& schritt, int nummer) const
    {
        schritt.vorhersage = TVorhersage{"Welcher Wert wird als Nächstes geschrieben?", WertText(nummer), {}};
    }

    std::string Seite(const char* seite, int kind) const
    {
        return kind < 0 ? std::string(seite) + " (leer)" : std::string(seite);
    }

    std::string Eintritt(int nummer) const;
    std::string Geschrieben(int nummer) const;
    std::string Ebenensatz(int nummer) const;
};

int TDurchlaufProtokoll::Nummeriere(const TBinBaum* baum, int eltern)
{
    if (IstLeer(baum)) return -1;
    const int nummer = static_cast<int>(FErklaerung.knoten.size());
    FKnoten.push_back(baum);
    FEltern.push_back(eltern);
    FErklaerung.knoten.push_back({WertVon(*baum), -1, -1});
    const int links = Nummeriere(Links(*baum), nummer);
    const int rechts = Nummeriere(Rechts(*baum), nummer);
    FErklaerung.knoten[static_cast<std::size_t>(nummer)].links = links;
    FErklaerung.knoten[static_cast<std::size_t>(nummer)].rechts = rechts;
    return nummer;
}

std::string TDurchlaufProtokoll::Eintritt(int nummer) const
{
    const TErklaerKnoten& k = Knoten(nummer);
    const std::string links = Seite("links", k.links);
    const std::string rechts = Seite("rechts", k.rechts);
    const std::string wert = WertText(nummer);
    std::string satz = "Knoten " + Name(nummer) + ": Der Aufruf " + Aufruf(nummer) + " beginnt; ";
    switch (FOrdnung) {
    case TOrdnung::PreOrder:
        return satz + "zuerst wird " + wert + " geschrieben, dann " + links + ", dann " + rechts + ".";
    case TOrdnung::InOrder:
        return satz + "zuerst " + links + ", dann wird " + wert + " geschrieben, dann " + rechts + ".";
    default:
        return satz + "zuerst " + links + ", dann " + rechts + ", dann wird " + wert + " geschrieben.";
    }
}

std::string TDurchlaufProtokoll::Geschrieben(int nummer) const
{
    const TErklaerKnoten& k = Knoten(nummer);
    const std::string jetzt = "jetzt wird " + WertText(nummer) + " geschrieben";
    const std::string kopf = "Knoten " + Name(nummer) + ": ";
    const char* links = k.links < 0 ? "links ist leer" : "links ist fertig";
    if (FOrdnung == TOrdnung::InOrder) {
        return kopf + links + ", " + jetzt + (k.rechts < 0 ? " – rechts ist leer." : " – dann rechts.");
    }
    if ((k.links < 0) == (k.rechts < 0)) {
        return kopf + (k.links < 0 ? "links und rechts sind leer, " : "links und rechts sind fertig, ") + jetzt + ".";
    }
    return kopf + links + (k.rechts < 0 ? ", rechts ist leer, " : ", rechts ist fertig, ") + jetzt + ".";
}

std::string TDurchlaufProtokoll::Ebenensatz(int nummer) const
{
    const TErklaerKnoten& k = Knoten(nummer);
    const std::string kopf = "Knoten " + Name(nummer) + ": vorne aus der Warteschlange genommen und geschrieben – ";
    if (k.links >= 0 && k.rechts >= 0) {
        return kopf + "seine Kinder " + Name(k.links) + " und " + Name(k.rechts) + " kommen hinten an.";
    }
    if (k.links < 0 && k.rechts < 0) return kopf + "er hat keine Kinder.";
    return kopf + "sein Kind " + Name(k.links >= 0 ? k.links : k.rechts) + " kommt hinten an.";
}

void TDurchlaufProtokoll::Warteschlange(std::span<const TBinBaum* const> schlange)
{
    std::vector<int>& wartend = *FStand.warteschlange;
    wartend.clear();
    for (const TBinBaum* knoten : schlange) {
        wartend.push_back(Nummer(*knoten));
        if (FStand.marken.find(wartend.back()) == FStand.marken.end()) FStand.marken[wartend.back()] = TMarke::Aktiv;
    }
    if (FGeschrieben < 0) {
        Schreibe(
            0,
            "Knoten " + Name(0) + ": Der Aufruf " + Aufruf(0)
                + " beginnt; die Wurzel kommt in die Warteschlange; "
                  "geschrieben wird immer der vorderste Knoten, seine Kinder kommen hinten an.");
        return;
    }
    TSchritt& schritt = Schreibe(FGeschrieben, Ebenensatz(FGeschrieben));
    if (schlange.empty()) schritt.satz += " Die Warteschlange ist leer.";
    Sage(schritt, FGeschrieben);
}

// A search tree's in-order ascends; where the sequence does not, the first descent is
// marked: the value that falls (or repeats) and the one before it.
void SuchbaumSatz(TErklaerung& erklaerung)
{
    TSchritt& letzter = erklaerung.schritte.back();
    const std::vector<int>& folge = *letzter.folge;
    const auto wert = [&](std::size_t i) { return erklaerung.knoten[static_cast<std::size_t>(folge[i])].wert; };
    for (std::size_t i = 1; i < folge.size(); ++i) {
        if (wert(i) > wert(i - 1)) continue;
        letzter.marken[folge[i - 1]] = TMarke::Ursache;
        letzter.marken[folge[i]] = TMarke::Fehler;
        letzter.satz += " Die InOrder-Folge steigt nicht überall an: auf " + Zahl(wert(i - 1)) + " folgt "
            + Zahl(wert(i)) + " – also ist der Baum kein Suchbaum.";
        return;
    }
    letzter.satz += " Die InOrder-Folge steigt überall an – das gilt genau für einen Suchbaum.";
}

} // namespace

void FolgeDurchlauf(TErklaerung& erklaerung, TOrdnung ordnung, const TBinBaum* baum)
{
    if (IstLeer(baum)) {
        TSchritt leer;
        leer.satz = Zeile(erklaerung.frage).erklaerung.leer;
        leer.folge.emplace();
        if (ordnung == TOrdnung::LevelOrder) leer.warteschlange.emplace();
        erklaerung.schritte.push_back(std::move(leer));
        return;
    }
    TDurchlaufProtokoll protokoll(erklaerung, ordnung, baum);
    erklaerung.schritte.reserve(2 * erklaerung.knoten.size() + 1);
    Durchlauf(ordnung, baum, protokoll);
    if (ordnung == TOrdnung::InOrder) SuchbaumSatz(erklaerung);
}

std::string Stapeltitel(const TSchritt& schritt)
{
    return schritt.warteschlange ? "Warteschlange" : "Offene Aufrufe:";
}

const std::vector<int>& Stapelknoten(const TSchritt& schritt)
{
    return schritt.warteschlange ? *schritt.warteschlange : schritt.stapel;
}

std::string Stapeleintrag(const TErklaerung& erklaerung, const TSchritt& schritt, int knoten)
{
    if (!schritt.warteschlange) return Stapelzeile(erklaerung, knoten);
    return Knotenname(erklaerung.knoten, knoten);
}

std::size_t SchrittDerStelle(const TErklaerung& erklaerung, std::size_t stelle)
{
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        const auto& folge = erklaerung.schritte[i].folge;
        if (folge && folge->size() > stelle) return i;
    }
    return erklaerung.schritte.size() - 1;
}
