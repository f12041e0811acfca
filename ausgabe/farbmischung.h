#pragma once

#include <QColor>

// Relative luminance as the web's accessibility guidelines define it: 0 to 1.
double Leuchtdichte(const QColor& farbe);

// Contrast of two colours as the web's accessibility guidelines count it: 1 to 21.
double Kontrast(const QColor& a, const QColor& b);

// The colour anteil of the way from von to zu, opaque.
QColor Mische(const QColor& von, const QColor& zu, double anteil);
