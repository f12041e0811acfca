#include "ausgabe/schrittbild.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "ausgabe/malererklaerflaeche.h"
#include "erklaerung/bild.h"

namespace {

QSize Eigen(const TSchrittbild& bild)
{
    // An empty tree still makes a picture, of the background alone.
    return {std::max(1, bild.anordnung.breite), std::max(1, bild.anordnung.hoehe)};
}

QSize Groesse(const TSchrittbild& bild)
{
    return bild.groesse.isValid() && !bild.groesse.isEmpty() ? bild.groesse : Eigen(bild);
}

void Male(QPainter& maler, const TSchrittbild& bild)
{
    const QSize eigen = Eigen(bild);
    const QSize ziel = Groesse(bild);
    maler.fillRect(QRect(QPoint(0, 0), ziel), bild.farben.hintergrund);
    if (ziel != eigen) {
        const qreal mass = std::min(
            static_cast<qreal>(ziel.width()) / eigen.width(), static_cast<qreal>(ziel.height()) / eigen.height());
        maler.translate((ziel.width() - eigen.width() * mass) / 2, (ziel.height() - eigen.height() * mass) / 2);
        maler.scale(mass, mass);
    }
    TMalerErklaerflaeche flaeche(maler, bild.schrift, bild.farben);
    ZeichneSchritt(bild.erklaerung, bild.anordnung, bild.schritt, flaeche);
}

} // namespace

QImage SchrittAlsBild(const TSchrittbild& bild, qreal verhaeltnis)
{
    QImage ergebnis(Groesse(bild) * verhaeltnis, QImage::Format_RGB32);
    if (ergebnis.isNull()) return ergebnis; // no memory for the pixels: nothing to paint on
    ergebnis.setDevicePixelRatio(verhaeltnis);
    QPainter maler(&ergebnis);
    maler.setRenderHint(QPainter::Antialiasing);
    Male(maler, bild);
    return ergebnis;
}

QByteArray SchrittAlsSvg(const TSchrittbild& bild)
{
    const QSize groesse = Groesse(bild);
    QByteArray daten;
    QBuffer puffer(&daten);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setResolution(96); // a pixel of the window is a pixel on a 96-dpi screen
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(QStringLiteral("Astorama"));
    svg.setDescription(QStringLiteral("Erklärung"));
    {
        QPainter maler(&svg);
        Male(maler, bild);
    }
    return daten;
}
