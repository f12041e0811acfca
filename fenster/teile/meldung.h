#pragma once

#include <string>
#include <utility>

#include <QMessageBox>

#include "befehle/fehler.h"

// The program's message boxes: modal, one button "OK", centred on the screen.
class TMeldung : public QMessageBox {
    Q_OBJECT

public:
    TMeldung(QMessageBox::Icon symbol, const QString& titel, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

// An answer of a test command; titled with the executable's file name, no icon.
// beschreibung is what a screen reader hears the box is about („Höhe: 4“).
void ZeigeMeldung(QWidget* fenster, const QString& text, const QString& beschreibung = {});

// The default error display: the message with a period appended, in an error box
// titled with the application's name.
void ZeigeFehler(QWidget* fenster, const QString& meldung);
// The same box for a sentence that is finished already.
void ZeigeFehlersatz(QWidget* fenster, const QString& satz);

// Runs one command; an error that leaves it goes to the default error display.
template <typename Befehl> void FuehreAus(QWidget* fenster, Befehl&& befehl)
{
    MitFehleranzeige(std::forward<Befehl>(befehl), [fenster](const std::string& satz) {
        ZeigeFehlersatz(fenster, QString::fromStdString(satz));
    });
}
