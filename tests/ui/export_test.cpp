#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "ausgabe/export.h"
#include "ausgabe/schriften.h"
#include "baeume.h"
#include "befehlszeile/befehlszeile.h"
#include "befehlszeile/druckbefehl.h"
#include "fenster/haupt/zeichenfeld.h"
#include "tests/ui/papierfarben.h"
#include "views/zeichnung.h"

namespace {

struct TSvgText {
    QString text;
    double x = 0;
    double y = 0; // the baseline
};

struct TSvgInhalt {
    QList<TSvgText> texte;
    QList<QLineF> linien;
};

// What an SVG file draws: its texts and its straight lines, read as XML.
TSvgInhalt LiesSvg(const QByteArray& daten)
{
    TSvgInhalt inhalt;
    QXmlStreamReader leser(daten);
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement()) continue;
        const QXmlStreamAttributes attribute = leser.attributes();
        if (leser.name() == u"text") {
            TSvgText text;
            text.x = attribute.value(QStringLiteral("x")).toDouble();
            text.y = attribute.value(QStringLiteral("y")).toDouble();
            text.text = leser.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            inhalt.texte << text;
        } else if (leser.name() == u"polyline" || leser.name() == u"line") {
            const QStringList punkte =
                attribute.value(QStringLiteral("points")).toString().split(u' ', Qt::SkipEmptyParts);
            for (qsizetype i = 1; i < punkte.size(); ++i) {
                const QStringList von = punkte.at(i - 1).split(u',');
                const QStringList bis = punkte.at(i).split(u',');
                inhalt.linien << QLineF(
                    von.at(0).toDouble(), von.at(1).toDouble(), bis.at(0).toDouble(), bis.at(1).toDouble());
            }
        }
    }
    return inhalt;
}

TZeichenstil Stil()
{
    return {
        Fensterschrift(),
        QApplication::palette().color(QPalette::WindowText),
        QApplication::palette().color(QPalette::Window)};
}

// The default tree as the command line exports it, or empty when it reports an error.
QByteArray Exportiert(const QString& datei, QSize groesse, bool durchsichtig = false, int dpi = 96)
{
    TBefehlszeile befehl;
    befehl.art = TBefehlszeile::Art::Exportiere;
    befehl.datei = datei;
    befehl.text = QString::fromStdString(baeume::Standardtext);
    befehl.groesse = groesse;
    befehl.durchsichtig = durchsichtig;
    befehl.dpi = dpi;
    if (Exportiere(befehl) != 0) return {};
    QFile datei_(datei);
    if (!datei_.open(QIODevice::ReadOnly)) return {};
    return datei_.readAll();
}

// The pixels of an exported file: a PNG as it is, an SVG rendered at its viewBox on white.
QImage AlsPixel(const QByteArray& daten)
{
    if (!daten.startsWith("<?xml")) return QImage::fromData(daten, "PNG");
    QSvgRenderer svg(daten);
    QImage bild(svg.viewBox().size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    svg.render(&maler);
    return bild;
}

bool IstTinte(QRgb punkt)
{
    return qAlpha(punkt) >= 128 && qGray(punkt) < 128;
}

// The height of the root's number: the first run of inked rows at the top centre, above
// the gap to the edges that leave the bottom of its box.
int HoeheDerWurzelzahl(const QImage& bild)
{
    const int mitte = bild.width() / 2;
    const int rand = std::max(1, bild.width() / 20);
    int oben = -1;
    for (int y = 0; y < bild.height(); ++y) {
        bool tinte = false;
        for (int x = mitte - rand; x <= mitte + rand && !tinte; ++x) tinte = IstTinte(bild.pixel(x, y));
        if (tinte && oben < 0) oben = y;
        if (!tinte && oben >= 0) return y - oben;
    }
    return -1;
}

// All the ink, smoothed edges by their share: it keeps its amount when the edges blur.
qreal Tinte(const QImage& bild)
{
    qreal tinte = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb punkt = bild.pixel(x, y);
            tinte += (255 - qGray(punkt)) * qAlpha(punkt) / (255.0 * 255.0);
        }
    }
    return tinte;
}

} // namespace

class TExportTest : public QObject {
    Q_OBJECT

private slots:
    // The nine numbers where the paint box puts them, the eight edges between them.
    void svgDerVorgabe_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("mitte");   // the root's x: W div 2
        QTest::addColumn<int>("versatz"); // its children's offset: W div 4
        QTest::addColumn<int>("zeile");   // the row spacing: H div 4
        QTest::newRow("Zeichenfeld") << QSize(193, 145) << 96 << 48 << 36;
        QTest::newRow("Arbeitsblatt") << QSize(800, 600) << 400 << 200 << 150;
    }

    void svgDerVorgabe()
    {
        QFETCH(QSize, groesse);
        QFETCH(int, mitte);
        QFETCH(int, versatz);
        QFETCH(int, zeile);
        const auto baum = baeume::Lies(baeume::Standardtext);
        const TSvgInhalt inhalt = LiesSvg(ZeichnungAlsSvg(baum.get(), groesse, Stil()));

        const QFontMetrics masse(Fensterschrift());
        // Value, x of its centre, row; the offset halves at every row.
        struct TKnoten {
            const char* wert;
            int x;
            int reihe;
        };
        const std::array<TKnoten, 9> knoten{
            {{"5", mitte, 0},
             {"3", mitte - versatz, 1},
             {"8", mitte + versatz, 1},
             {"1", mitte - versatz - versatz / 2, 2},
             {"4", mitte - versatz + versatz / 2, 2},
             {"7", mitte + versatz - versatz / 2, 2},
             {"9", mitte + versatz + versatz / 2, 2},
             {"2", mitte - versatz - versatz / 2 + versatz / 4, 3},
             {"6", mitte + versatz - versatz / 2 - versatz / 4, 3}}};
        QCOMPARE(inhalt.texte.size(), 9);
        for (const auto& k : knoten) {
            const QString wert = QString::fromLatin1(k.wert);
            const auto gefunden = std::find_if(
                inhalt.texte.begin(), inhalt.texte.end(), [&](const TSvgText& t) { return t.text == wert; });
            QVERIFY2(gefunden != inhalt.texte.end(), k.wert);
            const int links = k.x - masse.horizontalAdvance(wert) / 2; // centred, the width halved as an integer
            QCOMPARE(gefunden->x, double(links));
            // SVG places a text by its baseline.
            QVERIFY(qAbs(gefunden->y - (k.reihe * zeile + QFontMetricsF(Fensterschrift()).ascent())) < 0.01);
        }
        QCOMPARE(inhalt.linien.size(), 8);
        // The root's two edges, from the bottom centre of its text to the top of its children.
        QVERIFY(inhalt.linien.contains(QLineF(mitte, masse.height(), mitte - versatz, zeile)));
        QVERIFY(inhalt.linien.contains(QLineF(mitte, masse.height(), mitte + versatz, zeile)));
    }

    // The exported picture is the paint box's, pixel for pixel.
    void pngWieZeichenfeld()
    {
        QWidget fenster;
        fenster.setFont(Fensterschrift());
        auto* box = new TZeichenfeld(&fenster);
        box->setGeometry(16, 32, 193, 145);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        const auto baum = baeume::Lies(baeume::Standardtext);
        ZeichneBaum(baum.get(), *box);
        const QImage bild = ZeichnungAlsBild(baum.get(), box->size(), box->Stil(), box->devicePixelRatioF());
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), box->Bild().convertToFormat(QImage::Format_RGB32));
    }

    // A drawing that could not be made (no memory for its pixels) arrives as empty data:
    // refused before anything is written, the old file kept.
    void leereDatenBehaltenAlteDatei()
    {
        QVERIFY(AlsPng(QImage()).isEmpty());
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("baum.png"));
        {
            QFile alt(ziel);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        QCOMPARE(SchreibeDatei(ziel, AlsPng(QImage())), std::optional<QString>(SpeicherReichtNicht()));
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("alt"));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("baum.png")});
    }

    // A link stays a link, also one that points to nothing yet: the file is made where it
    // leads (through a chain of links, relative to each link's folder); into a missing folder
    // nothing is made and the link is kept. Columns: the links as name → text, the name
    // saved to, the file expected afterwards (empty: none), the reason (empty: saved).
    void verknuepfungen_data()
    {
        QTest::addColumn<QStringList>("verknuepfungen");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("grund");
        const QString fehlt = Fehlergrund(ENOENT);
        QTest::newRow("ins Leere") << QStringList{"z.png", "ziel.png"} << "z.png"
                                   << "ziel.png"
                                   << "";
        QTest::newRow("Kette ins Leere") << QStringList{"z.png", "a.png", "a.png", "unter/b.png"} << "z.png"
                                         << "unter/b.png"
                                         << "";
        QTest::newRow("absolut ins Leere") << QStringList{"z.png", "@/unter/c.png"} << "z.png"
                                           << "unter/c.png"
                                           << "";
        QTest::newRow("aus dem Unterordner") << QStringList{"unter/z.png", "../d.png"} << "unter/z.png"
                                             << "d.png"
                                             << "";
        QTest::newRow("in einen fehlenden Ordner") << QStringList{"z.png", "fehlt/ziel.png"} << "z.png"
                                                   << "" << fehlt;
        QTest::newRow("Kette in einen fehlenden Ordner")
            << QStringList{"z.png", "a.png", "a.png", "fehlt/ziel.png"} << "z.png"
            << "" << fehlt;
    }

    void verknuepfungen()
    {
        QFETCH(QStringList, verknuepfungen);
        QFETCH(QString, gespeichert);
        QFETCH(QString, datei);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("unter")));
        for (qsizetype i = 0; i + 1 < verknuepfungen.size(); i += 2) {
            const QString text = QString(verknuepfungen[i + 1]).replace(u'@', ordner.path());
            QVERIFY(QFile::link(text, ordner.filePath(verknuepfungen[i])));
        }
        const QByteArray daten("neu");
        const std::optional<QString> ergebnis = SchreibeDatei(ordner.filePath(gespeichert), daten);
        QCOMPARE(ergebnis.value_or(QString()), grund);
        for (qsizetype i = 0; i < verknuepfungen.size(); i += 2)
            QVERIFY2(QFileInfo(ordner.filePath(verknuepfungen[i])).isSymLink(), qPrintable(verknuepfungen[i]));
        if (!datei.isEmpty()) {
            QFile ziel(ordner.filePath(datei));
            QVERIFY(ziel.open(QIODevice::ReadOnly));
            QCOMPARE(ziel.readAll(), daten);
        }
        // Besides the links, only the file made, and no leftover.
        const QStringList alle = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)
            + QDir(ordner.filePath(QStringLiteral("unter"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(alle.size(), verknuepfungen.size() / 2 + (datei.isEmpty() ? 0 : 1));
    }

    // Paper whatever the desktop's colours: on a dark scheme the file is black on white, or
    // black on nothing; an SVG names no other colour.
    void papierUnterDunklemSchema_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("durchsichtig");
        QTest::newRow("PNG") << "baum.png" << false;
        QTest::newRow("PNG durchsichtig") << "baum.png" << true;
        QTest::newRow("SVG") << "baum.svg" << false;
    }

    void papierUnterDunklemSchema()
    {
        QFETCH(QString, datei);
        QFETCH(bool, durchsichtig);
        const TSchema dunkel(DunklesSchema());
        QTemporaryDir ordner;
        const QByteArray daten = Exportiert(ordner.filePath(datei), QSize(193, 145), durchsichtig);
        QVERIFY(!daten.isEmpty());
        const TPapierfarben farben = ZaehleFarben(AlsPixel(daten));
        const int alle = 193 * 145;
        QCOMPARE(farben.bunt, 0);
        // Smoothed (an SVG's edges always), the ink is black at its core.
        QVERIFY(farben.schwarz > 0);
        QVERIFY2(
            farben.schwarz + farben.grau + farben.halbdurchsichtig > 300, qPrintable(QString::number(farben.schwarz)));
        if (durchsichtig) {
            QCOMPARE(farben.weiss + farben.grau, 0);
            QVERIFY(farben.durchsichtig > alle * 9 / 10);
        } else {
            QCOMPARE(farben.durchsichtig + farben.halbdurchsichtig, 0);
            QVERIFY(farben.weiss > alle * 9 / 10);
        }
        if (datei.endsWith(u".svg")) {
            QCOMPARE(SvgFarben(daten), (QStringList{QStringLiteral("#000000"), QStringLiteral("#ffffff")}));
        }
    }

    // --size enlarges numbers and lines with the box, in both formats: the root's number
    // grows by the scale, and all ink by its square against the drawing at the paint box's
    // scale in the layout's box.
    void groesseSkaliert_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("PNG 800x600") << "baum.png" << QSize(800, 600);
        QTest::newRow("SVG 800x600") << "baum.svg" << QSize(800, 600);
        QTest::newRow("PNG breit 1000x300") << "baum.png" << QSize(1000, 300);
        QTest::newRow("SVG hoch 300x1000") << "baum.svg" << QSize(300, 1000);
        QTest::newRow("PNG halb 96x72") << "baum.png" << QSize(96, 72);
    }

    void groesseSkaliert()
    {
        QFETCH(QString, datei);
        QFETCH(QSize, groesse);
        QTemporaryDir ordner;
        const qreal faktor = std::min(groesse.width() / 193.0, groesse.height() / 145.0);
        const QSize box = (QSizeF(groesse) / faktor).toSize();
        const QImage klein = AlsPixel(Exportiert(ordner.filePath(QStringLiteral("klein.") + datei), box));
        const QImage gross = AlsPixel(Exportiert(ordner.filePath(datei), groesse));
        QCOMPARE(gross.size(), groesse);
        const int hoehe = HoeheDerWurzelzahl(klein);
        QVERIFY(hoehe >= 8 && hoehe <= 11); // a 13 px digit
        const qreal zahl = qreal(HoeheDerWurzelzahl(gross)) / hoehe;
        QVERIFY2(qAbs(zahl - faktor) < 0.2 * faktor + 1.0 / hoehe, qPrintable(QString::number(zahl)));
        // Lines of 1 px beside numbers that grow would give far less than the square.
        const qreal tinte = Tinte(gross) / Tinte(klein);
        const qreal flaeche = faktor * faktor;
        QVERIFY2(tinte > 0.7 * flaeche && tinte < 1.4 * flaeche, qPrintable(QString::number(tinte)));
    }

    // The paint box's layout in a box of the picture's shape: the side that limits the
    // scale at the paint box's length, the other spread; what is left over split evenly.
    // clang-format off
    void massstab_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QPointF>("versatz");
        QTest::newRow("Zeichenfeld") << QSize(193, 145) << QSize(193, 145) << 1.0 << QPointF(0, 0);
        QTest::newRow("doppelt") << QSize(386, 290) << QSize(193, 145) << 2.0 << QPointF(0, 0);
        QTest::newRow("800x600") << QSize(800, 600) << QSize(193, 145) << 600 / 145.0 << QPointF((800 - 193 * 600 / 145.0) / 2, 0);
        QTest::newRow("breit") << QSize(386, 145) << QSize(386, 145) << 1.0 << QPointF(0, 0);
        QTest::newRow("hoch") << QSize(193, 290) << QSize(193, 290) << 1.0 << QPointF(0, 0);
        QTest::newRow("1000x300") << QSize(1000, 300) << QSize(483, 145) << 300 / 145.0 << QPointF((1000 - 483 * 300 / 145.0) / 2, 0);
        QTest::newRow("ein Pixel") << QSize(1, 1) << QSize(193, 193) << 1 / 193.0 << QPointF(0, 0);
    }
    // clang-format on

    void massstab()
    {
        QFETCH(QSize, groesse);
        QFETCH(QSize, box);
        QFETCH(double, faktor);
        QFETCH(QPointF, versatz);
        const TMassstab massstab = MassstabFuer(groesse);
        QCOMPARE(massstab.box, box);
        QVERIFY(qAbs(massstab.faktor - faktor) < 1e-9);
        QVERIFY(qAbs(massstab.versatz.x() - versatz.x()) < 1e-6 && qAbs(massstab.versatz.y() - versatz.y()) < 1e-6);
    }

    // At the paint box's size the export is the paint box's drawing, pixel for pixel.
    void natuerlicheGroesseUnskaliert()
    {
        const auto baum = baeume::Lies(baeume::Standardtext);
        QCOMPARE(
            SkalierteZeichnungAlsBild(baum.get(), QSize(193, 145), Papierstil()),
            ZeichnungAlsBild(baum.get(), QSize(193, 145), Papierstil()));
    }

    // --dpi keeps the size in millimetres and renders it finer, the resolution in the file.
    void aufloesung_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("pixel");
        QTest::addColumn<int>("punkteJeMeter");
        QTest::newRow("vorgegeben") << QSize(193, 145) << 96 << QSize(193, 145) << 3780;
        QTest::newRow("300 dpi") << QSize(193, 145) << 300 << QSize(603, 453) << 11811;
        QTest::newRow("72 dpi") << QSize(193, 145) << 72 << QSize(145, 109) << 2835;
        QTest::newRow("groß bei 300 dpi") << QSize(800, 600) << 300 << QSize(2500, 1875) << 11811;
        QTest::newRow("1 dpi") << QSize(193, 145) << 1 << QSize(2, 2) << 39;
    }

    void aufloesung()
    {
        QFETCH(QSize, groesse);
        QFETCH(int, dpi);
        QFETCH(QSize, pixel);
        QFETCH(int, punkteJeMeter);
        QTemporaryDir ordner;
        const QImage bild = AlsPixel(Exportiert(ordner.filePath(QStringLiteral("baum.png")), groesse, false, dpi));
        QCOMPARE(bild.size(), pixel);
        QCOMPARE(bild.dotsPerMeterX(), punkteJeMeter);
        QCOMPARE(bild.dotsPerMeterY(), punkteJeMeter);
        if (dpi >= 96) {
            const QImage vorgabe = AlsPixel(Exportiert(ordner.filePath(QStringLiteral("v.png")), groesse));
            const qreal zahl = qreal(HoeheDerWurzelzahl(bild)) / HoeheDerWurzelzahl(vorgabe);
            QVERIFY2(qAbs(zahl - dpi / 96.0) < 0.2 * dpi / 96.0, qPrintable(QString::number(zahl)));
        }
    }

    // An SVG's size is in millimetres at 96 dpi, its viewBox in the box's pixels.
    void svgInMillimetern_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("Zeichenfeld") << QSize(193, 145) << 51.0646 << 38.3646;
        QTest::newRow("A4 quer") << QSize(1123, 794) << 297.127 << 210.079;
    }

    void svgInMillimetern()
    {
        QFETCH(QSize, groesse);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        QTemporaryDir ordner;
        QXmlStreamReader leser(Exportiert(ordner.filePath(QStringLiteral("baum.svg")), groesse));
        QVERIFY(leser.readNextStartElement());
        QCOMPARE(leser.name(), u"svg");
        const QXmlStreamAttributes attribute = leser.attributes();
        const QString w = attribute.value(QStringLiteral("width")).toString();
        const QString h = attribute.value(QStringLiteral("height")).toString();
        QVERIFY2(w.endsWith(u"mm") && h.endsWith(u"mm"), qPrintable(w + u' ' + h));
        QVERIFY2(qAbs(w.chopped(2).toDouble() - breite) < 0.001, qPrintable(w));
        QVERIFY2(qAbs(h.chopped(2).toDouble() - hoehe) < 0.001, qPrintable(h));
        QCOMPARE(
            attribute.value(QStringLiteral("viewBox")).toString(),
            QStringLiteral("0 0 %1 %2").arg(groesse.width()).arg(groesse.height()));
    }

    // What a copy offers: exactly the two files, and no image of Qt's own that a platform
    // would encode afresh under every image type (on Wayland a BMP under image/svg+xml).
    void ablage()
    {
        const QByteArray png =
            AlsPng(ZeichnungAlsBild(baeume::Lies(baeume::Standardtext).get(), QSize(193, 145), Papierstil()));
        const QByteArray svg = ZeichnungAlsSvg(baeume::Lies(baeume::Standardtext).get(), QSize(193, 145), Papierstil());
        const std::unique_ptr<QMimeData> daten(Zeichnungsablage(png, svg));
        QCOMPARE(daten->formats(), (QStringList{QStringLiteral("image/png"), QStringLiteral("image/svg+xml")}));
        QVERIFY(!daten->hasImage());
        QCOMPARE(daten->data(QStringLiteral("image/png")), png);
        QCOMPARE(daten->data(QStringLiteral("image/svg+xml")), svg);
    }

    // A table reads best one row a line.
    // clang-format off
    void formatAusEndung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("format");   // -1: none
        QTest::newRow("png") << "baum.png" << int(TBildformat::Png);
        QTest::newRow("PNG groß") << "BAUM.PNG" << int(TBildformat::Png);
        QTest::newRow("svg") << "/tmp/arbeitsblatt.svg" << int(TBildformat::Svg);
        QTest::newRow("ohne Endung") << "baum" << -1;
        QTest::newRow("jpg") << "baum.jpg" << -1;
        QTest::newRow("Ordner mit Punkt") << "bilder.png/baum" << -1;
    }
    // clang-format on

    void formatAusEndung()
    {
        QFETCH(QString, datei);
        QFETCH(int, format);
        const std::optional<TBildformat> gefunden = FormatAus(datei);
        QCOMPARE(gefunden ? int(*gefunden) : -1, format);
    }
};

QTEST_MAIN(TExportTest)
#include "export_test.moc"
