#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QTest>
#include <QWindow>

#include "fenster/haupt/zeichenfeld.h"
#include "fensterhilfen.h"

namespace {

// Pixel colour at a logical point of the box's image.
QColor Punkt(const TZeichenfeld& box, int x, int y)
{
    const qreal verhaeltnis = box.Bild().devicePixelRatio();
    return box.Bild().pixelColor(qFloor(x * verhaeltnis), qFloor(y * verhaeltnis));
}

QColor Hintergrund(const TZeichenfeld& box)
{
    return box.palette().color(QPalette::Window);
}

// Counts the paint events the widget receives while it lives.
class Malzaehler : public QObject {
public:
    explicit Malzaehler(QWidget& widget) : FWidget(widget) { FWidget.installEventFilter(this); }
    ~Malzaehler() override { FWidget.removeEventFilter(this); }

    int anzahl = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &FWidget && ereignis->type() == QEvent::Paint) ++anzahl;
        return false;
    }

private:
    QWidget& FWidget;
};

} // namespace

class TZeichenfeldTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> FFenster;
    TZeichenfeld* FBox = nullptr;

    TZeichenfeld& Box() { return *FBox; }

private slots:
    void init()
    {
        FFenster = std::make_unique<QWidget>();
        FFenster->resize(240, 200);
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(13);
        FFenster->setFont(schrift);
        FBox = new TZeichenfeld(FFenster.get());
        FBox->setGeometry(16, 32, 193, 145);
        FFenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(FFenster.get()));
    }

    void cleanup() { FFenster.reset(); }

    void masse()
    {
        QCOMPARE(Box().Width(), 193);
        QCOMPARE(Box().Height(), 145);
    }

    // Sharp on any screen: one image pixel per device pixel.
    void bildInGeraetepixeln()
    {
        const qreal verhaeltnis = Box().devicePixelRatioF();
        QCOMPARE(Box().Bild().devicePixelRatio(), verhaeltnis);
        QCOMPARE(Box().Bild().size(), QSize(193, 145) * verhaeltnis);
        Box().Refresh();
        QCOMPARE(Box().Bild().size(), QSize(193, 145) * verhaeltnis);
    }

    void anfangsLeer() { QVERIFY(Gezeichnet(Box()).isNull()); }

    void linieVomStift()
    {
        Box().MoveTo(10, 10);
        Box().LineTo(50, 10);
        QCOMPARE(Punkt(Box(), 30, 10), QColor(Qt::black));
        QCOMPARE(Punkt(Box(), 30, 12), Hintergrund(Box())); // one pixel wide
        // The pen stayed at the end of the first line.
        Box().LineTo(50, 40);
        QCOMPARE(Punkt(Box(), 50, 25), QColor(Qt::black));
        QCOMPARE(Gezeichnet(Box()), QRect(QPoint(10, 10), QPoint(50, 40)));
    }

    // On a dark desktop the edges take the text colour, as the numbers do.
    void linienfarbeDunklePalette()
    {
        QPalette dunkel;
        dunkel.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
        dunkel.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        const QPalette vorher = QApplication::palette();
        QApplication::setPalette(dunkel);
        QTRY_COMPARE(Box().palette().color(QPalette::WindowText), QColor(0xee, 0xee, 0xee));
        Box().Refresh();
        Box().MoveTo(10, 10);
        Box().LineTo(50, 10);
        const QColor linie = Punkt(Box(), 30, 10);
        const QColor grund = Punkt(Box(), 30, 20);
        QApplication::setPalette(vorher);
        QTRY_COMPARE(Box().palette().color(QPalette::WindowText), vorher.color(QPalette::WindowText));
        QCOMPARE(linie, QColor(0xee, 0xee, 0xee));
        QCOMPARE(grund, QColor(0x2a, 0x2a, 0x2a));
    }

    void bewegenZeichnetNicht()
    {
        Box().MoveTo(20, 20);
        Box().MoveTo(80, 90);
        QVERIFY(Gezeichnet(Box()).isNull());
    }

    // A table reads best one row a line.
    // clang-format off
    void textObenLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("eine Ziffer") << "5";
        QTest::newRow("negativ") << "-32768";
    }
    // clang-format on

    void textObenLinks()
    {
        QFETCH(QString, text);
        const std::string zeile = text.toStdString();
        Box().TextOut(40, 30, zeile);
        const QRect gezeichnet = Gezeichnet(Box());
        QVERIFY(!gezeichnet.isNull());
        const QRect feld(40, 30, Box().TextWidth(zeile), Box().TextHeight(zeile));
        QVERIFY2(
            feld.contains(gezeichnet),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(gezeichnet.x())
                           .arg(gezeichnet.y())
                           .arg(gezeichnet.width())
                           .arg(gezeichnet.height())));
        // Drawn in the window text colour, which is dark here; glyph edges are smoothed.
        QVERIFY(Box().palette().color(QPalette::WindowText).lightness() < 64);
        bool textfarbe = false;
        for (int y = feld.top(); y <= feld.bottom() && !textfarbe; ++y) {
            for (int x = feld.left(); x <= feld.right() && !textfarbe; ++x) {
                textfarbe = Punkt(Box(), x, y).lightness() < 64;
            }
        }
        QVERIFY(textfarbe);
    }

    // The text's background covers what was drawn below it.
    void textDeckend()
    {
        const int breite = Box().TextWidth("  ");
        const int hoehe = Box().TextHeight("  ");
        QVERIFY(breite > 4);
        Box().MoveTo(20, 50 + hoehe / 2);
        Box().LineTo(20 + breite + 10, 50 + hoehe / 2);
        Box().TextOut(20, 50, "  ");
        for (int x = 20; x < 20 + breite; ++x) QCOMPARE(Punkt(Box(), x, 50 + hoehe / 2), Hintergrund(Box()));
        QCOMPARE(Punkt(Box(), 20 + breite + 5, 50 + hoehe / 2), QColor(Qt::black));
    }

    void textMasseDerFensterschrift()
    {
        // Liberation Sans at 13 pixels, as "Arial" resolves here.
        QCOMPARE(Box().TextHeight("5"), QFontMetrics(FFenster->font()).height());
        QVERIFY(Box().TextHeight("5") >= 13);
        QCOMPARE(Box().TextHeight("5"), Box().TextHeight("-32768"));
        QCOMPARE(Box().TextWidth("55"), 2 * Box().TextWidth("5"));
        QVERIFY(Box().TextWidth("-32768") > Box().TextWidth("8"));
        QCOMPARE(Box().TextWidth(""), 0);
    }

    // The width last measured is kept for writing the number; a new font measures anew.
    void breiteFolgtDerSchrift()
    {
        const int klein = Box().TextWidth("-32768");
        QFont gross = Box().font();
        gross.setPixelSize(26);
        Box().setFont(gross);
        QCOMPARE(Box().TextWidth("-32768"), QFontMetrics(gross).horizontalAdvance(QStringLiteral("-32768")));
        QVERIFY(Box().TextWidth("-32768") > klein);
    }

    void umlauteAlsUtf8()
    {
        QCOMPARE(Box().TextWidth("ä"), QFontMetrics(FFenster->font()).horizontalAdvance(QStringLiteral("ä")));
    }

    void refreshLoescht()
    {
        Box().MoveTo(0, 0);
        Box().LineTo(192, 144);
        Box().TextOut(90, 60, "7");
        QVERIFY(!Gezeichnet(Box()).isNull());
        Malzaehler gemalt(Box());
        QTRY_VERIFY(gemalt.anzahl > 0); // the drawing is on the screen
        Malzaehler danach(Box());
        Box().Refresh();
        QVERIFY(Gezeichnet(Box()).isNull());
        // The blank image must reach the screen too, or the old drawing stays there.
        QTRY_VERIFY(danach.anzahl > 0);
    }

    // Each stroke after a repaint reaches the screen too, a line as well as a number.
    // clang-format off
    void strichNachDemMalen_data()
    {
        QTest::addColumn<bool>("text");
        QTest::newRow("Linie") << false;
        QTest::newRow("Zahl") << true;
    }
    // clang-format on

    void strichNachDemMalen()
    {
        QFETCH(bool, text);
        Box().MoveTo(10, 10);
        Box().LineTo(50, 10);
        Malzaehler gemalt(Box());
        QTRY_VERIFY(gemalt.anzahl > 0);
        const QImage vorher = Box().Bild();

        Malzaehler danach(Box());
        if (text) {
            Box().TextOut(90, 100, "8");
        } else {
            Box().MoveTo(80, 120);
            Box().LineTo(120, 120);
        }
        QTRY_VERIFY(danach.anzahl > 0);
        QVERIFY(Box().Bild() != vorher);
    }

    void zeichnungUeberstehtNeuzeichnen()
    {
        Box().MoveTo(10, 10);
        Box().LineTo(180, 130);
        Box().TextOut(90, 20, "42");
        const QImage vorher = Box().Bild();
        FFenster->hide();
        QTRY_VERIFY(!FFenster->windowHandle()->isExposed());
        FFenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(FFenster.get()));
        Box().repaint();
        QCOMPARE(Box().Bild(), vorher);
        const QImage gemalt = Box().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gemalt, vorher.convertToFormat(QImage::Format_RGB32));
    }

    void groesserBehaeltZeichnung()
    {
        Box().MoveTo(10, 10);
        Box().LineTo(100, 10);
        Box().resize(220, 160);
        QCOMPARE(Box().Width(), 220);
        QCOMPARE(Box().Bild().size(), QSize(220, 160) * Box().devicePixelRatioF());
        QCOMPARE(Punkt(Box(), 50, 10), QColor(Qt::black));
        QCOMPARE(Punkt(Box(), 210, 150), Hintergrund(Box()));
        QCOMPARE(Gezeichnet(Box()), QRect(QPoint(10, 10), QPoint(100, 10)));
    }

    // With the focus, a frame in the highlight colour lies on the box's outermost logical
    // pixels, each side as wide as one of them at the screen's pixel ratio, and nowhere else.
    void fokusrahmen()
    {
        Box().setFocus();
        QTRY_VERIFY(Box().hasFocus());
        const QImage bild = Box().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage zeichnung = Box().Bild().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.size(), zeichnung.size());
        const int v = qRound(bild.devicePixelRatio());
        QCOMPARE(bild.devicePixelRatio(), qreal(v));
        const QRgb rahmenfarbe = Box().palette().color(QPalette::Highlight).rgb();
        const QRect innen = bild.rect().adjusted(v, v, -v, -v);

        // Frame pixels on each device row or column of the ring: top, bottom, left, right.
        QList<int> oben(v);
        QList<int> unten(v);
        QList<int> links(v);
        QList<int> rechts(v);
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb punkt = bild.pixel(x, y);
                if (punkt == zeichnung.pixel(x, y)) continue;
                QVERIFY2(!innen.contains(x, y), qPrintable(QStringLiteral("Rahmen innen bei %1,%2").arg(x).arg(y)));
                QCOMPARE(punkt, rahmenfarbe);
                if (y < v) ++oben[y];
                if (y >= bild.height() - v) ++unten[y - (bild.height() - v)];
                if (x < v) ++links[x];
                if (x >= bild.width() - v) ++rechts[x - (bild.width() - v)];
            }
        }
        // Dotted: about every other pixel along a side.
        for (int i = 0; i < v; ++i) {
            QVERIFY2(oben[i] >= bild.width() / 3, qPrintable(QStringLiteral("oben %1: %2").arg(i).arg(oben[i])));
            QVERIFY2(unten[i] >= bild.width() / 3, qPrintable(QStringLiteral("unten %1: %2").arg(i).arg(unten[i])));
            QVERIFY2(links[i] >= bild.height() / 3, qPrintable(QStringLiteral("links %1: %2").arg(i).arg(links[i])));
            QVERIFY2(rechts[i] >= bild.height() / 3, qPrintable(QStringLiteral("rechts %1: %2").arg(i).arg(rechts[i])));
        }

        Box().clearFocus();
        QTRY_COMPARE(Box().grab().toImage().convertToFormat(QImage::Format_RGB32), zeichnung);
    }

    void ausserhalbOhneFehler()
    {
        Box().MoveTo(-50, -50);
        Box().LineTo(500, 500);
        Box().TextOut(1000, -1000, "9");
        QCOMPARE(Punkt(Box(), 100, 100), QColor(Qt::black));
    }
};

QTEST_MAIN(TZeichenfeldTest)
#include "zeichenfeld_test.moc"
