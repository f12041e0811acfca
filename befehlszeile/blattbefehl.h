#pragma once

#include "befehlszeile/befehlszeile.h"

// --worksheet: the sheet of the command's settings as a PDF in its file, whole or not at
// all (needs a QGuiApplication); returns the exit status.
int SchreibeArbeitsblatt(const TBefehlszeile& befehl);
