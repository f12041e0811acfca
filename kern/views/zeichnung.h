#pragma once

#include <string>
#include <vector>

#include "tree/binbaum.h"

// The paint box and its drawing surface.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Refresh() = 0; // erases to the background at once
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;                           // line from the pen; the pen stays at (x, y)
    virtual void TextOut(int x, int y, const std::string& text) = 0; // (x, y) is the text's top-left corner
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int TextHeight(const std::string& text) const = 0;

protected:
    // Copied or moved only as a whole, never through this interface.
    Zeichenflaeche() = default;
    Zeichenflaeche(const Zeichenflaeche&) = default;
    Zeichenflaeche(Zeichenflaeche&&) = default;
    Zeichenflaeche& operator=(const Zeichenflaeche&) = default;
    Zeichenflaeche& operator=(Zeichenflaeche&&) = default;
};

// Erases the box and draws the tree top-down, rows spaced by the tree's height.
void ZeichneBaum(const TBinBaum* baum, Zeichenflaeche& box);

// The same with a frame around the value of each node in markiert (a search's path).
void ZeichneBaum(const TBinBaum* baum, Zeichenflaeche& box, const std::vector<const TBinBaum*>& markiert);
