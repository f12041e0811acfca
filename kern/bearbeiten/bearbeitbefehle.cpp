#include "bearbeiten/bearbeitbefehle.h"

#include "bearbeiten/bearbeitung.h"
#include "bearbeiten/operationen.h"
#include "tree/preorder.h"
#include "zufall/zufallsbaum.h"

namespace {

// Long enough for any way of writing a 16-bit value ("   -$0000FFFF").
constexpr std::size_t MaxWertZeichen = 20;

} // namespace

TBearbeitBefehle::TBearbeitBefehle(
    TBaumBefehle& befehle, Eingabedialog& wertdialog, Meldungsbox& meldung, Fehlerbox& fehler)
    : FBefehle(befehle), FWertdialog(wertdialog), FMeldung(meldung), FFehler(fehler),
      FVerlauf(PreOrderText(befehle.Baum()))
{
}

void TBearbeitBefehle::Frage(TOperation operation)
{
    FOperation = operation;
    const std::string baum = FAVL ? "AVL-Baum" : "Suchbaum";
    std::string aufforderung = "Wert, der im Suchbaum gesucht wird";
    if (operation == TOperation::Einfuegen) aufforderung = "Wert, der in den " + baum + " eingefügt wird";
    if (operation == TOperation::Loeschen) aufforderung = "Wert, der aus dem " + baum + " gelöscht wird";
    FWertdialog.Frage(std::string(Zeile(operation).titel), aufforderung, "", MaxWertZeichen);
}

void TBearbeitBefehle::WertBeenden(const std::optional<std::string>& wert)
{
    if (!wert) return;
    const TAuftrag auftrag{FOperation, 0, FAVL, FVorgaenger};
    TBearbeitung ergebnis = Bearbeite(auftrag, *wert, FBefehle.Baum());
    if (ergebnis.ablehnung) {
        FFehler.ZeigeFehler(*ergebnis.ablehnung);
        return;
    }
    FLetzte = std::move(ergebnis.erklaerung);
    if (FOperation == TOperation::Suchen) {
        // The path the search took stands framed in the drawing while the answer shows.
        FBefehle.ZeigeWeg(Suchweg(FBefehle.Baum(), WertAusToken(*wert).value_or(0)));
        FMeldung.ZeigeAntwort(ergebnis.antwort, "Suchen: " + ergebnis.antwort);
        return;
    }
    FBefehle.NeuBeenden(ergebnis.text);
    FVerlauf.Neu(ergebnis.text, FLetzte);
}

void TBearbeitBefehle::NeuerBaum()
{
    FVerlauf.Neu(PreOrderText(FBefehle.Baum()));
    FLetzte.reset();
}

void TBearbeitBefehle::Zeige(const TVerlauf::TEintrag* eintrag)
{
    if (eintrag == nullptr) return;
    FBefehle.NeuBeenden(eintrag->text);
    FLetzte = eintrag->erklaerung;
}

void TBearbeitBefehle::Rueckgaengig()
{
    Zeige(FVerlauf.Zurueck());
}

void TBearbeitBefehle::Wiederholen()
{
    Zeige(FVerlauf.Vor());
}
