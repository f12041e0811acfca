#pragma once

#include "befehlszeile/befehlszeile.h"

// Runs --print (needs an application object) or --export (needs a QGuiApplication),
// writing the result or the error; returns the exit status.
int Drucke(const TBefehlszeile& befehl);
int Exportiere(const TBefehlszeile& befehl);
