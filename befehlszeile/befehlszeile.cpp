#include "befehlszeile/befehlszeile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <variant>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "ausgabe/export.h"
#include "ausgabe/schriften.h"
#include "bearbeiten/aenderung.h"
#include "befehle/antworten.h"
#include "befehle/baumbefehle.h"
#include "befehlszeile/ausgeben.h"
#include "erklaerung/schritte.h"
#include "tree/preorder.h"
#include "ueben/arbeitsblatt.h"
#include "zufall/zufall.h"
#include "zufall/zufallsbaum.h"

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
constexpr std::array QtSchalter{"reverse", "widgetcount", "sync", "nograb", "dograb"};

constexpr int GroessteSeite = 10000;
constexpr int GroessteDpi = 2400;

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

TBefehlszeile Ergebnis(TBefehlszeile::Art art, const QString& ausgabe)
{
    TBefehlszeile befehl;
    befehl.art = art;
    befehl.ausgabe = ausgabe;
    return befehl;
}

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
    static const QRegularExpression muster(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch()) return std::nullopt;
    const int breite = treffer.captured(1).toInt();
    const int hoehe = treffer.captured(2).toInt();
    if (breite < 1 || hoehe < 1 || breite > GroessteSeite || hoehe > GroessteSeite) return std::nullopt;
    return QSize(breite, hoehe);
}

// A whole number, in range or not: that it names a step is checked against the explanation.
bool IstGanzeZahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[+-]?[0-9]+$"));
    return muster.match(text).hasMatch();
}

// A TEXT that begins with "-" reads as an option; a tree can only begin so with a
// negative value, so that is when the hint to end the options helps.
QString HinweisAufEnde(const QCommandLineParser& leser, const QString& programm)
{
    for (const QString& name : leser.unknownOptionNames()) {
        if (!name.isEmpty() && (name.front().isDigit() || name.front() == u'$')) {
            return QStringLiteral("Beginnt der TEXT mit „-“, gehört „--“ davor, etwa „%1 --print -- -%2“.")
                .arg(programm, name);
        }
    }
    return {};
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
    QCommandLineOption durchsichtig{
        QStringLiteral("transparent"), QStringLiteral("Zeichnet für --export auf durchsichtigen statt weißen Grund.")};
    QCommandLineOption dpi{
        QStringLiteral("dpi"),
        QStringLiteral("Auflösung des PNG für --export in Punkten je Zoll, 1 bis 2400, vorgegeben 96; "
                       "die Größe in Millimetern bleibt."),
        QStringLiteral("DPI")};
    QCommandLineOption tastbar{
        QStringLiteral("tactile"),
        QStringLiteral(
            "Zeichnet mit --export den Baum zum Ertasten, für Schwellpapier oder Prägedrucker: als SVG oder "
            "PDF, auf A4 oder --size in Millimetern, jeder Wert in Brailleschrift in einem Kreis. Mit "
            "--worksheet ein Arbeitsblatt zum Ertasten: jeder Baum so gezeichnet, jeder Text gedruckt und in "
            "Brailleschrift; die Lösungen gedruckt in --key.")};
    QCommandLineOption erklaere{
        QStringLiteral("explain"),
        QStringLiteral("Erklärt die Antwort auf FRAGE zu TEXT Schritt für Schritt, eine Zeile je Schritt: "
                       "%1, z. B. „--explain suchbaum 10,5,#,#,15,20,#,#,12,#,#“; ebenso einfuegen, loeschen und "
                       "suchen mit --value V. Mit --export zeichnet es "
                       "einen Schritt in DATEI, ohne --size so groß, wie er es braucht.")
            .arg(QString::fromStdString(Schluesselliste())),
        QStringLiteral("FRAGE")};
    QCommandLineOption wert{
        QStringLiteral("value"),
        QStringLiteral("Der Wert, den --explain einfuegen, loeschen oder suchen einfügt, löscht oder sucht."),
        QStringLiteral("V")};
    QCommandLineOption suche{
        QStringLiteral("search"),
        QStringLiteral("Sucht V im Suchbaum TEXT: „JA, V ist im Baum“ oder „NEIN, V ist nicht im Baum“."),
        QStringLiteral("V")};
    QCommandLineOption einfuege{
        QStringLiteral("insert"),
        QStringLiteral("Fügt V in den Suchbaum TEXT ein und schreibt den Baum danach in PreOrder, ohne „#“ am Ende. "
                       "Ein Wert, der schon im Baum ist, wird abgelehnt."),
        QStringLiteral("V")};
    QCommandLineOption loesche{
        QStringLiteral("delete"),
        QStringLiteral("Löscht V aus dem Suchbaum TEXT und schreibt den Baum danach. Ein Knoten mit zwei Kindern "
                       "nimmt den Wert seines Nachfolgers, des kleinsten Werts im rechten Teilbaum; "
                       "dessen Knoten wird entfernt."),
        QStringLiteral("V")};
    QCommandLineOption avl{
        QStringLiteral("avl"),
        QStringLiteral("Fügt mit --insert ein oder löscht mit --delete in einem AVL-Baum: auf dem Weg zurück nach oben "
                       "hat jeder Knoten die Balance Höhe rechts − Höhe links; bei ±2 wird rotiert, "
                       "eine Doppelrotation in zwei Schritten."),
    };
    QCommandLineOption vorgaenger{
        QStringLiteral("predecessor"),
        QStringLiteral("Löscht mit --delete einen Knoten mit zwei Kindern über seinen Vorgänger, den größten Wert "
                       "im linken Teilbaum, statt über den Nachfolger.")};
    QCommandLineOption json{
        QStringLiteral("json"), QStringLiteral("Schreibt zu --explain die Spur der Schritte als JSON.")};
    QCommandLineOption schritt{
        QStringLiteral("step"),
        QStringLiteral("Der Schritt, den --export mit --explain zeichnet, von 1 an gezählt; vorgegeben der letzte."),
        QStringLiteral("K")};
    QCommandLineOption arbeitsblatt{
        QStringLiteral("worksheet"),
        QStringLiteral("Schreibt ohne Fenster ein Arbeitsblatt mit Zufallsbäumen, je fünf Fragen und den Lösungen "
                       "als A4-PDF in BLATT."),
        QStringLiteral("BLATT")};
    QCommandLineOption schluessel{
        QStringLiteral("key"),
        QStringLiteral("Schreibt die Lösungen zu --worksheet in eine eigene PDF-Datei LOESUNG; das Blatt nennt dann "
                       "weder Saat noch Befehl, nur die Lösungen tun es."),
        QStringLiteral("LOESUNG")};
    QCommandLineOption klasse{
        QStringLiteral("class"),
        QStringLiteral("Ein Klassensatz: N Varianten des Arbeitsblatts, 1 bis %1, jede mit eigenen Bäumen und von "
                       "einer neuen Seite an; die Lösungen geben jede Variante unter ihrer Nummer.")
            .arg(MaxBlattVarianten),
        QStringLiteral("N")};
    QCommandLineOption saat{
        QStringLiteral("seed"),
        QStringLiteral("Saat des Arbeitsblatts, eine ganze Zahl von 0 bis 18446744073709551615; vorgegeben eine "
                       "zufällige. Sie steht bei den Lösungen, nicht auf den Seiten der Schüler; dieselbe Saat gibt "
                       "dasselbe Blatt."),
        QStringLiteral("N")};
    QCommandLineOption aufgaben{
        QStringLiteral("tasks"),
        QStringLiteral("Anzahl der Aufgaben des Arbeitsblatts, 1 bis %1, vorgegeben 4.").arg(MaxBlattAufgaben),
        QStringLiteral("K")};
    QCommandLineOption knoten{
        QStringLiteral("nodes"),
        QStringLiteral("Knoten je Baum des Arbeitsblatts, von A bis B, jede Zahl von 1 bis %1; vorgegeben 5-9.")
            .arg(MaxZufallsKnoten),
        QStringLiteral("A-B")};
    QCommandLineOption fragen{
        QStringLiteral("questions"),
        QStringLiteral("Die Aufgaben des Arbeitsblatts, durch Kommas getrennt: %1; vorgegeben "
                       "hoehe,knotenanzahl,blattanzahl,suchbaum,avl.")
            .arg(QString::fromStdString(Schluesselliste(WeitereBlattschluessel()))),
        QStringLiteral("LISTE")};
    QCommandLineOption seite{
        QStringLiteral("link"),
        QStringLiteral("Druckt auf das Blatt (auf jede Variante) die Adresse der Übung als Text und QR-Code: die "
                       "Seite ADRESSE, etwa die Kopie der Schule unter https://schule.example/astorama/, mit "
                       "„?saat=N&fragen=…&knoten=A-B“ für die Fragen und Bäume des Blatts. N ist eine Übungssaat, die "
                       "aus der Saat des "
                       "Blatts folgt, nicht diese selbst, die die Lösungen machen würde; die ganze Klasse übt so "
                       "dieselben Aufgaben."),
        QStringLiteral("ADRESSE")};

    explicit TOptionen(QCommandLineParser& leser)
    {
        // Qt's own options are written with one dash ("-platform xcb").
        leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        leser.setApplicationDescription(
            QStringLiteral("Binärbäume in PreOrder-Notation eingeben, zeichnen und untersuchen.\n"
                           "Ohne Optionen öffnet sich das Fenster."));
        for (const QCommandLineOption& option :
             {hilfe, version, drucke,       exportiere, groesse, durchsichtig, dpi,      erklaere, wert,
              json,  schritt, arbeitsblatt, schluessel, klasse,  saat,         aufgaben, knoten,   fragen,
              seite, suche,   einfuege,     loesche,    avl,     vorgaenger,   tastbar}) {
            leser.addOption(option);
        }
        leser.addPositionalArgument(
            QStringLiteral("TEXT"),
            QStringLiteral(
                "Baum in PreOrder-Notation für --print, --export, --explain, --search, --insert und --delete, "
                "z. B. \"5,3,1,#,2,#,#,4,#,#,8,7,6,#,#,#,9,#,#\"."));
        FuegeQtOptionenHinzu(leser);
    }
};

// The options of the paper picture, which only --export takes: what is wrong, or nothing.
QString NurMitExport(const QCommandLineParser& leser, const TOptionen& optionen)
{
    if (leser.isSet(optionen.durchsichtig)) return QStringLiteral("--transparent gilt nur mit --export.");
    if (leser.isSet(optionen.dpi)) return QStringLiteral("--dpi gilt nur mit --export.");
    return {};
}

// No more pixels than the largest box has at 96 dpi, so that memory is not what stops it.
std::optional<QString> ZuVielePixel(const TBefehlszeile& befehl)
{
    const QSize pixel = PixelBei(befehl.groesse, befehl.dpi);
    if (qint64(pixel.width()) * pixel.height() <= qint64(GroessteSeite) * GroessteSeite) return std::nullopt;
    return QStringLiteral("Zu groß: %1x%2 bei %3 dpi wären %4x%5 Pixel, erlaubt sind höchstens 100 Millionen.")
        .arg(befehl.groesse.width())
        .arg(befehl.groesse.height())
        .arg(befehl.dpi)
        .arg(pixel.width())
        .arg(pixel.height());
}

// --transparent and --dpi into the export's command; an error when they do not fit.
std::optional<TBefehlszeile>
LiesPapier(const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm, TBefehlszeile& befehl)
{
    befehl.durchsichtig = leser.isSet(optionen.durchsichtig);
    if (!leser.isSet(optionen.dpi)) return std::nullopt;
    // An SVG has no pixels; its size is in millimetres already.
    if (FormatAus(befehl.datei) != TBildformat::Png) {
        return Fehler(programm, QStringLiteral("--dpi gilt nur für PNG."), 2);
    }
    static const QRegularExpression muster(QStringLiteral("^[0-9]{1,4}$"));
    const QString wert = leser.value(optionen.dpi);
    const int dpi = muster.match(wert).hasMatch() ? wert.toInt() : 0;
    if (dpi < 1 || dpi > GroessteDpi) {
        return Fehler(
            programm,
            QStringLiteral("Ungültige Auflösung „%1“: erwartet eine ganze Zahl von 1 bis %2.")
                .arg(wert)
                .arg(GroessteDpi),
            1);
    }
    befehl.dpi = dpi;
    if (const std::optional<QString> grund = ZuVielePixel(befehl)) return Fehler(programm, *grund, 1);
    return std::nullopt;
}

// The options that do not go together, or hold no known value; the message, or none.
// --worksheet goes with no tree's option, --json belongs to --explain, --step to its picture.
std::optional<QString> FalschBenutzt(const QCommandLineParser& leser, const TOptionen& optionen)
{
    if (leser.isSet(optionen.arbeitsblatt)) {
        for (const QCommandLineOption* option : {&optionen.drucke, &optionen.exportiere, &optionen.erklaere}) {
            if (leser.isSet(*option)) {
                return QStringLiteral("--worksheet und --%1 gehen nicht zusammen.").arg(option->names().first());
            }
        }
    }
    const bool drucke = leser.isSet(optionen.drucke);
    const bool exportiere = leser.isSet(optionen.exportiere);
    const bool erklaere = leser.isSet(optionen.erklaere);
    if (drucke && exportiere) return QStringLiteral("--print und --export gehen nicht zusammen.");
    if (drucke && erklaere) return QStringLiteral("--print und --explain gehen nicht zusammen.");
    if (!exportiere && leser.isSet(optionen.groesse)) return QStringLiteral("--size gilt nur mit --export.");
    if (leser.isSet(optionen.json) && !erklaere) return QStringLiteral("--json gilt nur mit --explain.");
    if (leser.isSet(optionen.json) && exportiere) return QStringLiteral("--json und --export gehen nicht zusammen.");
    if (leser.isSet(optionen.schritt) && !(erklaere && exportiere)) {
        return QStringLiteral("--step gilt nur mit --export und --explain.");
    }
    const std::string frage = leser.value(optionen.erklaere).toStdString();
    if (erklaere && !FrageAusSchluessel(frage) && !OperationAusName(frage)) {
        const std::vector<std::string_view> operationen{
            OperationsName(TOperation::Einfuegen),
            OperationsName(TOperation::Loeschen),
            OperationsName(TOperation::Suchen)};
        return QStringLiteral("Unbekannte FRAGE „%1“: erwartet %2.")
            .arg(leser.value(optionen.erklaere), QString::fromStdString(Schluesselliste(operationen)));
    }
    // The paper's options belong to the tree's picture.
    if (erklaere && (leser.isSet(optionen.durchsichtig) || leser.isSet(optionen.dpi))) {
        return QStringLiteral("--transparent und --dpi gelten nicht mit --explain.");
    }
    if (!exportiere) {
        if (const QString fehlt = NurMitExport(leser, optionen); !fehlt.isEmpty()) return fehlt;
    }
    return std::nullopt;
}

// --tactile belongs to a tree's export or to a worksheet, and draws neither a step nor
// pixels; the key of a sheet to feel is print, so it goes to a file of its own, and such a
// sheet has no link.
std::optional<QString> FalschErtastet(const QCommandLineParser& leser, const TOptionen& optionen)
{
    if (!leser.isSet(optionen.tastbar)) return std::nullopt;
    if (leser.isSet(optionen.arbeitsblatt)) {
        // A QR code cannot be felt; the link goes to the class on a print sheet.
        if (leser.isSet(optionen.seite)) {
            return QStringLiteral("--link und --tactile gehen nicht zusammen: einen QR-Code kann man nicht ertasten.");
        }
        if (leser.isSet(optionen.schluessel)) return std::nullopt;
        return QStringLiteral("--worksheet mit --tactile braucht --key LOESUNG: die Lösungen kommen in Schwarzschrift "
                              "in eine eigene PDF-Datei, nicht auf das Blatt zum Ertasten.");
    }
    if (!leser.isSet(optionen.exportiere)) return QStringLiteral("--tactile gilt nur mit --export oder --worksheet.");
    if (leser.isSet(optionen.erklaere)) return QStringLiteral("--tactile und --explain gehen nicht zusammen.");
    if (leser.isSet(optionen.durchsichtig) || leser.isSet(optionen.dpi)) {
        return QStringLiteral("--transparent und --dpi gelten nicht mit --tactile.");
    }
    return std::nullopt;
}

// The file and the page of --export --tactile: SVG or PDF, A4 or --size in millimetres.
TBefehlszeile
LiesTastbild(const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm, TBefehlszeile befehl)
{
    befehl.tastbar = true;
    const QString endung = QFileInfo(befehl.datei).suffix().toLower();
    if (endung != QLatin1String("svg") && endung != QLatin1String("pdf")) {
        return Fehler(
            programm,
            QStringLiteral("Unbekanntes Dateiformat „%1“: mit --tactile muss die Datei auf .svg oder .pdf enden.")
                .arg(befehl.datei),
            1);
    }
    befehl.groesse = QSize();
    if (!leser.isSet(optionen.groesse)) return befehl;
    const std::optional<QSize> wert = GroesseAus(leser.value(optionen.groesse));
    if (!wert) {
        return Fehler(
            programm,
            QStringLiteral("Ungültige Größe „%1“: erwartet BREITExHÖHE in Millimetern, zwei ganze Zahlen von 1 bis %2.")
                .arg(leser.value(optionen.groesse))
                .arg(GroessteSeite),
            1);
    }
    befehl.groesse = *wert;
    return befehl;
}

// The operation of --search, --insert or --delete, or of --explain; none without one.
std::optional<TOperation> Operation(const QCommandLineParser& leser, const TOptionen& optionen)
{
    if (leser.isSet(optionen.suche)) return TOperation::Suchen;
    if (leser.isSet(optionen.einfuege)) return TOperation::Einfuegen;
    if (leser.isSet(optionen.loesche)) return TOperation::Loeschen;
    if (!leser.isSet(optionen.erklaere)) return std::nullopt;
    return OperationAusName(leser.value(optionen.erklaere).toStdString());
}

// An operation goes alone with its tree; --avl, --predecessor and --value belong to it.
std::optional<QString> FalschBearbeitet(const QCommandLineParser& leser, const TOptionen& optionen)
{
    const QCommandLineOption* erste = nullptr;
    for (const QCommandLineOption* option : {&optionen.suche, &optionen.einfuege, &optionen.loesche}) {
        if (!leser.isSet(*option)) continue;
        if (erste != nullptr) {
            return QStringLiteral("--%1 und --%2 gehen nicht zusammen.")
                .arg(erste->names().first(), option->names().first());
        }
        erste = option;
    }
    for (const QCommandLineOption* andere :
         {&optionen.drucke, &optionen.exportiere, &optionen.erklaere, &optionen.arbeitsblatt}) {
        if (erste != nullptr && leser.isSet(*andere)) {
            return QStringLiteral("--%1 und --%2 gehen nicht zusammen.")
                .arg(erste->names().first(), andere->names().first());
        }
    }
    const std::optional<TOperation> operation = Operation(leser, optionen);
    const bool erklaert = operation && erste == nullptr;
    if (leser.isSet(optionen.wert) && !erklaert) {
        return QStringLiteral("--value gilt nur mit --explain einfuegen, loeschen oder suchen.");
    }
    if (erklaert && !leser.isSet(optionen.wert)) {
        return QStringLiteral("--explain %1 braucht den Wert: --value V.").arg(leser.value(optionen.erklaere));
    }
    if (leser.isSet(optionen.avl) && (!operation || *operation == TOperation::Suchen)) {
        return QStringLiteral("--avl gilt nur mit --insert, --delete oder --explain einfuegen oder loeschen.");
    }
    if (leser.isSet(optionen.vorgaenger) && operation != TOperation::Loeschen) {
        return QStringLiteral("--predecessor gilt nur mit --delete oder --explain loeschen.");
    }
    return std::nullopt;
}

// The file, its size and the step of --export, into befehl; or the error of a bad value.
TBefehlszeile
LiesExport(const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm, TBefehlszeile befehl)
{
    befehl.art = TBefehlszeile::Art::Exportiere;
    befehl.datei = leser.value(optionen.exportiere);
    if (leser.isSet(optionen.tastbar)) return LiesTastbild(leser, optionen, programm, std::move(befehl));
    if (!FormatAus(befehl.datei)) {
        return Fehler(
            programm,
            QStringLiteral("Unbekanntes Dateiformat „%1“: die Datei muss auf .png oder .svg enden.").arg(befehl.datei),
            1);
    }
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
    befehl.schritt = leser.value(optionen.schritt);
    if (leser.isSet(optionen.schritt) && !IstGanzeZahl(befehl.schritt)) {
        return Fehler(
            programm, QStringLiteral("Ungültiger Schritt „%1“: erwartet eine ganze Zahl ab 1.").arg(befehl.schritt), 1);
    }
    if (const std::optional<TBefehlszeile> fehler = LiesPapier(leser, optionen, programm, befehl)) return *fehler;
    return befehl;
}

// --print, --export or --explain with their tree; the options are known to hold one of
// them, and to fit together.
TBefehlszeile LiesBaumauftrag(const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm)
{
    const QStringList texte = leser.positionalArguments();
    if (texte.size() != 1) return Fehler(programm, QStringLiteral("Es braucht genau einen TEXT, den Baum."), 2);

    TBefehlszeile befehl;
    befehl.text = texte.first();
    if (leser.isSet(optionen.drucke)) {
        befehl.art = TBefehlszeile::Art::Drucke;
        return befehl;
    }
    befehl.avl = leser.isSet(optionen.avl);
    befehl.vorgaenger = leser.isSet(optionen.vorgaenger);
    if (const std::optional<TOperation> operation = Operation(leser, optionen)) {
        befehl.operation = QString::fromUtf8(OperationsName(*operation));
    }
    for (const QCommandLineOption* option : {&optionen.wert, &optionen.suche, &optionen.einfuege, &optionen.loesche}) {
        if (leser.isSet(*option)) befehl.wert = leser.value(*option);
    }
    if (!leser.isSet(optionen.erklaere) && !befehl.operation.isEmpty()) {
        befehl.art = TBefehlszeile::Art::Bearbeite;
        return befehl;
    }
    if (leser.isSet(optionen.erklaere)) {
        befehl.frage = leser.value(optionen.erklaere);
        befehl.json = leser.isSet(optionen.json);
        befehl.art = TBefehlszeile::Art::Erklaere;
        if (!leser.isSet(optionen.exportiere)) return befehl;
        // A step is drawn as large as its layout needs unless a size is asked for.
        befehl.groesse = QSize();
    }
    return LiesExport(leser, optionen, programm, befehl);
}

// --seed, --tasks, --nodes, --questions and --link belong to --worksheet: the message of the first without it.
std::optional<QString> NurMitArbeitsblatt(const QCommandLineParser& leser, const TOptionen& optionen)
{
    if (leser.isSet(optionen.arbeitsblatt)) return std::nullopt;
    for (const QCommandLineOption* option :
         {&optionen.saat,
          &optionen.aufgaben,
          &optionen.knoten,
          &optionen.schluessel,
          &optionen.klasse,
          &optionen.fragen,
          &optionen.seite}) {
        if (leser.isSet(*option)) return QStringLiteral("--%1 gilt nur mit --worksheet.").arg(option->names().first());
    }
    return std::nullopt;
}

std::optional<std::string> Wert(const QCommandLineParser& leser, const QCommandLineOption& option)
{
    if (!leser.isSet(option)) return std::nullopt;
    return leser.value(option).toStdString();
}

// --key into befehl: a PDF of its own, not the sheet; the misuse otherwise, with nothing written.
std::optional<TBefehlszeile> LiesSchluessel(
    const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm, TBefehlszeile& befehl)
{
    if (!leser.isSet(optionen.schluessel)) return std::nullopt;
    befehl.schluessel = leser.value(optionen.schluessel);
    if (!befehl.schluessel.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return Fehler(
            programm,
            QStringLiteral("Unbekanntes Dateiformat „%1“: die Lösungen müssen auf .pdf enden.").arg(befehl.schluessel),
            2);
    }
    if (DieselbeDatei(befehl.datei, befehl.schluessel)) {
        return Fehler(
            programm,
            QStringLiteral("--key und --worksheet nennen dieselbe Datei „%1“: die Lösungen brauchen eine eigene.")
                .arg(befehl.schluessel),
            2);
    }
    return std::nullopt;
}

// --worksheet with its settings, the options known to fit together; the seed, when none is
// given, drawn here by the one seed rule.
TBefehlszeile LiesArbeitsblatt(const QCommandLineParser& leser, const TOptionen& optionen, const QString& programm)
{
    if (!leser.positionalArguments().isEmpty()) {
        return Fehler(
            programm,
            QStringLiteral("Unbekanntes Argument „%1“: ein Arbeitsblatt braucht keinen TEXT, "
                           "seine Bäume kommen aus der Saat.")
                .arg(leser.positionalArguments().first()),
            2);
    }
    TBefehlszeile befehl;
    befehl.art = TBefehlszeile::Art::Arbeitsblatt;
    befehl.datei = leser.value(optionen.arbeitsblatt);
    if (!befehl.datei.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return Fehler(
            programm,
            QStringLiteral("Unbekanntes Dateiformat „%1“: das Arbeitsblatt muss auf .pdf enden.").arg(befehl.datei),
            1);
    }
    if (const std::optional<TBefehlszeile> fehler = LiesSchluessel(leser, optionen, programm, befehl)) return *fehler;
    const TBlattAngaben angaben{
        Wert(leser, optionen.saat),
        Wert(leser, optionen.aufgaben),
        Wert(leser, optionen.knoten),
        Wert(leser, optionen.klasse),
        Wert(leser, optionen.fragen),
        Wert(leser, optionen.seite)};
    const std::uint64_t zufallssaat = ZufallsSaat(QRandomGenerator::system()->generate64());
    const auto gelesen = LiesBlattEinstellungen(angaben, zufallssaat);
    if (const auto* meldung = std::get_if<std::string>(&gelesen))
        return Fehler(programm, QString::fromStdString(*meldung), 2);
    befehl.blatt = std::get<TBlattEinstellungen>(gelesen);
    befehl.tastbar = leser.isSet(optionen.tastbar);
    return befehl;
}

} // namespace

TBefehlszeile LiesBefehlszeile(const QStringList& argumente)
{
    QCommandLineParser leser;
    const TOptionen optionen(leser);
    const QString programm = Programmname(argumente);
    if (!leser.parse(argumente)) {
        QString meldung = leser.errorText();
        if (const QString hinweis = HinweisAufEnde(leser, programm); !hinweis.isEmpty()) meldung += u'\n' + hinweis;
        return Fehler(programm, meldung, 2);
    }
    if (leser.isSet(optionen.hilfe)) return Ergebnis(TBefehlszeile::Art::Hilfe, leser.helpText());
    if (leser.isSet(optionen.version)) {
        return Ergebnis(
            TBefehlszeile::Art::Version,
            QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
    }
    if (const std::optional<QString> meldung = NurMitArbeitsblatt(leser, optionen))
        return Fehler(programm, *meldung, 2);
    if (const std::optional<QString> meldung = FalschBearbeitet(leser, optionen)) return Fehler(programm, *meldung, 2);
    if (const std::optional<QString> meldung = FalschBenutzt(leser, optionen)) return Fehler(programm, *meldung, 2);
    if (const std::optional<QString> meldung = FalschErtastet(leser, optionen)) return Fehler(programm, *meldung, 2);
    if (leser.isSet(optionen.arbeitsblatt)) return LiesArbeitsblatt(leser, optionen, programm);
    if (leser.isSet(optionen.drucke) || leser.isSet(optionen.exportiere) || leser.isSet(optionen.erklaere)
        || Operation(leser, optionen)) {
        return LiesBaumauftrag(leser, optionen, programm);
    }
    if (!leser.positionalArguments().isEmpty()) {
        return Fehler(
            programm, QStringLiteral("Unbekanntes Argument „%1“.").arg(leser.positionalArguments().first()), 2);
    }
    return {};
}

TBefehlszeile PruefeDateiname(const TBefehlszeile& befehl, const QList<QByteArray>& roh)
{
    if (befehl.art != TBefehlszeile::Art::Exportiere && befehl.art != TBefehlszeile::Art::Arbeitsblatt) return befehl;
    // The value stands alone or after "=" in one of the arguments.
    const QByteArray name = QFile::encodeName(befehl.datei);
    for (const QByteArray& argument : roh) {
        if (argument == name || argument.endsWith('=' + name)) return befehl;
    }
    return Fehler(
        Programmname({QFile::decodeName(roh.value(0))}),
        QStringLiteral("„%1“ wurde nicht gespeichert. Der Dateiname ist kein gültiges UTF-8 "
                       "und ließe sich nur unter einem anderen Namen anlegen.")
            .arg(befehl.datei),
        1);
}
