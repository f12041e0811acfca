#include "fenster/ueben/aufgabenfeld.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    setFocusPolicy(waehlbar ? Qt::StrongFocus : Qt::NoFocus);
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

void TAufgabenfeld::Waehle(int knoten)
{
    SetzeWahl(knoten);
    if (FWahl >= 0) emit Gewaehlt(FWahl);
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
    if (hasFocus()) {
        // Where the keys act, also before a node is chosen.
        maler.setPen(QPen(Farben().Farbe(TRolle::Text), 1, Qt::DotLine));
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TAufgabenfeld::mousePressEvent(QMouseEvent* event)
{
    if (!FWaehlbar || event->button() != Qt::LeftButton) {
        TErklaerfeld::mousePressEvent(event);
        return;
    }
    const int knoten = KnotenBei(event->position().toPoint());
    if (knoten >= 0) Waehle(knoten);
    event->accept();
}

void TAufgabenfeld::keyPressEvent(QKeyEvent* event)
{
    const int anzahl = static_cast<int>(Anordnung().plaetze.size());
    if (!FWaehlbar || anzahl == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        TErklaerfeld::keyPressEvent(event);
        return;
    }
    const auto pfeil = [this](TPfeil richtung) { Waehle(KnotenNachPfeil(Erklaerung(), Anordnung(), FWahl, richtung)); };
    switch (event->key()) {
    case Qt::Key_Right:
        pfeil(TPfeil::Rechts);
        break;
    case Qt::Key_Left:
        pfeil(TPfeil::Links);
        break;
    case Qt::Key_Up:
        pfeil(TPfeil::Hoch);
        break;
    case Qt::Key_Down:
        pfeil(TPfeil::Runter);
        break;
    case Qt::Key_Home:
        Waehle(0);
        break;
    case Qt::Key_End:
        Waehle(anzahl - 1);
        break;
    default:
        TErklaerfeld::keyPressEvent(event);
        return;
    }
    event->accept();
}
