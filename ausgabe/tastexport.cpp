#include "ausgabe/tastexport.h"

#include <new>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace {

// A face with the braille patterns; Debian's DejaVu has them.
QFont Brailleschrift(double groesse)
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("DejaVu Sans")});
    schrift.setPixelSize(qMax(1, qRound(groesse)));
    return schrift;
}

// The font size (in the unit lengths are given in) at which one braille cell's advance is
// the cells' pitch, and the baseline's offset from a circle's centre that centres the dots.
struct TBrailleMass {
    double groesse = 0;
    double grundlinie = 0;
};

TBrailleMass Braillemass(double einheit)
{
    // Measured at a large size, so rounding to whole pixels does not show.
    constexpr double probe = 1000;
    const QFontMetricsF mass(Brailleschrift(probe));
    const double vorschub = mass.horizontalAdvance(QString::fromUtf8("⠿"));
    const QRectF punkte = mass.tightBoundingRect(QString::fromUtf8("⠿"));
    const double faktor = TastZelle * einheit / vorschub;
    return {probe * faktor, -(punkte.top() + punkte.height() / 2) * faktor};
}

QString Zahl(double wert)
{
    return QString::number(wert, 'f', 2);
}

} // namespace

void MaleTastbild(QPainter& maler, const TTastbild& bild, double einheit)
{
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, TastLinie * einheit, Qt::SolidLine, Qt::RoundCap));
    for (const TTastkante& k : bild.kanten) {
        maler.drawLine(QPointF(k.x1, k.y1) * einheit, QPointF(k.x2, k.y2) * einheit);
    }
    for (const TTastknoten& k : bild.knoten) {
        const double r = k.durchmesser / 2 * einheit;
        maler.drawEllipse(QPointF(k.x, k.y) * einheit, r, r);
    }
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    for (const TTastknoten& k : bild.knoten) {
        for (const TTastpunkt& p : Braillepunkte(k.braille, k.x, k.y)) {
            maler.drawEllipse(QPointF(p.x, p.y) * einheit, TastPunkt / 2 * einheit, TastPunkt / 2 * einheit);
        }
    }
    const TBrailleMass braille = Braillemass(einheit);
    maler.setFont(Brailleschrift(braille.groesse));
    maler.setPen(Qt::transparent);
    for (const TTastknoten& k : bild.knoten) {
        const QString text = QString::fromStdString(k.braille);
        const double breite = QFontMetricsF(maler.font()).horizontalAdvance(text);
        maler.drawText(QPointF(k.x * einheit - breite / 2, k.y * einheit + braille.grundlinie), text);
    }
}

void MaleBraille(QPainter& maler, const std::string& braille, QPointF mitte, double einheit)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::black);
    for (const TTastpunkt& p : Braillepunkte(braille, mitte.x(), mitte.y())) {
        maler.drawEllipse(QPointF(p.x, p.y) * einheit, TastPunkt / 2 * einheit, TastPunkt / 2 * einheit);
    }
    const TBrailleMass mass = Braillemass(einheit);
    maler.setFont(Brailleschrift(mass.groesse));
    maler.setPen(Qt::transparent);
    const QString text = QString::fromStdString(braille);
    const double breite = QFontMetricsF(maler.font()).horizontalAdvance(text);
    maler.drawText(QPointF(mitte.x() * einheit - breite / 2, mitte.y() * einheit + mass.grundlinie), text);
    maler.restore();
}

QByteArray TastbildAlsSvg(const TTastbild& bild)
{
    const TBrailleMass braille = Braillemass(1);
    QString svg =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\">\n"
            "<rect width=\"%1\" height=\"%2\" fill=\"white\"/>\n"
            "<g fill=\"none\" stroke=\"black\" stroke-width=\"%3\" stroke-linecap=\"round\">\n")
            .arg(Zahl(bild.breite), Zahl(bild.hoehe), Zahl(TastLinie));
    for (const TTastkante& kante : bild.kanten) {
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                   .arg(Zahl(kante.x1), Zahl(kante.y1), Zahl(kante.x2), Zahl(kante.y2));
    }
    for (const TTastknoten& knoten : bild.knoten) {
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n")
                   .arg(Zahl(knoten.x), Zahl(knoten.y), Zahl(knoten.durchmesser / 2));
    }
    svg += QStringLiteral("</g>\n<g fill=\"black\">\n");
    for (const TTastknoten& knoten : bild.knoten) {
        for (const TTastpunkt& punkt : Braillepunkte(knoten.braille, knoten.x, knoten.y)) {
            svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n")
                       .arg(Zahl(punkt.x), Zahl(punkt.y), Zahl(TastPunkt / 2));
        }
    }
    // The dots are what is felt; the braille as text, unseen over them, is what a program
    // or a screen reader reads.
    svg += QStringLiteral("</g>\n<g font-family=\"DejaVu Sans\" font-size=\"%1\" text-anchor=\"middle\" "
                          "fill=\"black\" fill-opacity=\"0\">\n")
               .arg(Zahl(braille.groesse));
    for (const TTastknoten& knoten : bild.knoten) {
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>\n")
                   .arg(Zahl(knoten.x), Zahl(knoten.y + braille.grundlinie), QString::fromStdString(knoten.braille));
    }
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toUtf8();
}

QByteArray TastbildAlsPdf(const TTastbild& bild)
{
    // 1200 dpi: lengths in millimetres land on the device within a fiftieth of a millimetre.
    constexpr int aufloesung = 1200;
    constexpr double einheit = aufloesung / 25.4;
    QByteArray daten;
    try {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setResolution(aufloesung);
        pdf.setPageSize(QPageSize(QSizeF(bild.breite, bild.hoehe), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("Astorama"));
        QPainter maler(&pdf);
        MaleTastbild(maler, bild, einheit);
        maler.end();
    } catch (const std::bad_alloc&) {
        return {};
    }
    return daten;
}
