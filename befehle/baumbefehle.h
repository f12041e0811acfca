#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    // One question of "Teste", answered in the message box.
    void Beantworte(TFrage frage);

    // Closing the window releases the tree.
    void Schliesse();

    // The current tree; nullptr is the empty tree.
    const TIntBinBaum* Baum() const { return FBaum.get(); }

private:
    void ZeigeBaum();

    Zeichenflaeche& FBox;
    Zeilenziel& FMemo;
    Eingabedialog& FEingabe;
    Meldungsbox& FMeldung;
    Fehlerbox& FFehler;
    std::unique_ptr<TIntBinBaum> FBaum;
};
