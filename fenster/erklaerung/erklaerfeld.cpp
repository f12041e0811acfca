#include "fenster/erklaerung/erklaerfeld.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ausgabe/malererklaerflaeche.h"
#include "erklaerung/bild.h"

TErklaerfeld::TErklaerfeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the background is the step's own
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(false);
    FErklaerung.schritte.emplace_back();
}

void TErklaerfeld::Zeige(TErklaerung erklaerung)
{
    FErklaerung = std::move(erklaerung);
    if (FErklaerung.schritte.empty()) FErklaerung.schritte.emplace_back();
    FSchritt = 0;
    FTexte.clear(); // the new tree's numbers and notes
    OrdneAn();
}

void TErklaerfeld::OrdneAn()
{
    FEigenerBaum = FErklaerung.schritte.at(FSchritt).baum.has_value();
    if (FEigenerBaum) FAnsicht = Schrittansicht(FErklaerung, FSchritt);
    FAnordnung = ::OrdneAn(Gezeigt(), Textmass(font()));
    resize(sizeHint());
    updateGeometry();
    update();
}

void TErklaerfeld::SetzeSchritt(std::size_t schritt)
{
    schritt = std::min(schritt, FErklaerung.schritte.size() - 1);
    if (schritt == FSchritt) return;
    FSchritt = schritt;
    // A step with a tree of its own is laid out anew: an operation changes the tree.
    if (FEigenerBaum || FErklaerung.schritte.at(schritt).baum) {
        OrdneAn();
        return;
    }
    update();
}

void TErklaerfeld::SetzeNurBaum(bool nurBaum)
{
    if (nurBaum == FNurBaum) return;
    FNurBaum = nurBaum;
    update();
}

void TErklaerfeld::SetzeZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, FZoom)) return;
    FZoom = zoom;
    resize(sizeHint());
    updateGeometry();
    update();
}

std::optional<qreal> TErklaerfeld::PassenderZoom(QSize platz, int rand, qreal groesster) const
{
    if (FAnordnung.breite <= 0 || FAnordnung.hoehe <= 0) return std::nullopt;
    const QSize frei = platz - QSize(2 * rand, 2 * rand);
    const qreal passt = std::min(
        static_cast<qreal>(frei.width()) / FAnordnung.breite, static_cast<qreal>(frei.height()) / FAnordnung.hoehe);
    return std::clamp(passt, qreal{1}, groesster);
}

QSize TErklaerfeld::sizeHint() const
{
    return {qCeil(std::max(1, FAnordnung.breite) * FZoom), qCeil(std::max(1, FAnordnung.hoehe) * FZoom)};
}

QRect TErklaerfeld::Fokusrahmen() const
{
    const std::optional<int> fokus = Gezeigt().schritte.at(GezeigterSchritt()).fokus;
    return fokus ? Knotenrahmen(*fokus) : QRect();
}

QRect TErklaerfeld::Knotenrahmen(int knoten) const
{
    if (knoten < 0 || static_cast<std::size_t>(knoten) >= FAnordnung.plaetze.size()) return {};
    const TRechteck& r = FAnordnung.plaetze.at(static_cast<std::size_t>(knoten)).rahmen;
    const QRectF logisch(r.x * FZoom, r.y * FZoom, r.breite * FZoom, r.hoehe * FZoom);
    return logisch.toAlignedRect();
}

const TErklaerfarben& TErklaerfeld::Farben() const
{
    if (FFarbenPalette != palette().cacheKey()) {
        FFarben = Erklaerfarben(palette());
        FFarbenPalette = palette().cacheKey();
    }
    return FFarben;
}

void TErklaerfeld::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const TErklaerfarben& farben = Farben();
    // Beyond the layout (a field stretched wider than it needs) the same background.
    maler.fillRect(event->rect(), farben.hintergrund);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(FZoom, FZoom);
    const QRectF sicht(
        event->rect().x() / FZoom,
        event->rect().y() / FZoom,
        event->rect().width() / FZoom,
        event->rect().height() / FZoom);
    TMalerErklaerflaeche flaeche(maler, font(), farben, sicht, &FTexte);
    if (FNurBaum) {
        ZeichneBaum(Gezeigt(), FAnordnung, flaeche);
    } else {
        ZeichneSchritt(Gezeigt(), FAnordnung, GezeigterSchritt(), flaeche);
    }
}

void TErklaerfeld::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    const int drehung = event->angleDelta().y();
    if (drehung != 0) emit Zoomwunsch(drehung > 0 ? 1 : -1);
    event->accept();
}

void TErklaerfeld::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) OrdneAn(); // the notes' room is measured in the font
    if (event->type() == QEvent::PaletteChange) update();
}
