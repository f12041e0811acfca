#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the command line's commands write: messages, files, stdout.

// The program's name as it was called (argv[0] without its folder), "astorama" without one.
QString Programmname(const QStringList& argumente);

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
