#include "ausgabe/malererklaerflaeche.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTransform>

namespace {

// The core's pen of a line kind; Qt counts a dash pattern in pen widths.
QPen Stift(const QColor& farbe, TLinie art)
{
    const TStrich strich = Strich(art);
    QPen stift(farbe, strich.breite, Qt::SolidLine);
    if (!strich.muster.empty()) {
        QList<qreal> muster;
        for (const int laenge : strich.muster) muster.append(static_cast<qreal>(laenge) / strich.breite);
        stift.setDashPattern(muster);
    }
    return stift;
}

// A frame whose stroke of the given width covers exactly the rectangle's outer pixels.
QRectF Innen(const QRectF& rechteck, int breite)
{
    const qreal halb = breite / 2.0;
    return rechteck.adjusted(halb, halb, -halb, -halb);
}

} // namespace

TMalerErklaerflaeche::TMalerErklaerflaeche(
    QPainter& maler, const QFont& schrift, const TErklaerfarben& farben, QRectF sicht, TTextvorrat* vorrat)
    : FMaler(maler), FSchrift(schrift), FMasse(schrift), FFarben(farben), FSicht(sicht), FVorrat(vorrat)
{
    FMaler.setFont(FSchrift);
    const QTransform skala = FMaler.deviceTransform();
    const auto ganz = [](qreal wert) { return qFuzzyCompare(wert, std::round(wert)); };
    FGanz = skala.type() <= QTransform::TxScale && ganz(skala.m11()) && ganz(skala.m22());
}

bool TMalerErklaerflaeche::Sichtbar(const QRectF& rechteck) const
{
    // A pen's width and a double line's second stroke stand out by a few pixels.
    return !FSicht.isValid() || FSicht.intersects(rechteck.adjusted(-8, -8, 8, 8));
}

void TMalerErklaerflaeche::Leere(int breite, int hoehe)
{
    FMaler.fillRect(QRect(0, 0, breite, hoehe), FFarben.hintergrund);
}

void TMalerErklaerflaeche::Linie(int x1, int y1, int x2, int y2, TRolle rolle, TLinie art)
{
    if (!Sichtbar(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized())) return;
    const int breite = Strich(art).breite;
    QPen stift = Stift(FFarben.Farbe(rolle), art);
    stift.setCapStyle(Qt::FlatCap);
    FMaler.setPen(stift);
    FMaler.setBrush(Qt::NoBrush);
    // Odd widths through the middle of the pixels, so the line is crisp at any ratio.
    const qreal mitte = breite % 2 == 1 ? 0.5 : 0.0;
    FMaler.setRenderHint(QPainter::Antialiasing, (x1 != x2 && y1 != y2) || !FGanz); // slanted edges smooth
    FMaler.drawLine(QPointF(x1 + mitte, y1 + mitte), QPointF(x2 + mitte, y2 + mitte));
    if (art == TLinie::Doppelt) {
        // Two strokes side by side, across the line's direction.
        const qreal dx = x2 - x1;
        const qreal dy = y2 - y1;
        const qreal laenge = std::hypot(dx, dy);
        if (laenge > 0) {
            const QPointF quer(-dy / laenge * DoppelAbstand, dx / laenge * DoppelAbstand);
            FMaler.drawLine(QPointF(x1 + mitte, y1 + mitte) + quer, QPointF(x2 + mitte, y2 + mitte) + quer);
        }
    }
}

void TMalerErklaerflaeche::Rahmen(const TRechteck& rechteck, bool rund, TRolle rolle, TLinie art, bool gefuellt)
{
    const QRectF aussen(rechteck.x, rechteck.y, rechteck.breite, rechteck.hoehe);
    if (!Sichtbar(aussen)) return;
    const QColor farbe = FFarben.Farbe(rolle);
    const int breite = Strich(art).breite;
    const qreal radius = rund ? std::min(aussen.width(), aussen.height()) / 2.0 : 0.0;
    // Straight sides lie on whole pixels at whole sizes and need no smoothing there, which
    // would cost more than the rest of the frame; at other sizes they would lose pixels.
    FMaler.setRenderHint(QPainter::Antialiasing, rund || !FGanz);
    if (gefuellt) {
        // A pale wash of the mark's colour: the number on it keeps its contrast.
        FMaler.setPen(Qt::NoPen);
        FMaler.setBrush(Mische(FFarben.hintergrund, farbe, Fuellanteil));
        FMaler.drawRoundedRect(aussen, radius, radius);
    }
    QPen stift = Stift(farbe, art);
    stift.setJoinStyle(Qt::MiterJoin);
    FMaler.setPen(stift);
    FMaler.setBrush(Qt::NoBrush);
    const auto rahmen = [&](const QRectF& r) {
        const qreal rr = rund ? std::max<qreal>(0, std::min(r.width(), r.height()) / 2.0) : 0.0;
        if (rund) {
            FMaler.drawRoundedRect(r, rr, rr);
        } else {
            FMaler.drawRect(r);
        }
    };
    rahmen(Innen(aussen, breite));
    if (art == TLinie::Doppelt)
        rahmen(Innen(aussen.adjusted(DoppelAbstand, DoppelAbstand, -DoppelAbstand, -DoppelAbstand), breite));
}

void TMalerErklaerflaeche::Text(int x, int y, const std::string& text, TRolle rolle)
{
    // Without measuring it: no note is wider than this.
    constexpr int Hoechstbreite = 400;
    if (!Sichtbar(QRectF(x, y, Hoechstbreite, FMasse.height()))) return;
    FMaler.setPen(QPen(FFarben.Farbe(rolle), 1));
    // By the baseline: the text's top lies at y without a layout pass per text.
    if (FVorrat != nullptr) {
        auto eintrag = FVorrat->find(text);
        if (eintrag == FVorrat->end()) {
            QStaticText neu(QString::fromStdString(text));
            neu.setTextFormat(Qt::PlainText);
            eintrag = FVorrat->emplace(text, std::move(neu)).first;
        }
        FMaler.drawStaticText(QPointF(x, y), eintrag->second); // its top-left corner
        return;
    }
    FMaler.drawText(QPointF(x, y + FMasse.ascent()), QString::fromStdString(text));
}

TTextmass Textmass(const QFont& schrift)
{
    TTextmass mass;
    mass.breite = [masse = QFontMetricsF(schrift)](const std::string& text) {
        return static_cast<int>(std::ceil(masse.horizontalAdvance(QString::fromStdString(text))));
    };
    mass.hoehe = QFontMetrics(schrift).height();
    return mass;
}
