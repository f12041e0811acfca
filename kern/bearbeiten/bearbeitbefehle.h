#pragma once

#include <optional>
#include <string>

#include "bearbeiten/aenderung.h"
#include "bearbeiten/verlauf.h"
#include "befehle/baumbefehle.h"
#include "befehle/oberflaeche.h"

// The menu "Bearbeiten" without a toolkit, which the Qt window and the page both drive.
// It works on the tree TBaumBefehle holds: a new tree is handed to it as a typed text is,
// so that it is drawn and listed as after "Neu". The history lives here; the front ends
// only ask what is enabled.
class TBearbeitBefehle {
public:
    TBearbeitBefehle(TBaumBefehle& befehle, Eingabedialog& wertdialog, Meldungsbox& meldung, Fehlerbox& fehler);

    // "Suchen…", "Einfügen…", "Löschen…" in two steps, as "Neu": Frage asks for the value,
    // WertBeenden takes it, or nullopt for "Abbruch". A refusal shows its reason in the
    // error box and changes nothing; a search answers in the message box.
    void Frage(TOperation operation);
    void WertBeenden(const std::optional<std::string>& wert);

    // "Als AVL-Baum" and "Löschen mit Vorgänger".
    bool FAVL = false;
    bool FVorgaenger = false;

    // After TBaumBefehle::NeuBeenden: the tree typed joins the history.
    void NeuerBaum();

    // "Rückgängig" and "Wiederholen": the tree before or after, drawn and listed anew.
    void Rueckgaengig();
    void Wiederholen();
    bool KannRueckgaengig() const { return FVerlauf.KannZurueck(); }
    bool KannWiederholen() const { return FVerlauf.KannVor(); }

    // The steps of the last operation, for "Letzte Änderung"; none before one, nor once
    // a typed tree is current.
    const TErklaerung* LetzteAenderung() const { return FLetzte ? &*FLetzte : nullptr; }

private:
    void Zeige(const TVerlauf::TEintrag* eintrag);

    TBaumBefehle& FBefehle;
    Eingabedialog& FWertdialog;
    Meldungsbox& FMeldung;
    Fehlerbox& FFehler;
    TVerlauf FVerlauf;
    TOperation FOperation = TOperation::Suchen;
    std::optional<TErklaerung> FLetzte;
};
