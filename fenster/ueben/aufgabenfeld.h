#pragma once

#include <QPoint>

#include "fenster/erklaerung/erklaerfeld.h"

// A task's tree in the explanation's layout and colours, walked by the keys as every drawing
// is; a node's words leave out what would answer the task. Where a node is asked for, a
// click on a node chooses it, and Enter or Space on the node the keys stand on chooses it
// and answers; the chosen node wears a ring, which is no mark of the explanation's.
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

    std::string Knotenworte(int knoten) const override;

signals:
    // The learner chose a node, by click or by key.
    void Gewaehlt(int knoten);
    // The learner chose a node by key, as the answer to be checked.
    void Beantwortet(int knoten);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void Waehle(int knoten) override;

private:
    bool FWaehlbar = false;
    int FWahl = -1;
};
