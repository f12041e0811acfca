/*
 * Counts text in UTF-16 units from its UTF-8 lead bytes and checks a line against the memo's limit
 * before it is added.
 */
#include "befehle/memoplatz.h"

std::size_t Utf16Laenge(const std::string& text)
{
    std::size_t laenge = 0;
    for (const char zeichen : text) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte & 0xC0) == 0x80) continue; // continuation bytes
        laenge += byte >= 0xF0 ? 2 : 1;      // beyond the BMP: a surrogate pair
    }
    return laenge;
}

std::size_t PruefeMemoPlatz(std::size_t laenge, const std::string& zeile)
{
    // With laenge 10 and "abc", danach is 14.
    const std::size_t danach = laenge + (laenge == 0 ? 0 : 1) + Utf16Laenge(zeile);
    if (danach > MaxMemoZeichen) throw EOutOfResources();
    return danach;
}
