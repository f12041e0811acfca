#pragma once

#include <QSize>
#include <QStringList>

#include "ausgabe/export.h"
#include "ueben/arbeitsblatt.h"

// What the command line asks of the program.
struct TBefehlszeile {
    enum class Art { Fenster, Hilfe, Version, Fehler, Drucke, Exportiere, Erklaere, Arbeitsblatt, Bearbeite };
    Art art = Art::Fenster;
    QString ausgabe;                   // the help, the version or the error, ready for stdout or stderr
    int status = 0;                    // the exit status of an error: 2 for a misused command line, 1 for a bad value
    QString datei;                     // --export, --worksheet
    QSize groesse = Zeichnungsgroesse; // invalid for an explained step without --size: as large as its layout
    QString frage;             // --explain as given (known to name a question or an operation), empty without it
    QString operation;         // --search, --insert, --delete: "suchen", "einfuegen", "loeschen"
    QString wert;              // their value, or --value, as given
    bool avl = false;          // --avl
    bool vorgaenger = false;   // --predecessor
    bool json = false;         // --json: the trace instead of the step lines
    QString schritt;           // --step as given, a whole number counted from 1; empty: the last
    bool durchsichtig = false; // --transparent
    bool tastbar = false;      // --tactile: the picture or the worksheet to feel; groesse in mm, invalid for A4
    int dpi = 96;              // --dpi, PNG only
    QString text;              // the tree of --print and --export
    TBlattEinstellungen blatt; // --worksheet: --seed (or a drawn one), --tasks, --nodes, --class
    QString schluessel;        // --key: the key's own file; empty: the key follows the sheets
};

// Reads the arguments (argv[0] first); Qt's own window options pass through untouched.
TBefehlszeile LiesBefehlszeile(const QStringList& argumente);

// The command, or the error that the file of --export is not the one the raw arguments
// spell byte for byte (a name that is no valid UTF-8 would land in another file).
TBefehlszeile PruefeDateiname(const TBefehlszeile& befehl, const QList<QByteArray>& roh);
