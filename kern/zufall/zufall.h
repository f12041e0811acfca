#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Our own random numbers: xoshiro256** seeded by splitmix64, and bounded integers drawn by
// rejection. The standard library's distributions differ between libstdc++ and the page's
// libc++, so none of them is used; the same seed gives the same numbers on every machine.
// Integers only, no floating point anywhere.
class TZufall {
public:
    explicit TZufall(std::uint64_t saat);

    // The next 64 raw bits.
    std::uint64_t Naechste();

    // Uniform in [von, bis], without the bias of a plain remainder. Needs von <= bis.
    int Zahl(int von, int bis);

private:
    std::array<std::uint64_t, 4> FZustand{};
};

// The bounded draw's step: raw bits mapped into [0, spanne), or none when they lie below
// 2^64 mod spanne, where a remainder would favour the low results, and are drawn again.
// Needs spanne >= 1.
std::optional<std::uint64_t> InSpanne(std::uint64_t bits, std::uint64_t spanne);

// The one way a seed is written and read, in the window, on the page, on the command line
// and on a worksheet: decimal, digits only, 0 to 2^64 - 1. SaatAusText gives none for
// anything else (a sign, a space, a digit too many); SaatAusText(SaatText(s)) is s.
std::string SaatText(std::uint64_t saat);
std::optional<std::uint64_t> SaatAusText(std::string_view text);
// What is wrong with a seed SaatAusText does not read, in German, the same wherever a seed
// is typed: "Ungültige Saat „-1“: erwartet eine ganze Zahl von 0 bis 18446744073709551615."
std::string Saatfehler(std::string_view text);

// A seed drawn at random from a front end's entropy (64 bits of its random device), mixed
// so that every one of its 64 bits depends on all of the entropy's: a weak source still
// spreads over the whole range.
std::uint64_t ZufallsSaat(std::uint64_t entropie);
