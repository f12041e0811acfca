#pragma once

#include "befehlszeile/befehlszeile.h"

// --explain without a window: the step lines, or the trace with --json, on stdout
// (needs an application object); returns the exit status.
int SchreibeErklaerung(const TBefehlszeile& befehl);

// --export with --explain: one step's picture in the file, whole or not at all (needs a
// QGuiApplication); returns the exit status.
int ExportiereErklaerung(const TBefehlszeile& befehl);
