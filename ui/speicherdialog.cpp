/*
 * Runs a modal save dialog and returns the chosen path, or nothing when the user cancels. The
 * selected filter steers the suffix added to a bare name.
 */
#include "ui/speicherdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

const QString FilterPng = QStringLiteral("PNG-Bild (*.png)");
const QString FilterSvg = QStringLiteral("SVG-Grafik (*.svg)");

std::optional<QString> FrageDateiname(QWidget* fenster)
{
    QFileDialog dialog(fenster, QStringLiteral("Zeichnung speichern unter"));
    dialog.setObjectName(QStringLiteral("Speicherdialog"));
    // Qt's own dialog, so that it speaks German whatever the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({FilterPng, FilterSvg});
    // Matches the filter selected at first, since the signal below comes with a later choice:
    // "baum" becomes "baum.png", or "baum.svg" after switching to SVG.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == FilterSvg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The reported pictures folder may be empty or not exist on disk; the home folder then takes
    // its place.
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    dialog.setDirectory(ordner);
    dialog.selectFile(QStringLiteral("baum.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
