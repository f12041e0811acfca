#include "fenster/erklaerung/erklaerzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "fenster/teile/erkundungszugang.h"

namespace {

QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget == nullptr) return nullptr;
    if (klasse == QLatin1String("TLegendenfeld")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if ((klasse == QLatin1String("TF_Erklaerung") || klasse == QLatin1String("TF_Uebung")) && widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void RichteErklaerZugangEin()
{
    RichteErkundungszugangEin(); // the drawings, a tree of their nodes
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Zugang);
        return true;
    }();
    static_cast<void>(eingerichtet);
}

void MeldeSchritt(QWidget& zeichnung, const QString& beschreibung)
{
    if (zeichnung.accessibleDescription() == beschreibung) return;
    zeichnung.setAccessibleDescription(beschreibung); // sends DescriptionChanged itself
}

void MeldeSatz(QLabel& satz)
{
    QAccessibleEvent alarm(&satz, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
}
