#include "erklaerung/schritte.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "tree/masse.h"

TSchritt::TSchritt() = default;
TSchritt::TSchritt(const TSchritt&) = default;
TSchritt::TSchritt(TSchritt&&) noexcept = default;
TSchritt& TSchritt::operator=(const TSchritt&) = default;
TSchritt& TSchritt::operator=(TSchritt&&) noexcept = default;
TSchritt::~TSchritt() = default;

TErklaerung::TErklaerung() = default;
TErklaerung::TErklaerung(const TErklaerung&) = default;
TErklaerung::TErklaerung(TErklaerung&&) noexcept = default;
TErklaerung& TErklaerung::operator=(const TErklaerung&) = default;
TErklaerung& TErklaerung::operator=(TErklaerung&&) noexcept = default;
TErklaerung::~TErklaerung() = default;

namespace {

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

// The sentence of a check's step ends with what holds at its node.
const std::string AnDiesemKnoten = " – an diesem Knoten ";

// Watches the measure that answers and writes down each of its steps with the whole
// picture in force. Nodes are numbered in pre-order, as the tree text lists them.
class TProtokoll : public TMassBeobachter {
public:
    TProtokoll(TErklaerung& erklaerung, const TBinBaum* baum)
        : FErklaerung(erklaerung), FWorte(Zeile(erklaerung.frage).erklaerung)
    {
        Nummeriere(baum, -1);
        FNamen = Knotennamen(FErklaerung.knoten);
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
        const std::string aufruf = Aufruf(nummer);
        const std::string satz =
            blatt ? "Knoten " + Name(nummer) + " ist ein Blatt, also b = 1" : Rueckgabe(nummer, links, rechts, wert);
        Schreibe(nummer, satz + "; " + aufruf + " gibt " + Zahl(wert) + " zurück.");
        FErklaerung.schritte.back().vorhersage = TVorhersage{"Was gibt " + aufruf + " zurück?", Zahl(wert), {}};
    }

    void Suchbaumregel(const TIntBinBaum& knoten, const TSuchbaumVergleich& vergleich) override;
    void AVLRegel(const TBinBaum& knoten, std::int16_t hoeheLinks, std::int16_t hoeheRechts, bool haelt) override;
    void Teilhoehe(const TBinBaum& knoten, std::int16_t hoehe) override { FTeilhoehen[Nummer(knoten)] = hoehe; }

private:
    TErklaerung& FErklaerung;
    const TErklaerworte& FWorte;
    TSchritt FStand;
    std::vector<const TBinBaum*> FKnoten; // in pre-order: a node's number is its place
    std::vector<int> FEltern;
    std::vector<std::string> FNamen;
    TKnotenTabelle<int> FTeilhoehen; // the heights IstAVLBaum asked for at the rule to come

    int Nummeriere(const TBinBaum* baum, int eltern)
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

    int Nummer(const TBinBaum& knoten) const { return Knotennummer(FKnoten, knoten); }

    const TErklaerKnoten& Knoten(int nummer) const { return FErklaerung.knoten[static_cast<std::size_t>(nummer)]; }

    const std::string& Name(int nummer) const { return FNamen[static_cast<std::size_t>(nummer)]; }

    // The call as the stack shows it, "Hoehe(5)", from the names made once.
    std::string Aufruf(int nummer) const
    {
        return std::string(Zeile(FErklaerung.frage).routine) + "(" + Name(nummer) + ")";
    }

    // "60 (rechtes Kind von 30)", "5 (3. Knoten, linkes Kind von 8)".
    std::string NameMitOrt(int nummer) const
    {
        const std::string ort = Knotenort(FErklaerung.knoten, nummer);
        const std::string& name = Name(nummer);
        if (name.back() == ')') return name.substr(0, name.size() - 1) + ", " + ort + ")";
        return name + " (" + ort + ")";
    }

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

    // A check's question before its step: does the rule hold at this node?
    void FrageNachRegel(const std::string& frage, bool haelt)
    {
        FErklaerung.schritte.back().vorhersage = TVorhersage{frage, haelt ? "JA" : "NEIN", {"JA", "NEIN"}};
    }

    std::string Eintritt(int nummer) const
    {
        const std::string kopf = "Knoten " + Name(nummer) + ": Der Aufruf " + Aufruf(nummer) + " beginnt";
        const TErklaerKnoten& knoten = Knoten(nummer);
        const int kinder = (knoten.links >= 0 ? 1 : 0) + (knoten.rechts >= 0 ? 1 : 0);
        std::string_view satz = FWorte.beginn;
        if (kinder == 0 && !FWorte.beginnOhneKinder.empty()) satz = FWorte.beginnOhneKinder;
        if (kinder == 1 && !FWorte.beginnEinKind.empty()) satz = FWorte.beginnEinKind;
        return kopf + "; " + std::string(satz);
    }

    std::string Seite(const std::string& seite, int kind, std::int16_t wert) const
    {
        const std::string gleich = std::string(FWorte.zeichen) + " = " + Zahl(wert);
        return kind < 0 ? seite + " leer (" + gleich + ")" : seite + " " + gleich;
    }

    std::string Rueckgabe(int nummer, std::int16_t links, std::int16_t rechts, std::int16_t wert) const
    {
        const TErklaerKnoten& knoten = Knoten(nummer);
        return "Knoten " + Name(nummer) + ": " + Seite("links", knoten.links, links) + ", "
            + Seite("rechts", knoten.rechts, rechts) + ", also " + std::string(FWorte.zeichen) + " = "
            + FWorte.rechnung(links, rechts) + " = " + Zahl(wert);
    }

    std::string Extremum(int nummer, bool links, const TSuchbaumVergleich& vergleich) const;
    std::string Kinderhinweis(int nummer, int ursache, bool links) const;
    void ZeigeExtremum(int nummer, const TIntBinBaum* extremum, const std::string& welches);
    std::string AVLSeiten(int nummer, std::int16_t hoeheLinks, std::int16_t hoeheRechts) const;
    void ZeigeTeilhoehe(int kind);
};

// One side of the search-tree rule: "das Maximum seines linken Teilbaums ist 60 (rechtes
// Kind von 30), also nicht kleiner als 50", "der linke Teilbaum ist leer".
std::string TProtokoll::Extremum(int nummer, bool links, const TSuchbaumVergleich& vergleich) const
{
    const TIntBinBaum* knoten = links ? vergleich.maxKnoten : vergleich.minKnoten;
    if (knoten == nullptr) return links ? "der linke Teilbaum ist leer" : "der rechte Teilbaum ist leer";
    const bool haelt = links ? knoten->FWert < Knoten(nummer).wert : knoten->FWert > Knoten(nummer).wert;
    const std::string vergleichswort = links ? (haelt ? "also kleiner als " : "also nicht kleiner als ")
                                             : (haelt ? "also größer als " : "also nicht größer als ");
    return std::string(links ? "das Maximum seines linken" : "das Minimum seines rechten") + " Teilbaums ist "
        + NameMitOrt(Nummer(*knoten)) + ", " + vergleichswort + Name(nummer);
}

// Where the children are in order (so the cause is no child), comparing each node with its
// children would not find the fault: the belief a wrong answer most often comes from.
std::string TProtokoll::Kinderhinweis(int nummer, int ursache, bool links) const
{
    const TErklaerKnoten& k = Knoten(nummer);
    if (k.links >= 0 && Knoten(k.links).wert >= k.wert) return {};
    if (k.rechts >= 0 && Knoten(k.rechts).wert <= k.wert) return {};
    return " Mit seinen Kindern verglichen stimmt die Ordnung, doch das genügt nicht: " + Name(ursache)
        + " steht in seinem " + (links ? "linken" : "rechten") + " Teilbaum, und dort muss jeder Wert "
        + (links ? "kleiner" : "größer") + " als " + Name(nummer) + " sein.";
}

// The extreme's node carries, for this step only, which extreme it is.
void TProtokoll::ZeigeExtremum(int nummer, const TIntBinBaum* extremum, const std::string& welches)
{
    if (extremum == nullptr) return;
    FErklaerung.schritte.back().notizen[Nummer(*extremum)] = welches + " von " + Name(nummer);
}

// Both sides' phrases begin with "das" or "der", lower case inside a sentence.
std::string Satzanfang(std::string teil)
{
    teil[0] = 'D';
    return teil;
}

std::string SeitenNotiz(bool links, const std::optional<std::int16_t>& extrem, bool haelt, int wert)
{
    if (!extrem) return links ? "links leer" : "rechts leer";
    const char* zeichen = links ? (haelt ? " < " : " ≥ ") : (haelt ? " > " : " ≤ ");
    return std::string(links ? "max links " : "min rechts ") + Zahl(*extrem) + zeichen + Zahl(wert);
}

void TProtokoll::Suchbaumregel(const TIntBinBaum& knoten, const TSuchbaumVergleich& vergleich)
{
    const int nummer = Nummer(knoten);
    const bool linksHaelt = !vergleich.maxLinks || *vergleich.maxLinks < knoten.FWert;
    std::string notiz = SeitenNotiz(true, vergleich.maxLinks, linksHaelt, knoten.FWert);
    std::string satz = "Knoten " + Name(nummer) + ": ";
    if (!vergleich.maxKnoten && vergleich.rechtsVerglichen && !vergleich.minKnoten) {
        satz += "Beide Teilbäume sind leer";
    } else {
        satz += Satzanfang(Extremum(nummer, true, vergleich));
        if (vergleich.rechtsVerglichen) satz += "; " + Extremum(nummer, false, vergleich);
    }
    if (vergleich.rechtsVerglichen)
        notiz += "\n" + SeitenNotiz(false, vergleich.minRechts, vergleich.haelt, knoten.FWert);
    FStand.notizen[nummer] = notiz;
    FStand.marken[nummer] = vergleich.haelt ? TMarke::Fertig : TMarke::Fehler;
    // The offending extreme lies in the subtree whose comparison failed.
    const bool linksVerletzt = !vergleich.rechtsVerglichen;
    const int ursache = vergleich.haelt ? -1 : Nummer(linksVerletzt ? *vergleich.maxKnoten : *vergleich.minKnoten);
    if (ursache >= 0) FStand.marken[ursache] = TMarke::Ursache;
    if (vergleich.haelt) {
        Schreibe(nummer, satz + AnDiesemKnoten + "stimmt die Ordnung.");
    } else {
        Schreibe(
            nummer,
            satz + AnDiesemKnoten + "ist die Ordnung verletzt." + Kinderhinweis(nummer, ursache, linksVerletzt));
    }
    ZeigeExtremum(nummer, vergleich.maxKnoten, "max links");
    ZeigeExtremum(nummer, vergleich.minKnoten, "min rechts");
    FrageNachRegel("Stimmt an Knoten " + Name(nummer) + " die Ordnung?", vergleich.haelt);
}

// "Der linke Teilbaum mit der Wurzel 5 hat die Höhe 1, der rechte ist leer (Höhe 0)".
std::string TProtokoll::AVLSeiten(int nummer, std::int16_t hoeheLinks, std::int16_t hoeheRechts) const
{
    const TErklaerKnoten& k = Knoten(nummer);
    if (k.links < 0 && k.rechts < 0) return "Beide Teilbäume sind leer (Höhe 0)";
    const auto seite = [&](const std::string& anfang, int kind, std::int16_t hoehe) {
        if (kind < 0) return anfang + " ist leer (Höhe 0)";
        return anfang + " mit der Wurzel " + Name(kind) + " hat die Höhe " + Zahl(hoehe);
    };
    return seite("Der linke Teilbaum", k.links, hoeheLinks) + ", " + seite("der rechte", k.rechts, hoeheRechts);
}

// A subtree's height as the height's explanation shows it: the note on its root, its
// longest path doubled (at each node the higher child, the left one on a tie).
void TProtokoll::ZeigeTeilhoehe(int kind)
{
    if (kind < 0) return;
    TSchritt& schritt = FErklaerung.schritte.back();
    schritt.notizen[kind] = "h = " + Zahl(FTeilhoehen.at(kind));
    const auto hoehe = [&](int k) { return k < 0 ? 0 : FTeilhoehen.at(k); };
    for (int k = kind; k >= 0;) {
        schritt.marken[k] = TMarke::Pfad;
        const TErklaerKnoten& knoten = Knoten(k);
        k = hoehe(knoten.links) >= hoehe(knoten.rechts) ? knoten.links : knoten.rechts;
    }
}

void TProtokoll::AVLRegel(const TBinBaum& knoten, std::int16_t hoeheLinks, std::int16_t hoeheRechts, bool haelt)
{
    const int nummer = Nummer(knoten);
    const TErklaerKnoten& k = Knoten(nummer);
    const int differenz = std::abs(hoeheLinks - hoeheRechts);
    FStand.notizen[nummer] = "links h = " + Zahl(hoeheLinks) + "\nrechts h = " + Zahl(hoeheRechts);
    FStand.marken[nummer] = haelt ? TMarke::Fertig : TMarke::Fehler;
    std::string satz = "Knoten " + Name(nummer) + ": " + AVLSeiten(nummer, hoeheLinks, hoeheRechts);
    if (differenz == 0) {
        satz += k.links < 0 && k.rechts < 0 ? "" : "; beide sind gleich hoch";
    } else {
        satz += "; die Höhen unterscheiden sich um " + Zahl(differenz)
            + (haelt ? ", also um höchstens 1" : ", also um mehr als 1");
    }
    satz += AnDiesemKnoten + (haelt ? "ist der Baum ausgeglichen." : "ist der Baum nicht ausgeglichen.");
    Schreibe(nummer, std::move(satz));
    ZeigeTeilhoehe(k.links);
    ZeigeTeilhoehe(k.rechts);
    FTeilhoehen = {};
    FrageNachRegel("Ist der Baum an Knoten " + Name(nummer) + " ausgeglichen?", haelt);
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
    if (const std::optional<TOrdnung> ordnung = Zeile(frage).durchlauf) {
        FolgeDurchlauf(erklaerung, *ordnung, baum);
    } else if (IstLeer(baum)) {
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

TErklaerung Schrittansicht(const TErklaerung& erklaerung, std::size_t schritt)
{
    TErklaerung ansicht;
    ansicht.frage = erklaerung.frage;
    ansicht.antwort = erklaerung.antwort;
    ansicht.routine = erklaerung.routine;
    const TSchritt& gezeigt = erklaerung.schritte.at(schritt);
    ansicht.knoten = gezeigt.baum ? *gezeigt.baum : erklaerung.knoten;
    ansicht.schritte.push_back(gezeigt);
    return ansicht;
}

std::string Stapelzeile(const TErklaerung& erklaerung, int knoten)
{
    // A traversal's explanation names its routine itself.
    const std::string routine(erklaerung.routine.empty() ? Zeile(erklaerung.frage).routine : erklaerung.routine);
    return routine + "(" + Knotenname(erklaerung.knoten, knoten) + ")";
}

int Knotennummer(const std::vector<const TBinBaum*>& knoten, const TBinBaum& gesucht)
{
    const auto stelle = std::find(knoten.begin(), knoten.end(), &gesucht);
    if (stelle == knoten.end()) throw std::out_of_range("Knotennummer");
    return static_cast<int>(stelle - knoten.begin());
}

std::vector<std::string> Knotennamen(const std::vector<TErklaerKnoten>& knoten)
{
    std::vector<std::string> namen;
    namen.reserve(knoten.size());
    for (std::size_t i = 0; i < knoten.size(); ++i) namen.push_back(Knotenname(knoten, static_cast<int>(i)));
    return namen;
}

std::string Knotenname(const std::vector<TErklaerKnoten>& knoten, int k)
{
    const int wert = knoten.at(static_cast<std::size_t>(k)).wert;
    const auto gleich =
        std::count_if(knoten.begin(), knoten.end(), [wert](const TErklaerKnoten& n) { return n.wert == wert; });
    return gleich > 1 ? Zahl(wert) + " (" + Zahl(k + 1) + ". Knoten)" : Zahl(wert);
}

std::string Knotenort(const std::vector<TErklaerKnoten>& knoten, int k)
{
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        const int eltern = static_cast<int>(i);
        if (knoten[i].links == k) return "linkes Kind von " + Knotenname(knoten, eltern);
        if (knoten[i].rechts == k) return "rechtes Kind von " + Knotenname(knoten, eltern);
    }
    return {};
}
