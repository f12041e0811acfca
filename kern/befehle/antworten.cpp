#include "befehle/antworten.h"

#include "tree/preorder.h"
#include "views/memo.h"

namespace {

class TBlatt : public Zeilenziel {
public:
    void Add(const std::string& zeile) override
    {
        FText += zeile;
        FText += '\n';
    }
    std::string FText;
};

} // namespace

std::string Antwortblatt(const std::string& text)
{
    std::string rest = text;
    const auto baum = BaumAusPreOrder(rest);
    TBlatt blatt;
    ZeigeImMemo(baum.get(), blatt);
    for (const TFragenzeile* zeile : Fragen(TMenue::Teste)) blatt.Add(Antwortzeile(zeile->frage, baum.get()));
    return blatt.FText;
}
