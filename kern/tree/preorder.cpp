#include "tree/preorder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "tree/textgrenze.h"

namespace {

int HexZiffer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Hex digits to the end of the token, read as a 32-bit two's-complement pattern;
// a sign negates the pattern in 32 bits, so "-$FFFFFFFF" is 1.
std::optional<std::int32_t> HexWert(std::string_view ziffern, bool negativ)
{
    if (ziffern.empty()) return std::nullopt;
    std::uint64_t muster = 0;
    for (const char c : ziffern) {
        const int ziffer = HexZiffer(c);
        if (ziffer < 0) return std::nullopt;
        muster = muster * 16 + static_cast<std::uint64_t>(ziffer);
        if (muster > 0xFFFFFFFFu) return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(muster);
    return static_cast<std::int32_t>(negativ ? 0u - bits : bits);
}

// Decimal digits to the end of the token, in the signed 32-bit range.
std::optional<std::int32_t> DezimalWert(std::string_view ziffern, bool negativ)
{
    if (ziffern.empty()) return std::nullopt;
    std::int64_t betrag = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') return std::nullopt;
        betrag = betrag * 10 + (c - '0');
        if (betrag > 2147483648LL) return std::nullopt;
    }
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (wert > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

class Leser {
public:
    explicit Leser(std::string_view text) : FText(text) {}

    std::size_t Gelesen() const { return FPos; }

    std::unique_ptr<TIntBinBaum> Baum()
    {
        const std::string_view rest = FText.substr(FPos);
        if (rest.empty()) return nullptr;
        if (rest.front() == '#') {
            UeberspringeToken(rest);
            return nullptr;
        }
        const std::size_t komma = rest.find(',');
        // An empty token (",3") is not a missing value: it takes the whole rest.
        const std::string_view token = (komma == std::string_view::npos || komma == 0) ? rest : rest.substr(0, komma);
        const std::optional<std::int16_t> wert = WertAusToken(token);
        if (!wert) {
            throw EConvertError(std::string(token));
        }
        auto knoten = std::make_unique<TIntBinBaum>(*wert);
        UeberspringeToken(rest);
        auto links = Baum();
        auto rechts = Baum();
        SetzeLinks(*knoten, std::move(links));
        SetzeRechts(*knoten, std::move(rechts));
        return knoten;
    }

private:
    void UeberspringeToken(std::string_view rest)
    {
        const std::size_t komma = rest.find(',');
        FPos += komma == std::string_view::npos ? rest.size() : komma + 1;
    }

    std::string_view FText;
    std::size_t FPos = 0;
};

} // namespace

// The integer syntax of the notation: leading spaces, one optional sign,
// decimal digits or "$" and hex digits, nothing after. The value must fit
// 32 bits (hex as a two's-complement pattern) and then 16 bits, because a
// value cut to 16 bits would show a number the user never typed.
std::optional<std::int16_t> WertAusToken(std::string_view token)
{
    token.remove_prefix(std::min(token.find_first_not_of(' '), token.size()));
    bool negativ = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negativ = token.front() == '-';
        token.remove_prefix(1);
    }
    const std::optional<std::int32_t> wert =
        token.starts_with('$') ? HexWert(token.substr(1), negativ) : DezimalWert(token, negativ);
    if (!wert || *wert < INT16_MIN || *wert > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(*wert);
}

EConvertError::EConvertError(std::string token)
    : std::runtime_error("not a 16-bit integer: '" + token + "'"), FToken(std::move(token))
{
}

ETextZuLang::ETextZuLang(std::size_t grenze)
    : std::length_error("text longer than " + std::to_string(grenze) + " characters"), FGrenze(grenze)
{
}

std::unique_ptr<TIntBinBaum> BaumAusPreOrder(std::string& text)
{
    if (ZeichenAnzahl(text) > MaxTextZeichen) {
        throw ETextZuLang(MaxTextZeichen);
    }
    Leser leser(text);
    try {
        auto baum = leser.Baum();
        text.erase(0, leser.Gelesen());
        return baum;
    } catch (const EConvertError&) {
        // Like the reading itself: the tokens before the bad one are consumed.
        text.erase(0, leser.Gelesen());
        throw;
    }
}
