#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QStringList>

// The link of a worksheet's practice on paper: the address as text and as a QR code.

// The QR code's modules for text (error correction level M), row by row from the top, true
// for a dark module, without the quiet zone; empty when libqrencode makes none (it has no
// memory, or the text does not fit a QR code).
std::vector<std::vector<bool>> QrModule(const std::string& text);

// The side of the square the QR code of text takes on paper, its quiet zone of four modules
// inside, in the page's units (a pixel at 96 dpi): 26 mm, more where a module would be
// narrower than 0.5 mm; 0 for an empty text or one without a code.
qreal QrSeite(const std::string& text);

// The code of text in the square of side QrSeite(text) at links oben, one path in black.
void MaleQrCode(QPainter& maler, QPointF linksOben, const std::string& text);

// text in lines no wider than breite, broken at any character: for an address, which has no
// spaces and where any place is as good.
QStringList ZeichenweiseUmbrochen(const QString& text, const QFont& schrift, qreal breite);

// What the link is for (in schrift) and the address below it, in a typewriter face and
// broken at any character where it is wider than breite, painted with its top-left at
// oben, or only measured without a painter; returns the height. Nothing for an empty address.
qreal MaleUebungslink(
    QPainter* maler,
    QPointF oben,
    qreal breite,
    const QFont& schrift,
    const std::string& zeile,
    const std::string& adresse);
