#pragma once

// An explanation written out: as the JSON trace that checks outside the program read, and
// as the text lines of the command line.

#include <string>
#include <string_view>

#include "erklaerung/schritte.h"

// One JSON object, UTF-8: frage (as given), antwort, knoten, schritte with all six keys.
std::string AlsJson(const TErklaerung& erklaerung, std::string_view frageAlsGegeben);

// "Schritt K/N: <satz>" per step, one line each, then the answer line as --print writes it.
std::string AlsTextzeilen(const TErklaerung& erklaerung);
