#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "ausgabe/export.h"

class QWidget;

// Asks where to save the drawing: PNG or SVG, "baum.png" in the pictures folder
// suggested; a name without suffix gets the chosen filter's. The dialog itself asks
// before an existing file is replaced.
std::optional<QString> FrageDateiname(QWidget* fenster);

// "Speichern unter" for a drawing: asks for the file, has daten make the bytes in the
// format its suffix asks for, and writes them; says in an error box why a file was not
// saved.
void SpeichereZeichnung(QWidget* fenster, const std::function<QByteArray(TBildformat)>& daten);

// The dialog's two filters, PNG first.
extern const QString FilterPng;
extern const QString FilterSvg;
