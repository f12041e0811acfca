#include "ui/zeichenfeld.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

TZeichenfeld::TZeichenfeld(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every pixel from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    PasseBildAn();
}

int TZeichenfeld::Width() const
{
    return width();
}

int TZeichenfeld::Height() const
{
    return height();
}

QColor TZeichenfeld::Hintergrund() const
{
    return palette().color(QPalette::Window);
}

// A new image for a new size or pixel ratio; what was drawn is kept.
void TZeichenfeld::PasseBildAn()
{
    const qreal verhaeltnis = devicePixelRatioF();
    const QSize pixel = size() * verhaeltnis;
    if (!FBild.isNull() && FBild.size() == pixel && FBild.devicePixelRatio() == verhaeltnis) return;

    QImage neu(pixel, QImage::Format_RGB32);
    neu.setDevicePixelRatio(verhaeltnis);
    neu.fill(Hintergrund());
    if (!FBild.isNull()) {
        QPainter maler(&neu);
        maler.drawImage(QPoint(0, 0), FBild);
    }
    FBild = std::move(neu);
}

void TZeichenfeld::Refresh()
{
    PasseBildAn();
    FBild.fill(Hintergrund());
    update();
}

void TZeichenfeld::MoveTo(int x, int y)
{
    FStift = QPoint(x, y);
}

void TZeichenfeld::LineTo(int x, int y)
{
    const QPoint ziel(x, y);
    {
        QPainter maler(&FBild);
        // Black in the default palette, and readable on a dark one.
        maler.setPen(QPen(palette().color(QPalette::WindowText), 1));
        // Through the middle of the pixels, so the line covers the pixels of its points
        // at any device pixel ratio, not half of their neighbours.
        maler.translate(0.5, 0.5);
        maler.drawLine(FStift, ziel);
    }
    FStift = ziel;
    update();
}

void TZeichenfeld::TextOut(int x, int y, const std::string& text)
{
    const QString zeile = QString::fromStdString(text);
    const QFontMetrics masse(font());
    const QRect feld(x, y, masse.horizontalAdvance(zeile), masse.height());
    {
        QPainter maler(&FBild);
        maler.setFont(font());
        maler.fillRect(feld, Hintergrund());   // opaque, as the box's own text
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawText(feld, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, zeile);
    }
    update();
}

int TZeichenfeld::TextWidth(const std::string& text) const
{
    return QFontMetrics(font()).horizontalAdvance(QString::fromStdString(text));
}

int TZeichenfeld::TextHeight(const std::string& text) const
{
    Q_UNUSED(text);
    return QFontMetrics(font()).height();
}

void TZeichenfeld::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);   // the painter clips to the region itself
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), FBild);
}

void TZeichenfeld::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PasseBildAn();
}
