#pragma once

#include <QStringList>

// What the command line asks of the program before any window is shown.
struct TBefehlszeile {
    enum class Art { Fenster, Hilfe, Version, Fehler };
    Art art = Art::Fenster;
    QString ausgabe;   // the help, the version or the error, ready for stdout or stderr
};

// Reads the arguments (argv[0] first); Qt's own window options pass through untouched.
TBefehlszeile LiesBefehlszeile(const QStringList& argumente);
