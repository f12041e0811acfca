#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "tree/binbaum.h"

// A value token that is not a valid 16-bit integer; what() names the token.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a tree in pre-order notation ("#" marks an empty subtree) from the
// front of text and leaves in text whatever the tree did not need.
// Throws std::length_error for a text of more than MaxTextZeichen characters.
std::unique_ptr<TIntBinBaum> BaumAusPreOrder(std::string& text);
