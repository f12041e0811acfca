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

QFont Memoschrift()
{
    return Schrift({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
}
