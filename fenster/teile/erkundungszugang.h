#pragma once

#include <vector>

#include <QAccessibleWidget>
#include <QString>

class TErkundbar;

// A drawing to walk as a screen reader meets it: a tree of the nodes drawn, each a tree
// item named by its words, the focus on the node the keys stand on; described as a whole
// by the tree it shows. The help text holds what was last announced.
class TErkundungszugang : public QAccessibleWidget {
public:
    TErkundungszugang(QWidget* widget, TErkundbar& feld);
    ~TErkundungszugang() override;
    TErkundungszugang(const TErkundungszugang&) = delete;
    TErkundungszugang& operator=(const TErkundungszugang&) = delete;

    QString text(QAccessible::Text art) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TErkundbar& Feld() const { return FFeld; }

private:
    // The items of the nodes as asked for, made anew for each new tree.
    void VergissKnoten() const;
    TErkundbar& FFeld;
    mutable std::vector<QAccessible::Id> FKinder;
    mutable int FKnotenstand = 0;
};

// Makes every drawing to walk report itself through TErkundungszugang; once per application.
void RichteErkundungszugangEin();

// Tells a screen reader what the drawing shows now and announces the new drawing.
void MeldeZeichnung(TErkundbar& feld, const QString& beschreibung, const QString& ansage);
