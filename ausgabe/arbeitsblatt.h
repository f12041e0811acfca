#pragma once

#include <QByteArray>

#include "ueben/arbeitsblatt.h"

// The worksheet as an A4 PDF (needs a QGuiApplication, no display): the tasks, two to a
// page and none cut by a page break, then the key on pages of its own, its first line
// "Lösungen". Trees and explanation steps are vectors painted as the export paints them,
// black on white, their numbers as outlines, so that the only text of a tree's form on
// the sheet is its pre-order line. A text too wide for a line breaks after a comma: a
// line ending in "," goes on in the next. Empty when the memory for it is not there.
QByteArray ArbeitsblattAlsPdf(const TArbeitsblatt& blatt);
