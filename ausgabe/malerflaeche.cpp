#include "ausgabe/malerflaeche.h"

#include <utility>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

// Both leave the painter with their pen and font: a painter that draws a whole tree
// then changes its state rarely, which an SVG file would write out every time.
void MaleLinie(QPainter& maler, QPoint von, QPoint bis, const TZeichenstil& stil)
{
    maler.setPen(QPen(stil.text, 1));
    // Through the middle of the pixels, so the line covers the pixels of its points
    // at any device pixel ratio, not half of their neighbours.
    const QPointF mitte = stil.pixelmitte ? QPointF(0.5, 0.5) : QPointF();
    maler.drawLine(QPointF(von) + mitte, QPointF(bis) + mitte);
}

void MaleText(QPainter& maler, QPoint ecke, const QString& text, qreal breite, const TZeichenstil& stil)
{
    const QFontMetricsF masse(stil.schrift);
    maler.setFont(stil.schrift);
    // Opaque, as the box's own text.
    maler.fillRect(QRectF(ecke, QSizeF(breite, masse.height())), stil.hintergrund);
    maler.setPen(QPen(stil.text, 1));
    // By the baseline: the text's top then lies at ecke, without a layout pass per number.
    maler.drawText(QPointF(ecke.x(), ecke.y() + masse.ascent()), text);
}

TMalerFlaeche::TMalerFlaeche(QPainter& maler, QSize groesse, TZeichenstil stil)
    : FMaler(maler), FGroesse(groesse), FStil(std::move(stil))
{
}

void TMalerFlaeche::SetzeStil(TZeichenstil stil)
{
    FStil = std::move(stil);
}

int TMalerFlaeche::Width() const
{
    return FGroesse.width();
}

int TMalerFlaeche::Height() const
{
    return FGroesse.height();
}

void TMalerFlaeche::Refresh()
{
    FMaler.fillRect(QRect(QPoint(0, 0), FGroesse), FStil.hintergrund);
}

void TMalerFlaeche::MoveTo(int x, int y)
{
    FStift = QPoint(x, y);
}

void TMalerFlaeche::LineTo(int x, int y)
{
    MaleLinie(FMaler, FStift, QPoint(x, y), FStil);
    FStift = QPoint(x, y);
}

void TMalerFlaeche::TextOut(int x, int y, const std::string& text)
{
    MaleText(FMaler, QPoint(x, y), QString::fromStdString(text), FBreiten.GenaueBreite(FStil.schrift, text), FStil);
}

int TMalerFlaeche::TextWidth(const std::string& text) const
{
    return FBreiten.Breite(FStil.schrift, text);
}

int TMalerFlaeche::TextHeight(const std::string& /*text*/) const
{
    return Texthoehe(FStil.schrift);
}

int Texthoehe(const QFont& schrift)
{
    return QFontMetrics(schrift).height();
}

int TTextbreiten::Breite(const QFont& schrift, const std::string& text) const
{
    return qRound(GenaueBreite(schrift, text));
}

qreal TTextbreiten::GenaueBreite(const QFont& schrift, const std::string& text) const
{
    if (FBreite < 0 || text != FText || schrift != FSchrift) {
        FBreite = QFontMetricsF(schrift).horizontalAdvance(QString::fromStdString(text));
        FText = text;
        FSchrift = schrift;
    }
    return FBreite;
}
