#include "tree/rekonstruktion.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace {

// Builds the subtree whose values are inorder[von, von + anzahl), its root at folge[wurzel]
// and its other nodes after (pre-order) or before it (post-order).
class TAufbau {
public:
    TAufbau(
        bool vorne,
        const std::vector<std::int16_t>& folge,
        const std::unordered_map<std::int16_t, std::size_t>& stellen)
        : FVorne(vorne), FFolge(folge), FStellen(stellen)
    {
    }

    // start: where the subtree's part of folge begins.
    std::unique_ptr<TIntBinBaum> Baue(std::size_t start, std::size_t von, std::size_t anzahl) const
    {
        if (anzahl == 0) return nullptr;
        const std::int16_t wert = FFolge[FVorne ? start : start + anzahl - 1];
        const auto stelle = FStellen.find(wert);
        if (stelle == FStellen.end() || stelle->second < von || stelle->second >= von + anzahl) {
            throw std::invalid_argument("Die Folgen gehören zu keinem Baum.");
        }
        const std::size_t links = stelle->second - von;
        const std::size_t teile = FVorne ? start + 1 : start;
        auto knoten = std::make_unique<TIntBinBaum>(wert);
        SetzeLinks(*knoten, Baue(teile, von, links));
        SetzeRechts(*knoten, Baue(teile + links, von + links + 1, anzahl - links - 1));
        return knoten;
    }

private:
    bool FVorne;
    const std::vector<std::int16_t>& FFolge;
    const std::unordered_map<std::int16_t, std::size_t>& FStellen;
};

} // namespace

std::unique_ptr<TIntBinBaum>
BaumAusFolgen(TOrdnung ordnung, const std::vector<std::int16_t>& folge, const std::vector<std::int16_t>& inorder)
{
    if (ordnung != TOrdnung::PreOrder && ordnung != TOrdnung::PostOrder) {
        throw std::invalid_argument("Nur PreOrder oder PostOrder mit InOrder legen einen Baum fest.");
    }
    if (folge.size() != inorder.size()) throw std::invalid_argument("Die Folgen sind verschieden lang.");
    std::unordered_map<std::int16_t, std::size_t> stellen;
    for (std::size_t i = 0; i < inorder.size(); ++i) {
        if (!stellen.emplace(inorder[i], i).second) throw std::invalid_argument("Ein Wert kommt zweimal vor.");
    }
    const TAufbau aufbau(ordnung == TOrdnung::PreOrder, folge, stellen);
    return aufbau.Baue(0, 0, inorder.size());
}

bool HatVerschiedeneWerte(const TBinBaum* baum)
{
    std::vector<std::int16_t> werte = Durchlauf(TOrdnung::PreOrder, baum);
    std::sort(werte.begin(), werte.end());
    return std::adjacent_find(werte.begin(), werte.end()) == werte.end();
}

bool GleicheBaeume(const TBinBaum* a, const TBinBaum* b)
{
    if (IstLeer(a) || IstLeer(b)) return IstLeer(a) && IstLeer(b);
    return WertVon(*a) == WertVon(*b) && GleicheBaeume(Links(*a), Links(*b)) && GleicheBaeume(Rechts(*a), Rechts(*b));
}
