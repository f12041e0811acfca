#include "fenster/ueben/aufgabenfeld.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "erklaerung/erkunden.h"
#include "ueben/anzeige.h"

namespace {

// The ring stands this far outside the chosen node's frame, so it covers no mark of it.
constexpr int Ringabstand = 3;
constexpr int Ringbreite = 3;

} // namespace

TAufgabenfeld::TAufgabenfeld(QWidget* parent) : TErklaerfeld(parent) {}

void TAufgabenfeld::SetzeWaehlbar(bool waehlbar)
{
    FWaehlbar = waehlbar;
    setToolTip(QString::fromUtf8(waehlbar ? Wahltasten : Erkundungstasten));
    setCursor(waehlbar ? Qt::PointingHandCursor : Qt::ArrowCursor);
    SetzeWahl(-1);
}

void TAufgabenfeld::SetzeWahl(int knoten)
{
    if (knoten < -1 || knoten >= static_cast<int>(Anordnung().plaetze.size())) knoten = -1;
    if (knoten == FWahl) return;
    FWahl = knoten;
    update();
}

int TAufgabenfeld::KnotenBei(QPoint punkt) const
{
    // The core hits at the layout's coordinates; the field shows them zoomed.
    const auto knoten = ::KnotenBei(
        Anordnung(),
        static_cast<int>(std::floor(punkt.x() / Zoom())),
        static_cast<int>(std::floor(punkt.y() / Zoom())));
    return knoten.value_or(-1);
}

std::string TAufgabenfeld::Knotenworte(int knoten) const
{
    return ::Knotenworte(Knoten(), knoten, TTeilbaumworte::Ohne);
}

// Enter or Space: where a node is asked, the node the keys stand on is the answer.
void TAufgabenfeld::Waehle(int knoten)
{
    if (!FWaehlbar) {
        TErklaerfeld::Waehle(knoten);
        return;
    }
    SetzeWahl(knoten);
    if (FWahl < 0) return;
    emit Gewaehlt(FWahl);
    emit Beantwortet(FWahl);
}

void TAufgabenfeld::paintEvent(QPaintEvent* event)
{
    TErklaerfeld::paintEvent(event);
    if (!FWaehlbar) return;
    QPainter maler(this);
    if (FWahl >= 0) {
        maler.setPen(QPen(Farben().Farbe(TRolle::Aktiv), Ringbreite));
        const int rand = Ringabstand + Ringbreite / 2;
        maler.drawRect(Knotenrahmen(FWahl).adjusted(-rand, -rand, rand, rand));
    }
}

void TAufgabenfeld::mousePressEvent(QMouseEvent* event)
{
    if (!FWaehlbar || event->button() != Qt::LeftButton) {
        TErklaerfeld::mousePressEvent(event);
        return;
    }
    const int knoten = KnotenBei(event->position().toPoint());
    if (knoten >= 0) {
        SetzeWahl(knoten);
        emit Gewaehlt(knoten);
        SetzeFokus(knoten); // the keys go on from there
    }
    event->accept();
}

void TAufgabenfeld::keyPressEvent(QKeyEvent* event)
{
    const bool leertaste = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (FWaehlbar && leertaste && Fokusknoten() >= 0) {
        Waehle(Fokusknoten());
        event->accept();
        return;
    }
    TErklaerfeld::keyPressEvent(event);
}
