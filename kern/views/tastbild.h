#pragma once

// The tree as a picture to feel, for swell paper or an embosser: every length in
// millimetres, each value in German braille, nodes as circles wide apart. What draws it
// (SVG or PDF) only writes the shapes given here.

#include <optional>
#include <string>
#include <vector>

#include "tree/binbaum.h"

// A value in German braille, as Unicode braille: the number sign ⠼, then a–j for the
// digits 1–9 and 0; a minus ⠤ before it. -12 is "⠤⠼⠁⠃".
std::string AlsBraille(int wert);

// A braille text back to its value; none for anything else.
std::optional<int> AusBraille(const std::string& braille);

// A German text (UTF-8) in German braille as Unicode braille, cell by cell as the
// Basisschrift writes it: letter by letter without the Vollschrift's letter groups, ä ⠜
// ö ⠪ ü ⠳ ß ⠮; ⠨ before a capital, ⠘ once before a word's run of two or more capitals
// that no small letter follows; ⠼ before a number and a–j for its digits, ⠠ before a
// small a–j straight after one, ⠤ for a minus or a hyphen; . ⠄ , ⠂ ; ⠆ : ⠒ ? ⠢ ! ⠖
// ( and ) ⠶, „ ⠦ “ ⠴, – ⠤⠤. Spaces stay spaces. "#", which has no sign of its own, is
// written as its name, "Raute"; any other character as ⠿.
std::string TextAlsBraille(const std::string& text);

// The sizes the picture keeps (mm): the line, the least circle of a node, the room between
// any two nodes' circles, the braille cells' pitch, and the page's margin.
inline constexpr double TastLinie = 1.2;
inline constexpr double TastKreisMin = 12.0;
inline constexpr double TastAbstand = 5.5;
inline constexpr double TastZelle = 6.2;
inline constexpr double TastRand = 10.0;
// A braille dot's diameter and the distance of two dots' centres in a cell.
inline constexpr double TastPunkt = 1.5;
inline constexpr double TastPunktabstand = 2.5;

// A node's circle: its braille and 3 mm on either side, at least TastKreisMin.
double TastKreis(const std::string& braille);

struct TTastknoten {
    double x = 0; // the circle's centre
    double y = 0;
    double durchmesser = TastKreisMin;
    std::string braille; // the value, written in the circle
};

struct TTastpunkt {
    double x = 0;
    double y = 0;
};

// The raised dots of a braille text centred on (x, y): each cell two columns of three
// dots, TastPunktabstand apart, the cells TastZelle apart.
std::vector<TTastpunkt> Braillepunkte(const std::string& braille, double x, double y);

struct TTastkante {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // from the parent's circle to the child's
};

struct TTastbild {
    double breite = 0; // the page, mm
    double hoehe = 0;
    std::vector<TTastknoten> knoten; // in pre-order
    std::vector<TTastkante> kanten;
};

// Lays the tree out on a page of breite × hoehe mm (A4 by default: either way up, as it
// fits). Each node has a column of its own in in-order, so no two circles come closer than
// TastAbstand and no edge passes another node. None when the tree needs more room than
// the page; benoetigt then holds what it would need (width, height, mm).
struct TTastmass {
    double breite = 0;
    double hoehe = 0;
};
std::optional<TTastbild> OrdneTastbildAn(const TBinBaum* baum, std::optional<TTastmass> seite, TTastmass& benoetigt);
