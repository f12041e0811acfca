#include "zufall/zufallsbaum.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <typeinfo>

#include "tree/masse.h"
#include "tree/preorder.h"
#include "zufall/zufall.h"

namespace {

// Heights and node counts of the shapes are at most this.
constexpr int Grenze = MaxZufallsKnoten;

// What a shape is made to be: any shape; balanced at every node; balanced at every node
// but exactly one.
enum class TArt { Frei, AVL, EinFehler };

// One way to make a node's two subtrees: their heights, the left one's node count, and
// what each is made to be.
struct TWahl {
    int hoeheLinks;
    int hoeheRechts;
    int knotenLinks;
    TArt artLinks;
    TArt artRechts;
};

// Which shapes exist, by kind, exact height and node count; built once, from the low
// heights up, since a node's choices ask only about lower subtrees. Drawing uniformly among
// a node's choices then never runs into a dead end, so no shape is retried.
class TFormen {
public:
    TFormen()
    {
        for (int h = 0; h <= Grenze; ++h) {
            for (int m = 0; m <= Grenze; ++m) {
                for (const TArt art : {TArt::Frei, TArt::AVL, TArt::EinFehler}) {
                    const bool leer = h == 0 && m == 0 && art != TArt::EinFehler;
                    FMoeglich[Stelle(art, h, m)] = leer || !Wahlen(art, h, m).empty();
                }
            }
        }
    }

    bool Moeglich(TArt art, int h, int m) const
    {
        if (h < 0 || m < 0 || h > Grenze || m > Grenze) return false;
        return FMoeglich[Stelle(art, h, m)];
    }

    std::vector<TWahl> Wahlen(TArt art, int h, int m) const
    {
        std::vector<TWahl> wahlen;
        if (h < 1 || m < 1 || h > m) return wahlen;
        const auto fuege = [&](int hl, int hr, TArt al, TArt ar) {
            if (hl < 0 || hr < 0) return;
            for (int ml = 0; ml < m; ++ml) {
                if (Moeglich(al, hl, ml) && Moeglich(ar, hr, m - 1 - ml)) wahlen.push_back({hl, hr, ml, al, ar});
            }
        };
        const std::array<std::array<int, 2>, 3> ausgeglichen{{{h - 1, h - 1}, {h - 1, h - 2}, {h - 2, h - 1}}};
        switch (art) {
        case TArt::Frei:
            for (int k = 0; k < h; ++k) {
                fuege(h - 1, k, TArt::Frei, TArt::Frei);
                if (k != h - 1) fuege(k, h - 1, TArt::Frei, TArt::Frei);
            }
            break;
        case TArt::AVL:
            for (const auto& [hl, hr] : ausgeglichen) fuege(hl, hr, TArt::AVL, TArt::AVL);
            break;
        case TArt::EinFehler:
            // The fault lies below in one subtree, or it is this node.
            for (const auto& [hl, hr] : ausgeglichen) {
                fuege(hl, hr, TArt::EinFehler, TArt::AVL);
                fuege(hl, hr, TArt::AVL, TArt::EinFehler);
            }
            for (int k = 0; k <= h - 3; ++k) {
                fuege(h - 1, k, TArt::AVL, TArt::AVL);
                fuege(k, h - 1, TArt::AVL, TArt::AVL);
            }
            break;
        }
        return wahlen;
    }

private:
    static constexpr std::size_t Seite = Grenze + 1;
    std::vector<bool> FMoeglich = std::vector<bool>(3 * Seite * Seite, false);

    static std::size_t Stelle(TArt art, int h, int m)
    {
        return (static_cast<std::size_t>(art) * Seite + static_cast<std::size_t>(h)) * Seite
            + static_cast<std::size_t>(m);
    }
};

const TFormen& Formen()
{
    static const TFormen formen;
    return formen;
}

// A shape in pre-order: node i's children as node numbers, -1 for an empty subtree.
struct TKnoten {
    int links = -1;
    int rechts = -1;
    int eltern = -1;
    int wert = 0;
};

int Baue(TArt art, int h, int m, int eltern, TZufall& zufall, std::vector<TKnoten>& knoten)
{
    if (m == 0) return -1;
    const int nummer = static_cast<int>(knoten.size());
    knoten.push_back({-1, -1, eltern, 0});
    const std::vector<TWahl> wahlen = Formen().Wahlen(art, h, m);
    const TWahl wahl = wahlen[static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(wahlen.size()) - 1))];
    // One statement each: the left subtree draws its numbers before the right one.
    const int links = Baue(wahl.artLinks, wahl.hoeheLinks, wahl.knotenLinks, nummer, zufall, knoten);
    const int rechts = Baue(wahl.artRechts, wahl.hoeheRechts, m - 1 - wahl.knotenLinks, nummer, zufall, knoten);
    knoten[static_cast<std::size_t>(nummer)].links = links;
    knoten[static_cast<std::size_t>(nummer)].rechts = rechts;
    return nummer;
}

TKnoten& Bei(std::vector<TKnoten>& knoten, int nummer)
{
    return knoten[static_cast<std::size_t>(nummer)];
}

void InOrder(const std::vector<TKnoten>& knoten, int k, std::vector<int>& folge)
{
    if (k < 0) return;
    InOrder(knoten, knoten[static_cast<std::size_t>(k)].links, folge);
    folge.push_back(k);
    InOrder(knoten, knoten[static_cast<std::size_t>(k)].rechts, folge);
}

// Values in search-tree order, two apart at least, in 1..98: a node set one above its
// neighbour in the order then collides with no other value and keeps two digits.
void Suchwerte(std::vector<TKnoten>& knoten, TZufall& zufall)
{
    const int n = static_cast<int>(knoten.size());
    std::vector<int> folge;
    InOrder(knoten, 0, folge);
    // n of the numbers 0..98-n, each drawn with the chance still needed (selection
    // sampling), then spread: the i-th chosen plus i + 1.
    const int vorrat = 99 - n;
    int noetig = n;
    int rang = 0;
    for (int c = 0; c < vorrat && noetig > 0; ++c) {
        if (zufall.Zahl(0, vorrat - c - 1) < noetig) {
            Bei(knoten, folge[static_cast<std::size_t>(rang)]).wert = c + rang + 1;
            ++rang;
            --noetig;
        }
    }
}

// Breaks the order at exactly one node. A leaf x and the nearest ancestor a that has x on
// its left: x is a's predecessor in the order, and x set to a's value + 1 is greater than
// a but, the values lying two apart, still on the right side of every other node it lies
// under; only a's rule fails, and x, a leaf, has none. Mirrored on the right with - 1.
void StoereOrdnung(std::vector<TKnoten>& knoten, TZufall& zufall)
{
    struct TStoerung {
        int blatt;
        int vorfahr;
        int aenderung;
    };
    std::vector<TStoerung> moeglich;
    for (int x = 1; x < static_cast<int>(knoten.size()); ++x) {
        const TKnoten& blatt = Bei(knoten, x);
        if (blatt.links >= 0 || blatt.rechts >= 0) continue;
        for (const bool links : {true, false}) {
            int kind = x;
            int oben = blatt.eltern;
            while (oben >= 0 && (links ? Bei(knoten, oben).links : Bei(knoten, oben).rechts) != kind) {
                kind = oben;
                oben = Bei(knoten, oben).eltern;
            }
            if (oben >= 0) moeglich.push_back({x, oben, links ? 1 : -1});
        }
    }
    const TStoerung& wahl = moeglich[static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(moeglich.size()) - 1))];
    Bei(knoten, wahl.blatt).wert = Bei(knoten, wahl.vorfahr).wert + wahl.aenderung;
}

void Schreibe(const std::vector<TKnoten>& knoten, int k, std::string& text)
{
    if (!text.empty()) text += ',';
    if (k < 0) {
        text += '#';
        return;
    }
    const TKnoten& hier = knoten[static_cast<std::size_t>(k)];
    text += std::to_string(hier.wert);
    Schreibe(knoten, hier.links, text);
    Schreibe(knoten, hier.rechts, text);
}

void OhneLeereAmEnde(std::string& text)
{
    while (text.size() > 1 && text.ends_with(",#")) text.resize(text.size() - 2);
}

std::string Text(const std::vector<TKnoten>& knoten)
{
    std::string text;
    Schreibe(knoten, knoten.empty() ? -1 : 0, text);
    OhneLeereAmEnde(text);
    return text;
}

bool IstSuchbaumText(std::string text)
{
    const auto baum = BaumAusPreOrder(text);
    return IstSuchbaum(baum.get());
}

// Values drawn freely until IstSuchbaum says NEIN, which two nodes or more make likely; at
// last a child takes its parent's value, and equal values never make a search tree.
void FreieWerte(std::vector<TKnoten>& knoten, TZufall& zufall)
{
    for (int versuch = 0; versuch < 16; ++versuch) {
        for (TKnoten& k : knoten) k.wert = zufall.Zahl(1, 99);
        if (!IstSuchbaumText(Text(knoten))) return;
    }
    const TKnoten& wurzel = knoten.front();
    Bei(knoten, wurzel.links >= 0 ? wurzel.links : wurzel.rechts).wert = wurzel.wert;
}

int Zweihoch(int h)
{
    // 2^h; from 30 levels on, anything above the most nodes a tree here has.
    return h >= 30 ? Grenze * 2 : 1 << static_cast<unsigned>(h);
}

int Ziehe(const std::vector<int>& werte, TZufall& zufall)
{
    return werte[static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(werte.size()) - 1))];
}

struct TZaehlung {
    std::vector<int> treffer;
    int naechste = 0;
};

// Fills in the node's minimum and maximum, or leaves them empty for an empty subtree.
void Ordnung(const TBinBaum* baum, TZaehlung& zaehlung, std::optional<int>& min, std::optional<int>& max)
{
    if (IstLeer(baum)) return;
    const int nummer = zaehlung.naechste++;
    const int wert = WertVon(*baum);
    std::optional<int> minLinks;
    std::optional<int> maxLinks;
    std::optional<int> minRechts;
    std::optional<int> maxRechts;
    Ordnung(Links(*baum), zaehlung, minLinks, maxLinks);
    Ordnung(Rechts(*baum), zaehlung, minRechts, maxRechts);
    if ((maxLinks && *maxLinks >= wert) || (minRechts && *minRechts <= wert)) {
        zaehlung.treffer.insert(std::upper_bound(zaehlung.treffer.begin(), zaehlung.treffer.end(), nummer), nummer);
    }
    min = std::min({wert, minLinks.value_or(wert), minRechts.value_or(wert)});
    max = std::max({wert, maxLinks.value_or(wert), maxRechts.value_or(wert)});
}

int Balance(const TBinBaum* baum, TZaehlung& zaehlung)
{
    if (IstLeer(baum)) return 0;
    const int nummer = zaehlung.naechste++;
    const int links = Balance(Links(*baum), zaehlung);
    const int rechts = Balance(Rechts(*baum), zaehlung);
    if (std::abs(links - rechts) > 1) {
        zaehlung.treffer.insert(std::upper_bound(zaehlung.treffer.begin(), zaehlung.treffer.end(), nummer), nummer);
    }
    return std::max(links, rechts) + 1;
}

} // namespace

TZufallsEinstellungen Begrenze(TZufallsEinstellungen einstellungen)
{
    auto& e = einstellungen;
    if (e.fehler == TFehlerart::Ordnung) e.suchbaum = true;
    if (e.fehler == TFehlerart::Balance) e.ausgeglichen = false;
    const int wenigste = e.fehler == TFehlerart::Balance ? 3 : (e.fehler == TFehlerart::Ordnung || !e.suchbaum ? 2 : 1);
    e.hoeheMax = std::clamp(e.hoeheMax, wenigste, Grenze);
    const int meiste = std::min(Grenze, Zweihoch(e.hoeheMax) - (e.fehler == TFehlerart::Balance ? 4 : 1));
    e.knotenBis = std::clamp(e.knotenBis, wenigste, meiste);
    e.knotenVon = std::clamp(e.knotenVon, wenigste, e.knotenBis);
    return einstellungen;
}

TZufallsbaum ErzeugeZufallsbaum(std::uint64_t saat, const TZufallsEinstellungen& einstellungen)
{
    TZufallsbaum ergebnis;
    ergebnis.einstellungen = Begrenze(einstellungen);
    const TZufallsEinstellungen& e = ergebnis.einstellungen;
    const TArt art = e.fehler == TFehlerart::Balance ? TArt::EinFehler : (e.ausgeglichen ? TArt::AVL : TArt::Frei);
    const TFormen& formen = Formen();
    TZufall zufall(saat);

    const auto hoehen = [&](int n) {
        std::vector<int> passend;
        for (int h = 1; h <= e.hoeheMax; ++h) {
            if (formen.Moeglich(art, h, n)) passend.push_back(h);
        }
        return passend;
    };
    std::vector<int> anzahlen;
    for (int n = e.knotenVon; n <= e.knotenBis; ++n) {
        if (!hoehen(n).empty()) anzahlen.push_back(n);
    }
    const int n = Ziehe(anzahlen, zufall);
    const int h = Ziehe(hoehen(n), zufall);

    std::vector<TKnoten> knoten;
    knoten.reserve(static_cast<std::size_t>(n));
    Baue(art, h, n, -1, zufall, knoten);
    if (e.suchbaum) {
        Suchwerte(knoten, zufall);
        if (e.fehler == TFehlerart::Ordnung) StoereOrdnung(knoten, zufall);
    } else {
        FreieWerte(knoten, zufall);
    }
    ergebnis.text = Text(knoten);
    return ergebnis;
}

std::string PreOrderText(const TBinBaum* baum)
{
    std::string text;
    const auto schreibe = [&text](const auto& selbst, const TBinBaum* teil) -> void {
        if (!text.empty()) text += ',';
        if (IstLeer(teil)) {
            text += '#';
            return;
        }
        text += teil->AlsText();
        selbst(selbst, Links(*teil));
        selbst(selbst, Rechts(*teil));
    };
    schreibe(schreibe, baum);
    OhneLeereAmEnde(text);
    return text;
}

std::vector<int> OrdnungsVerletzer(const TBinBaum* baum)
{
    TZaehlung zaehlung;
    std::optional<int> min;
    std::optional<int> max;
    Ordnung(baum, zaehlung, min, max);
    return zaehlung.treffer;
}

std::vector<int> Unausgeglichene(const TBinBaum* baum)
{
    TZaehlung zaehlung;
    Balance(baum, zaehlung);
    return zaehlung.treffer;
}
