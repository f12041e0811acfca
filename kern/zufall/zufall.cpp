#include "zufall/zufall.h"

namespace {

std::uint64_t SplitMix64(std::uint64_t& stand)
{
    stand += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = stand;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

constexpr std::uint64_t Rotiere(std::uint64_t x, unsigned k)
{
    return (x << k) | (x >> (64U - k));
}

} // namespace

TZufall::TZufall(std::uint64_t saat)
{
    // splitmix64 never yields four zero words in a row, so the state is never all zero.
    for (std::uint64_t& wort : FZustand) wort = SplitMix64(saat);
}

std::uint64_t TZufall::Naechste()
{
    auto& s = FZustand;
    const std::uint64_t ergebnis = Rotiere(s[1] * 5U, 7U) * 9U;
    const std::uint64_t t = s[1] << 17U;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotiere(s[3], 45U);
    return ergebnis;
}

int TZufall::Zahl(int von, int bis)
{
    const std::uint64_t spanne = static_cast<std::uint64_t>(static_cast<std::int64_t>(bis) - von) + 1U;
    std::optional<std::uint64_t> x = InSpanne(Naechste(), spanne);
    while (!x) x = InSpanne(Naechste(), spanne);
    return static_cast<int>(static_cast<std::int64_t>(von) + static_cast<std::int64_t>(*x));
}

std::optional<std::uint64_t> InSpanne(std::uint64_t bits, std::uint64_t spanne)
{
    const std::uint64_t schwelle = (0U - spanne) % spanne;
    if (bits < schwelle) return std::nullopt;
    return bits % spanne;
}

std::optional<std::uint64_t> SaatAusText(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::uint64_t saat = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto ziffer = static_cast<std::uint64_t>(c - '0');
        if (saat > (UINT64_MAX - ziffer) / 10U) return std::nullopt;
        saat = saat * 10U + ziffer;
    }
    return saat;
}

std::string Saatfehler(std::string_view text)
{
    return "Ungültige Saat „" + std::string(text) + "“: erwartet eine ganze Zahl von 0 bis " + SaatText(UINT64_MAX)
        + ".";
}

std::string SaatText(std::uint64_t saat)
{
    return std::to_string(saat);
}

std::uint64_t ZufallsSaat(std::uint64_t entropie)
{
    return SplitMix64(entropie);
}
