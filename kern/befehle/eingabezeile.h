#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tree/textgrenze.h"

// The input line of "Neu von PreOrder", the same in the window and on the page: one line
// of at most maxZeichen characters (code points, so an emoji counts once). A text copied
// with its line's end would end in a character the reader refuses, so line breaks
// (\n, \r, U+2028, U+2029) are dropped; a text that still does not fit is refused whole
// rather than cut into a different tree.

// The text without its line breaks, UTF-8.
std::string OhneZeilenumbrueche(std::string_view text);

// What the line holds when an edit or a paste leaves text in it: the text without line
// breaks, or nullopt when that is longer than maxZeichen; the line then keeps what it had.
std::optional<std::string> Eingabezeile(std::string_view text, std::size_t maxZeichen = MaxTextZeichen);

// The hint a refused edit shows: "Der Text hätte mehr als 255 Zeichen und wurde nicht übernommen."
std::string HinweisZuLang(std::size_t maxZeichen = MaxTextZeichen);
