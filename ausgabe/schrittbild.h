#pragma once

#include <cstddef>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>

#include "ausgabe/erklaerfarben.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"

// One step of an explanation outside the window: as large as its layout needs, or, for a
// valid groesse, exactly that large with the drawing scaled to fit and centred.
struct TSchrittbild {
    const TErklaerung& erklaerung;
    const TAnordnung& anordnung;
    std::size_t schritt = 0;
    QFont schrift;
    TErklaerfarben farben;
    QSize groesse; // invalid: the layout's own size
};

// A null image when the memory for its pixels is not there.
QImage SchrittAlsBild(const TSchrittbild& bild, qreal verhaeltnis = 1);

// The same as SVG: each value and note a text of its own.
QByteArray SchrittAlsSvg(const TSchrittbild& bild);
