#include <algorithm>
#include <array>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "baeume.h"
#include "ui/ausgabe/export.h"
#include "ui/ausgabe/schriften.h"
#include "ui/fenster/zeichenfeld.h"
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
