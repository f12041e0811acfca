#pragma once

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>

// The pixels of a picture by colour: paper is white (or see-through) with black ink and
// the greys of its smoothed edges between, nothing coloured and nothing of the desktop's.
struct TPapierfarben {
    int weiss = 0;
    int schwarz = 0;
    int grau = 0;         // neutral, between the two
    int bunt = 0;         // any other colour
    int durchsichtig = 0; // alpha 0
    int halbdurchsichtig = 0;
};

inline TPapierfarben ZaehleFarben(const QImage& bild)
{
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    TPapierfarben farben;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb punkt = argb.pixel(x, y);
            if (qAlpha(punkt) == 0) {
                ++farben.durchsichtig;
                continue;
            }
            if (qAlpha(punkt) < 255) {
                // Ink on nothing: black, only its coverage varies.
                ++farben.halbdurchsichtig;
                if (qRed(punkt) != 0 || qGreen(punkt) != 0 || qBlue(punkt) != 0) ++farben.bunt;
                continue;
            }
            if (qRed(punkt) != qGreen(punkt) || qGreen(punkt) != qBlue(punkt)) {
                ++farben.bunt;
            } else if (qRed(punkt) == 255) {
                ++farben.weiss;
            } else if (qRed(punkt) == 0) {
                ++farben.schwarz;
            } else {
                ++farben.grau;
            }
        }
    }
    return farben;
}

// A dark desktop: light text on a dark window, as a dark or high-contrast scheme sets it.
inline QPalette DunklesSchema()
{
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(0x20, 0x22, 0x24));
    dunkel.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0x00));
    dunkel.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dunkel.setColor(QPalette::Text, QColor(0xff, 0xff, 0x00));
    return dunkel;
}

// The colours an SVG file names, each once, sorted.
inline QStringList SvgFarben(const QByteArray& svg)
{
    static const QRegularExpression farbe(QStringLiteral("#[0-9a-fA-F]{6}"));
    QStringList gefunden;
    for (const QRegularExpressionMatch& treffer : farbe.globalMatch(QString::fromUtf8(svg))) {
        if (!gefunden.contains(treffer.captured())) gefunden << treffer.captured();
    }
    gefunden.sort();
    return gefunden;
}

// The application's palette for one test, the old one back afterwards.
class TSchema {
public:
    explicit TSchema(const QPalette& palette) : FVorher(QApplication::palette()) { QApplication::setPalette(palette); }
    ~TSchema() { QApplication::setPalette(FVorher); }
    TSchema(const TSchema&) = delete;
    TSchema& operator=(const TSchema&) = delete;

private:
    QPalette FVorher;
};
