#pragma once

#include <QFont>

// The window's font, which the labels use: Arial or its metric twin, 13 px.
QFont Fensterschrift();

// The paint box's and the exported drawing's: the window's font for numbers, unshaped.
QFont Zeichnungsschrift();

// The memo's: Courier New or its metric twin, 13 px. Plain "courier" would be the URW face
// where the printing stack is installed, whose taller lines hide the last line of a listing.
QFont Memoschrift();
