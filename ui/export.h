#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "tree/binbaum.h"
#include "ui/malerflaeche.h"

// The drawing of a tree outside the window, by the paint box's own layout.
enum class TBildformat { Png, Svg };

// The format a file name's suffix asks for, or none.
std::optional<TBildformat> FormatAus(const QString& dateiname);

// The drawing in a box of the given size, as pixels at the given ratio.
QImage ZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, qreal verhaeltnis = 1);

// The same drawing as SVG: the numbers as text, the edges as lines.
QByteArray ZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil);

QByteArray AlsPng(const QImage& bild);

// Writes the file whole or not at all; returns the German reason when it could not.
std::optional<QString> SchreibeDatei(const QString& dateiname, const QByteArray& daten);
