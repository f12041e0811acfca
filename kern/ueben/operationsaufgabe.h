#pragma once

// The practice's tasks on the operations of "Bearbeiten": the operation and its value, the
// values a task may take, and where in the operation's explanation a wrong answer went astray.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bearbeiten/aenderung.h"
#include "bearbeiten/bearbeitung.h"
#include "fragen/fragen.h"
#include "tree/binbaum.h"
#include "zufall/zufall.h"

// The operation an operation's task practises with wert (its row's operation and avl, a
// delete with the successor); none for a question's task.
std::optional<TAuftrag> AuftragVon(TUebungsfrage frage, std::int16_t wert);

// Why wert does not fit the task on baum, in German: the operation's own refusal (no search
// tree, no AVL tree, an insert of a value already there, a delete of one not there, a text
// too long), or, for Rotation, an insert that leaves every node in balance; none when it fits.
std::optional<std::string> Unpassend(TUebungsfrage frage, const TBinBaum* baum, std::int16_t wert);

// A value for the task on baum, drawn with zufall among those that fit: for an insert from
// 1 to 99, for a delete the tree's own; an AVL task takes one that makes the tree rotate
// where there is one. None when no value fits (Rotation on a full tree).
std::optional<std::int16_t> ZieheWert(TUebungsfrage frage, const TBinBaum* baum, TZufall& zufall);

// The step (from 0) of the operation's explanation where antwort, a tree the learner wrote
// for it, went astray: a comparison whose way antwort leaves (where the right tree keeps
// it); else, where antwort is the tree of a step, the next step that changes the tree (the
// one left out); else the step that last changed the first place, in pre-order, where
// antwort differs from the right tree; else the first step that changes the tree.
std::size_t Abweichung(const TErklaerung& erklaerung, const TAuftrag& auftrag, const TBinBaum* antwort);

// The first rotation of an operation's explanation, and the step before it that names the
// rotation needed ("Links-Rechts"); none without a rotation.
std::optional<std::size_t> Rotationsschritt(const TErklaerung& erklaerung);
std::optional<std::size_t> Ausgleichsschritt(const TErklaerung& erklaerung);
