#include "befehlszeile/ausgeben.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#include <QCoreApplication>
#include <QFileInfo>

#include "ausgabe/export.h"
#include "befehle/fehler.h"

namespace {

void Schreibe(std::FILE* strom, const QString& text)
{
    std::fputs(text.toUtf8().constData(), strom);
    std::fflush(strom);
}

} // namespace

QString Programmname(const QStringList& argumente)
{
    return QFileInfo(argumente.value(0, QStringLiteral("astorama"))).fileName();
}

void MeldeFehler(const QString& meldung)
{
    Schreibe(stderr, Programmname(QCoreApplication::arguments()) + QStringLiteral(": ") + meldung + u'\n');
}

int SchreibeInDatei(const QString& datei, const std::function<QByteArray()>& machen, const QString& wofuer)
{
    std::optional<QString> grund;
    try {
        const QByteArray daten = machen();
        grund = daten.isEmpty() ? SpeicherReichtNicht(wofuer) : SchreibeDatei(datei, daten);
    } catch (const std::bad_alloc&) {
        grund = SpeicherReichtNicht(wofuer);
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
    if (!grund) return 0;
    MeldeFehler(QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(datei, *grund));
    return 1;
}

int GibAus(const QString& text)
{
    const QByteArray daten = text.toUtf8();
    errno = 0;
    const bool ganz = std::fputs(daten.constData(), stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (ganz) return 0;
    const int fehlernummer = errno;
    MeldeFehler(
        fehlernummer == EBADF ? QStringLiteral("Die Standardausgabe ist geschlossen; nichts wurde ausgegeben.")
                              : QStringLiteral("Die Ausgabe ist unvollständig. %1").arg(Fehlergrund(fehlernummer)));
    return 1;
}
