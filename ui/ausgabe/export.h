#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "tree/binbaum.h"
#include "ui/ausgabe/malerflaeche.h"

// The drawing of a tree outside the window, by the paint box's own layout.
enum class TBildformat { Png, Svg };

// The format a file name's suffix asks for, or none.
std::optional<TBildformat> FormatAus(const QString& dateiname);

// The drawing in a box of the given size, as pixels at the given ratio; a null image when
// the memory for its pixels is not there.
QImage ZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, qreal verhaeltnis = 1);

// The same drawing as SVG: the numbers as text, the edges as lines.
QByteArray ZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil);

// The PNG file of the picture; empty when the picture is null or could not be encoded.
QByteArray AlsPng(const QImage& bild);

// Writes the file whole or not at all: into a new file beside it, replacing the old one
// only once every byte is on the disk. An existing file that is read-only or not a
// regular file is left alone, empty data is refused. Returns the German reason when it
// could not.
std::optional<QString> SchreibeDatei(const QString& dateiname, const QByteArray& daten);

// Why a write failed, in German, from the system's error number.
QString Fehlergrund(int fehlernummer);

// The reason given when the drawing could not be made for lack of memory.
QString SpeicherReichtNicht();
