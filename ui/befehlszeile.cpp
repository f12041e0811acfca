/*
 * Turns the command line into an order and carries out the two orders that need no window.
 * LiesBefehlszeile only reads and checks: it returns help, version, an error with its exit status,
 * a tree job, or a default order when nothing was asked. Drucke and Exportiere then do the job and
 * return the exit status themselves, with messages on stderr. The tree text is not checked while
 * reading the options; a bad one shows up only when the job runs.
 */
#include "ui/befehlszeile.h"

#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

#include "befehle/antworten.h"
#include "befehle/baumbefehle.h"
#include "tree/preorder.h"
#include "ui/export.h"
#include "ui/schriften.h"

namespace {

// The options QGuiApplication and QApplication take themselves; each takes a value.
constexpr std::array QtOptionenMitWert{
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "display",
    "geometry",
    "name",
    "title",
    "style",
    "stylesheet",
    "session"};
// Kept apart from the list above because these take no value; otherwise the parser would swallow
// the next argument.
constexpr std::array QtSchalter{"reverse", "widgetcount", "sync", "nograb", "dograb"};

constexpr int GroessteSeite = 10000;

// The parser rejects options it does not know, so Qt's own must be declared even though their
// values are never read here. They stay out of the help.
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

QString Programmname(const QStringList& argumente)
{
    // The fallback name serves an empty argument list.
    return QFileInfo(argumente.value(0, QStringLiteral("astorama"))).fileName();
}

TBefehlszeile Ergebnis(TBefehlszeile::Art art, const QString& ausgabe)
{
    TBefehlszeile befehl;
    befehl.art = art;
    befehl.ausgabe = ausgabe;
    return befehl;
}

// Status 2 stands for a wrong use of the options and adds the pointer to the help; status 1 is
// used for a value that cannot be accepted.
TBefehlszeile Fehler(const QString& programm, const QString& meldung, int status)
{
    TBefehlszeile befehl = Ergebnis(TBefehlszeile::Art::Fehler, programm + QStringLiteral(": ") + meldung + u'\n');
    befehl.status = status;
    if (status == 2) befehl.ausgabe += QStringLiteral("„%1 --help“ zeigt die möglichen Optionen.\n").arg(programm);
    return befehl;
}

// "BREITExHÖHE", each side from 1 to 10000.
std::optional<QSize> GroesseAus(const QString& text)
{
    // At most five digits a side keeps toInt from overflowing. The pattern still lets "0x145" and
    // "99999x1" through; the range test below refuses them.
    static const QRegularExpression muster(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch()) return std::nullopt;
    const int breite = treffer.captured(1).toInt();
    const int hoehe = treffer.captured(2).toInt();
    if (breite < 1 || hoehe < 1 || breite > GroessteSeite || hoehe > GroessteSeite) return std::nullopt;
    return QSize(breite, hoehe);
}

void Schreibe(std::FILE* strom, const QString& text)
{
    // The UTF-8 bytes live until the end of this statement, long enough for the write.
    std::fputs(text.toUtf8().constData(), strom);
}

} // namespace

namespace {

// The program's own options, in the order the help lists them.
struct TOptionen {
    QCommandLineOption hilfe{
        {QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("Zeigt diese Hilfe an und beendet das Programm.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Zeigt die Versionsnummer an und beendet das Programm.")};
    QCommandLineOption drucke{
        QStringLiteral("print"), QStringLiteral("Schreibt die Ausgabe im Memo und die fünf Antworten von TEXT.")};
    QCommandLineOption exportiere{
        QStringLiteral("export"),
        QStringLiteral("Zeichnet TEXT ohne Fenster in DATEI, als PNG oder SVG nach ihrer Endung."),
        QStringLiteral("DATEI")};
    QCommandLineOption groesse{
        QStringLiteral("size"),
        QStringLiteral("Größe der Zeichnung für --export, vorgegeben 193x145."),
        QStringLiteral("BREITExHÖHE")};

    // The options are members, so they exist before this body registers them, and the same objects
    // later serve to ask the parser what was set.
    explicit TOptionen(QCommandLineParser& leser)
    {
        // Qt's own options are written with one dash ("-platform xcb").
        leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        leser.setApplicationDescription(
            QStringLiteral("Binärbäume in PreOrder-Notation eingeben, zeichnen und untersuchen.\n"
                           "Ohne Optionen öffnet sich das Fenster."));
        for (const QCommandLineOption& option : {hilfe, version, drucke, exportiere, groesse}) leser.addOption(option);
        leser.addPositionalArgument(
            QStringLiteral("TEXT"),
            QStringLiteral("Baum in PreOrder-Notation für --print und --export, "
                           "z. B. \"5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#\"."));
        FuegeQtOptionenHinzu(leser);
    }
};

// --print or --export with their tree; the options are known to hold one of them.
TBefehlszeile LiesBaumauftrag(const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm)
{
    const QStringList texte = leser.positionalArguments();
    if (leser.isSet(optionen.drucke) && leser.isSet(optionen.exportiere)) {
        return Fehler(programm, QStringLiteral("--print und --export gehen nicht zusammen."), 2);
    }
    // The size is refused here rather than ignored, as it has no effect on printed text.
    if (leser.isSet(optionen.drucke) && leser.isSet(optionen.groesse)) {
        return Fehler(programm, QStringLiteral("--size gilt nur mit --export."), 2);
    }
    // The tree must arrive as one argument; blanks in it need quoting in the shell.
    if (texte.size() != 1) return Fehler(programm, QStringLiteral("Es braucht genau einen TEXT, den Baum."), 2);

    TBefehlszeile befehl;
    befehl.text = texte.first();
    if (leser.isSet(optionen.drucke)) {
        befehl.art = TBefehlszeile::Art::Drucke;
        return befehl;
    }
    befehl.art = TBefehlszeile::Art::Exportiere;
    befehl.datei = leser.value(optionen.exportiere);
    // Checked before any drawing is done. Exportiere relies on it: whatever is not SVG is written
    // as PNG there.
    if (!FormatAus(befehl.datei)) {
        return Fehler(
            programm,
            QStringLiteral("Unbekanntes Dateiformat „%1“: die Datei muss auf .png oder .svg enden.").arg(befehl.datei),
            1);
    }
    // Without the option the order keeps the size it was created with.
    if (leser.isSet(optionen.groesse)) {
        const std::optional<QSize> wert = GroesseAus(leser.value(optionen.groesse));
        if (!wert) {
            return Fehler(
                programm,
                QStringLiteral("Ungültige Größe „%1“: erwartet BREITExHÖHE, zwei ganze Zahlen von 1 bis %2.")
                    .arg(leser.value(optionen.groesse))
                    .arg(GroessteSeite),
                1);
        }
        befehl.groesse = *wert;
    }
    return befehl;
}

} // namespace

TBefehlszeile LiesBefehlszeile(const QStringList& argumente)
{
    QCommandLineParser leser;
    const TOptionen optionen(leser);
    const QString programm = Programmname(argumente);
    // Has to come before all questions to the parser, since isSet and the values depend on it. An
    // unknown option therefore fails even next to --help.
    if (!leser.parse(argumente)) return Fehler(programm, leser.errorText(), 2);
    // Help and version win over a tree job, so "--help --print" shows the help and does not
    // complain about the missing tree.
    if (leser.isSet(optionen.hilfe)) return Ergebnis(TBefehlszeile::Art::Hilfe, leser.helpText());
    if (leser.isSet(optionen.version)) {
        return Ergebnis(
            TBefehlszeile::Art::Version,
            QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
    }
    if (leser.isSet(optionen.drucke) || leser.isSet(optionen.exportiere)) {
        return LiesBaumauftrag(leser, optionen, programm);
    }
    // Reached only without --print and --export, so a size has nothing to apply to.
    if (leser.isSet(optionen.groesse)) return Fehler(programm, QStringLiteral("--size gilt nur mit --export."), 2);
    if (!leser.positionalArguments().isEmpty()) {
        return Fehler(
            programm, QStringLiteral("Unbekanntes Argument „%1“.").arg(leser.positionalArguments().first()), 2);
    }
    return {};
}

int Drucke(const TBefehlszeile& befehl)
{
    const QString programm = Programmname(QCoreApplication::arguments());
    try {
        // The whole sheet is built before anything is written, so a text that cannot be read
        // leaves stdout empty.
        Schreibe(stdout, QString::fromStdString(Antwortblatt(befehl.text.toStdString())));
        return 0;
    } catch (const std::exception& fehler) {
        Schreibe(stderr, programm + QStringLiteral(": ") + QString::fromStdString(Fehlersatz(fehler)) + u'\n');
        return 1;
    }
}

int Exportiere(const TBefehlszeile& befehl)
{
    const QString programm = Programmname(QCoreApplication::arguments());
    try {
        // A copy of its own, because BaumAusPreOrder removes what it has read from the string.
        // Anything left over after the tree is ignored.
        std::string text = befehl.text.toStdString();
        const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(text);
        // The colours come from the application's palette, so a QGuiApplication must exist even
        // though no window opens.
        const TZeichenstil stil{
            Zeichnungsschrift(),
            QGuiApplication::palette().color(QPalette::WindowText),
            QGuiApplication::palette().color(QPalette::Window)};
        // A lack of memory throws nothing here: the null image gives empty PNG data, which
        // SchreibeDatei refuses with a reason.
        const QByteArray daten = FormatAus(befehl.datei) == TBildformat::Svg
            ? ZeichnungAlsSvg(baum.get(), befehl.groesse, stil)
            : AlsPng(ZeichnungAlsBild(baum.get(), befehl.groesse, stil));
        if (const std::optional<QString> grund = SchreibeDatei(befehl.datei, daten)) {
            Schreibe(
                stderr, programm + QStringLiteral(": „%1“ wurde nicht gespeichert. %2\n").arg(befehl.datei, *grund));
            return 1;
        }
        return 0;
    } catch (const std::exception& fehler) {
        Schreibe(stderr, programm + QStringLiteral(": ") + QString::fromStdString(Fehlersatz(fehler)) + u'\n');
        return 1;
    }
}
