#include "fenster/haupt/memofeld.h"

#include <QMimeData>
#include <QTextCharFormat>

namespace {

bool HatText(const QMimeData* quelle)
{
    return quelle != nullptr && quelle->hasText() && !quelle->text().isEmpty();
}

} // namespace

TMemoFeld::TMemoFeld(QWidget* parent) : QPlainTextEdit(parent) {}

bool TMemoFeld::canInsertFromMimeData(const QMimeData* source) const
{
    return HatText(source);
}

void TMemoFeld::insertFromMimeData(const QMimeData* source)
{
    if (!HatText(source)) return;
    SchreibeImEigenenFormat();
    QPlainTextEdit::insertFromMimeData(source);
}

void TMemoFeld::keyPressEvent(QKeyEvent* event)
{
    SchreibeImEigenenFormat();
    QPlainTextEdit::keyPressEvent(event);
}

void TMemoFeld::inputMethodEvent(QInputMethodEvent* event)
{
    SchreibeImEigenenFormat();
    QPlainTextEdit::inputMethodEvent(event);
}

void TMemoFeld::SchreibeImEigenenFormat()
{
    // On a selection the format would be applied to it, as an edit of its own.
    if (!textCursor().hasSelection()) setCurrentCharFormat(QTextCharFormat());
}
