#include "fenster/teile/erkundbar.h"

#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "fenster/desktop/kontraststil.h"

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

bool IstEingabe(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool IstErkundungstaste(const QKeyEvent& event)
{
    return IstEingabe(event) || ErkundungAus(event).has_value();
}

void TErkundbar::Sage(const QString& text)
{
    FFeld.setProperty(AnsageEigenschaft, text);
    // Qt has no announcement of its own here; an alert on the widget carries the news.
    QAccessibleEvent alarm(&FFeld, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
}

void TErkundbar::SetzeKnoten(std::vector<TErklaerKnoten> knoten, int fokus)
{
    FKnoten = std::move(knoten);
    const int anzahl = static_cast<int>(FKnoten.size());
    FFokus = anzahl == 0 ? -1 : (fokus >= 0 && fokus < anzahl ? fokus : 0);
    ++FKnotenstand;
    if (QAccessible::isActive()) {
        QAccessibleEvent wechsel(&FFeld, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&wechsel);
        MeldeKnotenfokus();
    }
    FFeld.update();
}

bool TErkundbar::Erkunde(const QKeyEvent& event)
{
    if (FKnoten.empty()) return false;
    if (IstEingabe(event)) {
        Waehle(std::max(FFokus, 0));
        return true;
    }
    const std::optional<TErkundung> taste = ErkundungAus(event);
    if (!taste) return false;
    if (const std::optional<int> ziel = Gehe(FKnoten, FFokus, *taste)) SetzeFokus(*ziel);
    return true;
}

void TErkundbar::Waehle(int k)
{
    Sage(QString::fromStdString(Standort(FKnoten, k, Knotenworte(k))));
}

void TErkundbar::SetzeFokus(int k)
{
    if (k < 0 || k >= static_cast<int>(FKnoten.size())) return;
    FFokus = k;
    FFeld.update();
    FokusBewegt();
    MeldeKnotenfokus();
}

void TErkundbar::MeldeKnotenfokus() const
{
    if (!QAccessible::isActive() || !FFeld.hasFocus() || FFokus < 0) return;
    QAccessibleEvent fokus(&FFeld, QAccessible::Focus);
    fokus.setChild(FFokus);
    QAccessible::updateAccessibility(&fokus);
}

void TErkundbar::MeldeNeueWorte() const
{
    if (!QAccessible::isActive() || FFokus < 0) return;
    QAccessibleEvent name(&FFeld, QAccessible::NameChanged);
    name.setChild(FFokus);
    QAccessible::updateAccessibility(&name);
}

void TErkundbar::ZeichneKnotenfokus(QPainter& maler, int abstand) const
{
    const QRect rahmen = Knotenrahmen(FFokus);
    if (!FFeld.hasFocus() || rahmen.isEmpty()) return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Fokusfarbe(FFeld.palette()), 2));
    maler.setBrush(Qt::NoBrush);
    maler.drawRoundedRect(QRectF(rahmen).adjusted(-abstand, -abstand + 1, abstand, abstand - 1), 4, 4);
    maler.restore();
}
