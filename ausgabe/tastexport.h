#pragma once

#include <QByteArray>

#include "views/tastbild.h"

// The picture to feel as a file: an SVG of its size in millimetres, or a one-page PDF.
// Black lines and braille on white; no text but the values' braille. Empty when the
// memory for the PDF is not there.
QByteArray TastbildAlsSvg(const TTastbild& bild);
QByteArray TastbildAlsPdf(const TTastbild& bild);
