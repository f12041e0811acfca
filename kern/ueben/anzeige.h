#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"
#include "ueben/aufgabe.h"

// What a front end shows of a task, the same in the window and on the page: which answer
// it takes, the nodes to choose from, and the tree's picture in the explanation's layout.

// A node to choose, in pre-order: its number (from 0, as Pruefe takes it) and its name in
// the list, the node's value; a value that stands more than once is told apart by its
// place in pre-order from 1: "10 (3. Knoten)".
struct TKnotenwahl {
    int knoten = 0;
    std::string name;

    bool operator==(const TKnotenwahl&) const = default;
};

// The task's nodes to choose from; for every question, though only Ordnungsknoten asks.
std::vector<TKnotenwahl> Knotenwahl(const TAufgabe& aufgabe);

// The answer Pruefe takes for a chosen node, and for a JA/NEIN button.
std::string Knotenantwort(int knoten);
std::string JaNeinAntwort(bool ja);

// The answers to choose from, in their order, each the text of its button and the answer
// Pruefe takes (the rotations: "Links", "Rechts", "Links-Rechts", "Rechts-Links"); empty
// where the task is not answered by a choice.
std::vector<std::string> Wahlantworten(const TAufgabe& aufgabe);

// The task's tree as the explanation draws it, in one step that marks and notes nothing
// (so the layout keeps no room for notes): lay it out with OrdneAn, draw it with
// ZeichneSchritt(bild, anordnung, 0, ...).
// Its one step has no focus either, so no node is ringed. A tree to rebuild is not drawn.
TErklaerung Aufgabenbild(const TAufgabe& aufgabe);

// The task's tree in words for a screen reader: every node with its children, but none of
// the counts the tree's own description opens with, which would answer the question; for a
// tree to rebuild, which it would answer too, the task's words with its two orders.
std::string Aufgabenbeschreibung(const TAufgabe& aufgabe);

// The node whose frame holds (x, y), at the layout's coordinates; none between the nodes.
// A click on it chooses the node for "Welcher Knoten verletzt die Ordnung?".
std::optional<int> KnotenBei(const TAnordnung& anordnung, int x, int y);
