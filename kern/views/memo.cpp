#include "views/memo.h"

#include "tree/textgrenze.h"

namespace {

void ZeigeTeilbaum(const TBinBaum* baum, Zeilenziel& memo, int tiefe)
{
    if (IstLeer(baum)) return;
    ZeigeTeilbaum(Rechts(*baum), memo, tiefe + 1);
    std::string zeile(2 * static_cast<std::size_t>(tiefe), ' ');
    zeile += baum->AlsText();
    KuerzeAufZeichen(zeile);
    memo.Add(zeile);
    ZeigeTeilbaum(Links(*baum), memo, tiefe + 1);
}

} // namespace

void ZeigeImMemo(const TBinBaum* baum, Zeilenziel& memo)
{
    ZeigeTeilbaum(baum, memo, 0);
}
