#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "ausgabe/erklaerfarben.h"
#include "baeume.h"
#include "befehle/antworten.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"
#include "erklaerung/erkunden.h"
#include "erklaerung/schritte.h"
#include "erklaerung/spieler.h"
#include "fenster/desktop/kontraststil.h"
#include "fenster/erklaerung/erklaerfeld.h"
#include "fenster/erklaerung/f_erklaerung.h"
#include "fenster/haupt/tf_baum.h"
#include "programm/anwendung.h"
#include "tests/ui/dialogantwort.h"

namespace {

const QString Vorgabe = QString::fromStdString(baeume::Standardtext);
// 15 has 20 in its left subtree: not a search tree, and 12 < 15 on its right.
const QString Fehlerhaft = QStringLiteral("10,5,#,#,15,20,#,#,12,#,#");

// What a step shows where the calls stand: a level order's queue by value, front first,
// under "Warteschlange"; else the open calls.
QString Stapeltitel(const TSchritt& schritt)
{
    return schritt.warteschlange ? QStringLiteral("Warteschlange") : QStringLiteral("Offene Aufrufe:");
}

struct Menueeintrag {
    const char* name;
    const char* text;
    TFrage frage;
};

constexpr std::array<Menueeintrag, 9> Eintraege{{
    {"ErHoehe", "&Höhe", TFrage::Hoehe},
    {"ErKnotenanzahl", "&Knotenanzahl", TFrage::Knotenanzahl},
    {"ErBlattanzahl", "&Blattanzahl", TFrage::Blattanzahl},
    {"ErSuchbaum", "&Suchbaum", TFrage::Suchbaum},
    {"ErAVLBaum", "&AVL-Baum", TFrage::AVLBaum},
    {"ErPreOrder", "&PreOrder", TFrage::PreOrder},
    {"ErInOrder", "&InOrder", TFrage::InOrder},
    {"ErPostOrder", "P&ostOrder", TFrage::PostOrder},
    {"ErLevelOrder", "L&evelOrder", TFrage::LevelOrder},
}};

const char* Aktionsname(TFrage frage)
{
    for (const Menueeintrag& eintrag : Eintraege) {
        if (eintrag.frage == frage) return eintrag.name;
    }
    return "";
}

// What the window must show at a step: the core's own step.
struct Erwartet {
    QString satz;
    QString stapel;
    QString zaehler;
};

Erwartet Soll(const TErklaerung& erklaerung, std::size_t k)
{
    const TSchritt& schritt = erklaerung.schritte.at(k);
    QStringList zeilen;
    for (const int knoten : schritt.stapel) zeilen << QString::fromStdString(Stapelzeile(erklaerung, knoten));
    if (schritt.warteschlange) {
        zeilen.clear();
        for (const int knoten : *schritt.warteschlange)
            zeilen << QString::fromStdString(Knotenname(erklaerung.knoten, knoten));
    }
    return {
        QString::fromStdString(schritt.satz),
        zeilen.join(u'\n'),
        QStringLiteral("Schritt %1 von %2").arg(k + 1).arg(erklaerung.schritte.size())};
}

// How a test moves through the steps.
enum class Weg { Tasten, TastenAufKnopf, TastenImStapel, Knoepfe };

QPalette Dunkel()
{
    QPalette p;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        p.setColor(gruppe, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        p.setColor(gruppe, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        p.setColor(gruppe, QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        p.setColor(gruppe, QPalette::Highlight, QColor(0x2a, 0x4a, 0x8a)); // too dark on its own
        p.setColor(gruppe, QPalette::HighlightedText, Qt::white);
        p.setColor(gruppe, QPalette::Button, QColor(0x35, 0x35, 0x35));
        p.setColor(gruppe, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    }
    return p;
}

QPalette Kontrastreich()
{
    QPalette p;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Window, Qt::black);
        p.setColor(gruppe, QPalette::WindowText, Qt::white);
        p.setColor(gruppe, QPalette::Base, Qt::black);
        p.setColor(gruppe, QPalette::Text, Qt::white);
        p.setColor(gruppe, QPalette::Highlight, QColor(0, 0, 0xee)); // pure blue: 2.3:1 on black
        p.setColor(gruppe, QPalette::HighlightedText, Qt::white);
        p.setColor(gruppe, QPalette::Button, Qt::black);
        p.setColor(gruppe, QPalette::ButtonText, Qt::white);
    }
    return p;
}

// The colour of the device pixel of a grabbed widget that holds a logical point.
QColor Pixel(const QImage& bild, QPointF logisch)
{
    const qreal v = bild.devicePixelRatio();
    return bild.pixelColor(qFloor(logisch.x() * v), qFloor(logisch.y() * v));
}

} // namespace

Q_DECLARE_METATYPE(TFrage)
Q_DECLARE_METATYPE(Weg)

class TF_ErklaerungTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TF_Baum> FFenster;
    QTemporaryDir FKonfiguration;

    TF_Baum& Haupt() { return *FFenster; }
    QAction* Aktion(const char* name) { return Haupt().findChild<QAction*>(QString::fromLatin1(name)); }
    TF_Erklaerung* Fenster() { return Haupt().findChild<TF_Erklaerung*>(QStringLiteral("F_Erklaerung")); }
    template <typename T> T& Element(const char* name)
    {
        auto* element = Fenster()->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(element != nullptr);
        return *element;
    }
    TErklaerfeld& Feld() { return Element<TErklaerfeld>("PB_Erklaerung"); }
    QPushButton& Knopf(const char* name) { return Element<QPushButton>(name); }
    QPushButton& Knopf(TKnopf knopf)
    {
        constexpr std::array<const char*, AlleKnoepfe.size()> namen{
            "B_Anfang", "B_Zurueck", "B_Weiter", "B_Ende", "B_Abspielen"};
        return Knopf(namen.at(static_cast<std::size_t>(knopf)));
    }
    // The explanation window, made by opening one.
    TF_Erklaerung& Fenster0()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        return *Fenster();
    }

    // "Neu von PreOrder" with text, or cancelled.
    void Neu(const std::optional<QString>& text)
    {
        DialogAntwort<QInputDialog> dialog([&](QInputDialog& d) {
            if (text) {
                if (auto* zeile = d.findChild<QLineEdit*>()) zeile->setText(*text);
                d.accept();
            } else {
                d.reject();
            }
        });
        Aktion("MI_Neu")->trigger();
        QVERIFY(dialog.Erledigt());
    }

    // Opens the explanation from the menu and waits until it shows.
    void Oeffne(TFrage frage)
    {
        Aktion(Aktionsname(frage))->trigger();
        QVERIFY(Fenster() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Fenster()));
    }

    TErklaerung Kern(TFrage frage) { return Erklaere(frage, Haupt().Baum()); }

    std::size_t Gezeigt() { return Feld().Schritt(); }

    void PruefeSchritt(const TErklaerung& erklaerung, std::size_t k)
    {
        const Erwartet soll = Soll(erklaerung, k);
        QCOMPARE(Element<QLabel>("L_Schritt").text(), soll.zaehler);
        QCOMPARE(Element<QLabel>("L_Satz").text(), soll.satz);
        QCOMPARE(Element<QPlainTextEdit>("M_Stapel").toPlainText(), soll.stapel);
        QCOMPARE(Element<QLabel>("L_Stapel").text(), Stapeltitel(erklaerung.schritte.at(k)));
        QCOMPARE(Gezeigt(), k);
    }

    // Puts the focus where the row steps from.
    void Fokussiere(Weg weg)
    {
        QWidget* fokus = nullptr;
        switch (weg) {
        case Weg::TastenAufKnopf:
            fokus = &Knopf("B_Weiter");
            break;
        case Weg::TastenImStapel:
            fokus = &Element<QPlainTextEdit>("M_Stapel");
            break;
        case Weg::Tasten:
        case Weg::Knoepfe:
            return;
        }
        fokus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fokus);
    }

    // A key, or the button that does the same.
    void Druecke(Weg weg, Qt::Key taste, const char* knopf)
    {
        if (weg == Weg::Knoepfe) {
            if (Knopf(knopf).isEnabled()) QTest::mouseClick(&Knopf(knopf), Qt::LeftButton);
            return;
        }
        // To the focused widget, as the window system delivers it; the window when none is.
        QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Fenster();
        QTest::keyClick(ziel, taste);
    }

    // The frame r painted at zoom: each side has a stroke on its outermost pixels, and
    // nothing stands beside it.
    void PruefeRahmen(const TRechteck& r, qreal zoom, const QString& wo)
    {
        const QImage bild = Feld().grab().toImage();
        const TErklaerfarben& farben = Feld().Farben();
        const bool ganz = qFuzzyCompare(zoom, std::round(zoom)); // whole sizes draw crisp lines
        // The strongest contrast on a line of layout points from a to b, and at other sizes
        // also a pixel further in by quer: a scaled line may cover one pixel partly, the next whole.
        const auto staerkste = [&](QPointF a, QPointF b, QPointF quer = {}) {
            double kontrast = 1;
            for (int i = 0; i <= 40; ++i) {
                const QPointF p = (a + (b - a) * (i / 40.0)) * zoom;
                kontrast = std::max(kontrast, Kontrast(Pixel(bild, p), farben.hintergrund));
                if (!ganz) kontrast = std::max(kontrast, Kontrast(Pixel(bild, p + quer), farben.hintergrund));
            }
            return kontrast;
        };
        const qreal innen = 0.5 / zoom; // the middle of the outermost pixel
        const qreal links = r.x + innen;
        const qreal rechts = r.x + r.breite - innen;
        const qreal oben = r.y + innen;
        const qreal unten = r.y + r.hoehe - innen;
        // Each side has a stroke on the frame's outermost pixels, dashed or dotted as it may be,
        QVERIFY2(staerkste({links, oben}, {links, unten}, {1, 0}) >= 3, qPrintable(wo + " links"));
        QVERIFY2(staerkste({rechts, oben}, {rechts, unten}, {-1, 0}) >= 3, qPrintable(wo + " rechts"));
        QVERIFY2(staerkste({links, oben}, {rechts, oben}, {0, 1}) >= 3, qPrintable(wo + " oben"));
        QVERIFY2(staerkste({links, unten}, {rechts, unten}, {0, -1}) >= 3, qPrintable(wo + " unten"));
        // and nothing beside it: the frame is not shifted or grown.
        const qreal aussen = 2.5 / zoom;
        // The middle of the sides only: beside a round frame the ring's circle comes closer
        // towards the corners, and a scaled one may reach a pixel there.
        const qreal mitteOben = r.y + r.hoehe * 3 / 8.0;
        const qreal mitteUnten = r.y + r.hoehe * 5 / 8.0;
        QVERIFY2(
            staerkste({r.x - aussen, mitteOben}, {r.x - aussen, mitteUnten}) < 1.5, qPrintable(wo + " links außen"));
        QVERIFY2(
            staerkste({r.x + r.breite + aussen, mitteOben}, {r.x + r.breite + aussen, mitteUnten}) < 1.5,
            qPrintable(wo + " rechts außen"));
    }

    // The step's node fokus has a ring of its own, a few pixels around its frame, in the
    // ring's colour on all four sides; where the ring would stand around any other node,
    // there is only background.
    void PruefeRing(int fokus, qreal zoom, const QColor& textfarbe)
    {
        const QImage bild = Feld().grab().toImage();
        const TErklaerfarben& farben = Feld().Farben();
        QCOMPARE(farben.Farbe(TRolle::Fokus), textfarbe); // the numbers' colour
        QVERIFY(Kontrast(farben.Farbe(TRolle::Fokus), farben.hintergrund) >= 4.5);
        // The middle of the ring's line, which lies 3 to 6 pixels outside the frame.
        const qreal mitte = FokusRand - 1.5;
        for (std::size_t k = 0; k < Feld().Anordnung().plaetze.size(); ++k) {
            const TRechteck& r = Feld().Anordnung().plaetze.at(k).rahmen;
            const qreal mitteX = r.x + r.breite / 2.0;
            const qreal mitteY = r.y + r.hoehe / 2.0;
            const std::array<std::pair<const char*, QPointF>, 4> seiten{{
                {"links", {r.x - mitte, mitteY}},
                {"rechts", {r.x + r.breite + mitte, mitteY}},
                {"oben", {mitteX, r.y - mitte}},
                {"unten", {mitteX, r.y + r.hoehe + mitte}},
            }};
            for (const auto& [seite, punkt] : seiten) {
                const QColor farbe = Pixel(bild, punkt * zoom);
                const QString wo =
                    QStringLiteral("Knoten %1 %2: %3").arg(k).arg(QLatin1String(seite)).arg(farbe.name());
                if (static_cast<int>(k) == fokus) {
                    QVERIFY2(farbe == farben.Farbe(TRolle::Fokus), qPrintable(wo));
                } else if (std::string_view(seite) == "links" || std::string_view(seite) == "rechts") {
                    // Above and below, edges pass; beside a node is only background.
                    QVERIFY2(farbe == farben.hintergrund, qPrintable(wo));
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FKonfiguration.isValid());
        qputenv("XDG_CONFIG_HOME", FKonfiguration.path().toLocal8Bit());
        RichteAnwendungEin();
    }

    void init()
    {
        FFenster = std::make_unique<TF_Baum>();
        Haupt().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Haupt()));
    }

    void cleanup() { FFenster.reset(); }

    // The third menu, after the two that stay as they are; no accelerator twice.
    void menue()
    {
        const QList<QAction*> menues = Haupt().menuBar()->actions();
        QCOMPARE(menues.size(), 6); // Durchlaufen and Bearbeiten before, Üben after
        QCOMPARE(menues.at(0)->text(), QStringLiteral("&Datei"));
        QCOMPARE(menues.at(1)->text(), QStringLiteral("Teste"));
        QCOMPARE(menues.at(4)->text(), QStringLiteral("&Erklären"));
        QCOMPARE(menues.at(4)->menu()->objectName(), QStringLiteral("Erklaeren1"));
        QCOMPARE(QKeySequence::mnemonic(menues.at(0)->text()), QKeySequence(Qt::ALT | Qt::Key_D));
        QVERIFY(QKeySequence::mnemonic(menues.at(4)->text()) != QKeySequence::mnemonic(menues.at(0)->text()));
        QList<QAction*> eintraege = menues.at(4)->menu()->actions();
        // The five questions, the four orders after a separator, then "Letzte Änderung"
        // after another.
        QCOMPARE(eintraege.size(), static_cast<qsizetype>(Eintraege.size()) + 3);
        QVERIFY(eintraege.at(5)->isSeparator());
        eintraege.removeAt(5);
        QSet<QString> buchstaben;
        for (std::size_t i = 0; i < Eintraege.size(); ++i) {
            QCOMPARE(eintraege.at(static_cast<qsizetype>(i))->objectName(), QString::fromLatin1(Eintraege.at(i).name));
            QCOMPARE(eintraege.at(static_cast<qsizetype>(i))->text(), QString::fromUtf8(Eintraege.at(i).text));
            const QString text = eintraege.at(static_cast<qsizetype>(i))->text();
            buchstaben.insert(text.mid(text.indexOf(u'&') + 1, 1).toLower());
        }
        QCOMPARE(buchstaben.size(), static_cast<qsizetype>(Eintraege.size()));
        // The first two menus keep their items.
        QCOMPARE(menues.at(0)->menu()->actions().size(), 3);
        QCOMPARE(menues.at(1)->menu()->actions().size(), 5);
    }

    // A table reads best one row a line.
    // clang-format off
    void oeffnen_data()
    {
        QTest::addColumn<QString>("eingabe"); // null: no tree read
        QTest::addColumn<TFrage>("frage");
        QTest::addColumn<QString>("titel");
        for (const QString& baum : {QString(), Vorgabe, Fehlerhaft}) {
            const QString name = baum.isNull() ? QStringLiteral("ohne Baum") : baum;
            QTest::newRow(qPrintable(name + "/Höhe")) << baum << TFrage::Hoehe << "Erklärung: Höhe";
            QTest::newRow(qPrintable(name + "/Knotenanzahl")) << baum << TFrage::Knotenanzahl << "Erklärung: Knotenanzahl";
            QTest::newRow(qPrintable(name + "/Blattanzahl")) << baum << TFrage::Blattanzahl << "Erklärung: Blattanzahl";
            QTest::newRow(qPrintable(name + "/Suchbaum")) << baum << TFrage::Suchbaum << "Erklärung: Suchbaum";
            QTest::newRow(qPrintable(name + "/AVL-Baum")) << baum << TFrage::AVLBaum << "Erklärung: AVL-Baum";
            QTest::newRow(qPrintable(name + "/InOrder")) << baum << TFrage::InOrder << "Erklärung: InOrder";
            QTest::newRow(qPrintable(name + "/LevelOrder")) << baum << TFrage::LevelOrder << "Erklärung: LevelOrder";
        }
    }
    // clang-format on

    // Each item opens the one window, non-modal, at step 1 of the core's explanation.
    void oeffnen()
    {
        QFETCH(QString, eingabe);
        QFETCH(TFrage, frage);
        QFETCH(QString, titel);
        if (!eingabe.isNull()) Neu(eingabe);
        Oeffne(frage);
        QCOMPARE(Fenster()->windowTitle(), titel);
        QVERIFY(Fenster()->isWindow());
        QVERIFY(!Fenster()->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(Fenster()->minimumSize() != Fenster()->maximumSize());
        const TErklaerung soll = Kern(frage);
        PruefeSchritt(soll, 0);
        if (eingabe.isNull()) QCOMPARE(soll.schritte.size(), std::size_t{1});

        // Another question reuses the window and starts at its step 1.
        const TFrage andere = frage == TFrage::Hoehe ? TFrage::Suchbaum : TFrage::Hoehe;
        QTest::keyClick(Fenster(), Qt::Key_End);
        Oeffne(andere);
        QCOMPARE(Haupt().findChildren<TF_Erklaerung*>().size(), 1);
        PruefeSchritt(Kern(andere), 0);
        QCOMPARE(Fenster()->windowTitle(), QStringLiteral("Erklärung: %1").arg(QString::fromStdString(Name(andere))));
    }

    // A table reads best one row a line.
    // clang-format off
    void schritte_data()
    {
        QTest::addColumn<TFrage>("frage");
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Höhe/Tasten") << TFrage::Hoehe << Weg::Tasten;
        QTest::newRow("Höhe/Tasten auf Weiter") << TFrage::Hoehe << Weg::TastenAufKnopf;
        QTest::newRow("Knotenanzahl/Tasten im Stapel") << TFrage::Knotenanzahl << Weg::TastenImStapel;
        QTest::newRow("Blattanzahl/Tasten") << TFrage::Blattanzahl << Weg::Tasten;
        QTest::newRow("Suchbaum/Knöpfe") << TFrage::Suchbaum << Weg::Knoepfe;
        QTest::newRow("Suchbaum/Tasten auf Weiter") << TFrage::Suchbaum << Weg::TastenAufKnopf;
        QTest::newRow("AVL-Baum/Knöpfe") << TFrage::AVLBaum << Weg::Knoepfe;
        QTest::newRow("AVL-Baum/Tasten") << TFrage::AVLBaum << Weg::Tasten;
        QTest::newRow("PreOrder/Knöpfe") << TFrage::PreOrder << Weg::Knoepfe;
        QTest::newRow("LevelOrder/Tasten") << TFrage::LevelOrder << Weg::Tasten;
    }
    // clang-format on

    // Forward to the end and beyond, back to the start and beyond, then Ende and Anfang;
    // every step shows the core's sentence, calls and count.
    void schritte()
    {
        QFETCH(TFrage, frage);
        QFETCH(Weg, weg);
        Neu(Vorgabe);
        Oeffne(frage);
        const TErklaerung soll = Kern(frage);
        const std::size_t n = soll.schritte.size();
        QVERIFY(n > 2);

        Fokussiere(weg);
        const auto drueck = [&](Qt::Key taste, const char* knopf) { Druecke(weg, taste, knopf); };

        for (std::size_t k = 1; k < n; ++k) {
            drueck(Qt::Key_Right, "B_Weiter");
            PruefeSchritt(soll, k);
        }
        drueck(Qt::Key_Right, "B_Weiter");
        PruefeSchritt(soll, n - 1);
        QVERIFY(!Knopf("B_Weiter").isEnabled());
        QVERIFY(!Knopf("B_Ende").isEnabled());
        for (std::size_t k = n - 1; k-- > 0;) {
            drueck(Qt::Key_Left, "B_Zurueck");
            PruefeSchritt(soll, k);
        }
        drueck(Qt::Key_Left, "B_Zurueck");
        PruefeSchritt(soll, 0);
        QVERIFY(!Knopf("B_Anfang").isEnabled());
        QVERIFY(!Knopf("B_Zurueck").isEnabled());
        drueck(Qt::Key_End, "B_Ende");
        PruefeSchritt(soll, n - 1);
        drueck(Qt::Key_Home, "B_Anfang");
        PruefeSchritt(soll, 0);
        QVERIFY(Fenster()->isVisible());
    }

    // One step per second; it stops at the end. Space starts and stops it too where no
    // button has the focus; on a focused button Space presses that button, which by hand
    // stops playing.
    void abspielen()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Suchbaum);
        const TErklaerung soll = Kern(TFrage::Suchbaum);
        auto& takt = Element<QTimer>("T_Abspielen");
        QCOMPARE(takt.interval(), 1000);
        QPushButton& knopf = Knopf("B_Abspielen");
        QCOMPARE(knopf.text(), QStringLiteral("Abspielen"));

        takt.setInterval(10);
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QVERIFY(takt.isActive());
        QCOMPARE(knopf.text(), QStringLiteral("Anhalten"));
        QTRY_COMPARE(Gezeigt(), soll.schritte.size() - 1);
        QVERIFY(!takt.isActive());
        QCOMPARE(knopf.text(), QStringLiteral("Abspielen"));
        PruefeSchritt(soll, soll.schritte.size() - 1);

        // From the end it plays again from the start; Space on Weiter steps and stops it.
        takt.setInterval(60 * 1000);
        Element<QWidget>("L_Satz").setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(takt.isActive());
        PruefeSchritt(soll, 0);
        Knopf("B_Weiter").setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &Knopf("B_Weiter"));
        QTest::keyClick(&Knopf("B_Weiter"), Qt::Key_Space);
        QVERIFY(!takt.isActive());
        QCOMPARE(knopf.text(), QStringLiteral("Abspielen"));
        PruefeSchritt(soll, 1);

        // Closing stops it.
        QTest::keyClick(Fenster(), Qt::Key_Space);
        QVERIFY(takt.isActive());
        Fenster()->close();
        QVERIFY(!takt.isActive());
    }

    // "Neu von PreOrder" while the window is open: it starts over on the new tree, also on
    // the empty one a cancelled dialog leaves.
    void neuStartetNeu()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Suchbaum);
        QTest::keyClick(Fenster(), Qt::Key_Right);
        QTest::keyClick(Fenster(), Qt::Key_Right);
        QCOMPARE(Gezeigt(), std::size_t{2});

        Neu(Fehlerhaft);
        QVERIFY(Fenster()->isVisible());
        const TErklaerung fehlerhaft = Kern(TFrage::Suchbaum);
        PruefeSchritt(fehlerhaft, 0);
        QCOMPARE(Feld().Erklaerung().knoten.size(), std::size_t{5});
        QTest::keyClick(Fenster(), Qt::Key_End);
        PruefeSchritt(fehlerhaft, fehlerhaft.schritte.size() - 1);
        QVERIFY(Element<QLabel>("L_Satz").text().contains(QStringLiteral("NEIN, ist kein Suchbaum")));

        Neu(std::nullopt);
        QVERIFY(Haupt().Baum() == nullptr);
        PruefeSchritt(Kern(TFrage::Suchbaum), 0);
        QCOMPARE(Element<QLabel>("L_Schritt").text(), QStringLiteral("Schritt 1 von 1"));
        QVERIFY(!Knopf("B_Weiter").isEnabled());
        QVERIFY(!Aktion("MI_ErklaerungKopieren")->isEnabled());
    }

    void escapeSchliesst_data()
    {
        QTest::addColumn<QString>("fokus"); // empty: the window itself
        QTest::newRow("Fenster") << QString();
        QTest::newRow("Weiter") << "B_Weiter";
        QTest::newRow("Stapel") << "M_Stapel";
    }

    void escapeSchliesst()
    {
        QFETCH(QString, fokus);
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        QWidget* ziel = Fenster();
        if (!fokus.isEmpty()) {
            ziel = Fenster()->findChild<QWidget*>(fokus);
            ziel->setFocus();
        }
        QTest::keyClick(ziel, Qt::Key_Escape);
        QVERIFY(!Fenster()->isVisible());
        QVERIFY(Haupt().isVisible());
        // Open again, at step 1.
        Oeffne(TFrage::Hoehe);
        PruefeSchritt(Kern(TFrage::Hoehe), 0);
    }

    // The window shows what its player says: which buttons are free, their texts, the
    // counter, the step drawn and the zoom, after each key.
    void zeigtDenSpieler()
    {
        Neu(Fehlerhaft);
        Oeffne(TFrage::Suchbaum);
        const TSpieler& spieler = Fenster()->Spieler();
        const std::array<std::pair<int, Qt::KeyboardModifiers>, 9> tasten{{
            {Qt::Key_Right, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Plus, Qt::ControlModifier},
            {Qt::Key_Minus, Qt::ControlModifier},
            {Qt::Key_G, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_Space, {}},
        }};
        Element<QWidget>("L_Satz").setFocus();
        for (const auto& [taste, zusatz] : tasten) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste), zusatz);
            for (const TKnopf knopf : AlleKnoepfe) {
                QCOMPARE(Knopf(knopf).isEnabled(), spieler.Frei(knopf));
                QCOMPARE(Knopf(knopf).text(), QString::fromStdString(spieler.Knopftext(knopf)));
            }
            QCOMPARE(Element<QLabel>("L_Schritt").text(), QString::fromStdString(spieler.Zaehler()));
            QCOMPARE(Gezeigt(), spieler.Bildschritt());
            QCOMPARE(Feld().Zoom(), spieler.Zoom());
            QCOMPARE(Element<QTimer>("T_Abspielen").isActive(), spieler.Spielt());
        }
        QVERIFY(spieler.Spielt());
    }

    // The keyboard: the focus starts on "Weiter"; Space and Enter press the focused
    // button; a button that is no longer free hands the focus on (at the end to "Anfang").
    void tastatur_data()
    {
        QTest::addColumn<QString>("fokus"); // where the keys go, "" for where the window put it
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<std::size_t>("schritt");
        QTest::addColumn<QString>("danach"); // the focused button afterwards
        QTest::newRow("Fokus beim Öffnen") << QString() << QList<int>{} << std::size_t{0} << "B_Weiter";
        QTest::newRow("Leertaste auf Weiter") << QString() << QList<int>{Qt::Key_Space} << std::size_t{1} << "B_Weiter";
        QTest::newRow("Enter auf Weiter") << QString() << QList<int>{Qt::Key_Return} << std::size_t{1} << "B_Weiter";
        QTest::newRow("Leertaste auf Ende") << "B_Ende" << QList<int>{Qt::Key_Space} << std::size_t{8} << "B_Anfang";
        QTest::newRow("bis zum Ende") << QString() << QList<int>(8, Qt::Key_Space) << std::size_t{8} << "B_Anfang";
        QTest::newRow("Pfeil auf Weiter bis zum Ende")
            << QString() << QList<int>(9, Qt::Key_Right) << std::size_t{8} << "B_Anfang";
        QTest::newRow("Anfang zurück zu Weiter")
            << "B_Ende" << QList<int>{Qt::Key_Space, Qt::Key_Enter} << std::size_t{0} << "B_Weiter";
        QTest::newRow("Leertaste auf Abspielen")
            << "B_Abspielen" << QList<int>{Qt::Key_Space} << std::size_t{0} << "B_Abspielen";
    }

    void tastatur()
    {
        QFETCH(QString, fokus);
        QFETCH(QList<int>, tasten);
        QFETCH(std::size_t, schritt);
        QFETCH(QString, danach);
        Neu(Vorgabe);
        Oeffne(TFrage::Suchbaum);
        QTRY_COMPARE(QApplication::focusWidget(), &Knopf("B_Weiter"));
        if (!fokus.isEmpty()) Knopf(qPrintable(fokus)).setFocus();
        for (const int taste : tasten) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste));
        QCOMPARE(Gezeigt(), schritt);
        QCOMPARE(QApplication::focusWidget()->objectName(), danach);
    }

    // Tab reaches the sentence and the counter, so they can be read again.
    void tabErreichtSatzUndZaehler()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        QStringList erreicht;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            erreicht << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(erreicht.contains(QStringLiteral("L_Satz")), qPrintable(erreicht.join(u' ')));
        QVERIFY2(erreicht.contains(QStringLiteral("L_Schritt")), qPrintable(erreicht.join(u' ')));
        QVERIFY2(erreicht.contains(QStringLiteral("CB_Mitdenken")), qPrintable(erreicht.join(u' ')));
    }

    // Each button tells its key.
    void tooltips()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        QCOMPARE(Knopf("B_Weiter").toolTip(), QStringLiteral("Weiter (→)"));
        QCOMPARE(Knopf("B_Anfang").toolTip(), QStringLiteral("Anfang (Pos1)"));
        QCOMPARE(Knopf("B_Abspielen").toolTip(), QStringLiteral("Abspielen oder anhalten (Leertaste)"));
        QCOMPARE(Knopf("B_GanzerBaum").toolTip(), QStringLiteral("Ganzer Baum (G)"));
    }

    // Three speeds; the chosen one is the timer's.
    void tempo()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        auto& tempo = Element<QComboBox>("CB_Tempo");
        QCOMPARE(tempo.count(), 3);
        QCOMPARE(tempo.currentText(), QStringLiteral("1 s"));
        tempo.setCurrentIndex(0);
        QCOMPARE(tempo.currentText(), QStringLiteral("0,5 s"));
        QCOMPARE(Element<QTimer>("T_Abspielen").interval(), 500);
        tempo.setCurrentIndex(2);
        QCOMPARE(Element<QTimer>("T_Abspielen").interval(), 2000);
    }

    // The legend is toggled by its button, from the keyboard too, and read in words.
    void zeichenerklaerung()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        auto& knopf = Knopf("B_Zeichenerklaerung");
        auto& legende = Element<QWidget>("PB_Zeichenerklaerung");
        QVERIFY(!legende.isVisible());
        knopf.setFocus();
        QTest::keyClick(&knopf, Qt::Key_Space);
        QVERIFY(knopf.isChecked());
        QVERIFY(legende.isVisible());
        QCOMPARE(legende.size(), legende.sizeHint());
        QCOMPARE(legende.accessibleName(), QStringLiteral("Zeichenerklärung"));
        QCOMPARE(legende.accessibleDescription(), QString::fromStdString(Legendentext()));
        QCOMPARE(Gezeigt(), std::size_t{0}); // Space pressed the button, it did not play
        QVERIFY(!Element<QTimer>("T_Abspielen").isActive());
        QTest::keyClick(&knopf, Qt::Key_Return);
        QVERIFY(!legende.isVisible());
    }

    // "Ganzer Baum", by its button or key: the whole chain of 128 fits the view.
    void ganzerBaum()
    {
        Neu(QString::fromStdString(baeume::Linkskette()));
        Oeffne(TFrage::Hoehe);
        const QSize sicht = Element<QScrollArea>("SB_Erklaerung").viewport()->size();
        QVERIFY(Feld().height() > sicht.height());
        QTest::mouseClick(&Knopf("B_GanzerBaum"), Qt::LeftButton);
        QVERIFY2(
            Feld().height() <= sicht.height() && Feld().width() <= sicht.width(),
            qPrintable(QStringLiteral("%1×%2").arg(Feld().width()).arg(Feld().height())));
        QTest::keyClick(Fenster(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Feld().Zoom(), 1.0);
        QTest::keyClick(Fenster(), Qt::Key_G);
        QVERIFY(Feld().height() <= sicht.height());
    }

    // Mitdenken by keyboard alone: a number typed, then JA or NEIN; each step tells whether
    // the answer was right, and the tally counts.
    void mitdenken()
    {
        TErklaerung erklaerung;
        erklaerung.frage = TFrage::Knotenanzahl;
        erklaerung.knoten = {{7, -1, -1}};
        erklaerung.schritte.resize(4);
        for (std::size_t k = 0; k < 4; ++k) {
            erklaerung.schritte[k].fokus = 0;
            erklaerung.schritte[k].satz = "Satz " + std::to_string(k + 1);
        }
        erklaerung.schritte[1].vorhersage = TVorhersage{"Was gibt der Aufruf zurück?", "1", {}};
        erklaerung.schritte[2].vorhersage = TVorhersage{"Gilt die Ordnung hier?", "JA", {"JA", "NEIN"}};
        Fenster0().Zeige(erklaerung);
        auto& mitdenken = Element<QCheckBox>("CB_Mitdenken");
        auto& satz = Element<QLabel>("L_Satz");
        mitdenken.setFocus();
        QTest::keyClick(&mitdenken, Qt::Key_Space);
        QVERIFY(mitdenken.isChecked());
        QCOMPARE(Element<QLabel>("L_Bilanz").text(), QStringLiteral("0 von 0 vorhergesagt"));
        QTest::keyClick(&mitdenken, Qt::Key_Right);
        QCOMPARE(satz.text(), QStringLiteral("Was gibt der Aufruf zurück?"));
        QCOMPARE(Gezeigt(), std::size_t{0}); // the step asked for is not shown yet
        QTRY_COMPARE(QApplication::focusWidget(), &Element<QLineEdit>("E_Vorhersage"));
        QVERIFY(!Knopf("B_Weiter").isEnabled());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zwei"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(satz.text(), QStringLiteral("Was gibt der Aufruf zurück? Bitte eine ganze Zahl eingeben."));
        Element<QLineEdit>("E_Vorhersage").clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(satz.text(), QStringLiteral("Nicht ganz: 1, nicht 2. Satz 2"));
        QCOMPARE(Gezeigt(), std::size_t{1});
        QCOMPARE(QApplication::focusWidget(), &Knopf("B_Weiter"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), &Knopf("B_Ja"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(satz.text(), QStringLiteral("Richtig: JA. Satz 3"));
        QCOMPARE(Element<QLabel>("L_Bilanz").text(), QStringLiteral("1 von 2 vorhergesagt"));
        QVERIFY(!Knopf("B_Ja").isVisible());
    }

    // With Mitdenken on, the first step asks at once, its picture the tree alone.
    void mitdenkenAmAnfang()
    {
        TErklaerung erklaerung;
        erklaerung.frage = TFrage::Suchbaum;
        erklaerung.knoten = {{7, -1, -1}};
        erklaerung.schritte.resize(2);
        for (TSchritt& schritt : erklaerung.schritte) schritt.fokus = 0;
        erklaerung.schritte[0].marken[0] = TMarke::Fertig;
        erklaerung.schritte[0].satz = "Satz 1";
        erklaerung.schritte[0].vorhersage = TVorhersage{"Stimmt hier die Ordnung?", "JA", {"JA", "NEIN"}};
        TF_Erklaerung& fenster = Fenster0();
        Element<QCheckBox>("CB_Mitdenken").setChecked(true);
        fenster.Zeige(erklaerung);
        QCOMPARE(Element<QLabel>("L_Satz").text(), QStringLiteral("Stimmt hier die Ordnung?"));
        QCOMPARE(Feld().accessibleDescription(), QStringLiteral("Noch ohne Markierungen."));
        QTRY_COMPARE(QApplication::focusWidget(), &Knopf("B_Ja"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Element<QLabel>("L_Satz").text(), QStringLiteral("Richtig: JA. Satz 1"));
        QVERIFY(Feld().accessibleDescription().startsWith(QStringLiteral("Ring um 7")));
    }

    // Ctrl++ and Ctrl+- and Ctrl with the wheel; the step's node stays in view.
    void zoom()
    {
        Neu(QString::fromStdString(baeume::Linkskette()));
        Oeffne(TFrage::Hoehe);
        QCOMPARE(Feld().Zoom(), 1.0); // too large to fit: its own size, scrolled
        const QSize eigen = Feld().size();
        QCOMPARE(eigen, QSize(Feld().Anordnung().breite, Feld().Anordnung().hoehe));
        QTest::keyClick(Fenster(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Feld().Zoom(), 1.25);
        QCOMPARE(Feld().size(), QSize(qCeil(eigen.width() * 1.25), qCeil(eigen.height() * 1.25)));
        QTest::keyClick(Fenster(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(Fenster(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Feld().Zoom(), 0.75);
        const QPoint mitte = Feld().rect().center();
        QWheelEvent rad(
            mitte,
            Feld().mapToGlobal(mitte),
            QPoint(),
            QPoint(0, 120),
            Qt::NoButton,
            Qt::ControlModifier,
            Qt::NoScrollPhase,
            false);
        QCoreApplication::sendEvent(&Feld(), &rad);
        QCOMPARE(Feld().Zoom(), 1.0);
        for (int i = 0; i < 12; ++i) QTest::keyClick(Fenster(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(Feld().Zoom(), 4.0); // the largest
        QTest::keyClick(Fenster(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Feld().Zoom(), 1.0);

        // The deepest node at the end of the chain, far below the window's first view.
        auto& bereich = Element<QScrollArea>("SB_Erklaerung");
        for (const Qt::Key taste : {Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(Fenster(), taste);
            const QRect rahmen = Feld().Fokusrahmen();
            QVERIFY(!rahmen.isNull());
            const QRect sichtbar(Feld().mapTo(bereich.viewport(), rahmen.topLeft()), rahmen.size());
            QVERIFY2(
                bereich.viewport()->rect().contains(sichtbar),
                qPrintable(QStringLiteral("%1,%2").arg(sichtbar.x()).arg(sichtbar.y())));
        }
    }

    // A small tree fills the view, at most twice its size, and needs no scrolling.
    void grossAmAnfang()
    {
        Neu(Fehlerhaft);
        Oeffne(TFrage::Suchbaum);
        QVERIFY2(Feld().Zoom() > 1.0, qPrintable(QString::number(Feld().Zoom())));
        QVERIFY(Feld().Zoom() <= 2.0);
        const auto& bereich = Element<QScrollArea>("SB_Erklaerung");
        QVERIFY(bereich.viewport()->rect().contains(QRect(Feld().pos(), Feld().size())));
    }

    // A tree far smaller than the view grows to twice its size and no further.
    void kleinHoechstensDoppelt()
    {
        Neu(QStringLiteral("7,#,#"));
        Oeffne(TFrage::Hoehe);
        QCOMPARE(Feld().Zoom(), 2.0);
        const auto& bereich = Element<QScrollArea>("SB_Erklaerung");
        // Less than half the view each way: the fit alone would have zoomed further.
        QVERIFY2(
            Feld().width() * 2 < bereich.viewport()->width() && Feld().height() * 2 < bereich.viewport()->height(),
            qPrintable(QStringLiteral("%1x%2 in %3x%4")
                           .arg(Feld().width())
                           .arg(Feld().height())
                           .arg(bereich.viewport()->width())
                           .arg(bereich.viewport()->height())));
    }

    // The picture and the SVG of the step shown, as the paint box copies.
    void kopieren()
    {
        Neu(Fehlerhaft);
        Oeffne(TFrage::Suchbaum);
        QTest::keyClick(Fenster(), Qt::Key_End);
        QTest::keyClick(Fenster(), Qt::Key_0, Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
        QAction* kopieren = Aktion("MI_ErklaerungKopieren");
        QVERIFY(kopieren != nullptr);
        QVERIFY(Feld().actions().contains(kopieren));
        QCOMPARE(Feld().contextMenuPolicy(), Qt::ActionsContextMenu);
        kopieren->trigger();
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten != nullptr);
        // Our own PNG and SVG only: Qt's image data would be offered re-encoded under every type.
        QVERIFY(!daten->hasImage());
        const QImage png = QImage::fromData(daten->data(QStringLiteral("image/png")), "PNG");
        const qreal v = Feld().devicePixelRatioF();
        QCOMPARE(png.size(), QSize(Feld().Anordnung().breite, Feld().Anordnung().hoehe) * v);
        // The step's pixels, at the layout's size whatever the zoom.
        QImage gemalt = Feld().grab().toImage().convertToFormat(QImage::Format_RGB32);
        gemalt.setDevicePixelRatio(1);
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), gemalt);
        const QByteArray svg = daten->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.contains("<svg"));
        for (const TErklaerKnoten& knoten : Feld().Erklaerung().knoten) {
            QVERIFY2(
                svg.contains(">" + QByteArray::number(knoten.wert) + "<"), qPrintable(QString::number(knoten.wert)));
        }
    }

    // On screen the step follows a dark scheme; the copy is for paper, dark on white.
    void kopierenAufPapier()
    {
        const QPalette vorher = QGuiApplication::palette();
        QPalette dunkel = vorher;
        for (const auto rolle : {QPalette::Window, QPalette::Base}) dunkel.setColor(rolle, Qt::black);
        for (const auto rolle : {QPalette::WindowText, QPalette::Text}) dunkel.setColor(rolle, Qt::white);
        QApplication::setPalette(dunkel);
        Neu(Fehlerhaft);
        Oeffne(TFrage::Suchbaum);
        QTest::keyClick(Fenster(), Qt::Key_End);
        Aktion("MI_ErklaerungKopieren")->trigger();
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        const QImage png =
            daten != nullptr ? QImage::fromData(daten->data(QStringLiteral("image/png")), "PNG") : QImage();
        const QColor amSchirm = Feld().Farben().hintergrund;
        QApplication::setPalette(vorher);
        QVERIFY(!png.isNull());
        QCOMPARE(amSchirm, QColor(Qt::black));
        QCOMPARE(png.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(png.pixelColor(png.width() - 1, png.height() - 1), QColor(Qt::white));
    }

    // The drawing's menu also by the menu key and Shift+F10, where the keyboard is.
    void menueTaste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalt");
        QTest::newRow("Menütaste") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Umschalt+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    // With the focus the drawing walks its nodes by the tree keys instead of stepping; each
    // node's words tell what the step shows at it, and a new step keeps the node.
    void zeichnungErkunden()
    {
        Neu(Vorgabe);
        Oeffne(TFrage::Hoehe);
        const TErklaerung soll = Kern(TFrage::Hoehe);
        for (int i = 0; i < 2; ++i) QTest::mouseClick(&Knopf("B_Weiter"), Qt::LeftButton);
        QCOMPARE(Gezeigt(), std::size_t{2});
        Feld().setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &Feld());
        QCOMPARE(Feld().Fokusknoten(), 0);
        const auto worte = [&](int k) {
            QAccessibleInterface* zeichnung = QAccessible::queryAccessibleInterface(&Feld());
            return zeichnung->child(k)->text(QAccessible::Name);
        };
        QTest::keyClick(&Feld(), Qt::Key_Right);
        QTest::keyClick(&Feld(), Qt::Key_Right);
        QCOMPARE(Feld().Fokusknoten(), 2);
        QCOMPARE(Gezeigt(), std::size_t{2}); // the arrows walked, no step was taken
        QCOMPARE(
            worte(2),
            QStringLiteral(
                "1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2; offener Aufruf; Knoten dieses Schritts"));
        QTest::keyClick(&Feld(), Qt::Key_End);
        QCOMPARE(Feld().Fokusknoten(), 8);
        QCOMPARE(worte(8), QStringLiteral("9, rechts von 8, Ebene 3, Blatt"));
        QTest::keyClick(&Feld(), Qt::Key_L); // 9 has no left child: the focus stays
        QCOMPARE(Feld().Fokusknoten(), 8);

        QTest::mouseClick(&Knopf("B_Ende"), Qt::LeftButton);
        QCOMPARE(Feld().Fokusknoten(), 8);
        QCOMPARE(worte(8), QString::fromStdString(Knotenworte(soll.knoten, 8, soll.schritte.back())));
        QVERIFY(worte(8).contains(QStringLiteral("; fertig")));
    }

    // Keys on the drawing at a step with marks → the node they reach and its words.
    // clang-format off
    void zeichnungTasten_data()
    {
        QTest::addColumn<QString>("baum");
        QTest::addColumn<TFrage>("frage");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("knoten");
        QTest::addColumn<QString>("worte");
        QTest::newRow("Vorgabe, R zum rechten Kind") << Vorgabe << TFrage::Blattanzahl << 6
            << QList<int>{Qt::Key_R} << 5
            << QStringLiteral("8, rechts von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3");
        QTest::newRow("Vorgabe, Blatt gezählt") << Vorgabe << TFrage::Blattanzahl << 6
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 3
            << QStringLiteral("2, rechts von 1, Ebene 4, Blatt; als Blatt gezählt; Notiz: b = 1");
        QTest::newRow("Kette, Ende") << QStringLiteral("1,#,2,#,3,#,4") << TFrage::Knotenanzahl << 5
            << QList<int>{Qt::Key_End} << 3
            << QStringLiteral("4, rechts von 3, Ebene 4, Blatt; fertig; Notiz: n = 1");
        QTest::newRow("Kette, hinab und zurück") << QStringLiteral("1,#,2,#,3,#,4") << TFrage::Knotenanzahl << 5
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 2
            << QStringLiteral("3, rechts von 2, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2; fertig; Knoten dieses Schritts; Notiz: n = 2");
    }
    // clang-format on

    void zeichnungTasten()
    {
        QFETCH(QString, baum);
        QFETCH(TFrage, frage);
        QFETCH(int, schritt);
        QFETCH(QList<int>, tasten);
        QFETCH(int, knoten);
        QFETCH(QString, worte);
        Neu(baum);
        Oeffne(frage);
        for (int i = 0; i < schritt; ++i) QTest::mouseClick(&Knopf("B_Weiter"), Qt::LeftButton);
        Feld().setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &Feld());
        for (const int taste : tasten) QTest::keyClick(&Feld(), static_cast<Qt::Key>(taste));
        QCOMPARE(Feld().Fokusknoten(), knoten);
        QAccessibleInterface* zeichnung = QAccessible::queryAccessibleInterface(&Feld());
        QCOMPARE(zeichnung->child(knoten)->text(QAccessible::Name), worte);
        QVERIFY(zeichnung->child(knoten)->state().focused);
        QCOMPARE(Gezeigt(), static_cast<std::size_t>(schritt));
    }

    void menueTaste()
    {
        QFETCH(int, taste);
        QFETCH(int, umschalt);
        Neu(Vorgabe);
        Oeffne(TFrage::Blattanzahl);
        auto& bereich = Feld();
        bereich.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &bereich);
        QStringList eintraege;
        QTimer::singleShot(50, [&] {
            if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* aktion : menue->actions()) eintraege << aktion->text();
                menue->close();
            }
        });
        QTest::keyClick(&bereich, static_cast<Qt::Key>(taste), Qt::KeyboardModifiers(umschalt));
        QCOMPARE(
            eintraege,
            (QStringList{QStringLiteral("Zeichnung &kopieren"), QStringLiteral("Zeichnung &speichern unter …")}));
        QCOMPARE(Gezeigt(), std::size_t{0}); // no step taken
    }

    void speichern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("PNG") << "schritt.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG") << "schritt.svg" << QByteArray("<?xml");
    }

    void speichern()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, anfang);
        QTemporaryDir ordner;
        Neu(Vorgabe);
        Oeffne(TFrage::AVLBaum);
        DialogAntwort<QFileDialog> dialog([&](QFileDialog& d) {
            d.setDirectory(ordner.path());
            d.selectFile(name);
            static_cast<QDialog&>(d).accept();
        });
        Aktion("MI_ErklaerungSpeichern")->trigger();
        QVERIFY(dialog.Erledigt());
        QFile geschrieben(ordner.filePath(name));
        QVERIFY(geschrieben.open(QIODevice::ReadOnly));
        QVERIFY(geschrieben.readAll().startsWith(anfang));
    }

    // A table reads best one row a line.
    // clang-format off
    void rahmenAmPlatz_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<TFrage>("frage");
        QTest::addColumn<qreal>("zoom"); // 0: as the window opens
        QTest::newRow("Vorgabe/Höhe") << Vorgabe << TFrage::Hoehe << 1.0;
        QTest::newRow("Fehlerhaft/Suchbaum") << Fehlerhaft << TFrage::Suchbaum << 1.0;
        QTest::newRow("Fehlerhaft/AVL-Baum doppelt") << Fehlerhaft << TFrage::AVLBaum << 2.0;
        QTest::newRow("Vorgabe/Blattanzahl anderthalbfach") << Vorgabe << TFrage::Blattanzahl << 1.5;
        QTest::newRow("Fehlerhaft/Knotenanzahl wie geöffnet") << Fehlerhaft << TFrage::Knotenanzahl << 0.0;
    }
    // clang-format on

    // At every step the frame of the step's node is painted where the layout puts it:
    // the middle of each of its four sides stands out from the background.
    void rahmenAmPlatz()
    {
        QFETCH(QString, eingabe);
        QFETCH(TFrage, frage);
        QFETCH(qreal, zoom);
        Neu(eingabe);
        Oeffne(frage);
        if (zoom == 0) {
            zoom = Feld().Zoom();
        } else {
            QTest::keyClick(Fenster(), Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(Feld().Zoom(), 1.0);
            while (!qFuzzyCompare(Feld().Zoom(), zoom)) {
                QTest::keyClick(Fenster(), zoom > Feld().Zoom() ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
            }
        }
        for (std::size_t k = 0; k < Feld().Erklaerung().schritte.size(); ++k) {
            const int fokus = Feld().Erklaerung().schritte.at(k).fokus.value();
            const TRechteck& r = Feld().Anordnung().plaetze.at(static_cast<std::size_t>(fokus)).rahmen;
            QCOMPARE(
                Feld().Fokusrahmen(), QRectF(r.x * zoom, r.y * zoom, r.breite * zoom, r.hoehe * zoom).toAlignedRect());
            PruefeRahmen(r, zoom, QStringLiteral("Schritt %1, Knoten %2").arg(k + 1).arg(fokus));
            if (QTest::currentTestFailed()) return;
            QTest::keyClick(Fenster(), Qt::Key_Right);
        }
    }

    // A table reads best one row a line.
    // clang-format off
    void fokusring_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<TFrage>("frage");
        QTest::addColumn<int>("schritt"); // from 0; -1 the last
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Vorgabe/AVL-Baum letzter, alle fertig") << Vorgabe << TFrage::AVLBaum << -1 << 1.0 << QPalette();
        QTest::newRow("Vorgabe/Blattanzahl Blatt rund, doppelt") << Vorgabe << TFrage::Blattanzahl << 4 << 2.0 << QPalette();
        QTest::newRow("Fehlerhaft/Suchbaum Wurzel, dunkel") << Fehlerhaft << TFrage::Suchbaum << 0 << 1.0 << Dunkel();
        QTest::newRow("Vorgabe/Höhe letzter, weiß auf schwarz") << Vorgabe << TFrage::Hoehe << -1 << 2.0 << Kontrastreich();
    }
    // clang-format on

    // At steps whose node carries different marks, in any scheme and at two zooms, the
    // ring stands around that node and no other.
    void fokusring()
    {
        QFETCH(QString, eingabe);
        QFETCH(TFrage, frage);
        QFETCH(int, schritt);
        QFETCH(qreal, zoom);
        QFETCH(QPalette, palette);
        Neu(eingabe);
        Oeffne(frage);
        Fenster()->setPalette(palette);
        QTest::keyClick(Fenster(), Qt::Key_0, Qt::ControlModifier);
        while (!qFuzzyCompare(Feld().Zoom(), zoom)) QTest::keyClick(Fenster(), Qt::Key_Plus, Qt::ControlModifier);
        if (schritt < 0) {
            QTest::keyClick(Fenster(), Qt::Key_End);
        } else {
            for (int k = 0; k < schritt; ++k) QTest::keyClick(Fenster(), Qt::Key_Right);
        }
        const std::size_t gezeigt = Gezeigt();
        QCOMPARE(gezeigt, schritt < 0 ? Feld().Erklaerung().schritte.size() - 1 : static_cast<std::size_t>(schritt));
        PruefeRing(Feld().Erklaerung().schritte.at(gezeigt).fokus.value(), zoom, palette.color(QPalette::Text));
    }

    // A table reads best one row a line.
    // clang-format off
    void kontrast_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("hell") << QPalette();
        QTest::newRow("dunkel") << Dunkel();
        QTest::newRow("weiß auf schwarz") << Kontrastreich();
    }
    // clang-format on

    // Every role at least 3:1 against the drawing's background, in the colours the
    // window paints: the fault, its cause and the finished nodes of a failed check.
    void kontrast()
    {
        QFETCH(QPalette, palette);
        Neu(Fehlerhaft);
        Oeffne(TFrage::Suchbaum);
        Fenster()->setPalette(palette);
        QCOMPARE(Feld().palette().color(QPalette::Base), palette.color(QPalette::Base));
        const TErklaerfarben farben = Feld().Farben();
        QCOMPARE(farben.hintergrund, palette.color(QPalette::Base));
        for (std::size_t rolle = 0; rolle < farben.rollen.size(); ++rolle) {
            QVERIFY2(
                Kontrast(farben.rollen.at(rolle), farben.hintergrund) >= 3,
                qPrintable(QStringLiteral("Rolle %1: %2").arg(rolle).arg(farben.rollen.at(rolle).name())));
        }
        // The fault and its cause are not told apart by the same colour.
        QVERIFY(farben.Farbe(TRolle::Fehler) != farben.Farbe(TRolle::Ursache));

        QTest::keyClick(Fenster(), Qt::Key_End);
        QTest::keyClick(Fenster(), Qt::Key_0, Qt::ControlModifier); // the layout's own pixels
        const QImage bild = Feld().grab().toImage();
        QCOMPARE(Pixel(bild, QPointF(0, 0)), farben.hintergrund);
        const TSchritt& letzter = Feld().Erklaerung().schritte.back();
        for (const auto& [knoten, marke] : letzter.marken) {
            const TRechteck& r = Feld().Anordnung().plaetze.at(static_cast<std::size_t>(knoten)).rahmen;
            const QColor farbe = Pixel(bild, QPointF(r.x + 0.5, r.y + r.hoehe / 2.0));
            QVERIFY2(
                Kontrast(farbe, farben.hintergrund) >= 3,
                qPrintable(QStringLiteral("Knoten %1 (%2): %3")
                               .arg(knoten)
                               .arg(QString::fromUtf8(
                                   MarkenName(marke).data(), static_cast<qsizetype>(MarkenName(marke).size())))
                               .arg(farbe.name())));
        }
    }

    void kontrastMass()
    {
        QCOMPARE(Kontrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(Kontrast(Qt::white, Qt::black), 21.0);
        QCOMPARE(Kontrast(QColor(0x77, 0x77, 0x77), Qt::white) > 4.4, true); // the guidelines' 4.48:1
        QCOMPARE(Kontrast(QColor(0x77, 0x77, 0x77), Qt::white) < 4.6, true);
    }
};

QTEST_MAIN(TF_ErklaerungTest)
#include "f_erklaerung_test.moc"
