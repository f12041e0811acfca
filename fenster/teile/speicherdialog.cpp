#include "fenster/teile/speicherdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "fenster/teile/meldung.h"

const QString FilterPng = QStringLiteral("PNG-Bild (*.png)");
const QString FilterSvg = QStringLiteral("SVG-Grafik (*.svg)");

namespace {

class TSpeicherdialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    // A name without suffix gets the chosen filter's, before the dialog asks whether
    // to replace an existing file of that name.
    void accept() override
    {
        setDefaultSuffix(selectedNameFilter() == FilterSvg ? QStringLiteral("svg") : QStringLiteral("png"));
        QFileDialog::accept();
    }
};

} // namespace

std::optional<QString> FrageDateiname(QWidget* fenster)
{
    TSpeicherdialog dialog(fenster, QStringLiteral("Zeichnung speichern unter"));
    dialog.setObjectName(QStringLiteral("Speicherdialog"));
    // Qt's own dialog, so that it speaks German whatever the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({FilterPng, FilterSvg});
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    dialog.setDirectory(ordner);
    dialog.selectFile(QStringLiteral("baum.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void SpeichereZeichnung(QWidget* fenster, const std::function<QByteArray(TBildformat)>& daten)
{
    const std::optional<QString> datei = FrageDateiname(fenster);
    if (!datei) return;
    const std::optional<TBildformat> format = FormatAus(*datei);
    if (!format) {
        ZeigeFehler(
            fenster,
            QStringLiteral("„%1“ wurde nicht gespeichert. Die Datei muss auf .png oder .svg enden.")
                .arg(QDir::toNativeSeparators(*datei)));
        return;
    }
    if (const std::optional<QString> grund = SchreibeDatei(*datei, daten(*format))) {
        ZeigeFehler(
            fenster, QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(QDir::toNativeSeparators(*datei), *grund));
    }
}
