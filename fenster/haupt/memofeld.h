#pragma once

#include <QPlainTextEdit>

// The memo: a plain text edit that takes pastes only from a source holding text, and
// writes what the user types or pastes in its own format.
class TMemoFeld : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemoFeld(QWidget* parent = nullptr);

protected:
    // Undo and redo are the window's, through the trees: the memo leaves their keys to
    // the menu "Bearbeiten" rather than taking back a listing line by line.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Qt 6.4's X11 clipboard hands over a source without data when nothing was ever
    // copied, and inserting from it crashes; every way of pasting comes through here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // New text would take the format of the text before it: after a listing's line,
    // unshaped, which draws an accent typed as a character of its own beside its letter.
    void SchreibeImEigenenFormat();
};
