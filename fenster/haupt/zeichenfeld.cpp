#include "fenster/haupt/zeichenfeld.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include "fenster/desktop/kontraststil.h"

TZeichenfeld::TZeichenfeld(QWidget* parent)
    : QWidget(parent), TErkundbar(static_cast<QWidget&>(*this)), FFlaeche(FMaler, size(), Stil())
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
    BeendeMalen();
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

const QImage& TZeichenfeld::Bild() const
{
    BeendeMalen();
    return FBild;
}

// The painter opens at a drawing's first stroke, in the style changeEvent last gave the
// surface; the repaint it asks for closes it again, so the strokes up to that repaint
// need not ask.
TMalerFlaeche& TZeichenfeld::Flaeche()
{
    if (!FMaler.isActive()) {
        FMaler.begin(&FBild);
        update();
    }
    return FFlaeche;
}

void TZeichenfeld::BeendeMalen() const
{
    if (FMaler.isActive()) FMaler.end();
}

void TZeichenfeld::Refresh()
{
    BeendeMalen();
    PasseBildAn();
    FBild.fill(Hintergrund());
    FRahmen.clear();
    update();
}

void TZeichenfeld::MoveTo(int x, int y)
{
    FFlaeche.MoveTo(x, y);
}

TZeichenstil TZeichenfeld::Stil() const
{
    // Black on the window colour in the default palette, and readable on a dark one.
    return {font(), palette().color(QPalette::WindowText), Hintergrund()};
}

void TZeichenfeld::LineTo(int x, int y)
{
    Flaeche().LineTo(x, y);
}

void TZeichenfeld::TextOut(int x, int y, const std::string& text)
{
    Flaeche().TextOut(x, y, text);
    FRahmen.emplace_back(x, y, TextWidth(text), TextHeight(text));
}

QRect TZeichenfeld::Knotenrahmen(int k) const
{
    if (k < 0 || static_cast<std::size_t>(k) >= FRahmen.size()) return {};
    return FRahmen[static_cast<std::size_t>(k)];
}

// Measured in the font the box has now, which changeEvent hands to the surface.
int TZeichenfeld::TextWidth(const std::string& text) const
{
    return FFlaeche.TextWidth(text);
}

int TZeichenfeld::TextHeight(const std::string& text) const
{
    return FFlaeche.TextHeight(text);
}

void TZeichenfeld::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event); // the painter clips to the region itself
    BeendeMalen();
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), FBild);
    if (hasFocus()) {
        // Tab brings the focus here for the drawing's menu; show where it is, in any style.
        // Through the middle of the outermost pixels, so the frame covers them at any
        // device pixel ratio, as the edges do.
        maler.setPen(QPen(Fokusfarbe(palette()), 1, Qt::DotLine));
        maler.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        // The node the keys stand on, ringed clear of its value.
        ZeichneKnotenfokus(maler, 4);
    }
}

void TZeichenfeld::keyPressEvent(QKeyEvent* event)
{
    const bool menue =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menue) {
        if (!Erkunde(*event)) QWidget::keyPressEvent(event);
        return;
    }
    // Below the middle of the box, where a keyboard user's eye is.
    const QPoint ort = rect().center();
    QContextMenuEvent menueEreignis(QContextMenuEvent::Keyboard, ort, mapToGlobal(ort));
    QCoreApplication::sendEvent(this, &menueEreignis);
}

void TZeichenfeld::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(); // the focus frame and the node's ring
    MeldeKnotenfokus();
}

void TZeichenfeld::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TZeichenfeld::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PasseBildAn();
}

// A drawing goes on in the new look with its next stroke, and is measured in it at once.
void TZeichenfeld::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        BeendeMalen();
        FFlaeche.SetzeStil(Stil());
    }
}
