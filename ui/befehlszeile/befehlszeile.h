#pragma once

#include <functional>

#include <QSize>
#include <QStringList>

#include "ueben/arbeitsblatt.h"
#include "ui/ausgabe/export.h"

// What the command line asks of the program.
struct TBefehlszeile {
    enum class Art { Fenster, Hilfe, Version, Fehler, Drucke, Exportiere, Erklaere, Arbeitsblatt };
    Art art = Art::Fenster;
    QString ausgabe;                   // the help, the version or the error, ready for stdout or stderr
    int status = 0;                    // the exit status of an error: 2 for a misused command line, 1 for a bad value
    QString datei;                     // --export, --worksheet
    QSize groesse = Zeichnungsgroesse; // invalid for an explained step without --size: as large as its layout
    QString frage;                     // --explain as given (known to name a question), empty without it
    bool json = false;                 // --json: the trace instead of the step lines
    QString schritt;                   // --step as given, a whole number counted from 1; empty: the last
    bool durchsichtig = false;         // --transparent
    int dpi = 96;                      // --dpi, PNG only
    QString text;                      // the tree of --print and --export
    TBlattEinstellungen blatt;         // --worksheet: --seed (or a drawn one), --tasks, --nodes
};

// Reads the arguments (argv[0] first); Qt's own window options pass through untouched.
TBefehlszeile LiesBefehlszeile(const QStringList& argumente);

// The command, or the error that the file of --export is not the one the raw arguments
// spell byte for byte (a name that is no valid UTF-8 would land in another file).
TBefehlszeile PruefeDateiname(const TBefehlszeile& befehl, const QList<QByteArray>& roh);

// Writes "astorama: meldung" as one line on stderr, the program named as it was called.
void MeldeFehler(const QString& meldung);

// Writes the bytes that machen makes into datei, whole or not at all (SchreibeDatei); the
// reason it was not saved, or what machen threw, goes to stderr in German. Empty data, and
// memory that runs out while machen makes it, are the memory that does not suffice for
// wofuer; nothing is written then. Returns the exit status: 0, or 1.
int SchreibeInDatei(
    const QString& datei,
    const std::function<QByteArray()>& machen,
    const QString& wofuer = QStringLiteral("diese Zeichnung"));

// Writes text to stdout and flushes it; when not all of it arrives, says why on stderr in
// German. Returns the exit status: 0, or 1 when the output is lost.
int GibAus(const QString& text);

// Runs --print (needs an application object) or --export (needs a QGuiApplication),
// writing the result or the error; returns the exit status.
int Drucke(const TBefehlszeile& befehl);
int Exportiere(const TBefehlszeile& befehl);
