#include "fenster/erklaerung/erklaerfeld.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWheelEvent>

#include "ausgabe/malererklaerflaeche.h"
#include "erklaerung/bild.h"

TErklaerfeld::TErklaerfeld(QWidget* parent) : QWidget(parent), TErkundbar(static_cast<QWidget&>(*this))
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
    NimmKnoten(0);
}

// The keys walk the nodes shown; a new tree keeps the focus on its node where it is still
// there, else on the step's own node.
void TErklaerfeld::NimmKnoten(int fokus)
{
    const std::optional<int> eigener = Gezeigt().schritte.at(GezeigterSchritt()).fokus;
    if (fokus < 0) fokus = eigener.value_or(0);
    setFocusPolicy(Gezeigt().knoten.empty() ? Qt::NoFocus : Qt::StrongFocus);
    SetzeKnoten(Gezeigt().knoten, fokus);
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
        const std::vector<TErklaerKnoten> vorher = Knoten();
        OrdneAn();
        NimmKnoten(BleibenderKnoten(vorher, Fokusknoten(), Gezeigt().knoten));
        return;
    }
    update();
    MeldeNeueWorte();
}

void TErklaerfeld::SetzeNurBaum(bool nurBaum)
{
    if (nurBaum == FNurBaum) return;
    FNurBaum = nurBaum;
    update();
    MeldeNeueWorte();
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

std::string TErklaerfeld::Knotenworte(int knoten) const
{
    // Before the first step is foreseen the marks are not drawn, and not told either.
    if (FNurBaum) return ::Knotenworte(Knoten(), knoten);
    return ::Knotenworte(Knoten(), knoten, Gezeigt().schritte.at(GezeigterSchritt()));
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
    maler.resetTransform();
    if (hasFocus()) {
        // Where the keys act; the node they stand on is ringed outside the step's own ring.
        maler.setPen(QPen(Farben().Farbe(TRolle::Text), 1, Qt::DotLine));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        ZeichneKnotenfokus(maler, qCeil((FokusRand + 4) * FZoom));
    }
}

void TErklaerfeld::keyPressEvent(QKeyEvent* event)
{
    if (!Erkunde(*event)) QWidget::keyPressEvent(event);
}

void TErklaerfeld::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    FokusBewegt();
    MeldeKnotenfokus();
}

void TErklaerfeld::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// A scroll area around the field shows the node the keys went to.
void TErklaerfeld::FokusBewegt()
{
    const QRect rahmen = Knotenrahmen(Fokusknoten());
    QWidget* sicht = parentWidget();
    auto* bereich = sicht != nullptr ? qobject_cast<QScrollArea*>(sicht->parentWidget()) : nullptr;
    if (bereich == nullptr || rahmen.isEmpty()) return;
    const int rand = qCeil((FokusRand + 8) * FZoom);
    bereich->ensureVisible(
        rahmen.center().x(), rahmen.center().y(), rahmen.width() / 2 + rand, rahmen.height() / 2 + rand);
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
