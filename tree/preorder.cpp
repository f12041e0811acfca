#include "tree/preorder.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "tree/textgrenze.h"

namespace {

int HexZiffer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The integer syntax of the notation: leading spaces, one optional sign,
// decimal digits or "$" and hex digits, nothing after. The value must fit
// 32 bits (hex as a two's-complement pattern) and then 16 bits, because a
// value cut to 16 bits would show a number the user never typed.
std::optional<std::int16_t> WertAusToken(std::string_view token)
{
    std::size_t i = 0;
    while (i < token.size() && token[i] == ' ') ++i;
    bool negativ = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negativ = token[i] == '-';
        ++i;
    }
    std::int64_t wert = 0;
    if (i < token.size() && token[i] == '$') {
        ++i;
        if (i == token.size()) return std::nullopt;
        std::uint64_t muster = 0;
        for (; i < token.size(); ++i) {
            const int ziffer = HexZiffer(token[i]);
            if (ziffer < 0) return std::nullopt;
            muster = muster * 16 + static_cast<std::uint64_t>(ziffer);
            if (muster > 0xFFFFFFFFu) return std::nullopt;
        }
        wert = static_cast<std::int32_t>(static_cast<std::uint32_t>(muster));
        if (negativ) wert = static_cast<std::int32_t>(static_cast<std::uint32_t>(-wert));
    } else {
        if (i == token.size()) return std::nullopt;
        std::int64_t betrag = 0;
        for (; i < token.size(); ++i) {
            const char c = token[i];
            if (c < '0' || c > '9') return std::nullopt;
            betrag = betrag * 10 + (c - '0');
            if (betrag > 2147483648LL) return std::nullopt;
        }
        wert = negativ ? -betrag : betrag;
        if (wert > 2147483647LL) return std::nullopt;
    }
    if (wert < INT16_MIN || wert > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(wert);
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
        const std::string_view token =
            (komma == std::string_view::npos || komma == 0) ? rest : rest.substr(0, komma);
        const std::optional<std::int16_t> wert = WertAusToken(token);
        if (!wert) {
            throw EConvertError("'" + std::string(token) + "' ist kein gültiger Integerwert");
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

std::unique_ptr<TIntBinBaum> BaumAusPreOrder(std::string& text)
{
    if (ZeichenAnzahl(text) > MaxTextZeichen) {
        throw std::length_error("Text länger als 255 Zeichen");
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
