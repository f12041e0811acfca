#pragma once

#include <string>
#include <vector>

#include <QRect>
#include <QString>

#include "erklaerung/erkunden.h"

class QKeyEvent;
class QPainter;
class QWidget;

// A drawing whose nodes the keys walk as the items of a tree view (the core's Gehe), each
// node an item a screen reader follows (TErkundungszugang); the widget that draws it is one.
// The focused node wears a ring while the widget has the focus.
class TErkundbar {
public:
    explicit TErkundbar(QWidget& feld) : FFeld(feld) {}
    virtual ~TErkundbar() = default;
    TErkundbar(const TErkundbar&) = delete;
    TErkundbar& operator=(const TErkundbar&) = delete;

    QWidget& Feld() const { return FFeld; }
    // The nodes drawn, in pre-order.
    const std::vector<TErklaerKnoten>& Knoten() const { return FKnoten; }
    // The node the keys stand on, -1 without nodes.
    int Fokusknoten() const { return FFokus; }
    // Counts the calls of SetzeKnoten, so that a screen reader's items know they are stale.
    int Knotenstand() const { return FKnotenstand; }

    // Where node k stands in the widget; empty when it is not drawn.
    virtual QRect Knotenrahmen(int k) const = 0;
    // What a screen reader hears of node k: its item's name.
    virtual std::string Knotenworte(int k) const { return ::Knotenworte(FKnoten, k); }

    // Announces text to a screen reader (an alert on the widget; its help text holds it).
    void Sage(const QString& text);

protected:
    // New nodes, the focus on fokus (the root where fokus is none of them).
    void SetzeKnoten(std::vector<TErklaerKnoten> knoten, int fokus = 0);
    // The tree pattern's keys and Enter; false for any other key.
    bool Erkunde(const QKeyEvent& event);
    // Enter on node k: where am I, unless the widget chooses by it.
    virtual void Waehle(int k);
    void SetzeFokus(int k);
    // The screen reader follows the focus to the node; from focusInEvent too.
    void MeldeKnotenfokus() const;
    // Tells a screen reader that the focused node's words changed (a new step at it).
    void MeldeNeueWorte() const;
    // The ring around the focused node, abstand pixels clear of its frame, in the palette's
    // focus colour; only while the widget has the focus.
    void ZeichneKnotenfokus(QPainter& maler, int abstand) const;
    // After the focus moved to another node.
    virtual void FokusBewegt() {}

private:
    QWidget& FFeld;
    std::vector<TErklaerKnoten> FKnoten;
    int FFokus = -1;
    int FKnotenstand = 0;
};

// Whether the key is one that walks the nodes (the tree pattern's keys and Enter).
bool IstErkundungstaste(const QKeyEvent& event);

// The property that holds what a drawing last announced.
inline constexpr const char* AnsageEigenschaft = "astorama_ansage";
