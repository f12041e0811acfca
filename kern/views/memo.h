#pragma once

#include <string>

#include "tree/binbaum.h"

// The memo's line list, as the listing sees it.
class Zeilenziel {
public:
    virtual ~Zeilenziel() = default;
    // Appends one line after the last; a sink that is full throws, and the listing stops.
    virtual void Add(const std::string& zeile) = 0;

protected:
    // Copied or moved only as a whole, never through this interface.
    Zeilenziel() = default;
    Zeilenziel(const Zeilenziel&) = default;
    Zeilenziel(Zeilenziel&&) = default;
    Zeilenziel& operator=(const Zeilenziel&) = default;
    Zeilenziel& operator=(Zeilenziel&&) = default;
};

// Appends one line per node: right subtree, node, left subtree, two spaces a level.
void ZeigeImMemo(const TBinBaum* baum, Zeilenziel& memo);
