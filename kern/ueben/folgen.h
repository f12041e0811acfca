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

// For a rebuilt tree that is not the task's one: where the root of the first subtree that
// went wrong (in pre-order) splits the in-order sequence, in a German sentence.
std::string Teilungssatz(const TBinBaum* richtig, const TBinBaum* geschrieben);
