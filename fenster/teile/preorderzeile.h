#pragma once

#include <cstddef>

#include <QValidator>

#include "tree/textgrenze.h"

class QLineEdit;

// The input dialog's line under the input line's rule (befehle/eingabezeile.h).
class TPreOrderPruefer : public QValidator {
    Q_OBJECT

public:
    TPreOrderPruefer(std::size_t maxZeichen, QObject* parent);
    State validate(QString& eingabe, int& stelle) const override;

private:
    std::size_t FMaxZeichen;
};

// Gives zeile the rule, and its hint as a tooltip whenever an edit or paste is refused.
void RichteEingabezeileEin(QLineEdit& zeile, std::size_t maxZeichen = MaxTextZeichen);

// Lifts Qt's own limit of zeile, so that the rule alone counts the characters.
void OhneQtGrenze(QLineEdit& zeile);
// The rule's hint as a tooltip just below zeile.
void ZeigeHinweisZuLang(QLineEdit& zeile, std::size_t maxZeichen = MaxTextZeichen);
