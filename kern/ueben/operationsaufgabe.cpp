#include "ueben/operationsaufgabe.h"

#include <algorithm>
#include <utility>

#include "tree/masse.h"

namespace {

using TKnotenliste = std::vector<TErklaerKnoten>;

int Nimm(const TBinBaum* baum, TKnotenliste& knoten)
{
    if (IstLeer(baum)) return -1;
    const auto nummer = knoten.size();
    knoten.push_back({WertVon(*baum), -1, -1});
    const int links = Nimm(Links(*baum), knoten);
    const int rechts = Nimm(Rechts(*baum), knoten);
    knoten[nummer].links = links;
    knoten[nummer].rechts = rechts;
    return static_cast<int>(nummer);
}

// The tree numbered in pre-order, as an operation's step holds it.
TKnotenliste Knotenliste(const TBinBaum* baum)
{
    TKnotenliste knoten;
    Nimm(baum, knoten);
    return knoten;
}

const TErklaerKnoten& Knoten(const TKnotenliste& baum, int k)
{
    return baum.at(static_cast<std::size_t>(k));
}

bool Gleich(const TKnotenliste& a, const TKnotenliste& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TErklaerKnoten& x, const TErklaerKnoten& y) {
        return x.wert == y.wert && x.links == y.links && x.rechts == y.rechts;
    });
}

// The way from the root to a node: each node's value and whether it goes on to the left,
// as 2 * value + 1 for left, 2 * value for right (or for the node the way ends at).
using TWeg = std::vector<int>;

int Wert(int schritt)
{
    return schritt >> 1; // C++20: an arithmetic shift, also for negative values
}

bool NachLinks(int schritt)
{
    return (schritt & 1) != 0;
}

bool Suche(const TKnotenliste& baum, int k, int ziel, TWeg& weg)
{
    if (k < 0) return false;
    const TErklaerKnoten& knoten = Knoten(baum, k);
    if (k == ziel) {
        weg.push_back(knoten.wert * 2);
        return true;
    }
    for (const bool links : {true, false}) {
        weg.push_back(knoten.wert * 2 + (links ? 1 : 0));
        if (Suche(baum, links ? knoten.links : knoten.rechts, ziel, weg)) return true;
        weg.pop_back();
    }
    return false;
}

TWeg WegZu(const TKnotenliste& baum, int ziel)
{
    TWeg weg;
    if (!baum.empty()) Suche(baum, 0, ziel, weg);
    return weg;
}

// Where the way leads in baum when it passes the same values; -1 where it does not.
int Folge(const TKnotenliste& baum, const TWeg& weg)
{
    int k = baum.empty() ? -1 : 0;
    for (std::size_t i = 0; i < weg.size(); ++i) {
        if (k < 0 || Knoten(baum, k).wert != Wert(weg[i])) return -1;
        if (i + 1 < weg.size()) k = NachLinks(weg[i]) ? Knoten(baum, k).links : Knoten(baum, k).rechts;
    }
    return k;
}

int KnotenMitWert(const TKnotenliste& baum, int wert)
{
    const auto stelle =
        std::find_if(baum.begin(), baum.end(), [wert](const TErklaerKnoten& k) { return k.wert == wert; });
    return stelle == baum.end() ? -1 : static_cast<int>(stelle - baum.begin());
}

// A comparison at the node of weg holds in baum: the way there is the same, and an insert's
// value, where baum holds it, lies on the side the comparison took.
bool HaeltVergleich(const TKnotenliste& baum, const TWeg& weg, const TAuftrag& auftrag)
{
    const int k = Folge(baum, weg);
    if (k < 0) return false;
    if (auftrag.operation != TOperation::Einfuegen) return true;
    const int neu = KnotenMitWert(baum, auftrag.wert);
    if (neu < 0) return true;
    const TWeg zumWert = WegZu(baum, neu);
    const bool links = auftrag.wert < Wert(weg.back());
    return zumWert.size() > weg.size() && NachLinks(zumWert[weg.size() - 1]) == links;
}

const TKnotenliste& Baum(const TErklaerung& erklaerung, std::size_t schritt)
{
    const auto& baum = erklaerung.schritte.at(schritt).baum;
    return baum ? *baum : erklaerung.knoten;
}

// The first step after schritt (from 0; none: from the start) whose tree is not vorher.
std::optional<std::size_t> NaechsteAenderung(
    const TErklaerung& erklaerung, const TKnotenliste& vorher, std::optional<std::size_t> schritt = std::nullopt)
{
    for (std::size_t i = schritt ? *schritt + 1 : 0; i < erklaerung.schritte.size(); ++i) {
        if (!Gleich(Baum(erklaerung, i), vorher)) return i;
    }
    return std::nullopt;
}

// The first place in pre-order where the two trees differ (a value, or a node against an
// empty place): the sides from the root to it, 'l' or 'r' each.
bool ErsteDifferenz(const TKnotenliste& a, int ka, const TKnotenliste& b, int kb, std::string& weg)
{
    if (ka < 0 || kb < 0) return (ka < 0) != (kb < 0);
    if (Knoten(a, ka).wert != Knoten(b, kb).wert) return true;
    for (const bool links : {true, false}) {
        weg.push_back(links ? 'l' : 'r');
        const int na = links ? Knoten(a, ka).links : Knoten(a, ka).rechts;
        const int nb = links ? Knoten(b, kb).links : Knoten(b, kb).rechts;
        if (ErsteDifferenz(a, na, b, nb, weg)) return true;
        weg.pop_back();
    }
    return false;
}

// The value at a place given by its sides from the root; none for an empty place.
std::optional<int> WertBei(const TKnotenliste& baum, const std::string& weg)
{
    int k = baum.empty() ? -1 : 0;
    for (const char seite : weg) {
        if (k < 0) return std::nullopt;
        k = seite == 'l' ? Knoten(baum, k).links : Knoten(baum, k).rechts;
    }
    if (k < 0) return std::nullopt;
    return Knoten(baum, k).wert;
}

std::optional<std::size_t>
Vergleichsabweichung(const TErklaerung& erklaerung, const TAuftrag& auftrag, const TKnotenliste& antwort)
{
    const TKnotenliste& richtig = Baum(erklaerung, erklaerung.schritte.size() - 1);
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        const TSchritt& schritt = erklaerung.schritte[i];
        if (schritt.aktion != "vergleichen" || !schritt.fokus) continue;
        const TWeg weg = WegZu(Baum(erklaerung, i), *schritt.fokus);
        if (HaeltVergleich(richtig, weg, auftrag) && !HaeltVergleich(antwort, weg, auftrag)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> Ausgelassen(const TErklaerung& erklaerung, const TKnotenliste& antwort)
{
    // The tree before the first step counts too: an answer that changed nothing.
    std::optional<std::size_t> letzter;
    bool gefunden = Gleich(erklaerung.knoten, antwort);
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        if (Gleich(Baum(erklaerung, i), antwort)) {
            letzter = i;
            gefunden = true;
        }
    }
    if (!gefunden) return std::nullopt;
    return NaechsteAenderung(erklaerung, antwort, letzter);
}

std::optional<std::size_t> Ortsabweichung(const TErklaerung& erklaerung, const TKnotenliste& antwort)
{
    const TKnotenliste& richtig = Baum(erklaerung, erklaerung.schritte.size() - 1);
    std::string weg;
    if (!ErsteDifferenz(richtig, richtig.empty() ? -1 : 0, antwort, antwort.empty() ? -1 : 0, weg)) {
        return std::nullopt;
    }
    std::optional<int> vorher = WertBei(erklaerung.knoten, weg);
    std::optional<std::size_t> letzter;
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        const std::optional<int> jetzt = WertBei(Baum(erklaerung, i), weg);
        if (jetzt != vorher) letzter = i;
        vorher = jetzt;
    }
    return letzter;
}

bool HatRotation(const TErklaerung& erklaerung)
{
    return Rotationsschritt(erklaerung).has_value();
}

} // namespace

std::optional<TAuftrag> AuftragVon(TUebungsfrage frage, std::int16_t wert)
{
    if (!IstOperationsuebung(frage)) return std::nullopt;
    const TUebungsform& form = Uebungsform(frage);
    const std::optional<TOperation> operation = OperationAusName(form.operation);
    if (!operation) return std::nullopt;
    return TAuftrag{*operation, wert, form.avl, false};
}

std::optional<std::string> Unpassend(TUebungsfrage frage, const TBinBaum* baum, std::int16_t wert)
{
    const std::optional<TAuftrag> auftrag = AuftragVon(frage, wert);
    if (!auftrag) return "Diese Aufgabe übt keine Operation.";
    TBearbeitung bearbeitung = Bearbeite(*auftrag, baum);
    if (bearbeitung.ablehnung) return std::move(bearbeitung.ablehnung);
    if (frage == TUebungsfrage::Rotation && !HatRotation(*bearbeitung.erklaerung)) {
        return "Nach dem Einfügen von " + std::to_string(wert)
            + " sind alle Knoten ausgeglichen – es gibt keine Rotation zu wählen.";
    }
    return std::nullopt;
}

std::optional<std::int16_t> ZieheWert(TUebungsfrage frage, const TBinBaum* baum, TZufall& zufall)
{
    const std::optional<TAuftrag> auftrag = AuftragVon(frage, 0);
    if (!auftrag) return std::nullopt;
    std::vector<std::int16_t> kandidaten;
    if (auftrag->operation == TOperation::Einfuegen) {
        for (std::int16_t w = 1; w <= 99; ++w) kandidaten.push_back(w);
    } else {
        for (const TErklaerKnoten& k : Knotenliste(baum)) kandidaten.push_back(static_cast<std::int16_t>(k.wert));
    }
    std::vector<std::int16_t> passend;
    std::vector<std::int16_t> rotierend;
    for (const std::int16_t w : kandidaten) {
        TAuftrag mit = *auftrag;
        mit.wert = w;
        const TBearbeitung bearbeitung = Bearbeite(mit, baum);
        if (bearbeitung.ablehnung) continue;
        passend.push_back(w);
        if (mit.avl && HatRotation(*bearbeitung.erklaerung)) rotierend.push_back(w);
    }
    const std::vector<std::int16_t>& wahl = rotierend.empty() ? passend : rotierend;
    if (wahl.empty() || (frage == TUebungsfrage::Rotation && rotierend.empty())) return std::nullopt;
    return wahl[static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(wahl.size()) - 1))];
}

std::size_t Abweichung(const TErklaerung& erklaerung, const TAuftrag& auftrag, const TBinBaum* antwort)
{
    const TKnotenliste geschrieben = Knotenliste(antwort);
    if (const auto schritt = Vergleichsabweichung(erklaerung, auftrag, geschrieben)) return *schritt;
    if (const auto schritt = Ausgelassen(erklaerung, geschrieben)) return *schritt;
    if (const auto schritt = Ortsabweichung(erklaerung, geschrieben)) return *schritt;
    return NaechsteAenderung(erklaerung, erklaerung.knoten).value_or(erklaerung.schritte.size() - 1);
}

std::optional<std::size_t> Rotationsschritt(const TErklaerung& erklaerung)
{
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        if (erklaerung.schritte[i].aktion.starts_with("rotation_")) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> Ausgleichsschritt(const TErklaerung& erklaerung)
{
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        const TSchritt& schritt = erklaerung.schritte[i];
        if (schritt.aktion == "hoehe" && schritt.vorhersage && !schritt.vorhersage->wahl.empty()) return i;
    }
    return std::nullopt;
}
