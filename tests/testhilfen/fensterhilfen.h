#pragma once

// For the window's tests only: they link Qt and the paint box.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QtMath>

#include "fenster/haupt/zeichenfeld.h"

// Logical bounding box of the pixels of the box's image that differ from its
// background; null when nothing is drawn.
inline QRect Gezeichnet(const TZeichenfeld& box)
{
    const QImage bild = box.Bild().convertToFormat(QImage::Format_RGB32);
    const QRgb hintergrund = box.palette().color(QPalette::Window).rgb();
    QRect rahmen;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (zeile[x] != hintergrund) rahmen |= QRect(x, y, 1, 1);
        }
    }
    const qreal v = box.Bild().devicePixelRatio();
    return rahmen.isNull() ? QRect()
                           : QRect(
                               QPoint(qFloor(rahmen.left() / v), qFloor(rahmen.top() / v)),
                               QPoint(qFloor(rahmen.right() / v), qFloor(rahmen.bottom() / v)));
}

inline bool IstLeer(const TZeichenfeld& box)
{
    return Gezeichnet(box).isNull();
}

// A memo text of laenge characters, line breaks included, in lines of 99 characters.
inline QString MemoFuellung(qsizetype laenge)
{
    QString text;
    while (text.size() + 100 <= laenge) text += QString(99, u'x') + u'\n';
    text += QString(laenge - text.size(), u'y');
    return text;
}
