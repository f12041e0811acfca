#pragma once

#include <QColor>
#include <QProxyStyle>

#include "ausgabe/farbmischung.h" // Kontrast

class QPalette;

// Edges for a light-on-dark scheme: the window's text colour, toned down over the window
// as far as it keeps 3:1 against the window and the fields.
QColor Rahmenfarbe(const QPalette& palette);

// A focus frame: the selection colour where it stands out from the window by 3:1,
// otherwise the window's text colour.
QColor Fokusfarbe(const QPalette& palette);

// A light-on-dark scheme: window darker than its text.
bool IstDunkel(const QPalette& palette);

// The application's style with visible edges under a dark, high-contrast scheme: the
// styles derive frames and menu borders from the window colour, which on black leaves
// them black. Under a light scheme it draws exactly as the style it wraps.
class TKontrastStil final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

// Wraps the application's style in TKontrastStil; call once the application object exists.
void RichteKontrastEin();
