#include "fenster/haupt/zeichenfeld.h"

#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include "fenster/desktop/kontraststil.h"

TZeichenfeld::TZeichenfeld(QWidget* parent) : QWidget(parent), FFlaeche(FMaler, size(), Stil())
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

void TZeichenfeld::SetzeKnoten(std::vector<TErklaerKnoten> knoten)
{
    FKnoten = std::move(knoten);
    FFokus = FKnoten.empty() ? -1 : 0;
    ++FKnotenstand;
    if (QAccessible::isActive()) {
        QAccessibleEvent wechsel(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&wechsel);
    }
    update();
}

void TZeichenfeld::Sage(const QString& text)
{
    setProperty(AnsageEigenschaft, text);
    // Qt has no announcement of its own here; an alert on the box carries the news.
    QAccessibleEvent alarm(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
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
        const QRect rahmen = Knotenrahmen(FFokus);
        if (!rahmen.isEmpty()) {
            maler.setRenderHint(QPainter::Antialiasing);
            maler.setPen(QPen(Fokusfarbe(palette()), 2));
            maler.drawRoundedRect(QRectF(rahmen).adjusted(-4, -3, 4, 3), 4, 4);
        }
    }
}

namespace {

std::optional<TErkundung> ErkundungAus(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Down:
        return TErkundung::Naechster;
    case Qt::Key_Up:
        return TErkundung::Voriger;
    case Qt::Key_Right:
        return TErkundung::ErstesKind;
    case Qt::Key_Left:
        return TErkundung::Eltern;
    case Qt::Key_Home:
        return TErkundung::Wurzel;
    case Qt::Key_End:
        return TErkundung::Letzter;
    case Qt::Key_L:
        return TErkundung::LinkesKind;
    case Qt::Key_R:
        return TErkundung::RechtesKind;
    default:
        return std::nullopt;
    }
}

} // namespace

// The tree pattern's keys, and Enter for where the focus is; false for any other key.
bool TZeichenfeld::Erkunde(const QKeyEvent& event)
{
    if (FKnoten.empty()) return false;
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && event.modifiers() == Qt::NoModifier) {
        Sage(QString::fromStdString(Standort(FKnoten, std::max(FFokus, 0))));
        return true;
    }
    const std::optional<TErkundung> taste = ErkundungAus(event);
    if (!taste) return false;
    if (const std::optional<int> ziel = Gehe(FKnoten, FFokus, *taste)) SetzeFokus(*ziel);
    return true;
}

void TZeichenfeld::SetzeFokus(int knoten)
{
    FFokus = knoten;
    update();
    MeldeKnotenfokus();
}

// The screen reader follows the focus to the node the keys stand on.
void TZeichenfeld::MeldeKnotenfokus()
{
    if (!QAccessible::isActive() || !hasFocus() || FFokus < 0) return;
    QAccessibleEvent fokus(this, QAccessible::Focus);
    fokus.setChild(FFokus);
    QAccessible::updateAccessibility(&fokus);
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
