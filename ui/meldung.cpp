#include "ui/meldung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "befehle/baumbefehle.h"
#include "ui/zentrieren.h"

namespace {

// Words longer than this may break anywhere; shorter ones only at their ends.
constexpr int LangesWort = 24;

// The text with a zero-width space between the characters of each long word, since a
// label wraps only between words and would clip a long bad token at the right.
QString MitUmbruchstellen(const QString& text)
{
    QString ergebnis;
    qsizetype wortAnfang = 0;
    const auto haengeWortAn = [&](qsizetype ende) {
        const QStringView wort = QStringView(text).mid(wortAnfang, ende - wortAnfang);
        if (wort.size() <= LangesWort) {
            ergebnis += wort;
            return;
        }
        for (qsizetype i = 0; i < wort.size(); ++i) {
            ergebnis += wort.at(i);
            if (i + 1 < wort.size() && !wort.at(i).isHighSurrogate()) ergebnis += QChar(0x200B);
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSpace()) continue;
        haengeWortAn(i);
        ergebnis += text.at(i);
        wortAnfang = i + 1;
    }
    haengeWortAn(text.size());
    return ergebnis;
}

} // namespace

TMeldung::TMeldung(QMessageBox::Icon symbol, const QString& titel, const QString& text, QWidget* parent)
    : QMessageBox(symbol, titel, text, QMessageBox::NoButton, parent)
{
    // Our own button, so its text stays "OK" whatever translation is loaded.
    setDefaultButton(addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));

    auto* raster = qobject_cast<QGridLayout*>(layout());
    auto* eigenerText = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (raster == nullptr || eigenerText == nullptr) return;

    // Shows the text, wrapped inside the screen; the box's own label keeps text() as it is.
    const QRect frei = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    auto* anzeige = new QLabel(MitUmbruchstellen(text), this);
    anzeige->setObjectName(QStringLiteral("Meldungstext"));
    anzeige->setTextFormat(Qt::PlainText);
    anzeige->setWordWrap(true);
    anzeige->setTextInteractionFlags(eigenerText->textInteractionFlags());
    const int zeilenbreite = QFontMetrics(anzeige->font()).horizontalAdvance(text);
    anzeige->setMinimumWidth(qMin(zeilenbreite, qMin(frei.width() / 2, 500)));
    int zeile = 0;
    int spalte = 0;
    int zeilen = 1;
    int spalten = 1;
    raster->getItemPosition(raster->indexOf(eigenerText), &zeile, &spalte, &zeilen, &spalten);
    raster->addWidget(anzeige, zeile, spalte, zeilen, spalten);
    eigenerText->hide();

    // Wide enough for the caption beside the window manager's icon and buttons.
    const QFontMetrics titelmasse(font());
    const int titelbreite = titelmasse.horizontalAdvance(titel) * 5 / 4 + 8 * titelmasse.height();
    raster->addItem(
        new QSpacerItem(qMin(titelbreite, frei.width()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        raster->rowCount(),
        0,
        1,
        raster->columnCount());
}

// QDialog centres a box over its parent; ours belong in the middle of the screen.
void TMeldung::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event); // fixes the box's size first
    if (event->spontaneous()) return;
    ZentriereAufSchirm(*this);
    new TRahmenWaechter(*this, [this] { ZentriereAufSchirm(*this); });
}

void ZeigeMeldung(QWidget* fenster, const QString& text, const QString& beschreibung)
{
    const QString titel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    TMeldung meldung(QMessageBox::NoIcon, titel, text, fenster);
    if (!beschreibung.isEmpty()) meldung.setAccessibleDescription(beschreibung);
    meldung.exec();
}

void ZeigeFehler(QWidget* fenster, const QString& meldung)
{
    ZeigeFehlersatz(fenster, QString::fromStdString(Fehlersatz(meldung.toStdString())));
}

void ZeigeFehlersatz(QWidget* fenster, const QString& satz)
{
    TMeldung fehler(QMessageBox::Critical, QCoreApplication::applicationName(), satz, fenster);
    fehler.exec();
}
