/*
 * Reduces typed or pasted text to one line and measures it only afterwards, so dropped line breaks
 * never count towards the limit.
 */
#include "befehle/eingabezeile.h"

namespace {

// U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR: E2 80 A8 and E2 80 A9.
bool IstTrenner(std::string_view text, std::size_t i)
{
    // The size test comes before text[i + 2] is read, so a sequence cut off at the text's end is
    // no separator.
    return text.substr(i, 2) == "\xE2\x80" && i + 2 < text.size() && (text[i + 2] == '\xA8' || text[i + 2] == '\xA9');
}

} // namespace

std::string OhneZeilenumbrueche(std::string_view text)
{
    std::string zeile;
    zeile.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') continue;
        if (IstTrenner(text, i)) {
            // Two bytes here and the loop's own step pass the three-byte separator.
            i += 2;
            continue;
        }
        zeile += text[i];
    }
    return zeile;
}

std::optional<std::string> Eingabezeile(std::string_view text, std::size_t maxZeichen)
{
    std::string zeile = OhneZeilenumbrueche(text);
    if (ZeichenAnzahl(zeile) > maxZeichen) return std::nullopt;
    return zeile;
}

std::string HinweisZuLang(std::size_t maxZeichen)
{
    return "Der Text hätte mehr als " + std::to_string(maxZeichen) + " Zeichen und wurde nicht übernommen.";
}
