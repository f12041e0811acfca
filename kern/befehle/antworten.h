#pragma once

#include <array>
#include <string>

#include "tree/binbaum.h"

// The five questions of the menu "Teste".
enum class TFrage { Hoehe, Knotenanzahl, Blattanzahl, Suchbaum, AVLBaum };

inline constexpr std::array<TFrage, 5> AlleFragen{
    TFrage::Hoehe, TFrage::Knotenanzahl, TFrage::Blattanzahl, TFrage::Suchbaum, TFrage::AVLBaum};

// The menu item's text ("Höhe", "Knotenanzahl", …), UTF-8.
std::string Fragetext(TFrage frage);

// What the message box answers for the tree: a count in decimal, or a fixed sentence
// ("JA, ist ein Suchbaum", "NEIN, ist kein AVL-Baum"), UTF-8.
std::string Antwort(TFrage frage, const TBinBaum* baum);

// Whether the answer is a count (Höhe, Knotenanzahl, Blattanzahl) rather than a sentence.
bool IstZahl(TFrage frage);

// One line of a written answer sheet: "Höhe: 4" for a count, the sentence alone otherwise.
// The second form takes the answer as Antwort gave it.
std::string Antwortzeile(TFrage frage, const TBinBaum* baum);
std::string Antwortzeile(TFrage frage, const std::string& antwort);

// What an answer box tells a screen reader beside its text: the question with the
// answer, „Höhe: 4“, „Suchbaum: JA, ist ein Suchbaum“. The second form takes the answer
// as Antwort gave it.
std::string Antwortbeschreibung(TFrage frage, const TBinBaum* baum);
std::string Antwortbeschreibung(TFrage frage, const std::string& antwort);

// The answer sheet of a tree text: its listing, then the five answers, one line each.
// Throws what the reader throws (EConvertError, ETextZuLang).
std::string Antwortblatt(const std::string& text);
