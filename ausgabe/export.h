#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include "ausgabe/malerflaeche.h"
#include "tree/binbaum.h"

class QMimeData;

// The drawing of a tree outside the window, by the paint box's own layout.
enum class TBildformat { Png, Svg };

// The format a file name's suffix asks for, or none.
std::optional<TBildformat> FormatAus(const QString& dateiname);

// The paint box's size in the window, at which the drawing's numbers are 13 px high.
inline constexpr QSize Zeichnungsgroesse{193, 145};

// A drawing for paper: black on white whatever the desktop's colours, or black on nothing.
TZeichenstil Papierstil(bool durchsichtig = false);

// The style for a picture without pixels (SVG, PDF): its lines not moved to pixel centres.
TZeichenstil Vektorstil(TZeichenstil stil);

// The drawing in a box of the given size, as pixels at the given ratio; a null image when
// the memory for its pixels is not there. A background with alpha stays see-through.
QImage ZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, qreal verhaeltnis = 1);

// The same drawing as SVG: the numbers as text, the edges as lines; its size in millimetres
// at 96 pixels an inch.
QByteArray ZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil);

// How a drawing fills a picture larger or smaller than the paint box: laid out in a box of
// the picture's shape whose shorter side (relative to the paint box) is the paint box's,
// then scaled by faktor, numbers and lines alike, and centred by versatz.
struct TMassstab {
    QSize box;
    qreal faktor = 1;
    QPointF versatz;
};
TMassstab MassstabFuer(QSize groesse);

// The drawing of --export: groesse in pixels at 96 dpi, scaled as MassstabFuer says. The
// picture is rendered at dpi, which is written into it.
// The pixels of such a picture.
QSize PixelBei(QSize groesse, int dpi);
QImage SkalierteZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, int dpi = 96);
QByteArray SkalierteZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil);

// What a copy of the drawing offers: the PNG under image/png and the SVG under
// image/svg+xml, and no image of Qt's own, which some platforms would encode afresh
// under every image type (a BMP under image/svg+xml).
QMimeData* Zeichnungsablage(const QByteArray& png, const QByteArray& svg);

// The PNG file of the picture; empty when the picture is null or could not be encoded.
QByteArray AlsPng(const QImage& bild);

// Writes the file whole or not at all: into a new file beside it, replacing the old one
// only once every byte is on the disk. An existing file that is read-only or not a
// regular file is left alone, empty data is refused. Returns the German reason when it
// could not.
std::optional<QString> SchreibeDatei(const QString& dateiname, const QByteArray& daten);

// Whether saving to a and to b would write the one same file, however they are spelt: by
// "./" or "..", through a linked folder, a link to a file not yet there, or a hard link.
bool DieselbeDatei(const QString& a, const QString& b);

// Why a write failed, in German, from the system's error number.
QString Fehlergrund(int fehlernummer);

// The reason given when the drawing (or what wofuer names) could not be made for lack of memory.
QString SpeicherReichtNicht(const QString& wofuer = QStringLiteral("diese Zeichnung"));
