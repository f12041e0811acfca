#pragma once

#include <string>

#include "fragen/fragen.h"

// The answer sheet of a tree text: its listing, then the answers of "Teste", one line each.
// Throws what the reader throws (EConvertError, ETextZuLang).
std::string Antwortblatt(const std::string& text);
