#include "erklaerung/schritte.h"

#include <cstdlib>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "tree/masse.h"

namespace {

int Wert(const TBinBaum& knoten)
{
    return dynamic_cast<const TIntBinBaum&>(knoten).FWert;
}

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

// Watches the measure that answers and writes down each of its steps with the whole
// picture in force. Nodes are numbered in pre-order, as the tree text lists them.
class TProtokoll : public TMassBeobachter {
public:
    TProtokoll(TErklaerung& erklaerung, const TBinBaum* baum)
        : FErklaerung(erklaerung), FWorte(Zeile(erklaerung.frage).erklaerung)
    {
        Nummeriere(baum, -1);
    }

    void Betreten(const TBinBaum& knoten) override
    {
        const int nummer = Nummer(knoten);
        FStand.marken[nummer] = TMarke::Aktiv;
        Schreibe(nummer, Eintritt(nummer));
    }

    void Zurueck(const TBinBaum& knoten, std::int16_t links, std::int16_t rechts, std::int16_t wert) override
    {
        const int nummer = Nummer(knoten);
        const std::string kuerzel(FWorte.zeichen);
        const bool blatt = FWorte.blaetter && IstBlatt(knoten);
        FStand.marken[nummer] = blatt ? TMarke::Blatt : TMarke::Fertig;
        FStand.notizen[nummer] = kuerzel + " = " + Zahl(wert);
        FStand.ergebnisse[nummer] = wert;
        Schreibe(
            nummer,
            blatt ? "Knoten " + WertText(nummer) + " ist ein Blatt, also b = 1."
                  : Rueckgabe(nummer, links, rechts, wert));
    }

    void Suchbaumregel(const TIntBinBaum& knoten, const TSuchbaumVergleich& vergleich) override;
    void AVLRegel(const TBinBaum& knoten, std::int16_t hoeheLinks, std::int16_t hoeheRechts, bool haelt) override;

private:
    TErklaerung& FErklaerung;
    const TErklaerworte& FWorte;
    TSchritt FStand;
    std::unordered_map<const TBinBaum*, int> FNummern;
    std::vector<int> FEltern;

    int Nummeriere(const TBinBaum* baum, int eltern)
    {
        if (IstLeer(baum)) return -1;
        const int nummer = static_cast<int>(FErklaerung.knoten.size());
        FNummern.emplace(baum, nummer);
        FEltern.push_back(eltern);
        FErklaerung.knoten.push_back({Wert(*baum), -1, -1});
        const int links = Nummeriere(Links(*baum), nummer);
        const int rechts = Nummeriere(Rechts(*baum), nummer);
        FErklaerung.knoten[static_cast<std::size_t>(nummer)].links = links;
        FErklaerung.knoten[static_cast<std::size_t>(nummer)].rechts = rechts;
        return nummer;
    }

    int Nummer(const TBinBaum& knoten) const { return FNummern.at(&knoten); }

    const TErklaerKnoten& Knoten(int nummer) const { return FErklaerung.knoten[static_cast<std::size_t>(nummer)]; }

    std::string WertText(int nummer) const { return Zahl(Knoten(nummer).wert); }

    // The open calls are those on the node's path from the root.
    std::vector<int> Pfad(int nummer) const
    {
        std::size_t tiefe = 0;
        for (int k = nummer; k >= 0; k = FEltern[static_cast<std::size_t>(k)]) ++tiefe;
        std::vector<int> pfad(tiefe);
        for (int k = nummer; k >= 0; k = FEltern[static_cast<std::size_t>(k)]) pfad[--tiefe] = k;
        return pfad;
    }

    void Schreibe(int nummer, std::string satz)
    {
        TSchritt& schritt = FErklaerung.schritte.emplace_back(FStand);
        schritt.fokus = nummer;
        schritt.stapel = Pfad(nummer);
        schritt.satz = std::move(satz);
    }

    std::string Eintritt(int nummer) const
    {
        const std::string kopf = "Knoten " + WertText(nummer) + ": " + Stapelzeile(FErklaerung, nummer) + " beginnt – ";
        const TErklaerKnoten& knoten = Knoten(nummer);
        const bool ohneKinder = knoten.links < 0 && knoten.rechts < 0;
        return kopf
            + std::string(ohneKinder && !FWorte.beginnOhneKinder.empty() ? FWorte.beginnOhneKinder : FWorte.beginn);
    }

    std::string Seite(const std::string& seite, int kind, std::int16_t wert) const
    {
        const std::string gleich = std::string(FWorte.zeichen) + " = " + Zahl(wert);
        return kind < 0 ? seite + " leer (" + gleich + ")" : seite + " " + gleich;
    }

    std::string Rueckgabe(int nummer, std::int16_t links, std::int16_t rechts, std::int16_t wert) const
    {
        const TErklaerKnoten& knoten = Knoten(nummer);
        return "Knoten " + WertText(nummer) + ": " + Seite("links", knoten.links, links) + ", "
            + Seite("rechts", knoten.rechts, rechts) + ", also " + std::string(FWorte.zeichen) + " = "
            + FWorte.rechnung(links, rechts) + " = " + Zahl(wert) + ".";
    }

    // The first node of the subtree at wurzel (pre-order) that holds wert.
    int FindeWert(int wurzel, int wert) const
    {
        if (wurzel < 0) return -1;
        if (Knoten(wurzel).wert == wert) return wurzel;
        const int links = FindeWert(Knoten(wurzel).links, wert);
        return links >= 0 ? links : FindeWert(Knoten(wurzel).rechts, wert);
    }
};

std::string LinkeSuchseite(int wert, const std::optional<std::int16_t>& max, std::string& notiz)
{
    if (!max) {
        notiz = "links leer";
        return "links leer";
    }
    const bool kleiner = *max < wert;
    notiz = "max links " + Zahl(*max) + (kleiner ? " < " : " ≥ ") + Zahl(wert);
    return "das Maximum seines linken Teilbaums ist " + Zahl(*max)
        + (kleiner ? ", kleiner als " : ", nicht kleiner als ") + Zahl(wert);
}

std::string RechteSuchseite(int wert, const std::optional<std::int16_t>& min, std::string& notiz)
{
    if (!min) {
        notiz = "rechts leer";
        return "rechts leer";
    }
    const bool groesser = *min > wert;
    notiz = "min rechts " + Zahl(*min) + (groesser ? " > " : " ≤ ") + Zahl(wert);
    return "das Minimum seines rechten Teilbaums ist " + Zahl(*min)
        + (groesser ? ", größer als " : ", nicht größer als ") + Zahl(wert);
}

void TProtokoll::Suchbaumregel(const TIntBinBaum& knoten, const TSuchbaumVergleich& vergleich)
{
    const int nummer = Nummer(knoten);
    const int wert = knoten.FWert;
    std::string notiz;
    std::string satz = "Knoten " + Zahl(wert) + ": " + LinkeSuchseite(wert, vergleich.maxLinks, notiz);
    if (vergleich.rechtsVerglichen) {
        std::string rechts;
        satz += "; " + RechteSuchseite(wert, vergleich.minRechts, rechts);
        notiz += "\n" + rechts;
    }
    FStand.notizen[nummer] = notiz;
    if (vergleich.haelt) {
        FStand.marken[nummer] = TMarke::Fertig;
        Schreibe(nummer, satz + " – hier stimmt die Ordnung.");
        return;
    }
    FStand.marken[nummer] = TMarke::Fehler;
    // The offending extreme lies in the subtree whose comparison failed.
    const bool linksVerletzt = !vergleich.rechtsVerglichen;
    const int ursache = linksVerletzt ? FindeWert(Knoten(nummer).links, *vergleich.maxLinks)
                                      : FindeWert(Knoten(nummer).rechts, *vergleich.minRechts);
    if (ursache >= 0) FStand.marken[ursache] = TMarke::Ursache;
    Schreibe(nummer, satz + " – hier ist die Ordnung verletzt.");
}

std::string AVLSeite(const std::string& anfang, int kind, std::int16_t hoehe)
{
    return kind < 0 ? anfang + " ist leer (Höhe 0)" : anfang + " hat die Höhe " + Zahl(hoehe);
}

void TProtokoll::AVLRegel(const TBinBaum& knoten, std::int16_t hoeheLinks, std::int16_t hoeheRechts, bool haelt)
{
    const int nummer = Nummer(knoten);
    const TErklaerKnoten& k = Knoten(nummer);
    const int differenz = std::abs(hoeheLinks - hoeheRechts);
    FStand.notizen[nummer] = "links h = " + Zahl(hoeheLinks) + "\nrechts h = " + Zahl(hoeheRechts);
    FStand.marken[nummer] = haelt ? TMarke::Fertig : TMarke::Fehler;
    std::string satz = "Knoten " + WertText(nummer) + ": " + AVLSeite("der linke Teilbaum", k.links, hoeheLinks) + ", "
        + AVLSeite("der rechte", k.rechts, hoeheRechts) + " – sie unterscheiden sich um " + Zahl(differenz);
    satz += haelt ? ", höchstens 1: hier ist der Baum ausgeglichen."
                  : ", mehr als 1: hier ist der Baum nicht ausgeglichen.";
    Schreibe(nummer, std::move(satz));
}

// In the last step of Höhe one longest path from the root stands out: at each node the
// child with the greater height, the left one on a tie.
void MarkierePfad(TErklaerung& erklaerung)
{
    TSchritt& letzter = erklaerung.schritte.back();
    const auto hoehe = [&](int k) { return k < 0 ? 0 : letzter.ergebnisse.at(k); };
    for (int k = 0; k >= 0;) {
        letzter.marken[k] = TMarke::Pfad;
        const TErklaerKnoten& knoten = erklaerung.knoten[static_cast<std::size_t>(k)];
        k = hoehe(knoten.links) >= hoehe(knoten.rechts) ? knoten.links : knoten.rechts;
    }
}

} // namespace

std::string_view MarkenName(TMarke marke)
{
    switch (marke) {
    case TMarke::Aktiv:
        return "aktiv";
    case TMarke::Fertig:
        return "fertig";
    case TMarke::Blatt:
        return "blatt";
    case TMarke::Pfad:
        return "pfad";
    case TMarke::Fehler:
        return "fehler";
    case TMarke::Ursache:
        return "ursache";
    }
    return {};
}

TErklaerung Erklaere(TFrage frage, const TBinBaum* baum)
{
    TErklaerung erklaerung;
    erklaerung.frage = frage;
    erklaerung.antwort = Antwort(frage, baum);
    if (IstLeer(baum)) {
        TSchritt leer;
        leer.satz = Zeile(frage).erklaerung.leer;
        erklaerung.schritte.push_back(std::move(leer));
    } else {
        TProtokoll protokoll(erklaerung, baum);
        erklaerung.schritte.reserve(2 * erklaerung.knoten.size()); // the nodes are numbered by now
        Zeile(frage).beobachte(baum, protokoll);
        if (Zeile(frage).erklaerung.laengsterPfad) MarkierePfad(erklaerung);
    }
    erklaerung.schritte.back().satz += " Antwort: " + erklaerung.antwort;
    return erklaerung;
}

std::string Stapelzeile(const TErklaerung& erklaerung, int knoten)
{
    return std::string(Zeile(erklaerung.frage).routine) + "("
        + Zahl(erklaerung.knoten.at(static_cast<std::size_t>(knoten)).wert) + ")";
}
