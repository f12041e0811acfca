#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "bearbeiten/aenderung.h"
#include "erklaerung/schritte.h"
#include "fragen/fragen.h"
#include "ueben/aufgabe.h"

// Where the explanation opens for an answer: the question it follows and the step (from 0)
// in Erklaere(frage, baum). The task "Schreibe den Baum in PreOrder" opens the pre-order
// traversal, at the step that writes what stands where the text first differs. An
// operation's task opens the operation's own steps instead (auftrag, on the task's tree, as
// "Erklären → Letzte Änderung" shows them), frage then saying nothing.
struct TErklaerstelle {
    TFrage frage = TFrage::Hoehe;
    std::size_t schritt = 0;
    std::optional<TAuftrag> auftrag = std::nullopt;

    bool operator==(const TErklaerstelle&) const = default;
};

// The explanation a front end opens for stelle on the task's tree, and its title's name:
// the question's ("Höhe"), or the operation's ("Einfügen", "AVL-Löschen").
TErklaerung Erklaerung(const TErklaerstelle& stelle, const TAufgabe& aufgabe);
std::string Erklaername(const TErklaerstelle& stelle);
// The command line's key of what it explains: the question's ("hoehe") or the
// operation's ("einfuegen").
std::string Erklaerschluessel(const TErklaerstelle& stelle);

// What the checker says of an answer. An answer that is none (no count LiesAnzahl reads,
// neither JA nor NEIN, no node of the tree, a text the reader refuses, nothing at all) is
// not beantwortet: it says what could not be read and counts for nothing. A wrong answer says what was wrong and where
// the explanation shows it; a right one opens nothing.
struct TPruefung {
    bool beantwortet = true;
    bool richtig = false;
    std::string rueckmeldung; // one or two German sentences, UTF-8
    std::optional<TErklaerstelle> erklaerung;
};

// The most digits a count's answer is read with: more than any tree holds, few enough
// for an int.
inline constexpr std::size_t MaxAnzahlZiffern = 9;

// A count as the learner typed it, read the same in every front end: spaces around it, an
// optional sign and decimal digits ("+4" is 4, "007" is 7); or, for anything else, the
// sentence that says what could not be read and what to type: not a number („vier“, „4 5“,
// „4.0“), negative („-1“), more than MaxAnzahlZiffern digits („999999999999“).
std::variant<int, std::string> LiesAnzahl(std::string_view antwort);

// Checks antwort, as the learner gave it, against the program's own routines. What antwort
// holds: a count in decimal (Höhe, Knotenanzahl, Blattanzahl); "JA" or "NEIN", in any case
// (Suchbaum, AVL); the chosen node's number in pre-order from 0, as the explanation numbers
// the nodes (Ordnungsknoten); a tree text (PreOrder: right when it reads back to the same
// tree, however it is written; an operation's: the tree after it, read the same way); the
// rotation's name, in any case (Rotation). Spaces around the answer do not count.
TPruefung Pruefe(const TAufgabe& aufgabe, const std::string& antwort);

// The session's score: the answers checked and those right. Nothing is stored.
struct TPunktestand {
    int richtig = 0;
    int gesamt = 0;

    // Counts a checked answer; one that was no answer is not counted.
    void Zaehle(const TPruefung& pruefung);
    // "3 von 5 richtig"
    std::string Text() const;
};
