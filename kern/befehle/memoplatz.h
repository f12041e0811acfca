#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// How much the memo holds, counted as both front ends count their memo's text: in UTF-16
// units, a line break as one. Each front end hands in the ordinary length of its text.

// Characters a memo's text holds at most, line breaks included; keeps it responsive,
// and the listings of a lesson stay far below it.
inline constexpr std::size_t MaxMemoZeichen = 1'000'000;

// What the user reads when a line does not fit.
inline constexpr std::string_view KannZeileNichtEinfuegen = "Kann Zeile nicht einfügen";

// The memo is full; what() is KannZeileNichtEinfuegen.
class EOutOfResources : public std::runtime_error {
public:
    EOutOfResources() : std::runtime_error(std::string(KannZeileNichtEinfuegen)) {}
};

// Length of a UTF-8 text in UTF-16 units.
std::size_t Utf16Laenge(const std::string& text);

// The length of a memo's text of laenge characters once zeile is appended as its last line,
// after a line break unless the memo is empty. Throws EOutOfResources when that would be
// more than MaxMemoZeichen.
std::size_t PruefeMemoPlatz(std::size_t laenge, const std::string& zeile);
