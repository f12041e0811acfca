#pragma once

#include <QPoint>

#include "fenster/erklaerung/erklaerfeld.h"

// A task's tree in the explanation's layout and colours. Where a node is asked for, a
// click on a node chooses it, and so do the arrow keys (through the picture, as the core's
// KnotenNachPfeil moves: along a level, up to the parent, down to a child);
// the chosen node wears a ring, which is no mark of the explanation's.
class TAufgabenfeld : public TErklaerfeld {
    Q_OBJECT

public:
    explicit TAufgabenfeld(QWidget* parent = nullptr);

    void SetzeWaehlbar(bool waehlbar);

    // The chosen node's number in pre-order, -1 for none.
    int Wahl() const { return FWahl; }
    void SetzeWahl(int knoten);

    // The node whose frame holds punkt (in the field's coordinates), or -1.
    int KnotenBei(QPoint punkt) const;

signals:
    // The learner chose a node, by click or by key.
    void Gewaehlt(int knoten);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Waehle(int knoten);

    bool FWaehlbar = false;
    int FWahl = -1;
};
