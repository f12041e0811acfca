#include "fenster/haupt/zeichenfeldzugang.h"

#include <QAccessible>
#include <QVariant>
#include <QWindow>

#include "fenster/haupt/zeichenfeld.h"

namespace {

QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt)
{
    auto* feld = qobject_cast<QWidget*>(objekt);
    if (klasse == QLatin1String("TZeichenfeld") && feld != nullptr) return new TZeichenfeldZugang(feld);
    return nullptr;
}

// One node of the drawing as a tree item: it has no object of its own, so it asks the box.
class TKnotenZugang : public QAccessibleInterface {
public:
    TKnotenZugang(const TZeichenfeldZugang& feld, int knoten) : FFeld(feld), FKnoten(knoten) {}

    bool isValid() const override { return FKnoten < static_cast<int>(FFeld.Feld().Knoten().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FFeld.window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&FFeld.Feld()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*kind*/) const override { return -1; }
    void setText(QAccessible::Text /*art*/, const QString& /*text*/) override {}
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(Knotenworte(FFeld.Feld().Knoten(), FKnoten));
    }

    QRect rect() const override
    {
        const TZeichenfeld& feld = FFeld.Feld();
        const QRect rahmen = feld.Knotenrahmen(FKnoten);
        return rahmen.isEmpty() ? QRect() : QRect(feld.mapToGlobal(rahmen.topLeft()), rahmen.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.focusable = true;
        zustand.selectable = true;
        const TZeichenfeld& feld = FFeld.Feld();
        zustand.focused = feld.hasFocus() && feld.Fokusknoten() == FKnoten;
        zustand.selected = feld.Fokusknoten() == FKnoten;
        zustand.invisible = feld.Knotenrahmen(FKnoten).isEmpty();
        return zustand;
    }

private:
    const TZeichenfeldZugang& FFeld;
    int FKnoten;
};

} // namespace

TZeichenfeldZugang::TZeichenfeldZugang(QWidget* feld) : QAccessibleWidget(feld, QAccessible::Tree) {}

TZeichenfeldZugang::~TZeichenfeldZugang()
{
    VergissKnoten();
}

TZeichenfeld& TZeichenfeldZugang::Feld() const
{
    return *qobject_cast<TZeichenfeld*>(widget());
}

void TZeichenfeldZugang::VergissKnoten() const
{
    for (const QAccessible::Id kind : FKinder) QAccessible::deleteAccessibleInterface(kind);
    FKinder.clear();
}

QString TZeichenfeldZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Help) return widget()->property(AnsageEigenschaft).toString();
    return QAccessibleWidget::text(art);
}

int TZeichenfeldZugang::childCount() const
{
    return static_cast<int>(Feld().Knoten().size());
}

QAccessibleInterface* TZeichenfeldZugang::child(int index) const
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

int TZeichenfeldZugang::indexOfChild(const QAccessibleInterface* kind) const
{
    for (std::size_t i = 0; i < FKinder.size(); ++i) {
        if (QAccessible::accessibleInterface(FKinder[i]) == kind) return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* TZeichenfeldZugang::focusChild() const
{
    return Feld().hasFocus() ? child(Feld().Fokusknoten()) : nullptr;
}

QAccessibleInterface* TZeichenfeldZugang::childAt(int x, int y) const
{
    for (int k = 0; k < childCount(); ++k) {
        if (QAccessibleInterface* kind = child(k); kind != nullptr && kind->rect().contains(x, y)) return kind;
    }
    return nullptr;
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
    feld.setAccessibleDescription(beschreibung); // sends DescriptionChanged itself
    feld.Sage(ansage);
}
