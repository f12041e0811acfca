#include "fenster/teile/preorderzeile.h"

#include <limits>
#include <optional>
#include <string>

#include <QLineEdit>
#include <QToolTip>

#include "befehle/eingabezeile.h"

TPreOrderPruefer::TPreOrderPruefer(std::size_t maxZeichen, QObject* parent)
    : QValidator(parent), FMaxZeichen(maxZeichen)
{
}

QValidator::State TPreOrderPruefer::validate(QString& eingabe, int& stelle) const
{
    const std::optional<std::string> zeile = Eingabezeile(eingabe.toStdString(), FMaxZeichen);
    if (!zeile) return Invalid;
    // The cursor stays behind what stood before it, less the line breaks dropped there.
    stelle = static_cast<int>(QString::fromStdString(OhneZeilenumbrueche(eingabe.left(stelle).toStdString())).size());
    eingabe = QString::fromStdString(*zeile);
    return Acceptable;
}

void RichteEingabezeileEin(QLineEdit& zeile, std::size_t maxZeichen)
{
    OhneQtGrenze(zeile);
    zeile.setValidator(new TPreOrderPruefer(maxZeichen, &zeile));
    QObject::connect(
        &zeile, &QLineEdit::inputRejected, &zeile, [&zeile, maxZeichen] { ZeigeHinweisZuLang(zeile, maxZeichen); });
}

void OhneQtGrenze(QLineEdit& zeile)
{
    // The validator keeps the limit in characters; Qt's own limit would cut a paste
    // before the rule sees it, and its default of 32767 lies within a paste's reach.
    zeile.setMaxLength(std::numeric_limits<int>::max());
}

void ZeigeHinweisZuLang(QLineEdit& zeile, std::size_t maxZeichen)
{
    QToolTip::showText(
        zeile.mapToGlobal(QPoint(0, zeile.height())), QString::fromStdString(HinweisZuLang(maxZeichen)), &zeile);
}
