#pragma once

#include <vector>

#include <QByteArray>

#include "ueben/arbeitsblatt.h"

// The worksheet as an A4 PDF (needs a QGuiApplication, no display): the tasks, two to a
// page and none cut by a page break, a line for the student's name and the date at the
// top, then the key on pages of its own, its first line "Lösungen". Trees and explanation steps are vectors painted as
// the export paints them, black on white, their numbers and notes as text in the embedded font's subset, each number
// on its own, so that the only comma-joined texts are the trees' pre-order lines. A text too wide for a line breaks
// after a comma: a line ending in "," goes on in the next. Empty when the memory for it is not there.
QByteArray ArbeitsblattAlsPdf(const TArbeitsblatt& blatt);

// The sheets of a class set as one PDF: each variant's tasks from a new page, headed by
// its number, then (TBlatteil::Beides) or alone (TBlatteil::Loesungen) the key, which
// alone names the seed and the command that makes it all again. Pages are counted within a
// variant's tasks and within the key.
enum class TBlatteil { Aufgaben, Loesungen, Beides };
QByteArray ArbeitsblattAlsPdf(const std::vector<TArbeitsblatt>& satz, TBlatteil teil);
