#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "ausgabe/malerflaeche.h"
#include "erklaerung/erkunden.h"
#include "fenster/teile/erkundbar.h"
#include "views/zeichnung.h"

// The paint box: draws into an image of its own, so a drawing survives repaints
// until the next Refresh. Lines and numbers go through the export's painter surface.
// With the focus the keys walk the nodes drawn.
class TZeichenfeld : public QWidget, public Zeichenflaeche, public TErkundbar {
    Q_OBJECT

public:
    explicit TZeichenfeld(QWidget* parent = nullptr);

    // What the box shows, at the screen's device pixel ratio.
    const QImage& Bild() const;

    // The font and colours the box draws with.
    TZeichenstil Stil() const;

    int Width() const override;
    int Height() const override;
    void Refresh() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

    // The nodes of the tree just drawn, in pre-order: the order the drawing writes their
    // values in, so the n-th value written is node n. The keys then walk them.
    void SetzeKnoten(std::vector<TErklaerKnoten> knoten) { TErkundbar::SetzeKnoten(std::move(knoten)); }
    // Where node k's value stands in the box; empty when it was not drawn.
    QRect Knotenrahmen(int k) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // the menu key and Shift+F10 open the menu
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override; // a new font or palette

private:
    QColor Hintergrund() const;
    void PasseBildAn();

    TMalerFlaeche& Flaeche();
    void BeendeMalen() const;

    QImage FBild;
    // One painter for all the lines and numbers of a drawing, opened at the first and
    // closed before the image is shown, read or replaced.
    mutable QPainter FMaler;
    // Keeps the pen across the painter's sessions; its style is the box's. Its size goes
    // unread: the box answers Width, Height and Refresh itself.
    TMalerFlaeche FFlaeche;

    std::vector<QRect> FRahmen; // where each value was written since the last Refresh
};
