#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tree/binbaum.h"

// The four orders in which a traversal writes the values of a tree.
enum class TOrdnung { PreOrder, InOrder, PostOrder, LevelOrder };

inline constexpr std::array<TOrdnung, 4> AlleOrdnungen{
    TOrdnung::PreOrder, TOrdnung::InOrder, TOrdnung::PostOrder, TOrdnung::LevelOrder};

// Told each step of the traversal that writes, in its order, so that an explanation
// follows the very routine that answers. Calls on empty subtrees are not told.
class TDurchlaufBeobachter {
public:
    virtual ~TDurchlaufBeobachter() = default;
    // The three recursive orders: a call begins at knoten.
    virtual void Betreten(const TBinBaum& knoten) = 0;
    // Every order: knoten's value is written, the next of the sequence.
    virtual void Schreiben(const TBinBaum& knoten) = 0;
    // Level order: the queue, front first, once the root has joined it and again after
    // each node was taken from its front, written, and its children joined its back.
    virtual void Warteschlange(std::span<const TBinBaum* const> schlange) = 0;

protected:
    TDurchlaufBeobachter() = default;
    TDurchlaufBeobachter(const TDurchlaufBeobachter&) = default;
    TDurchlaufBeobachter(TDurchlaufBeobachter&&) = default;
    TDurchlaufBeobachter& operator=(const TDurchlaufBeobachter&) = default;
    TDurchlaufBeobachter& operator=(TDurchlaufBeobachter&&) = default;
};

// The values in the order's sequence; the empty tree has none. Nodes must be TIntBinBaum.
std::vector<std::int16_t> Durchlauf(TOrdnung ordnung, const TBinBaum* baum);
std::vector<std::int16_t> Durchlauf(TOrdnung ordnung, const TBinBaum* baum, TDurchlaufBeobachter& beobachter);

// "PreOrder", "InOrder", "PostOrder", "LevelOrder".
std::string_view Ordnungsname(TOrdnung ordnung);

// The values joined by ", ", or "leer" for none: "5, 3, 1".
std::string Folgentext(const std::vector<std::int16_t>& folge);
