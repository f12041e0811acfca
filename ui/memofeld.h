#pragma once

#include <QPlainTextEdit>

// The memo: a plain text edit that takes pastes only from a source holding text.
class TMemoFeld : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemoFeld(QWidget* parent = nullptr);

protected:
    // Qt 6.4's X11 clipboard hands over a source without data when nothing was ever
    // copied, and inserting from it crashes; every way of pasting comes through here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
