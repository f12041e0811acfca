#include "ausgabe/schriften.h"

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
    return Schrift({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
}
