#pragma once

#include "befehlszeile/befehlszeile.h"

// --search, --insert and --delete: the search's answer or the new tree's text on stdout,
// or the refusal on stderr (status 1); returns the exit status.
int Bearbeite(const TBefehlszeile& befehl);
