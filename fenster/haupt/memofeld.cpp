#include "fenster/haupt/memofeld.h"

#include <QKeyEvent>
#include <QKeySequence>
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

bool TMemoFeld::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* taste = dynamic_cast<QKeyEvent*>(event);
        if (taste != nullptr
            && (taste->matches(QKeySequence::Undo) || taste->matches(QKeySequence::Redo)
                || taste->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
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
