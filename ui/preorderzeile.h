#pragma once

#include <cstddef>

#include <QValidator>

#include "tree/textgrenze.h"

class QLineEdit;

// The input dialog's line: at most 255 characters (not UTF-16 units), one line.
// A text that does not fit is refused whole rather than cut into a different tree.
class TPreOrderPruefer : public QValidator {
    Q_OBJECT

public:
    TPreOrderPruefer(std::size_t maxZeichen, QObject* parent);
    State validate(QString& eingabe, int& stelle) const override; // drops line breaks

private:
    std::size_t FMaxZeichen;
};

// Gives zeile the limit, and a German hint whenever an edit or paste is refused.
void RichteEingabezeileEin(QLineEdit& zeile, std::size_t maxZeichen = MaxTextZeichen);

// The hint shown for a refused edit.
extern const QString HinweisZuLang;
