#include "views/memo.h"

namespace {

constexpr std::size_t MaxZeilenZeichen = 255;

// Cuts after the 255th UTF-8 character, never inside one.
void Kuerze(std::string& zeile)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if ((static_cast<unsigned char>(zeile[i]) & 0xC0) == 0x80) continue;
        if (zeichen == MaxZeilenZeichen) {
            zeile.resize(i);
            return;
        }
        ++zeichen;
    }
}

void ZeigeTeilbaum(const TBinBaum* baum, Zeilenziel& memo, int tiefe)
{
    if (IstLeer(baum)) return;
    ZeigeTeilbaum(Rechts(*baum), memo, tiefe + 1);
    std::string zeile(2 * static_cast<std::size_t>(tiefe), ' ');
    zeile += baum->AlsText();
    Kuerze(zeile);
    memo.Add(zeile);
    ZeigeTeilbaum(Links(*baum), memo, tiefe + 1);
}

} // namespace

void ZeigeImMemo(const TBinBaum* baum, Zeilenziel& memo)
{
    ZeigeTeilbaum(baum, memo, 0);
}
