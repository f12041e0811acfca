#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The address that opens the page's practice at a seed, the same wherever it is made: the
// page's "Link kopieren", a worksheet's link.

// The most characters of a page's address given for a worksheet: with its seed it still
// makes a QR code that a phone reads from paper.
inline constexpr std::size_t MaxSeitenadresse = 200;

// seite (the page's own address, or a teacher's copy of it on a school's server) with
// "#saat=N" for the practice's start seed; a fragment seite had is replaced. The seed
// stands in the fragment: it reaches no server, and the address stays the one the page's
// offline copy is kept under.
std::string Uebungsadresse(std::string_view seite, std::uint64_t saat);

// Why text is not a page's address to give out on paper, or none: http:// or https://
// with a host, printable ASCII only (no space, no control character), at most
// MaxSeitenadresse characters.
std::optional<std::string> FehlerDerSeitenadresse(std::string_view text);
