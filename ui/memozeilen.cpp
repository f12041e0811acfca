#include "ui/memozeilen.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

TMemoZeilen::TMemoZeilen(QPlainTextEdit& memo) : FMemo(memo) {}

void TMemoZeilen::Add(const std::string& zeile)
{
    const QString text = QString::fromStdString(zeile);
    const QTextDocument& dokument = *FMemo.document();
    // characterCount() counts a separator after every line; the first line fills the empty one.
    const std::size_t danach = static_cast<std::size_t>(dokument.characterCount())
                             + static_cast<std::size_t>(text.size())
                             + (dokument.isEmpty() ? 0 : 1);
    if (danach > MaxZeichen) {
        throw EOutOfResources("Kann Zeile nicht einfügen");
    }
    FMemo.appendPlainText(text);
}
