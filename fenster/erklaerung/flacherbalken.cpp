#include "fenster/erklaerung/flacherbalken.h"

#include "ausgabe/erklaerfarben.h"

#include <QPainter>
#include <QStyleOptionSlider>

void TFlacherBalken::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* balken = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || balken == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QPalette& farben = balken->palette;
    const QColor grund = farben.color(QPalette::Window);
    painter->fillRect(balken->rect, grund);
    // The handle stands out from the groove in any scheme, more while it is held.
    const bool gehalten = (balken->activeSubControls & SC_ScrollBarSlider) && (balken->state & State_Sunken);
    const QColor griff = Mische(grund, farben.color(QPalette::WindowText), gehalten ? 0.6 : 0.4);
    const QRect schieber = subControlRect(CC_ScrollBar, balken, SC_ScrollBarSlider, widget);
    if (balken->minimum != balken->maximum)
        painter->fillRect(schieber.adjusted(2, 1, -2, -1).intersected(schieber), griff);

    const bool waagerecht = balken->orientation == Qt::Horizontal;
    for (const auto& [teil, pfeil] :
         {std::pair{SC_ScrollBarSubLine, waagerecht ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
          std::pair{SC_ScrollBarAddLine, waagerecht ? PE_IndicatorArrowRight : PE_IndicatorArrowDown}}) {
        QStyleOption knopf;
        knopf.state = balken->state;
        knopf.direction = balken->direction;
        knopf.palette = balken->palette;
        knopf.fontMetrics = balken->fontMetrics;
        knopf.rect = subControlRect(CC_ScrollBar, balken, teil, widget);
        if (knopf.rect.isEmpty()) continue;
        if (!(balken->state & State_Enabled)) knopf.state &= ~State_Enabled;
        proxy()->drawPrimitive(pfeil, &knopf, painter, widget);
    }
}
