#include "ausgabe/erklaerfarben.h"

#include <QGuiApplication>
#include <QPalette>

#include "ausgabe/farbmischung.h"

namespace {

// The colour itself where it stands out enough; otherwise moved towards black or white,
// whichever the background is farther from, until it does. The hue stays recognisable.
QColor Lesbar(const QColor& farbe, const QColor& hintergrund)
{
    const QColor ziel =
        Kontrast(Qt::black, hintergrund) >= Kontrast(Qt::white, hintergrund) ? QColor(Qt::black) : QColor(Qt::white);
    QColor ergebnis = farbe;
    for (int schritt = 1; schritt <= 20 && Kontrast(ergebnis, hintergrund) < Mindestkontrast; ++schritt) {
        ergebnis = Mische(farbe, ziel, schritt / 20.0);
    }
    return ergebnis;
}

} // namespace

TErklaerfarben Erklaerfarben(const QPalette& palette)
{
    TErklaerfarben farben;
    farben.hintergrund = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const auto setze = [&](TRolle rolle, const QColor& farbe) {
        farben.rollen.at(static_cast<std::size_t>(rolle)) = Lesbar(farbe, farben.hintergrund);
    };
    setze(TRolle::Text, text);
    setze(TRolle::Knoten, text);
    // Edges and notes a little softer than the numbers, so the marks come first.
    setze(TRolle::Kante, Mische(text, farben.hintergrund, 0.35));
    setze(TRolle::Notiz, Mische(text, farben.hintergrund, 0.2));
    // The marks by hue; each also has its own shape and line, so colour is never alone.
    setze(TRolle::Aktiv, palette.color(QPalette::Highlight));
    setze(TRolle::Fertig, QColor(0, 140, 60));
    setze(TRolle::Blatt, QColor(0, 130, 150));
    setze(TRolle::Pfad, QColor(140, 60, 200));
    setze(TRolle::Fehler, QColor(215, 0, 0));
    setze(TRolle::Ursache, QColor(210, 100, 0));
    // The step's node in the numbers' own colour: the strongest contrast there is, and no
    // hue that could be taken for a mark.
    setze(TRolle::Fokus, text);
    return farben;
}

TErklaerfarben Papierfarben()
{
    QPalette papier = QGuiApplication::palette(); // the desktop's accent marks the open call
    papier.setColor(QPalette::Base, Qt::white);
    papier.setColor(QPalette::Text, Qt::black);
    return Erklaerfarben(papier);
}
