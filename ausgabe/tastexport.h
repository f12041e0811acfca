#pragma once

#include <string>

#include <QByteArray>
#include <QPainter>

#include "views/tastbild.h"

// The picture to feel as a file: an SVG of its size in millimetres, or a one-page PDF.
// Black lines and braille on white; no text but the values' braille. Empty when the
// memory for the PDF is not there.
QByteArray TastbildAlsSvg(const TTastbild& bild);
QByteArray TastbildAlsPdf(const TTastbild& bild);

// The picture on a painter whose device has einheit pixels to the millimetre, as both files
// have it: lines and circles, the raised dots, the braille as text over them, unseen.
void MaleTastbild(QPainter& maler, const TTastbild& bild, double einheit);

// One braille word (no spaces) centred on mitte (mm): its raised dots, and the braille as
// text over them, unseen, for programs and screen readers.
void MaleBraille(QPainter& maler, const std::string& braille, QPointF mitte, double einheit);
