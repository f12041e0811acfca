/*
 * Carries out a tree drawing's pen and text calls on a QPainter in one fixed style. MoveTo and
 * LineTo share the pen position FStift, while text is placed by its own coordinates. The two free
 * functions do the painting and restore the painter's state, so no pen, font or shift leaks into
 * the next call.
 */
#include "ui/malerflaeche.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

void MaleLinie(QPainter& maler, QPoint von, QPoint bis, const TZeichenstil& stil)
{
    maler.save();
    // With the shift, a line at x = 3 is centred on 3.5 and its pen covers 3 to 4.
    maler.setPen(QPen(stil.text, 1));
    // Through the middle of the pixels, so the line covers the pixels of its points
    // at any device pixel ratio, not half of their neighbours.
    if (stil.pixelmitte) maler.translate(0.5, 0.5);
    maler.drawLine(von, bis);
    maler.restore();
}

void MaleText(QPainter& maler, QPoint ecke, const QString& text, const TZeichenstil& stil)
{
    const QFontMetrics masse(stil.schrift);
    const QRect feld(ecke, QSize(masse.horizontalAdvance(text), masse.height()));
    maler.save();
    maler.setFont(stil.schrift);
    // The fill hides whatever was drawn under the text earlier, so edges have to be drawn before
    // their labels.
    maler.fillRect(feld, stil.hintergrund);   // opaque, as the box's own text
    maler.setPen(stil.text);
    maler.drawText(feld, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    maler.restore();
}

TMalerFlaeche::TMalerFlaeche(QPainter& maler, QSize groesse, TZeichenstil stil)
    : FMaler(maler), FGroesse(groesse), FStil(std::move(stil))
{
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
    // The end becomes the next start, so consecutive calls draw a connected path.
    FStift = QPoint(x, y);
}

void TMalerFlaeche::TextOut(int x, int y, const std::string& text)
{
    MaleText(FMaler, QPoint(x, y), QString::fromStdString(text), FStil);
}

int TMalerFlaeche::TextWidth(const std::string& text) const
{
    // Measured as in MaleText, so the width equals that of the filled box.
    return QFontMetrics(FStil.schrift).horizontalAdvance(QString::fromStdString(text));
}

int TMalerFlaeche::TextHeight(const std::string& /*text*/) const
{
    return QFontMetrics(FStil.schrift).height();
}
