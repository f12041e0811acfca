#include "erklaerung/erkunden.h"

#include <algorithm>
#include <cstddef>

#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"

namespace {

int Nummeriere(const TBinBaum* baum, std::vector<TErklaerKnoten>& knoten)
{
    if (IstLeer(baum)) return -1;
    const int nummer = static_cast<int>(knoten.size());
    knoten.push_back({WertVon(*baum), -1, -1});
    const int links = Nummeriere(Links(*baum), knoten);
    const int rechts = Nummeriere(Rechts(*baum), knoten);
    knoten[static_cast<std::size_t>(nummer)].links = links;
    knoten[static_cast<std::size_t>(nummer)].rechts = rechts;
    return nummer;
}

const TErklaerKnoten& Bei(const std::vector<TErklaerKnoten>& knoten, int k)
{
    return knoten.at(static_cast<std::size_t>(k));
}

// Nodes and height of the subtree at k; pre-order numbers a subtree as one run.
struct TTeilbaum {
    int knoten = 0;
    int hoehe = 0;
};

TTeilbaum Teilbaum(const std::vector<TErklaerKnoten>& knoten, int k)
{
    if (k < 0) return {};
    const TTeilbaum links = Teilbaum(knoten, Bei(knoten, k).links);
    const TTeilbaum rechts = Teilbaum(knoten, Bei(knoten, k).rechts);
    return {links.knoten + rechts.knoten + 1, std::max(links.hoehe, rechts.hoehe) + 1};
}

} // namespace

std::vector<TErklaerKnoten> KnotenVon(const TBinBaum* baum)
{
    std::vector<TErklaerKnoten> knoten;
    Nummeriere(baum, knoten);
    return knoten;
}

std::vector<TKnotenlage> Knotenlagen(const std::vector<TErklaerKnoten>& knoten)
{
    std::vector<TKnotenlage> lagen(knoten.size());
    // Pre-order: a parent comes before its children, so its level is known by then.
    for (std::size_t k = 0; k < knoten.size(); ++k) {
        const auto& knoten_ = knoten[k];
        const int kinder = (knoten_.links >= 0 ? 1 : 0) + (knoten_.rechts >= 0 ? 1 : 0);
        int stelle = 1;
        for (const int kind : {knoten_.links, knoten_.rechts}) {
            if (kind < 0) continue;
            TKnotenlage& lage = lagen.at(static_cast<std::size_t>(kind));
            lage = {static_cast<int>(k), lagen[k].ebene + 1, stelle++, kinder};
        }
    }
    return lagen;
}

std::optional<int> Gehe(const std::vector<TErklaerKnoten>& knoten, int von, TErkundung taste)
{
    const int anzahl = static_cast<int>(knoten.size());
    if (anzahl == 0) return std::nullopt;
    if (von < 0 || von >= anzahl) return 0;
    const TErklaerKnoten& hier = Bei(knoten, von);
    const auto nur = [](int k) { return k >= 0 ? std::optional<int>(k) : std::nullopt; };
    switch (taste) {
    case TErkundung::Naechster:
        return von + 1 < anzahl ? std::optional<int>(von + 1) : std::nullopt;
    case TErkundung::Voriger:
        return von > 0 ? std::optional<int>(von - 1) : std::nullopt;
    case TErkundung::ErstesKind:
        return nur(hier.links >= 0 ? hier.links : hier.rechts);
    case TErkundung::Eltern:
        return nur(Knotenlagen(knoten).at(static_cast<std::size_t>(von)).eltern);
    case TErkundung::Wurzel:
        return von != 0 ? std::optional<int>(0) : std::nullopt;
    case TErkundung::Letzter:
        return von != anzahl - 1 ? std::optional<int>(anzahl - 1) : std::nullopt;
    case TErkundung::LinkesKind:
        return nur(hier.links);
    case TErkundung::RechtesKind:
        return nur(hier.rechts);
    }
    return std::nullopt;
}

namespace {

bool HatKinder(const TErklaerKnoten& knoten)
{
    return knoten.links >= 0 || knoten.rechts >= 0;
}

bool Zu(const std::vector<TErklaerKnoten>& knoten, const std::vector<bool>& zu, int k)
{
    return HatKinder(Bei(knoten, k)) && static_cast<std::size_t>(k) < zu.size() && zu[static_cast<std::size_t>(k)];
}

// The first node shown from von on in steps of schritt (+1 or -1), von itself left out.
std::optional<int>
Gezeigter(const std::vector<TErklaerKnoten>& knoten, const std::vector<bool>& zu, int von, int schritt)
{
    for (int k = von + schritt; k >= 0 && k < static_cast<int>(knoten.size()); k += schritt) {
        if (Sichtbar(knoten, zu, k)) return k;
    }
    return std::nullopt;
}

} // namespace

bool Sichtbar(const std::vector<TErklaerKnoten>& knoten, const std::vector<bool>& zu, int k)
{
    const std::vector<TKnotenlage> lagen = Knotenlagen(knoten);
    for (int n = lagen.at(static_cast<std::size_t>(k)).eltern; n >= 0; n = lagen[static_cast<std::size_t>(n)].eltern) {
        if (Zu(knoten, zu, n)) return false;
    }
    return true;
}

TGang Gehe(const std::vector<TErklaerKnoten>& knoten, const std::vector<bool>& zu, int von, TErkundung taste)
{
    const int anzahl = static_cast<int>(knoten.size());
    if (anzahl == 0 || von < 0 || von >= anzahl) return {Gehe(knoten, von, taste), std::nullopt};
    const bool kinder = HatKinder(Bei(knoten, von));
    const bool geschlossen = Zu(knoten, zu, von);
    switch (taste) {
    case TErkundung::Naechster:
        return {Gezeigter(knoten, zu, von, 1), std::nullopt};
    case TErkundung::Voriger:
        return {Gezeigter(knoten, zu, von, -1), std::nullopt};
    case TErkundung::Letzter: {
        const std::optional<int> letzter = Gezeigter(knoten, zu, anzahl, -1);
        return {letzter != von ? letzter : std::nullopt, std::nullopt};
    }
    case TErkundung::ErstesKind:
        if (geschlossen) return {std::nullopt, von};
        break;
    case TErkundung::Eltern:
        if (kinder && !geschlossen) return {std::nullopt, von};
        break;
    case TErkundung::LinkesKind:
    case TErkundung::RechtesKind: {
        const std::optional<int> kind = Gehe(knoten, von, taste);
        return {kind, kind && geschlossen ? std::optional<int>(von) : std::nullopt};
    }
    case TErkundung::Wurzel:
        break;
    }
    return {Gehe(knoten, von, taste), std::nullopt};
}

std::string Knotenworte(const std::vector<TErklaerKnoten>& knoten, int k, TTeilbaumworte teilbaum)
{
    const TKnotenlage lage = Knotenlagen(knoten).at(static_cast<std::size_t>(k));
    std::string worte = Knotenname(knoten, k) + ", ";
    if (lage.eltern < 0) {
        worte += "Wurzel";
    } else {
        worte += Bei(knoten, lage.eltern).links == k ? "links von " : "rechts von ";
        worte += Knotenname(knoten, lage.eltern);
    }
    worte += ", Ebene " + std::to_string(lage.ebene);
    const TTeilbaum teil = Teilbaum(knoten, k);
    if (teil.knoten == 1) return worte + ", Blatt";
    if (teilbaum == TTeilbaumworte::Ohne) return worte;
    worte += ", ";
    return worte + "Teilbaum mit " + std::to_string(teil.knoten) + " Knoten, Höhe " + std::to_string(teil.hoehe);
}

namespace {

// What the legend calls a mark, and the step's own ring; beside a leaf's words a mere
// "Blatt" would say it twice.
std::string Bedeutung(std::optional<TMarke> marke)
{
    if (marke == TMarke::Blatt) return "als Blatt gezählt";
    for (const TLegendenzeile& zeile : Legendenzeilen()) {
        if (zeile.marke == marke) return zeile.bedeutung;
    }
    return {};
}

std::string Verbunden(const std::vector<std::string>& zeilen)
{
    std::string aus;
    for (const std::string& zeile : zeilen) aus += (aus.empty() ? "" : ", ") + zeile;
    return aus;
}

} // namespace

std::string Knotenworte(const std::vector<TErklaerKnoten>& knoten, int k, const TSchritt& schritt)
{
    std::string worte = Knotenworte(knoten, k);
    if (const auto marke = schritt.marken.find(k); marke != schritt.marken.end()) {
        worte += "; " + Bedeutung(marke->second);
    }
    if (schritt.fokus == k) worte += "; " + Bedeutung(std::nullopt);
    if (const auto notiz = schritt.notizen.find(k); notiz != schritt.notizen.end()) {
        worte += "; Notiz: " + Verbunden(Notizzeilen(notiz->second));
    }
    return worte;
}

std::string Standort(const std::vector<TErklaerKnoten>& knoten, int k)
{
    return Standort(knoten, k, Knotenworte(knoten, k));
}

int BleibenderKnoten(const std::vector<TErklaerKnoten>& vorher, int k, const std::vector<TErklaerKnoten>& nachher)
{
    if (k < 0 || static_cast<std::size_t>(k) >= vorher.size()) return -1;
    const auto gleich = [](const TErklaerKnoten& a, const TErklaerKnoten& b) {
        return a.wert == b.wert && a.links == b.links && a.rechts == b.rechts;
    };
    if (std::equal(vorher.begin(), vorher.end(), nachher.begin(), nachher.end(), gleich)) return k;
    const int wert = Bei(vorher, k).wert;
    const auto hat = [wert](const TErklaerKnoten& n) { return n.wert == wert; };
    if (std::count_if(vorher.begin(), vorher.end(), hat) != 1) return -1;
    if (std::count_if(nachher.begin(), nachher.end(), hat) != 1) return -1;
    return static_cast<int>(std::find_if(nachher.begin(), nachher.end(), hat) - nachher.begin());
}

std::string Standort(const std::vector<TErklaerKnoten>& knoten, int k, const std::string& worte)
{
    const std::vector<TKnotenlage> lagen = Knotenlagen(knoten);
    std::vector<int> weg;
    for (int n = k; n >= 0; n = lagen.at(static_cast<std::size_t>(n)).eltern) weg.push_back(n);
    std::reverse(weg.begin(), weg.end());
    std::string text = "Weg: " + Knotenname(knoten, weg.front());
    for (std::size_t i = 1; i < weg.size(); ++i) {
        text += Bei(knoten, weg[i - 1]).links == weg[i] ? ", links " : ", rechts ";
        text += Knotenname(knoten, weg[i]);
    }
    return text + ". " + worte;
}
