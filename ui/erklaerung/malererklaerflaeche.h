#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>

#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"
#include "ui/erklaerung/erklaerfarben.h"

class QPainter;

// A step's drawing over a painter: for the window's drawing, and for a step's PNG and SVG.
// Lines are placed inside the rectangles the layout gives, so a frame's outer pixels are
// the layout's, at any pen.
class TMalerErklaerflaeche : public Erklaerflaeche {
public:
    // Only what meets sicht is drawn, when it is valid: a deep tree's drawing is mostly
    // outside the window's view, and shaping its texts would cost more than the rest.
    TMalerErklaerflaeche(QPainter& maler, const QFont& schrift, const TErklaerfarben& farben, QRectF sicht = {});

    void Leere(int breite, int hoehe) override;
    void Linie(int x1, int y1, int x2, int y2, TRolle rolle, TLinie art) override;
    void Rahmen(const TRechteck& rechteck, bool rund, TRolle rolle, TLinie art, bool gefuellt) override;
    void Text(int x, int y, const std::string& text, TRolle rolle) override;

private:
    bool Sichtbar(const QRectF& rechteck) const;

    QPainter& FMaler;
    QFont FSchrift;
    QFontMetricsF FMasse;
    TErklaerfarben FFarben;
    QRectF FSicht;
};

// How wide a pen of each kind of line is.
int Strichbreite(TLinie art);

// A double frame's inner frame lies this far inside the outer one.
inline constexpr int DoppelAbstand = 2;

// The layout's text metrics in a font: whole pixels, rounded up so no text outgrows its room.
TTextmass Textmass(const QFont& schrift);
