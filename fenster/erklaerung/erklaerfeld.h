#pragma once

#include <cstddef>
#include <optional>

#include <QRect>
#include <QWidget>

#include "ausgabe/erklaerfarben.h"
#include "ausgabe/malererklaerflaeche.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"
#include "fenster/teile/erkundbar.h"

// The explanation's drawing: one step of it at its layout, in the field's font and
// palette, scaled by the zoom. Its size is the layout's at that zoom; a scroll area
// around it shows the part that fits. With the focus the keys walk the nodes shown, and a
// screen reader hears each with what the step shows at it.
class TErklaerfeld : public QWidget, public TErkundbar {
    Q_OBJECT

public:
    explicit TErklaerfeld(QWidget* parent = nullptr);

    // Lays the explanation out in the field's font and shows its first step.
    void Zeige(TErklaerung erklaerung);
    const TErklaerung& Erklaerung() const { return FErklaerung; }
    const TAnordnung& Anordnung() const { return FAnordnung; }
    // What is drawn: the step on its own tree where it has one (an operation's), as the
    // only step of that tree's explanation; otherwise the explanation at the step.
    const TErklaerung& Gezeigt() const { return FEigenerBaum ? FAnsicht : FErklaerung; }
    std::size_t GezeigterSchritt() const { return FEigenerBaum ? 0 : FSchritt; }

    std::size_t Schritt() const { return FSchritt; }
    void SetzeSchritt(std::size_t schritt);
    // The tree alone, without the step's marks (before the first step is foreseen).
    void SetzeNurBaum(bool nurBaum);

    qreal Zoom() const { return FZoom; }
    void SetzeZoom(qreal zoom);
    // The zoom at which the layout fills platz, rand kept free on each side: at least 1,
    // so a large tree keeps its own size and scrolls, at most groesster. None while
    // nothing is laid out.
    std::optional<qreal> PassenderZoom(QSize platz, int rand, qreal groesster) const;

    // The frame of the step's node in the field's coordinates, or null without one.
    QRect Fokusrahmen() const;

    // The colours the field draws with, from its palette.
    const TErklaerfarben& Farben() const;

    QSize sizeHint() const override;

    // The frame of node (in pre-order) in the field's coordinates, or null without it.
    QRect Knotenrahmen(int knoten) const override;
    std::string Knotenworte(int knoten) const override;

signals:
    // Ctrl and the wheel: +1 to enlarge, -1 to shrink.
    void Zoomwunsch(int richtung);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void FokusBewegt() override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OrdneAn();
    void NimmKnoten(int fokus);

    TErklaerung FErklaerung;
    TErklaerung FAnsicht;      // the step shown on its own tree
    bool FEigenerBaum = false; // the step shown has a tree of its own
    TAnordnung FAnordnung;
    std::size_t FSchritt = 0;
    bool FNurBaum = false;
    qreal FZoom = 1;
    mutable TErklaerfarben FFarben;
    mutable qint64 FFarbenPalette = -1; // the palette's cache key the colours came from
    TTextvorrat FTexte;
};
