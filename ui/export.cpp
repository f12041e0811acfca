/*
 * Draws a tree through one painting surface into either a pixel image or SVG text, and saves
 * finished bytes to disk. Both drawings call ZeichneBaum with a TMalerFlaeche of the same logical
 * size; just the device beneath the painter and the half-pixel shift differ. Saving reports
 * failure as a German sentence and success as an empty optional.
 */
#include "ui/export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "views/zeichnung.h"

std::optional<TBildformat> FormatAus(const QString& dateiname)
{
    // Just the part after the last dot counts, in either case: "Baum.PNG" is a PNG, "baum.svg.txt"
    // has no format.
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == u"png") return TBildformat::Png;
    if (endung == u"svg") return TBildformat::Svg;
    return std::nullopt;
}

QImage ZeichnungAlsBild(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil, qreal verhaeltnis)
{
    // At ratio 2 a 300 x 200 box gets 600 x 400 pixels, while the painter still works in 300 x 200
    // coordinates.
    QImage bild(groesse * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    QPainter maler(&bild);
    TMalerFlaeche flaeche(maler, groesse, stil);
    ZeichneBaum(baum, flaeche);
    return bild;
}

QByteArray ZeichnungAlsSvg(const TBinBaum* baum, QSize groesse, const TZeichenstil& stil)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setResolution(96); // a pixel of the box is a pixel on a 96-dpi screen
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(QStringLiteral("Astorama"));
    svg.setDescription(QStringLiteral("Binärbaum"));
    {
        // The painter has to end before daten is returned, because the generator writes the
        // document out when painting ends.
        QPainter maler(&svg);
        TZeichenstil vektor = stil;
        vektor.pixelmitte = false; // lines exactly on the layout's points
        TMalerFlaeche flaeche(maler, groesse, vektor);
        ZeichneBaum(baum, flaeche);
    }
    return daten;
}

QByteArray AlsPng(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

namespace {

QString Grund(const QFileDevice& datei, const QString& dateiname)
{
    const QFileInfo info(dateiname);
    // The path is examined before the error code, as it yields a more precise reason.
    if (info.isDir()) return QStringLiteral("Es ist ein Ordner.");
    if (!info.absoluteDir().exists()) return QStringLiteral("Der Ordner existiert nicht.");
    switch (datei.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Berechtigung zum Schreiben.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case QFileDevice::WriteError:
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten.");
    default:
        break;
    }
    return QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(datei.errorString());
}

} // namespace

std::optional<QString> SchreibeDatei(const QString& dateiname, const QByteArray& daten)
{
    QSaveFile datei(dateiname);
    // Data goes to a temporary file that replaces the target at commit, so a failed or short write
    // leaves an existing file as it was.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
        return Grund(datei, dateiname);
    }
    return std::nullopt;
}
