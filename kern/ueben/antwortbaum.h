#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tree/binbaum.h"

// A tree the learner wrote in pre-order notation, read from the front of the answer as the
// reader reads it: the tree, or the sentence why the answer is none (Fehlersatz's words).
struct TAntwortbaum {
    std::unique_ptr<TIntBinBaum> baum;
    std::optional<std::string> fehler;
};

// The reader's refusal is caught here, so that the checks that read an answer's tree
// report it as a value: the page builds them without exception cleanups.
TAntwortbaum LiesAntwortbaum(std::string_view antwort);
