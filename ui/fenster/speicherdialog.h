#pragma once

#include <optional>

#include <QString>

class QWidget;

// Asks where to save the drawing: PNG or SVG, "baum.png" in the pictures folder
// suggested; a name without suffix gets the chosen filter's. The dialog itself asks
// before an existing file is replaced.
std::optional<QString> FrageDateiname(QWidget* fenster);

// The dialog's two filters, PNG first.
extern const QString FilterPng;
extern const QString FilterSvg;
