/*
 * Compares text written without shaping in the drawing's and the memo's fonts with the same text
 * shaped: both must have the same width and paint the same pixels. MitStrategie makes the two
 * variants of a font, and Geschrieben paints each on an image of equal size and format, so the
 * images can be compared directly. A last test holds the drawing's font to the window font's
 * family and height.
 */
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ausgabe/schriften.h"

namespace {

enum class TSchrift { Zeichnung, Memo };

QFont MitStrategie(TSchrift art, QFont::StyleStrategy strategie)
{
    QFont schrift = art == TSchrift::Zeichnung ? Zeichnungsschrift() : Memoschrift();
    // Replaces the strategy the font came with, so the two variants differ in nothing else.
    schrift.setStyleStrategy(strategie);
    return schrift;
}

QImage Geschrieben(const QFont& schrift, const QString& text)
{
    // The longest row has 24 characters, so the 238 pixels right of the start leave each almost
    // 10; text past the edge would go uncompared.
    QImage bild(240, 24, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QPointF(2, 18), text);
    return bild;
}

} // namespace

Q_DECLARE_METATYPE(TSchrift)

class TSchriftenTest : public QObject {
    Q_OBJECT

private slots:
    // The drawing's numbers and the listing's lines are written unshaped, for speed; they
    // must look as if they were shaped.
    // clang-format off
    void ungeformtWieGeformt_data()
    {
        QTest::addColumn<TSchrift>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("Zeichnung: eine Ziffer") << TSchrift::Zeichnung << "1";
        QTest::newRow("Zeichnung: zweimal dieselbe Ziffer") << TSchrift::Zeichnung << "11";
        QTest::newRow("Zeichnung: kleinster Wert") << TSchrift::Zeichnung << "-32768";
        QTest::newRow("Zeichnung: größter Wert") << TSchrift::Zeichnung << "32767";
        QTest::newRow("Zeichnung: alle Ziffern") << TSchrift::Zeichnung << "-1234567890";
        QTest::newRow("Memo: tiefe Zeile") << TSchrift::Memo << QString(20, u' ') + QStringLiteral("-747");
        QTest::newRow("Memo: Ziffern") << TSchrift::Memo << "  -1234567890";
    }
    // clang-format on

    void ungeformtWieGeformt()
    {
        QFETCH(TSchrift, art);
        QFETCH(QString, text);
        const QFont ungeformt = MitStrategie(art, QFont::PreferNoShaping);
        const QFont geformt = MitStrategie(art, QFont::PreferDefault);
        QCOMPARE(QFontMetricsF(ungeformt).horizontalAdvance(text), QFontMetricsF(geformt).horizontalAdvance(text));
        // Equal total width would miss glyphs shifted in opposite directions; the pixels show
        // them.
        QCOMPARE(Geschrieben(ungeformt, text), Geschrieben(geformt, text));
    }

    void zeichnungInDerFensterschrift()
    {
        // The comparison above sets its own strategies, so the one the drawing's font comes with
        // is checked here.
        QCOMPARE(Zeichnungsschrift().styleStrategy(), QFont::PreferNoShaping);
        const QFontMetricsF zeichnung(Zeichnungsschrift());
        const QFontMetricsF fenster(Fensterschrift());
        QCOMPARE(zeichnung.height(), fenster.height());
        QCOMPARE(zeichnung.ascent(), fenster.ascent());
        QCOMPARE(Zeichnungsschrift().family(), Fensterschrift().family());
    }
};

QTEST_MAIN(TSchriftenTest)
#include "schriften_test.moc"
