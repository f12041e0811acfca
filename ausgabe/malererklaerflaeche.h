#pragma once

#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QStaticText>

#include "ausgabe/erklaerfarben.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"

class QPainter;

// Texts laid out once and kept for the next paint: a step differs from the one before in
// a mark or a note, and laying out every number anew would be most of a repaint.
using TTextvorrat = std::unordered_map<std::string, QStaticText>;

// A step's drawing over a painter: for the window's drawing, and for a step's PNG and SVG.
// Lines are placed inside the rectangles the layout gives, so a frame's outer pixels are
// the layout's, at any pen.
class TMalerErklaerflaeche : public Erklaerflaeche {
public:
    // Only what meets sicht is drawn, when it is valid: a deep tree's drawing is mostly
    // outside the window's view, and shaping its texts would cost more than the rest.
    // With vorrat, texts come from it (and go into it): for the window's repaints.
    TMalerErklaerflaeche(
        QPainter& maler,
        const QFont& schrift,
        const TErklaerfarben& farben,
        QRectF sicht = {},
        TTextvorrat* vorrat = nullptr);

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
    TTextvorrat* FVorrat;
    bool FGanz = true; // drawn at a whole multiple of its pixels
};

// The layout's text metrics in a font: whole pixels, rounded up so no text outgrows its room.
TTextmass Textmass(const QFont& schrift);
