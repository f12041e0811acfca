/*
 * Measures a binary tree by plain recursion: each function handles the empty tree first and then
 * combines the results of both subtrees. Shape measures work on any node type, while the
 * search-tree test needs the values and therefore goes through a checked cast to the integer node.
 * Nothing is cached, so each call reflects the tree as it is.
 */
#include "tree/masse.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace {

// Throws std::bad_cast for a node of another kind, which the reader never builds.
const TIntBinBaum* AlsInt(const TBinBaum* baum)
{
    if (IstLeer(baum)) return nullptr;
    // The cast is to a reference because a failed pointer cast would give nullptr, which would
    // pass for an empty tree.
    return &dynamic_cast<const TIntBinBaum&>(*baum);
}

// An empty subtree has no extreme, so it sets no bound for the search-tree test.
std::optional<std::int16_t> Maximum(const TIntBinBaum* baum)
{
    if (IstLeer(baum)) return std::nullopt;
    // Both subtrees are searched, since the order that would allow a shortcut is the very thing
    // being tested.
    std::int16_t ergebnis = baum->FWert;
    if (const auto links = Maximum(AlsInt(Links(*baum)))) ergebnis = std::max(ergebnis, *links);
    if (const auto rechts = Maximum(AlsInt(Rechts(*baum)))) ergebnis = std::max(ergebnis, *rechts);
    return ergebnis;
}

std::optional<std::int16_t> Minimum(const TIntBinBaum* baum)
{
    if (IstLeer(baum)) return std::nullopt;
    std::int16_t ergebnis = baum->FWert;
    if (const auto links = Minimum(AlsInt(Links(*baum)))) ergebnis = std::min(ergebnis, *links);
    if (const auto rechts = Minimum(AlsInt(Rechts(*baum)))) ergebnis = std::min(ergebnis, *rechts);
    return ergebnis;
}

} // namespace

std::int16_t Hoehe(const TBinBaum* baum)
{
    if (IstLeer(baum)) return 0;
    // The addition is done in int, hence the cast back. A leaf has height 1.
    return static_cast<std::int16_t>(std::max(Hoehe(Links(*baum)), Hoehe(Rechts(*baum))) + 1);
}

std::int16_t Knotenanzahl(const TBinBaum* baum)
{
    if (IstLeer(baum)) return 0;
    return static_cast<std::int16_t>(Knotenanzahl(Links(*baum)) + Knotenanzahl(Rechts(*baum)) + 1);
}

std::int16_t Blattanzahl(const TBinBaum* baum)
{
    if (IstLeer(baum)) return 0;
    if (IstBlatt(*baum)) return 1;
    // An inner node adds nothing itself, and an empty side counts 0.
    return static_cast<std::int16_t>(Blattanzahl(Links(*baum)) + Blattanzahl(Rechts(*baum)));
}

bool IstSuchbaum(const TBinBaum* baum)
{
    const TIntBinBaum* knoten = AlsInt(baum);
    if (IstLeer(knoten)) return true;
    const TIntBinBaum* links = AlsInt(Links(*knoten));
    const TIntBinBaum* rechts = AlsInt(Rechts(*knoten));
    // Compares with the extreme of the whole subtree, not just the child: with 10 at the root and
    // 15 on its right, a 6 below the 15 makes the minimum 6 and the test fails.
    if (const auto max = Maximum(links); max && *max >= knoten->FWert) return false;
    if (const auto min = Minimum(rechts); min && *min <= knoten->FWert) return false;
    return IstSuchbaum(links) && IstSuchbaum(rechts);
}

bool IstAVLBaum(const TBinBaum* baum)
{
    if (IstLeer(baum)) return true;
    const int differenz = Hoehe(Links(*baum)) - Hoehe(Rechts(*baum));
    if (differenz > 1 || differenz < -1) return false;
    // A balanced root says nothing about the nodes below, so both sides are tested too.
    return IstAVLBaum(Links(*baum)) && IstAVLBaum(Rechts(*baum));
}
