#include "ui/befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The options QGuiApplication and QApplication take themselves; each takes a value.
constexpr const char* QtOptionenMitWert[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                                             "geometry", "name", "title", "style", "stylesheet", "session"};
constexpr const char* QtSchalter[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

void FuegeQtOptionenHinzu(QCommandLineParser& leser)
{
    for (const char* name : QtOptionenMitWert) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("wert"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        leser.addOption(option);
    }
    for (const char* name : QtSchalter) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        leser.addOption(option);
    }
}

} // namespace

TBefehlszeile LiesBefehlszeile(const QStringList& argumente)
{
    QCommandLineParser leser;
    // Qt's own options are written with one dash ("-platform xcb").
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leser.setApplicationDescription(QStringLiteral("Binärbäume in PreOrder-Notation eingeben, zeichnen und untersuchen."));
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe an und beendet das Programm."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer an und beendet das Programm."));
    leser.addOption(hilfe);
    leser.addOption(version);
    FuegeQtOptionenHinzu(leser);

    const QString programm = QFileInfo(argumente.value(0, QStringLiteral("astorama"))).fileName();
    if (!leser.parse(argumente)) {
        return {TBefehlszeile::Art::Fehler,
                programm + QStringLiteral(": ") + leser.errorText() + u'\n'
                    + QStringLiteral("„%1 --help“ zeigt die möglichen Optionen.\n").arg(programm)};
    }
    if (leser.isSet(hilfe)) return {TBefehlszeile::Art::Hilfe, leser.helpText()};
    if (leser.isSet(version)) {
        return {TBefehlszeile::Art::Version,
                QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    }
    if (!leser.positionalArguments().isEmpty()) {
        return {TBefehlszeile::Art::Fehler,
                programm + QStringLiteral(": Unbekanntes Argument „%1“.\n").arg(leser.positionalArguments().first())
                    + QStringLiteral("„%1 --help“ zeigt die möglichen Optionen.\n").arg(programm)};
    }
    return {};
}
