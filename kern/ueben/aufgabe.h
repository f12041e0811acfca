#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fragen/fragen.h"
#include "tree/binbaum.h"
#include "zufall/zufallsbaum.h"

// A tree and one question about it. Copies share the tree, which no one changes.
class TAufgabe {
public:
    // Throws what the reader throws for a bad text, and std::invalid_argument for an empty
    // tree, for Ordnungsknoten on a tree where not exactly one node breaks the order, or
    // for Rekonstruktion on a tree whose values repeat. gegeben: for Rekonstruktion, the
    // order (PreOrder or PostOrder) given with the in-order.
    TAufgabe(std::string text, TUebungsfrage frage, TOrdnung gegeben = TOrdnung::PreOrder);
    // An operation's task (IstOperationsuebung): the value it inserts or deletes. Throws
    // std::invalid_argument with Unpassend's sentence where the value or the tree does not
    // fit it; the first form throws for such a task, which needs a value.
    TAufgabe(std::string text, TUebungsfrage frage, std::int16_t wert);

    const std::string& Text() const { return FText; }
    TUebungsfrage Frage() const { return FFrage; }
    const TIntBinBaum* Baum() const { return FBaum.get(); }
    TOrdnung Gegeben() const { return FGegeben; }
    // An operation's value; none for a question's task.
    std::optional<std::int16_t> Wert() const { return FWert; }
    // The task's words; Rekonstruktion adds the two sequences, since its tree is not shown;
    // an operation's task names its value: "Füge 7 ein: …".
    std::string Fragetext() const;

    // The right answer in the words of the answer key: a count in decimal, the answer
    // box's sentence ("JA, ist ein Suchbaum"), "Knoten 10" for the node breaking the
    // order, a traversal's sequence ("5, 3, 1"), the tree's text; for an operation the
    // tree's text after it, or the rotation's name ("Links-Rechts").
    std::string Loesung() const;

    // For Ordnungsknoten: the node (numbered in pre-order from 0, as the explanation
    // numbers them) whose rule fails; none for the other questions.
    std::optional<int> Ordnungsknoten() const { return FOrdnungsknoten; }

private:
    friend TAufgabe ZufallsAufgabe(
        std::uint64_t, const TZufallsEinstellungen&, std::optional<TUebungsfrage>, const std::vector<TUebungsfrage>&);
    // A drawn operation's task, whose value was drawn to fit: not checked again.
    struct TGezogen {};
    TAufgabe(std::string text, TUebungsfrage frage, std::int16_t wert, TGezogen gezogen);

    std::string FText;
    TUebungsfrage FFrage;
    TOrdnung FGegeben;
    std::shared_ptr<const TIntBinBaum> FBaum;
    std::optional<int> FOrdnungsknoten;
    std::optional<std::int16_t> FWert;
};

// A task for saat: the question drawn from the seed, then the tree from the same seed and
// einstellungen (ErzeugeZufallsbaum). Ordnungsknoten is asked of a tree made with the fault
// Ordnung, whatever einstellungen say; frage, when given, is asked instead of a drawn one.
// An operation's task is asked of a search tree without a fault (an AVL tree for the AVL
// tasks), its value drawn after the question from the question's numbers (ZieheWert); where
// no value fits that tree (Rotation on a full tree), the next tree from those numbers is
// taken, and at last a tree of a node count that no full tree has.
// The question is drawn from auswahl, "Gemischt" when it is empty.
TAufgabe ZufallsAufgabe(
    std::uint64_t saat,
    const TZufallsEinstellungen& einstellungen,
    std::optional<TUebungsfrage> frage = std::nullopt,
    const std::vector<TUebungsfrage>& auswahl = {});
