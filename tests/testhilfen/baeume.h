#pragma once

#include <memory>
#include <string>

#include "tree/preorder.h"

// Trees the tests share, in pre-order notation, and how a test reads one.
namespace baeume {

// The program's default text: root 5, nine nodes, four of them leaves.
inline const std::string Standardtext = "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#";

// The reader consumes its argument, so it gets a copy.
inline std::unique_ptr<TIntBinBaum> Lies(std::string text)
{
    return BaumAusPreOrder(text);
}

// The largest trees a 255-character text allows, in single-digit values.

// 128 ones, each the left child of the one before: the deepest tree.
inline std::string Linkskette()
{
    std::string text = "1";
    for (int i = 1; i < 128; ++i) text += ",1";
    return text;
}

inline constexpr int LinkskettenKnoten = 128;

namespace detail {
// Node i of a complete tree of n nodes has the children 2i and 2i+1.
inline void Vollstaendig(int i, int n, std::string& text)
{
    if (i > n) {
        text += "#,";
        return;
    }
    text += "1,";
    Vollstaendig(2 * i, n, text);
    Vollstaendig(2 * i + 1, n, text);
}
} // namespace detail

// The complete tree of 64 nodes: six full levels and one node below,
// 253 characters once the trailing "#" are left out; 65 nodes need 257.
inline std::string VollerBaum()
{
    std::string text;
    detail::Vollstaendig(1, 64, text);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "#,") == 0) text.resize(text.size() - 2);
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

inline constexpr int VollerBaumKnoten = 64;

} // namespace baeume
