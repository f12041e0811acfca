#pragma once

#include <stdexcept>
#include <string>

#include "tree/binbaum.h"

// The memo's line list, as the listing sees it.
class Zeilenziel {
public:
    virtual ~Zeilenziel() = default;
    virtual void Add(const std::string& zeile) = 0; // appends one line after the last

protected:
    // Copied or moved only as a whole, never through this interface.
    Zeilenziel() = default;
    Zeilenziel(const Zeilenziel&) = default;
    Zeilenziel(Zeilenziel&&) = default;
    Zeilenziel& operator=(const Zeilenziel&) = default;
    Zeilenziel& operator=(Zeilenziel&&) = default;
};

// The line sink is full; what() is the message for the user.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends one line per node: right subtree, node, left subtree, two spaces a level.
void ZeigeImMemo(const TBinBaum* baum, Zeilenziel& memo);
