#include "ueben/aufgabe.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "tree/masse.h"
#include "tree/preorder.h"
#include "zufall/zufall.h"

TAufgabe::TAufgabe(std::string text, TUebungsfrage frage) : FText(std::move(text)), FFrage(frage)
{
    std::string rest = FText;
    FBaum = BaumAusPreOrder(rest);
    if (IstLeer(FBaum.get())) throw std::invalid_argument("Eine Aufgabe braucht einen Baum mit Knoten.");
    if (frage == TUebungsfrage::Ordnungsknoten) {
        const std::vector<int> verletzer = OrdnungsVerletzer(FBaum.get());
        if (verletzer.size() != 1) {
            throw std::invalid_argument("Bei dieser Aufgabe muss genau ein Knoten die Ordnung verletzen.");
        }
        FOrdnungsknoten = verletzer.front();
    }
}

namespace {

const TBinBaum* KnotenNummer(const TBinBaum* baum, int& bis)
{
    if (IstLeer(baum)) return nullptr;
    if (bis-- == 0) return baum;
    if (const TBinBaum* links = KnotenNummer(Links(*baum), bis)) return links;
    return KnotenNummer(Rechts(*baum), bis);
}

} // namespace

std::string TAufgabe::Loesung() const
{
    if (FOrdnungsknoten) {
        int bis = *FOrdnungsknoten;
        return "Knoten " + KnotenNummer(FBaum.get(), bis)->AlsText();
    }
    if (Antwortart(FFrage) == TAntwortart::Text) return FText;
    return Antwort(ZeileVon(FFrage).frage, FBaum.get());
}

TAufgabe
ZufallsAufgabe(std::uint64_t saat, const TZufallsEinstellungen& einstellungen, std::optional<TUebungsfrage> frage)
{
    if (!frage) {
        // Another stream than the tree's, so that the question says nothing of its size.
        TZufall zufall(~saat);
        frage = AlleUebungsfragen().at(
            static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(AlleUebungsfragen().size()) - 1)));
    }
    TZufallsEinstellungen e = einstellungen;
    if (*frage == TUebungsfrage::Ordnungsknoten) e.fehler = TFehlerart::Ordnung;
    return TAufgabe(ErzeugeZufallsbaum(saat, e).text, *frage);
}
