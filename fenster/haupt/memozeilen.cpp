#include "fenster/haupt/memozeilen.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

namespace {

// The listing's spaces, digits and minus signs look the same unshaped, and shaping the
// indentation of deep lines would be most of a listing's time.
const QTextCharFormat& Zeilenformat()
{
    static const QTextCharFormat format = [] {
        QTextCharFormat ungeformt;
        ungeformt.setFontStyleStrategy(QFont::PreferNoShaping);
        return ungeformt;
    }();
    return format;
}

} // namespace

TMemoZeilen::TMemoZeilen(QPlainTextEdit& memo) : FMemo(memo) {}

void TMemoZeilen::Add(const std::string& zeile)
{
    QTextDocument& dokument = *FMemo.document();
    // characterCount() counts a separator after every line, one after the last too, so
    // the text itself is one shorter.
    PruefeMemoPlatz(static_cast<std::size_t>(dokument.characterCount() - 1), zeile);
    const QString text = QString::fromStdString(zeile);
    // What the program writes is not the user's edit, so Undo must not take it back;
    // turning recording off clears the undo stack, edits typed before included.
    const bool rueckgaengig = dokument.isUndoRedoEnabled();
    dokument.setUndoRedoEnabled(false);
    // Straight into the document: appendPlainText() also scrolls, once per line.
    QTextCursor ende(&dokument);
    ende.movePosition(QTextCursor::End);
    if (!dokument.isEmpty()) ende.insertBlock();
    ende.insertText(text, Zeilenformat());
    dokument.setUndoRedoEnabled(rueckgaengig);
}

TMemoZeilen::Stapel::Stapel(TMemoZeilen& zeilen)
    : FZeilen(zeilen), FBlock(zeilen.FMemo.document()), FVorher(zeilen.FMemo.document()->characterCount())
{
    FBlock.beginEditBlock();
}

TMemoZeilen::Stapel::~Stapel()
{
    FBlock.endEditBlock();
    QPlainTextEdit& memo = FZeilen.FMemo;
    if (memo.document()->characterCount() == FVorher) return;
    // With updates off the memo moves its top line without measuring how far, which would
    // lay out every line between the old top line and the new; scrolled before the cursor
    // moves, the cursor's new place is measured from the end.
    const bool zeichnet = memo.updatesEnabled();
    memo.setUpdatesEnabled(false);
    QScrollBar& leiste = *memo.verticalScrollBar();
    leiste.setValue(leiste.maximum());
    memo.moveCursor(QTextCursor::End);
    memo.setUpdatesEnabled(zeichnet);
}
