#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "erklaerung/schritte.h"

// The trees a window went through, typed or made by an operation, for undo and redo:
// each as its text, with the steps of the operation that made it.
class TVerlauf {
public:
    struct TEintrag {
        std::string text;
        std::optional<TErklaerung> erklaerung; // none for a tree typed in
    };

    // The oldest trees go once there are more than this.
    static constexpr std::size_t MaxEintraege = 100;

    explicit TVerlauf(std::string anfang = "#");

    // A new tree after the current one; what could be redone is dropped. A typed tree
    // equal to the current one is no new step.
    void Neu(std::string text, std::optional<TErklaerung> erklaerung = std::nullopt);

    // Moves back or forth by one; the tree now current, or none at either end. What these
    // and Aktuell() give stays valid until the next Neu.
    const TEintrag* Zurueck();
    const TEintrag* Vor();
    bool KannZurueck() const { return FStelle > 0; }
    bool KannVor() const { return FStelle + 1 < FEintraege.size(); }

    const TEintrag& Aktuell() const { return FEintraege[FStelle]; }

private:
    std::vector<TEintrag> FEintraege;
    std::size_t FStelle = 0;
};
