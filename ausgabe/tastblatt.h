#pragma once

#include <string>
#include <variant>
#include <vector>

#include <QByteArray>

#include "ueben/arbeitsblatt.h"
#include "views/tastbild.h"

// The worksheet to feel, for swell paper or an embosser: on A4 pages, every length in
// millimetres, each task's tree drawn as the tactile export draws it and each text twice:
// in grey print (for the sighted, and so that it rises less than the lines and dots), then
// in braille lines, both from the left margin; a heading on one braille line with its print
// beside it where that fits. Each page's number stands at its foot in braille and print.
// The key is not on it: it stays in print (ArbeitsblattAlsPdf).

// A line of text on a page: its box, top-left and size in mm.
struct TTastzeile {
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    std::string text; // print, or braille with spaces between its words
    bool braille = false;
    bool fett = false; // a heading's print
};

struct TTastseite {
    double breite = 0; // A4 upright or across, mm
    double hoehe = 0;
    std::vector<TTastbild> baeume; // in the page's coordinates
    std::vector<TTastzeile> zeilen;
};

// The pages of the sheets of satz, each variant from a new page: upright, or all across when
// a tree needs the width. Needs a QGuiApplication (the print is measured). The German
// sentence instead when a tree does not fit on A4 even so.
std::variant<std::vector<TTastseite>, std::string> OrdneTastblattAn(const std::vector<TArbeitsblatt>& satz);

// The pages as a PDF; empty when the memory for it is not there.
QByteArray TastblattAlsPdf(const std::vector<TTastseite>& seiten);
