#pragma once

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

// Answers the next modal dialog of type Dialog once it shows, from inside its event loop.
// Dialogs of other types are left to their own answers, so an input dialog and the
// error box that follows it can each have one.
template <typename Dialog> class DialogAntwort {
public:
    explicit DialogAntwort(std::function<void(Dialog&)> handlung) : FHandlung(std::move(handlung))
    {
        QObject::connect(&FTakt, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            FTakt.stop();
            FErledigt = true;
            FHandlung(*dialog);
        });
        FTakt.start(5);
    }

    // Whether a dialog of this type showed and was answered.
    bool Erledigt() const { return FErledigt; }

private:
    std::function<void(Dialog&)> FHandlung;
    QTimer FTakt;
    bool FErledigt = false;
};

// The one push button of widget whose text is text, or nullptr.
inline QAbstractButton* Knopf(QWidget& widget, const QString& text)
{
    QAbstractButton* gefunden = nullptr;
    for (QAbstractButton* knopf : widget.findChildren<QAbstractButton*>()) {
        if (knopf->text() == text && knopf->isVisible()) {
            if (gefunden != nullptr) return nullptr;
            gefunden = knopf;
        }
    }
    return gefunden;
}

// Chooses datei in a file dialog. While the dialog's name line has the focus,
// QFileDialog::selectFile leaves the line as it is for a file that does not exist yet, and
// the dialog would answer with the name it proposed; so the line is set as typing would.
inline void WaehleDatei(QFileDialog& dialog, const QString& datei)
{
    dialog.setDirectory(QFileInfo(datei).absolutePath());
    dialog.selectFile(datei);
    if (auto* zeile = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        zeile->setText(QFileInfo(datei).fileName());
    }
}
