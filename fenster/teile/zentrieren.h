#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>

class QWidget;

// Moves the window so that its frame is centred on its screen's free area.
void ZentriereAufSchirm(QWidget& fenster);

// Calls wennBekannt once, when the window system reports a frame other than the one the
// window had when it was placed: a window manager adds it only after the window is mapped,
// so a window placed at its first show is off by a title bar's height until then.
// Made right after placing the window, which owns it.
class TRahmenWaechter : public QObject {
public:
    TRahmenWaechter(QWidget& fenster, std::function<void()> wennBekannt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget& FFenster;
    std::function<void()> FWennBekannt;
    QMargins FRahmen;    // the frame the window was placed with
    QElapsedTimer FSeit; // later frame changes come from the user (maximising), not the manager
};
