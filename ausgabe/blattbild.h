#pragma once

#include <memory>
#include <string>

#include <QPointF>
#include <QSizeF>

#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"

class QPainter;

// The worksheet's drawings at a size that can be read on paper: a tree of a task, or a
// step of the key, in the drawing's font scaled so that its digits stand at least a least
// height high, and no two numbers of a row closer than a digit's width. On the page a
// unit is a pixel of the window's drawing (96 to the inch).

// The least scale of the drawing's font at which its digits are millimeter high on paper.
qreal MassFuerZiffern(qreal millimeter);

class TBlattbild {
public:
    // A tree's drawing no wider than breite, at mindestens or more: the paint box's own
    // layout where its rows keep their numbers apart in that width, otherwise the
    // explanation's layout for reading, without marks. Passt() is false when even that one
    // needs more room than breite at mindestens; it is then drawn as large as breite allows.
    // Above mindestens it grows no higher than hoch.
    static TBlattbild Baum(const std::string& text, qreal breite, qreal mindestens, qreal hoch);

    // A step of an explanation (alone, as Schrittansicht gives it) in its layout for
    // reading, with its marks and notes, as large as breite allows but never beyond 1:1.
    static TBlattbild Schritt(const TErklaerung& schritt, qreal breite, qreal mindestens);

    bool Passt() const { return FPasst; }
    qreal Mass() const { return FMass; }
    QSizeF Groesse() const;
    // The drawing with its top-left corner at oben, black on white.
    void Male(QPainter& maler, QPointF oben) const;

private:
    TBlattbild() = default;
    void Skaliere(qreal breite, qreal mindestens, qreal hoechstens);

    std::string FText;                        // the paint box's layout: the tree's text
    std::shared_ptr<const TErklaerung> FBild; // the layout for reading: what it shows
    TAnordnung FAnordnung;
    QSizeF FBox; // the layout's own size
    qreal FMass = 1;
    bool FPasst = true;
};
