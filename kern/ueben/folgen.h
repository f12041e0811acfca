#pragma once

// What the practice of the orders checks: a written sequence against the traversal, and a
// tree rebuilt from two orders against the task's one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tree/binbaum.h"
#include "tree/durchlauf.h"
#include "zufall/zufallsbaum.h"

// A list of values as a learner writes it: values as the notation writes them, separated
// by commas, spaces or both. Empty for a text of only separators; none when a part is no
// value or two commas stand without a value between them.
std::optional<std::vector<std::int16_t>> LiesWerteliste(std::string_view text);

// Where a written sequence first leaves the right one: the place (from 0) and a German
// sentence saying what stands there. None when the two are equal.
struct TFolgenfehler {
    std::size_t stelle = 0;
    std::string satz;
};
std::optional<TFolgenfehler>
FolgenFehler(TOrdnung ordnung, const std::vector<std::int16_t>& richtig, const std::vector<std::int16_t>& geschrieben);

// For a rebuilt tree that is not the task's one: the first subtree of richtig (in
// pre-order) whose root, or whose split into left and right, the written tree does not
// share; none when the two are the same tree.
const TBinBaum* ErsteAbweichung(const TBinBaum* richtig, const TBinBaum* geschrieben);

// Where the root of teilbaum, a subtree of baum, splits its in-order sequence, in a German
// sentence: "Die Wurzel 5 teilt die InOrder-Folge …: links davon …, rechts davon …".
std::string Teilungssatz(const TBinBaum* baum, const TBinBaum* teilbaum);

// A tree to rebuild from two orders, all from saat: the shape of a random tree of
// einstellungen, its values distinct and, from two nodes on, out of search-tree order (so
// that the in-order tells something), and which order (PreOrder or PostOrder) comes with
// the in-order.
struct TRekonstruktion {
    std::string text; // the tree, as the generator writes it
    TOrdnung gegeben = TOrdnung::PreOrder;
    std::vector<std::int16_t> folge; // in gegeben
    std::vector<std::int16_t> inorder;
};
TRekonstruktion ZufallsRekonstruktion(std::uint64_t saat, const TZufallsEinstellungen& einstellungen);
