#include "fenster/desktop/kontraststil.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Margin above 3:1, so that rounding to 8 bits per channel cannot bring it below.
constexpr double Mindestkontrast = 3.2;

bool Deutlich(const QColor& farbe, const QPalette& palette)
{
    return Kontrast(farbe, palette.color(QPalette::Window)) >= Mindestkontrast
        && Kontrast(farbe, palette.color(QPalette::Base)) >= Mindestkontrast;
}

void Umrande(QPainter* maler, const QRect& rechteck, const QColor& farbe)
{
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing, false);
    maler->setPen(QPen(farbe, 1));
    maler->setBrush(Qt::NoBrush);
    // Through the middle of the outermost pixels, so the edge covers them at any device
    // pixel ratio.
    maler->drawRect(QRectF(rechteck).adjusted(0.5, 0.5, -0.5, -0.5));
    maler->restore();
}

} // namespace

bool IstDunkel(const QPalette& palette)
{
    return Leuchtdichte(palette.color(QPalette::Window)) < Leuchtdichte(palette.color(QPalette::WindowText));
}

QColor Rahmenfarbe(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor fenster = palette.color(QPalette::Window);
    // Softer than the text where the scheme allows, so edges do not shout over content.
    for (double anteil = 0.6; anteil < 1.0; anteil += 0.05) {
        const QColor farbe = Mische(fenster, text, anteil);
        if (Deutlich(farbe, palette)) return farbe;
    }
    return text;
}

QColor Fokusfarbe(const QPalette& palette)
{
    const QColor auswahl = palette.color(QPalette::Highlight);
    if (Kontrast(auswahl, palette.color(QPalette::Window)) >= 3.0) return auswahl;
    // Full text colour, which sets the focus apart from the softer edges.
    return palette.color(QPalette::WindowText);
}

void TKontrastStil::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (option == nullptr) return;
    // The scheme is asked only for the few primitives that get an edge: the style draws
    // many more, each time a widget paints.
    switch (element) {
    case PE_Frame:
    case PE_FrameLineEdit:
        // The style marks a field's focus on its edge; that mark stays.
        if (IstDunkel(option->palette)) {
            Umrande(
                painter,
                option->rect,
                option->state.testFlag(State_HasFocus) ? Fokusfarbe(option->palette) : Rahmenfarbe(option->palette));
        }
        break;
    case PE_FrameMenu:
    case PE_PanelMenu:
        if (IstDunkel(option->palette)) Umrande(painter, option->rect, Rahmenfarbe(option->palette));
        break;
    case PE_FrameFocusRect:
        if (IstDunkel(option->palette)
            && Kontrast(option->palette.color(QPalette::Highlight), option->palette.color(QPalette::Window)) < 3.0)
            Umrande(painter, option->rect, Fokusfarbe(option->palette));
        break;
    default:
        break;
    }
}

void RichteKontrastEin()
{
    if (qobject_cast<TKontrastStil*>(QApplication::style()) != nullptr) return;
    // A fresh instance of the style the application chose (platform, -style, QT_STYLE_OVERRIDE).
    QStyle* grundstil = QStyleFactory::create(QApplication::style()->name());
    if (grundstil != nullptr) QApplication::setStyle(new TKontrastStil(grundstil));
}
