#pragma once

#include <string>

#include "tree/binbaum.h"

// The tree in words, for a listener: what a screen reader says for the drawing.
// Counts in digits („9 Knoten“), so speech and braille read them alike; every node in
// pre-order, each child with its side. The empty tree is „Kein Baum.“
std::string Baumbeschreibung(const TBinBaum* baum);

// The nodes alone, without the counts that open Baumbeschreibung: „Wurzel 5. 5 hat links
// 3 und rechts 8. …“, for a task that asks for those counts. The empty tree is „Kein Baum.“
std::string Knotenbeschreibung(const TBinBaum* baum);

// What is announced once a tree is drawn: „Baum mit 9 Knoten gezeichnet.“
std::string Zeichenansage(const TBinBaum* baum);
