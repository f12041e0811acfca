#pragma once

#include "befehlszeile/befehlszeile.h"

// Runs --export --tactile: the tree to feel, written to its file; or why not, on stderr,
// with status 1 (a bad tree, a tree too large for the page, a file not written).
int ExportiereTastbild(const TBefehlszeile& befehl);
