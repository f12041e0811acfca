#pragma once

// An operation on a search tree followed step by step: the new tree and the explanation,
// each step carrying the tree as it stands after it (numbered in its own pre-order).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erklaerung/schritte.h"
#include "tree/binbaum.h"

enum class TOperation { Suchen, Einfuegen, Loeschen };

struct TAuftrag {
    TOperation operation = TOperation::Suchen;
    std::int16_t wert = 0;
    bool avl = false;        // insert and delete: rebalance on the way up
    bool vorgaenger = false; // delete: a node with two children takes its predecessor

    bool operator==(const TAuftrag&) const = default;
};

struct TAenderung {
    bool erfolg = false;            // search: found; insert: not there before; delete: there before
    std::unique_ptr<TBinBaum> baum; // the tree after it (a copy; search leaves it as it was)
    TErklaerung erklaerung;         // antwort left empty: the caller words it
};

// Runs the operation on a copy of baum, a search tree of TIntBinBaum nodes, writing down
// each step. Checks nothing beyond that: refusals are Bearbeite's (bearbeiten/bearbeitung.h).
TAenderung Aendere(const TAuftrag& auftrag, const TBinBaum* baum);

// The operations, one row each in TOperation's order: how the menu "Bearbeiten", the
// value's dialog, the call stack and the command line name them.
struct TOperationszeile {
    TOperation operation = TOperation::Suchen;
    std::string_view menuetext{};  // with the access key after '&': "&Suchen…"
    std::string_view objekt{};     // the item's object name in the window and id on the page
    std::string_view titel{};      // the value dialog's caption: "Suchen"
    std::string_view schluessel{}; // on the command line: "suchen"
    std::string_view routine{};    // in the call stack: "FuegeEin"
};
std::span<const TOperationszeile> Operationstabelle();
const TOperationszeile& Zeile(TOperation operation);

// The command line's names: "suchen", "einfuegen", "loeschen".
std::string_view OperationsName(TOperation operation);
std::optional<TOperation> OperationAusName(std::string_view name);

// A copy of the tree, node by node.
std::unique_ptr<TBinBaum> Kopie(const TBinBaum* baum);

// A balance as a note writes it: "+1", "0", "-2".
std::string BalanceText(int balance);

// The answers to "Welche Rotation stellt die Balance her?", in TAusgleich's order: "Links",
// "Rechts", "Links-Rechts", "Rechts-Links".
const std::vector<std::string>& Rotationsnamen();
