#include "tree/rekonstruktion.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace {

// Builds the subtree whose values are inorder[von, von + anzahl), its root at folge[wurzel]
// and its other nodes after (pre-order) or before it (post-order).
class TAufbau {
public:
    TAufbau(bool vorne, const std::vector<std::int16_t>& folge, const std::vector<std::int16_t>& inorder)
        : FVorne(vorne), FFolge(folge), FInorder(inorder)
    {
    }

    // start: where the subtree's part of folge begins.
    std::unique_ptr<TIntBinBaum> Baue(std::size_t start, std::size_t von, std::size_t anzahl) const
    {
        if (anzahl == 0) return nullptr;
        const std::int16_t wert = FFolge[FVorne ? start : start + anzahl - 1];
        // The values differ: the root's place in the subtree's part of the in-order, if any.
        const auto anfang = FInorder.begin() + static_cast<std::ptrdiff_t>(von);
        const auto stelle = std::find(anfang, anfang + static_cast<std::ptrdiff_t>(anzahl), wert);
        if (stelle == anfang + static_cast<std::ptrdiff_t>(anzahl)) {
            throw std::invalid_argument("Die Folgen gehören zu keinem Baum.");
        }
        const auto links = static_cast<std::size_t>(stelle - anfang);
        const std::size_t teile = FVorne ? start + 1 : start;
        auto knoten = std::make_unique<TIntBinBaum>(wert);
        SetzeLinks(*knoten, Baue(teile, von, links));
        SetzeRechts(*knoten, Baue(teile + links, von + links + 1, anzahl - links - 1));
        return knoten;
    }

private:
    bool FVorne;
    const std::vector<std::int16_t>& FFolge;
    const std::vector<std::int16_t>& FInorder;
};

} // namespace

std::unique_ptr<TIntBinBaum>
BaumAusFolgen(TOrdnung ordnung, const std::vector<std::int16_t>& folge, const std::vector<std::int16_t>& inorder)
{
    if (ordnung != TOrdnung::PreOrder && ordnung != TOrdnung::PostOrder) {
        throw std::invalid_argument("Nur PreOrder oder PostOrder mit InOrder legen einen Baum fest.");
    }
    if (folge.size() != inorder.size()) throw std::invalid_argument("Die Folgen sind verschieden lang.");
    std::vector<std::int16_t> sortiert = inorder;
    std::sort(sortiert.begin(), sortiert.end());
    if (std::adjacent_find(sortiert.begin(), sortiert.end()) != sortiert.end()) {
        throw std::invalid_argument("Ein Wert kommt zweimal vor.");
    }
    const TAufbau aufbau(ordnung == TOrdnung::PreOrder, folge, inorder);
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
