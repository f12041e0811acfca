#include "fenster/teile/erkundungszugang.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "fenster/teile/erkundbar.h"

namespace {

QAccessibleInterface* Zugang(const QString& /*klasse*/, QObject* objekt)
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    auto* feld = dynamic_cast<TErkundbar*>(widget);
    return feld != nullptr ? new TErkundungszugang(widget, *feld) : nullptr;
}

// One node of the drawing as a tree item: it has no object of its own, so it asks the drawing.
class TKnotenZugang : public QAccessibleInterface {
public:
    TKnotenZugang(const TErkundungszugang& feld, int knoten) : FFeld(feld), FKnoten(knoten) {}

    bool isValid() const override { return FKnoten < static_cast<int>(FFeld.Feld().Knoten().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FFeld.window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(&FFeld.Feld().Feld());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*kind*/) const override { return -1; }
    void setText(QAccessible::Text /*art*/, const QString& /*text*/) override {}
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(FFeld.Feld().Knotenworte(FKnoten));
    }

    QRect rect() const override
    {
        const TErkundbar& feld = FFeld.Feld();
        const QRect rahmen = feld.Knotenrahmen(FKnoten);
        return rahmen.isEmpty() ? QRect() : QRect(feld.Feld().mapToGlobal(rahmen.topLeft()), rahmen.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.focusable = true;
        zustand.selectable = true;
        const TErkundbar& feld = FFeld.Feld();
        zustand.focused = feld.Feld().hasFocus() && feld.Fokusknoten() == FKnoten;
        zustand.selected = feld.Fokusknoten() == FKnoten;
        zustand.invisible = feld.Knotenrahmen(FKnoten).isEmpty();
        return zustand;
    }

private:
    const TErkundungszugang& FFeld;
    int FKnoten;
};

} // namespace

TErkundungszugang::TErkundungszugang(QWidget* widget, TErkundbar& feld)
    : QAccessibleWidget(widget, QAccessible::Tree), FFeld(feld)
{
}

TErkundungszugang::~TErkundungszugang()
{
    VergissKnoten();
}

void TErkundungszugang::VergissKnoten() const
{
    for (const QAccessible::Id kind : FKinder) QAccessible::deleteAccessibleInterface(kind);
    FKinder.clear();
}

QString TErkundungszugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Help) return widget()->property(AnsageEigenschaft).toString();
    return QAccessibleWidget::text(art);
}

int TErkundungszugang::childCount() const
{
    return static_cast<int>(Feld().Knoten().size());
}

QAccessibleInterface* TErkundungszugang::child(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    if (FKnotenstand != Feld().Knotenstand()) {
        VergissKnoten();
        FKnotenstand = Feld().Knotenstand();
    }
    while (static_cast<int>(FKinder.size()) <= index) {
        auto* kind = new TKnotenZugang(*this, static_cast<int>(FKinder.size()));
        FKinder.push_back(QAccessible::registerAccessibleInterface(kind));
    }
    return QAccessible::accessibleInterface(FKinder[static_cast<std::size_t>(index)]);
}

int TErkundungszugang::indexOfChild(const QAccessibleInterface* kind) const
{
    for (std::size_t i = 0; i < FKinder.size(); ++i) {
        if (QAccessible::accessibleInterface(FKinder[i]) == kind) return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* TErkundungszugang::focusChild() const
{
    return widget()->hasFocus() ? child(Feld().Fokusknoten()) : nullptr;
}

QAccessibleInterface* TErkundungszugang::childAt(int x, int y) const
{
    for (int k = 0; k < childCount(); ++k) {
        if (QAccessibleInterface* kind = child(k); kind != nullptr && kind->rect().contains(x, y)) return kind;
    }
    return nullptr;
}

void RichteErkundungszugangEin()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Zugang);
        return true;
    }();
    static_cast<void>(eingerichtet);
}

void MeldeZeichnung(TErkundbar& feld, const QString& beschreibung, const QString& ansage)
{
    feld.Feld().setAccessibleDescription(beschreibung); // sends DescriptionChanged itself
    feld.Sage(ansage);
}
