#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QStringList>

// The link of a worksheet's practice on paper: the address as text and as a QR code.

// The QR code's modules for text (error correction level M), row by row from the top, true
// for a dark module, without the quiet zone; empty when libqrencode makes none (it has no
// memory, or the text does not fit a QR code).
std::vector<std::vector<bool>> QrModule(const std::string& text);

// The room the QR code of text takes to the left of and below its top right corner, in the
// page's units (a pixel at 96 dpi): the code, 22 mm wide or more where a module would be
// narrower than 0.5 mm, and its quiet zone of four modules on those two sides; the quiet
// zone above and at the right lies in the page's margin. 0 for an empty text or one without
// a code.
qreal QrPlatz(const std::string& text);

// The code of text with its top right corner at rechtsOben, one path in black.
void MaleQrCode(QPainter& maler, QPointF rechtsOben, const std::string& text);

// text in lines no wider than breite (the first no wider than erste), broken after the
// last '/', '?', '&', ',' or '=' that leaves a line at least half full, else at any
// character: for an address, which has no spaces.
QStringList ZeichenweiseUmbrochen(const QString& text, const QFont& schrift, qreal breite, qreal erste);
QStringList ZeichenweiseUmbrochen(const QString& text, const QFont& schrift, qreal breite);

// What the link is for (in schrift), then the address in a typewriter face on the same
// line and on as many more as it needs, each no wider than breite, painted with its
// top-left at oben, or only measured without a painter; returns the height. Nothing for an
// empty address.
qreal MaleUebungslink(
    QPainter* maler,
    QPointF oben,
    qreal breite,
    const QFont& schrift,
    const std::string& zeile,
    const std::string& adresse);
