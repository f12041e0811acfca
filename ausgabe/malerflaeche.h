#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

#include "views/zeichnung.h"

class QPainter;

// How the drawing looks, wherever it is painted: the box's font and colours.
struct TZeichenstil {
    QFont schrift;
    QColor text;            // numbers and edges
    QColor hintergrund;     // the box, and behind each number
    bool pixelmitte = true; // raster: lines through the middle of the pixels
};

// One edge, one pixel wide.
void MaleLinie(QPainter& maler, QPoint von, QPoint bis, const TZeichenstil& stil);
// A text on an opaque background of the text's width breite, its top-left corner at ecke.
void MaleText(QPainter& maler, QPoint ecke, const QString& text, qreal breite, const TZeichenstil& stil);
// The height in pixels of a text in the drawing's font, as the layout measures it.
int Texthoehe(const QFont& schrift);

// A text's width in a font. The layout asks for a number's width just before it writes
// the number, so the last width measured serves the writing too.
class TTextbreiten {
public:
    int Breite(const QFont& schrift, const std::string& text) const;         // whole pixels, as the layout measures it
    qreal GenaueBreite(const QFont& schrift, const std::string& text) const; // fractions kept, for the background

private:
    mutable QFont FSchrift;
    mutable std::string FText;
    mutable qreal FBreite = -1;
};

// The drawing surface over a painter of the given size: for images, SVG files and the
// paint box. The pen and the measured width outlive the painter's begin and end, so a
// surface may serve one painter across several sessions.
class TMalerFlaeche : public Zeichenflaeche {
public:
    TMalerFlaeche(QPainter& maler, QSize groesse, TZeichenstil stil);

    // For a surface whose device changes its look between drawings.
    void SetzeStil(TZeichenstil stil);

    int Width() const override;
    int Height() const override;
    void Refresh() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    QPainter& FMaler;
    QSize FGroesse;
    TZeichenstil FStil;
    QPoint FStift;
    TTextbreiten FBreiten;
};
