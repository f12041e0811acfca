#include "ui/schriften.h"

#include <QStringList>

namespace {

QFont Schrift(const QStringList& familien)
{
    QFont schrift;
    schrift.setFamilies(familien);
    schrift.setPixelSize(13);
    return schrift;
}

} // namespace

QFont Fensterschrift()
{
    return Schrift({QStringLiteral("Arial")});
}

QFont Zeichnungsschrift()
{
    QFont schrift = Fensterschrift();
    // Digits and minus signs look the same unshaped, at a third of the cost per number.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}

QFont Memoschrift()
{
    QFont schrift = Schrift({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    // Laying out the indentation of deep lines is most of a listing's time; unshaped,
    // a monospaced face still shows every Latin line alike, and complex scripts stay shaped.
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}
