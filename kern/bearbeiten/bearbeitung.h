#pragma once

// What the front ends ask of an operation: the new tree's text, the search's answer, or
// the German sentence why it is refused. The rules of refusal live here once.

#include <optional>
#include <string>
#include <string_view>

#include "bearbeiten/aenderung.h"
#include "tree/binbaum.h"

struct TBearbeitung {
    std::optional<std::string> ablehnung; // why nothing changes; then the rest is empty
    std::string antwort;                  // "JA, 7 ist im Baum", or the new tree's text
    std::string text;                     // the tree after it in pre-order, trailing "#" left out
    std::optional<TErklaerung> erklaerung;
};

// Refused, with the reason: a tree that is no search tree, an AVL operation on a tree
// that is no AVL tree, inserting a value already there or deleting one that is not, and
// a result whose text would be longer than MaxTextZeichen.
TBearbeitung Bearbeite(const TAuftrag& auftrag, const TBinBaum* baum);

// The same with the value as typed: one that is no 16-bit integer is refused as the
// reader refuses it ("'70000' ist kein gültiger Integerwert.").
TBearbeitung Bearbeite(TAuftrag auftrag, std::string_view werttext, const TBinBaum* baum);

// What the last step's sentence ends with: " Antwort: JA, 7 ist im Baum" for a search,
// " Der Baum danach: 5,3,8" otherwise.
std::string Schlusszusatz(const TAuftrag& auftrag, const TBearbeitung& bearbeitung);

// The search's answer: "JA, 7 ist im Baum" or "NEIN, 7 ist nicht im Baum".
std::string Suchantwort(std::int16_t wert, bool gefunden);
