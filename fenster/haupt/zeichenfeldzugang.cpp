#include "fenster/haupt/zeichenfeldzugang.h"

#include <QAccessible>
#include <QVariant>

#include "fenster/haupt/zeichenfeld.h"

namespace {

constexpr const char* AnsageEigenschaft = "astorama_ansage";

QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt)
{
    auto* feld = qobject_cast<QWidget*>(objekt);
    if (klasse == QLatin1String("TZeichenfeld") && feld != nullptr) return new TZeichenfeldZugang(feld);
    return nullptr;
}

} // namespace

TZeichenfeldZugang::TZeichenfeldZugang(QWidget* feld) : QAccessibleWidget(feld, QAccessible::Graphic) {}

QString TZeichenfeldZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Help) return widget()->property(AnsageEigenschaft).toString();
    return QAccessibleWidget::text(art);
}

void RichteZeichenfeldZugangEin()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Zugang);
        return true;
    }();
    static_cast<void>(eingerichtet);
}

void MeldeZeichnung(TZeichenfeld& feld, const QString& beschreibung, const QString& ansage)
{
    feld.setProperty(AnsageEigenschaft, ansage);
    feld.setAccessibleDescription(beschreibung); // sends DescriptionChanged itself
    // Qt has no announcement of its own here; an alert on the box carries the news.
    QAccessibleEvent alarm(&feld, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
}
