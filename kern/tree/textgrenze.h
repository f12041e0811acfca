#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The input text, the memo's lines and the node texts hold at most this many
// characters. Texts are UTF-8 and counted in code points, so an umlaut counts once.
inline constexpr std::size_t MaxTextZeichen = 255;

// Number of characters in text (continuation bytes are not counted).
std::size_t ZeichenAnzahl(std::string_view text);

// Cuts text after its MaxTextZeichen-th character, never inside one.
void KuerzeAufZeichen(std::string& text);
