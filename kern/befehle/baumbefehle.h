#pragma once

// Astorama's data flows one way, and this header is where it turns towards the user:
//
//   text        "5,3,#,4"                       typed, pasted or given on the command line
//   -> reader   tree/preorder.h                 BaumAusPreOrder, or the error it reports
//   -> tree     tree/binbaum.h                  TBinBaum, owned here by TBaumBefehle
//   -> questions fragen/fragen.h                one row per question: its menu item, key,
//                                               answer routine, explanation and tasks
//   -> measures tree/masse.h, views             Hoehe ... IstAVLBaum; the listing
//               views/memo.h, views/zeichnung.h (ZeigeImMemo) and the drawing (ZeichneBaum)
//   -> commands befehle/ (this header)          "Neu von PreOrder" and the menu "Teste"
//   -> front end the window (fenster/), the page (web/) or the command line (befehlszeile/),
//               each implementing the sinks of views/ and the boxes of befehle/oberflaeche.h
//   -> screen
//
// Beside the commands, on the same tree and below the front ends: erklaerung/ (the steps
// of an answer), zufall/ (random trees from a seed) and ueben/ (tasks, the checker, the
// worksheet's content).
//
// tree/, fragen/, views/, befehle/ and those three know no toolkit; nothing flows back up, so a
// rule that two front ends share lives here or below, once.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "befehle/antworten.h"
#include "befehle/fehler.h"
#include "befehle/memoplatz.h"
#include "befehle/oberflaeche.h"
#include "tree/binbaum.h"
#include "views/memo.h"
#include "views/zeichnung.h"

// The window's commands without a toolkit: both front ends drive these, and provide
// the dialogs, the boxes, the paint box and the memo. Owns the current tree.
class TBaumBefehle {
public:
    // The text the input dialog always starts from.
    static constexpr std::string_view VorgabePreOrder = "5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#";

    TBaumBefehle(
        Zeichenflaeche& box, Zeilenziel& memo, Eingabedialog& eingabe, Meldungsbox& meldung, Fehlerbox& fehler);

    // "Neu von PreOrder", in two steps, since a browser's dialog does not block: Neu
    // releases the tree and asks; NeuBeenden takes the confirmed text, or nullopt for
    // "Abbruch", draws and lists. A failed reading shows the error and leaves no tree.
    void Neu();
    void NeuBeenden(const std::optional<std::string>& text);

    // The tree drawn again with the nodes of weg framed (a search's path); the listing and
    // the drawing's description stay.
    void ZeigeWeg(const std::vector<const TBinBaum*>& weg);

    // One question of "Teste", answered in the message box.
    void Beantworte(TFrage frage);

    // Closing the window releases the tree.
    void Schliesse();

    // The current tree; nullptr is the empty tree.
    const TIntBinBaum* Baum() const { return FBaum.get(); }

    // What the paint box shows, in words for a listener; it may still show a tree the
    // commands no longer hold. A front end announces each new drawing (Zeichnungen()
    // counts them) with its Zeichenansage().
    const std::string& Zeichnungsbeschreibung() const { return FBeschreibung; }
    const std::string& Zeichenansage() const { return FAnsage; }
    std::size_t Zeichnungen() const { return FZeichnungen; }

private:
    void Zeichne(const TBinBaum* baum);
    void ZeigeBaum();

    Zeichenflaeche& FBox;
    Zeilenziel& FMemo;
    Eingabedialog& FEingabe;
    Meldungsbox& FMeldung;
    Fehlerbox& FFehler;
    std::unique_ptr<TIntBinBaum> FBaum;
    std::string FBeschreibung = "Kein Baum.";
    std::string FAnsage = "Kein Baum.";
    std::size_t FZeichnungen = 0;
};
