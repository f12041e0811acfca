#pragma once

#include <vector>

#include <QAccessibleWidget>
#include <QString>

class TZeichenfeld;

// The paint box as a screen reader meets it: a tree of the nodes drawn, each a tree item
// named by its words, the focus on the node the keys stand on; described as a whole by
// the tree it shows. The help text holds what was last announced.
class TZeichenfeldZugang : public QAccessibleWidget {
public:
    explicit TZeichenfeldZugang(QWidget* feld);
    ~TZeichenfeldZugang() override;
    TZeichenfeldZugang(const TZeichenfeldZugang&) = delete;
    TZeichenfeldZugang& operator=(const TZeichenfeldZugang&) = delete;

    QString text(QAccessible::Text art) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TZeichenfeld& Feld() const;

private:
    // The items of the nodes as asked for, made anew for each new tree.
    void VergissKnoten() const;
    mutable std::vector<QAccessible::Id> FKinder;
    mutable int FKnotenstand = 0;
};

// Makes every paint box report itself through TZeichenfeldZugang; once per application.
void RichteZeichenfeldZugangEin();

// Tells a screen reader what the paint box shows now and announces the new drawing.
void MeldeZeichnung(TZeichenfeld& feld, const QString& beschreibung, const QString& ansage);
