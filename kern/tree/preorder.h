#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tree/binbaum.h"

// What the reader refuses, as values; the sentence the user reads is made from them
// by Fehlersatz (befehle/fehler.h). what() is for logs.

// A value token that is not a valid 16-bit integer.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string token);
    const std::string& Token() const noexcept { return FToken; }

private:
    std::string FToken;
};

// A text of more than Grenze() characters.
class ETextZuLang : public std::length_error {
public:
    explicit ETextZuLang(std::size_t grenze);
    std::size_t Grenze() const noexcept { return FGrenze; }

private:
    std::size_t FGrenze;
};

// Reads a tree in pre-order notation ("#" marks an empty subtree) from the
// front of text and leaves in text whatever the tree did not need.
// Throws ETextZuLang for a text of more than MaxTextZeichen characters, EConvertError
// for the first value token it cannot read.
std::unique_ptr<TIntBinBaum> BaumAusPreOrder(std::string& text);

// One value as the notation writes it: leading spaces, an optional sign, decimal digits or
// "$" and hex digits, nothing after, within 16 bits; none for anything else.
std::optional<std::int16_t> WertAusToken(std::string_view token);
