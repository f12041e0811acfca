#include "befehle/baumbefehle.h"

#include "befehle/fehler.h"
#include "tree/preorder.h"
#include "tree/textgrenze.h"
#include "views/beschreibung.h"
#include "views/memo.h"

namespace {

// Where a command's error goes: the front end's error box.
auto ImFehlerfeld(Fehlerbox& fehler)
{
    return [&fehler](const std::string& satz) { fehler.ZeigeFehler(satz); };
}

} // namespace

TBaumBefehle::TBaumBefehle(
    Zeichenflaeche& box, Zeilenziel& memo, Eingabedialog& eingabe, Meldungsbox& meldung, Fehlerbox& fehler)
    : FBox(box), FMemo(memo), FEingabe(eingabe), FMeldung(meldung), FFehler(fehler)
{
}

void TBaumBefehle::Neu()
{
    FBaum.reset();
    FEingabe.Frage(
        "PreOrder-Eingabe",
        "Baum in PreOrder-Notation eingeben. Leere Teilbäume mit # kennzeichnen",
        std::string(VorgabePreOrder),
        MaxTextZeichen);
}

void TBaumBefehle::NeuBeenden(const std::optional<std::string>& text)
{
    MitFehleranzeige(
        [&] {
            FBaum.reset();
            if (text) {
                std::string rest = *text;
                // Erased first: after a failed reading the old drawing would show a tree
                // the window no longer holds.
                Zeichne(nullptr);
                FBaum = BaumAusPreOrder(rest);
            }
            ZeigeBaum();
        },
        ImFehlerfeld(FFehler));
}

void TBaumBefehle::Zeichne(const TBinBaum* baum)
{
    ZeichneBaum(baum, FBox);
    FBeschreibung = Baumbeschreibung(baum);
    FAnsage = ::Zeichenansage(baum);
    ++FZeichnungen;
}

void TBaumBefehle::ZeigeWeg(const std::vector<const TBinBaum*>& weg)
{
    ZeichneBaum(FBaum.get(), FBox, weg);
}

void TBaumBefehle::ZeigeBaum()
{
    Zeichne(FBaum.get());
    ZeigeImMemo(FBaum.get(), FMemo);
}

void TBaumBefehle::Beantworte(TFrage frage)
{
    MitFehleranzeige(
        [&] {
            const std::string antwort = Antwort(frage, FBaum.get());
            FMeldung.ZeigeAntwort(Kastentext(frage, antwort), Antwortbeschreibung(frage, antwort));
        },
        ImFehlerfeld(FFehler));
}

void TBaumBefehle::Schliesse()
{
    FBaum.reset();
}
