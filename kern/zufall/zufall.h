#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// A seed written in decimal (digits only, at most 2^64 - 1), as the page and the command
// line take it; none for anything else.
std::optional<std::uint64_t> SaatAusText(std::string_view text);
