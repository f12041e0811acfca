#include "ausgabe/farbmischung.h"

#include <algorithm>
#include <cmath>

double Leuchtdichte(const QColor& farbe)
{
    const auto kanal = [](double wert) {
        return wert <= 0.04045 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * kanal(rgb.redF()) + 0.7152 * kanal(rgb.greenF()) + 0.0722 * kanal(rgb.blueF());
}

double Kontrast(const QColor& a, const QColor& b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mische(const QColor& von, const QColor& zu, double anteil)
{
    const QColor a = von.toRgb();
    const QColor b = zu.toRgb();
    return QColor::fromRgbF(
        static_cast<float>(a.redF() + (b.redF() - a.redF()) * anteil),
        static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * anteil),
        static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * anteil));
}
