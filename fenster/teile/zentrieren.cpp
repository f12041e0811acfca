#include "fenster/teile/zentrieren.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void ZentriereAufSchirm(QWidget& fenster)
{
    const QScreen* schirm = fenster.screen();
    if (schirm == nullptr) return;
    QRect aussen = fenster.frameGeometry();
    aussen.moveCenter(schirm->availableGeometry().center());
    fenster.move(aussen.topLeft()); // move() places the frame
}

TRahmenWaechter::TRahmenWaechter(QWidget& fenster, std::function<void()> wennBekannt)
    : QObject(&fenster), FFenster(fenster), FWennBekannt(std::move(wennBekannt))
{
    // The widget keeps its place when the manager wraps the frame around it; only its
    // window sees the events that come with the frame.
    if (QWindow* fensterGriff = fenster.windowHandle()) {
        FRahmen = fensterGriff->frameMargins();
        FSeit.start();
        fensterGriff->installEventFilter(this);
    }
}

bool TRahmenWaechter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    auto* fensterGriff = qobject_cast<QWindow*>(objekt);
    if (fensterGriff == nullptr || !FWennBekannt
        || (art != QEvent::Move && art != QEvent::Resize && art != QEvent::Expose)) {
        return QObject::eventFilter(objekt, ereignis);
    }
    constexpr qint64 Frist = 3000; // ms a window manager may take to frame a new window
    const bool neuerRahmen = fensterGriff->frameMargins() != FRahmen;
    if (neuerRahmen || FSeit.elapsed() > Frist) {
        fensterGriff->removeEventFilter(this);
        auto wennBekannt = std::exchange(FWennBekannt, nullptr);
        // Placed from the event loop, not in the middle of the manager's reparenting.
        if (neuerRahmen) QTimer::singleShot(0, &FFenster, std::move(wennBekannt));
    }
    return QObject::eventFilter(objekt, ereignis);
}
