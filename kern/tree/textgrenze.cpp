#include "tree/textgrenze.h"

#include <algorithm>

namespace {

// Every byte but a UTF-8 continuation byte (10xxxxxx) begins a character.
bool BeginntZeichen(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::size_t ZeichenAnzahl(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), BeginntZeichen));
}

void KuerzeAufZeichen(std::string& text)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!BeginntZeichen(text[i])) continue;
        if (zeichen == MaxTextZeichen) {
            text.resize(i);
            return;
        }
        ++zeichen;
    }
}
