#include "ui/preorderzeile.h"

#include <QLineEdit>
#include <QToolTip>

#include "tree/textgrenze.h"

const QString HinweisZuLang = QStringLiteral("Der Text hätte mehr als 255 Zeichen und wurde nicht übernommen.");

TPreOrderPruefer::TPreOrderPruefer(std::size_t maxZeichen, QObject* parent)
    : QValidator(parent), FMaxZeichen(maxZeichen)
{
}

QValidator::State TPreOrderPruefer::validate(QString& eingabe, int& stelle) const
{
    // A line copied with its line break would end in a character the reader refuses.
    for (qsizetype i = eingabe.size() - 1; i >= 0; --i) {
        const QChar zeichen = eingabe.at(i);
        if (zeichen != u'\n' && zeichen != u'\r' && zeichen != QChar::LineSeparator
            && zeichen != QChar::ParagraphSeparator) {
            continue;
        }
        eingabe.remove(i, 1);
        if (stelle > i) --stelle;
    }
    return ZeichenAnzahl(eingabe.toStdString()) > FMaxZeichen ? Invalid : Acceptable;
}

void RichteEingabezeileEin(QLineEdit& zeile, std::size_t maxZeichen)
{
    // The validator keeps the limit in characters; Qt's own limit would cut a paste.
    zeile.setMaxLength(32767);
    zeile.setValidator(new TPreOrderPruefer(maxZeichen, &zeile));
    QObject::connect(&zeile, &QLineEdit::inputRejected, &zeile, [&zeile] {
        QToolTip::showText(zeile.mapToGlobal(QPoint(0, zeile.height())), HinweisZuLang, &zeile);
    });
}
