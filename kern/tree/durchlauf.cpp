#include "tree/durchlauf.h"

#include <typeinfo>

namespace {

// The plain traversal tells nobody; its empty calls vanish when inlined.
struct TStumm {
    void Betreten(const TBinBaum& /*knoten*/) {}
    void Schreiben(const TBinBaum& /*knoten*/) {}
    void Warteschlange(std::span<const TBinBaum* const> /*schlange*/) {}
};

// One recursion for the three orders: only where the node is written differs.
template <typename Beobachter>
void RekursivMit(TOrdnung ordnung, const TBinBaum* baum, std::vector<std::int16_t>& folge, Beobachter& beobachter)
{
    if (IstLeer(baum)) return;
    beobachter.Betreten(*baum);
    const auto schreibe = [&] {
        folge.push_back(WertVon(*baum));
        beobachter.Schreiben(*baum);
    };
    if (ordnung == TOrdnung::PreOrder) schreibe();
    RekursivMit(ordnung, Links(*baum), folge, beobachter);
    if (ordnung == TOrdnung::InOrder) schreibe();
    RekursivMit(ordnung, Rechts(*baum), folge, beobachter);
    if (ordnung == TOrdnung::PostOrder) schreibe();
}

// Level by level, each left to right: the front of the queue is written, its children
// join the back. Every node joins once, so the queue is the list of all that joined, its
// front at vorne.
template <typename Beobachter>
void EbenenMit(const TBinBaum* baum, std::vector<std::int16_t>& folge, Beobachter& beobachter)
{
    if (IstLeer(baum)) return;
    std::vector<const TBinBaum*> schlange{baum};
    std::size_t vorne = 0;
    beobachter.Warteschlange(schlange);
    while (vorne < schlange.size()) {
        const TBinBaum& knoten = *schlange[vorne++];
        folge.push_back(WertVon(knoten));
        beobachter.Schreiben(knoten);
        if (!IstLeer(Links(knoten))) schlange.push_back(Links(knoten));
        if (!IstLeer(Rechts(knoten))) schlange.push_back(Rechts(knoten));
        beobachter.Warteschlange(std::span(schlange).subspan(vorne));
    }
}

template <typename Beobachter>
std::vector<std::int16_t> DurchlaufMit(TOrdnung ordnung, const TBinBaum* baum, Beobachter& beobachter)
{
    std::vector<std::int16_t> folge;
    if (ordnung == TOrdnung::LevelOrder) {
        EbenenMit(baum, folge, beobachter);
    } else {
        RekursivMit(ordnung, baum, folge, beobachter);
    }
    return folge;
}

} // namespace

std::vector<std::int16_t> Durchlauf(TOrdnung ordnung, const TBinBaum* baum)
{
    TStumm stumm;
    return DurchlaufMit(ordnung, baum, stumm);
}

std::vector<std::int16_t> Durchlauf(TOrdnung ordnung, const TBinBaum* baum, TDurchlaufBeobachter& beobachter)
{
    return DurchlaufMit(ordnung, baum, beobachter);
}

std::string_view Ordnungsname(TOrdnung ordnung)
{
    switch (ordnung) {
    case TOrdnung::PreOrder:
        return "PreOrder";
    case TOrdnung::InOrder:
        return "InOrder";
    case TOrdnung::PostOrder:
        return "PostOrder";
    case TOrdnung::LevelOrder:
        return "LevelOrder";
    }
    return {};
}

std::string Folgentext(const std::vector<std::int16_t>& folge)
{
    if (folge.empty()) return "leer";
    std::string text;
    for (const std::int16_t wert : folge) {
        if (!text.empty()) text += ", ";
        text += std::to_string(wert);
    }
    return text;
}
