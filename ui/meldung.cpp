#include "ui/meldung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

TMeldung::TMeldung(QMessageBox::Icon symbol, const QString& titel, const QString& text, QWidget* parent)
    : QMessageBox(symbol, titel, text, QMessageBox::NoButton, parent)
{
    // Our own button, so its text stays "OK" whatever translation is loaded.
    setDefaultButton(addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
}

// QDialog centres a box over its parent; ours belong in the middle of the screen.
void TMeldung::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);   // fixes the box's size first
    if (event->spontaneous()) return;
    if (const QScreen* schirm = screen()) {
        QRect aussen = frameGeometry();
        aussen.moveCenter(schirm->availableGeometry().center());
        move(aussen.topLeft());
    }
}

void ZeigeMeldung(QWidget* fenster, const QString& text)
{
    const QString titel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    TMeldung meldung(QMessageBox::NoIcon, titel, text, fenster);
    meldung.exec();
}

void ZeigeFehler(QWidget* fenster, const QString& meldung)
{
    // A message that ends a sentence already gets no second period.
    const QString satz = meldung.endsWith(u'.') ? meldung : meldung + u'.';
    TMeldung fehler(QMessageBox::Critical, QCoreApplication::applicationName(), satz, fenster);
    fehler.exec();
}
