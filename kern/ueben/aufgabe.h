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

    const std::string& Text() const { return FText; }
    TUebungsfrage Frage() const { return FFrage; }
    const TIntBinBaum* Baum() const { return FBaum.get(); }
    TOrdnung Gegeben() const { return FGegeben; }
    // The task's words; Rekonstruktion adds the two sequences, since its tree is not shown.
    std::string Fragetext() const;

    // The right answer in the words of the answer key: a count in decimal, the answer
    // box's sentence ("JA, ist ein Suchbaum"), "Knoten 10" for the node breaking the
    // order, a traversal's sequence ("5, 3, 1"), the tree's text.
    std::string Loesung() const;

    // For Ordnungsknoten: the node (numbered in pre-order from 0, as the explanation
    // numbers them) whose rule fails; none for the other questions.
    std::optional<int> Ordnungsknoten() const { return FOrdnungsknoten; }

private:
    std::string FText;
    TUebungsfrage FFrage;
    TOrdnung FGegeben;
    std::shared_ptr<const TIntBinBaum> FBaum;
    std::optional<int> FOrdnungsknoten;
};

// A task for saat: the question drawn from the seed, then the tree from the same seed and
// einstellungen (ErzeugeZufallsbaum). Ordnungsknoten is asked of a tree made with the fault
// Ordnung, whatever einstellungen say; frage, when given, is asked instead of a drawn one.
// The question is drawn from auswahl, "Gemischt" when it is empty.
TAufgabe ZufallsAufgabe(
    std::uint64_t saat,
    const TZufallsEinstellungen& einstellungen,
    std::optional<TUebungsfrage> frage = std::nullopt,
    const std::vector<TUebungsfrage>& auswahl = {});
