/*
 * Lets a paste reach the base class just when its source passes one shared test; otherwise the
 * memo stays unchanged.
 */
#include "ui/memofeld.h"

#include <QMimeData>

namespace {

bool HatText(const QMimeData* quelle)
{
    // The null test must come first.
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
    if (HatText(source)) QPlainTextEdit::insertFromMimeData(source);
}
