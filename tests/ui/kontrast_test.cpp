#include <algorithm>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "baeume.h"
#include "fenster/desktop/kontraststil.h"
#include "fenster/haupt/tf_baum.h"
#include "fenster/haupt/zeichenfeld.h"
#include "programm/anwendung.h"
#include "views/memo.h"
#include "views/zeichnung.h"

namespace {

// A dark scheme as a desktop sets it: the colours of window, fields and buttons (the
// menu bar's text is the buttons') and, where given, of the selection; the rest as the
// style has it.
QPalette Schema(const QColor& text, const QColor& fenster, const QColor& auswahl)
{
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, fenster);
    palette.setColor(QPalette::Base, fenster);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, fenster);
    palette.setColor(QPalette::ButtonText, text);
    if (auswahl.isValid()) palette.setColor(QPalette::Highlight, auswahl);
    return palette;
}

// What the window shows of its edges: the whole window, the memo, the paint box with the
// focus, the menu "Datei" and the paint box's own menu.
struct TAufnahmen {
    QImage fenster; // with the focus in the paint box and its menu open over the drawing
    QImage memo;
    QImage fokus;
    QImage dateimenue;
    QImage zeichnungsmenue;
};

TAufnahmen Nimm()
{
    TF_Baum fenster;
    fenster.show();
    fenster.activateWindow(); // for the focus, on a display without a window manager too
    if (!QTest::qWaitForWindowActive(&fenster)) return {};
    auto& memo = *fenster.findChild<QPlainTextEdit*>(QStringLiteral("M_Ausgabe"));
    auto& box = *fenster.findChild<TZeichenfeld*>(QStringLiteral("PB_Baum"));
    const auto baum = baeume::Lies(baeume::Standardtext);
    ZeichneBaum(baum.get(), box);
    memo.setPlainText(QStringLiteral("    9\n  8\n    7\n      6\n5\n    4\n  3\n      2\n    1"));
    TAufnahmen bilder;
    bilder.memo = memo.grab().toImage();

    QMenu& datei = *fenster.menuBar()->actions().constFirst()->menu();
    datei.popup(fenster.mapToGlobal(QPoint(20, 40)));
    if (!QTest::qWaitForWindowExposed(&datei)) return {};
    bilder.dateimenue = datei.grab().toImage();
    datei.close();

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Tab);
    if (!QTest::qWaitFor([&] { return box.hasFocus(); })) return {};
    bilder.fokus = box.grab().toImage();
    // The menu runs its own loop; it is taken and closed from inside it.
    QTimer::singleShot(50, [&] {
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            bilder.zeichnungsmenue = menue->grab().toImage();
            bilder.fenster = fenster.grab().toImage();
            QPainter maler(&bilder.fenster);
            maler.drawImage(fenster.mapFromGlobal(menue->pos()), bilder.zeichnungsmenue);
            menue->close();
        }
    });
    QTest::keyClick(&box, Qt::Key_Menu);
    return bilder;
}

// The weakest of the four edges: on each, the stronger of its two outermost pixels at
// the middle, against the colour around.
double Randkontrast(const QImage& bild, const QColor& umgebung)
{
    const int w = bild.width();
    const int h = bild.height();
    const auto staerker = [&](QPoint a, QPoint b) {
        return std::max(Kontrast(bild.pixelColor(a), umgebung), Kontrast(bild.pixelColor(b), umgebung));
    };
    return std::min(
        {staerker({0, h / 2}, {1, h / 2}),
         staerker({w - 1, h / 2}, {w - 2, h / 2}),
         staerker({w / 2, 0}, {w / 2, 1}),
         staerker({w / 2, h - 1}, {w / 2, h - 2})});
}

// Of the paint box's top row, the share that stands out from the box's background by 3:1.
double DeutlicherAnteilOben(const QImage& bild, const QColor& hintergrund)
{
    int deutlich = 0;
    for (int x = 0; x < bild.width(); ++x) deutlich += Kontrast(bild.pixelColor(x, 0), hintergrund) >= 3.0 ? 1 : 0;
    return static_cast<double>(deutlich) / bild.width();
}

} // namespace

class TKontrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RichteAnwendungEin();
        FGrundstil = QApplication::style()->name();
        RichteKontrastEin();
        QVERIFY(qobject_cast<TKontrastStil*>(QApplication::style()) != nullptr);
        FHell = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(FHell); }

    void kontrast_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("schwarzWeiss") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("umgekehrt") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("gleich") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        QTest::newRow("auswahlAufWeiss") << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << 3.69;
        QTest::newRow("grauAufWeiss") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }

    void kontrast()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, erwartet);
        QVERIFY2(std::abs(Kontrast(a, b) - erwartet) < 0.01, qPrintable(QString::number(Kontrast(a, b))));
    }

    // The light look is the wrapped style's, pixel for pixel.
    void hellUnveraendert()
    {
        const TAufnahmen mit = Nimm();
        QVERIFY(!mit.zeichnungsmenue.isNull());
        QApplication::setStyle(QStyleFactory::create(FGrundstil));
        QVERIFY(qobject_cast<TKontrastStil*>(QApplication::style()) == nullptr);
        const TAufnahmen ohne = Nimm();
        RichteKontrastEin();
        QVERIFY(!ohne.zeichnungsmenue.isNull());
        QCOMPARE(mit.fenster, ohne.fenster);
        QCOMPARE(mit.memo, ohne.memo);
        QCOMPARE(mit.fokus, ohne.fokus);
        QCOMPARE(mit.dateimenue, ohne.dateimenue);
        QCOMPARE(mit.zeichnungsmenue, ohne.zeichnungsmenue);
    }

    void dunkel_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("weissAufSchwarz") << Schema(Qt::white, Qt::black, QColor());
        // The selection would not stand out from the window for the focus frame.
        QTest::newRow("dunkleAuswahl") << Schema(Qt::white, Qt::black, QColor(0, 0, 0x80));
        QTest::newRow("gelbAufDunkelblau") << Schema(Qt::yellow, QColor(0, 0, 0x40), QColor());
    }

    // Under a dark scheme the memo's edge, both menus' borders and the focus frame stand
    // out from what is around them by 3:1.
    void dunkel()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        const TAufnahmen bilder = Nimm();
        QVERIFY(!bilder.zeichnungsmenue.isNull());
        const QColor fenster = palette.color(QPalette::Window);
        const QColor feld = palette.color(QPalette::Base);
        const double memo = std::min(Randkontrast(bilder.memo, fenster), Randkontrast(bilder.memo, feld));
        const double datei = Randkontrast(bilder.dateimenue, fenster);
        const double zeichnung = Randkontrast(bilder.zeichnungsmenue, fenster);
        const double fokus = DeutlicherAnteilOben(bilder.fokus, fenster);
        qInfo(
            "Memo %.2f:1, Menü Datei %.2f:1, Zeichnungsmenü %.2f:1, Fokusrahmen %.0f %% der Kante >= 3:1",
            memo,
            datei,
            zeichnung,
            fokus * 100);
        QVERIFY2(memo >= 3.0, "Memo");
        QVERIFY2(datei >= 3.0, "Menü Datei");
        QVERIFY2(zeichnung >= 3.0, "Zeichnungsmenü");
        // Qt's dotted line sets one pixel of three.
        QVERIFY2(fokus >= 0.3, "Fokusrahmen");
        const QString ziel = qEnvironmentVariable("ASTORAMA_KONTRASTBILD");
        if (!ziel.isEmpty()) QVERIFY(bilder.fenster.save(ziel + QTest::currentDataTag() + ".png"));
    }

    void feldMitFokus_data() { dunkel_data(); }

    // A field's edge keeps showing where the focus is, as the style marks it, and stands
    // out by 3:1 with and without it.
    void feldMitFokus()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QWidget fenster;
        auto* zeile = new QLineEdit(&fenster);
        auto* andere = new QLineEdit(&fenster);
        zeile->setGeometry(10, 10, 200, 24);
        andere->setGeometry(10, 44, 200, 24);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        const QColor hintergrund = palette.color(QPalette::Window);
        const QPoint kante(0, 12);
        zeile->setFocus();
        QTRY_VERIFY(zeile->hasFocus());
        const QImage mit = zeile->grab().toImage();
        andere->setFocus();
        QTRY_VERIFY(andere->hasFocus());
        const QImage ohne = zeile->grab().toImage();
        qInfo(
            "Eingabezeile mit Fokus %.2f:1, ohne %.2f:1",
            Randkontrast(mit, hintergrund),
            Randkontrast(ohne, hintergrund));
        QVERIFY(Randkontrast(mit, hintergrund) >= 3.0);
        QVERIFY(Randkontrast(ohne, hintergrund) >= 3.0);
        QVERIFY(Kontrast(mit.pixelColor(kante), ohne.pixelColor(kante)) > 1.2);
    }

private:
    QPalette FHell;
    QString FGrundstil;
};

QTEST_MAIN(TKontrastTest)
#include "kontrast_test.moc"
