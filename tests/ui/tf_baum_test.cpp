#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>

#include "baeume.h"
#include "einfuegefaelle.h"
#include "fenster/haupt/memozeilen.h"
#include "fenster/haupt/tf_baum.h"
#include "fenster/haupt/zeichenfeld.h"
#include "fenster/teile/meldung.h"
#include "fenster/teile/preorderzeile.h"
#include "fenster/teile/speicherdialog.h"
#include "fensterhilfen.h"
#include "programm/anwendung.h"
#include "tests/ui/dialogantwort.h"
#include "tests/ui/papierfarben.h"
#include "tree/preorder.h"
#include "views/zeichnung.h"

namespace {

const QString Vorgabe = QString::fromStdString(baeume::Standardtext);

// How text reaches the memo from the user.
enum class Schreibweg { Tasten, Eingabemethode, Einfuegen };

void Schreibe(QPlainTextEdit& memo, const QString& text, Schreibweg weg)
{
    switch (weg) {
    case Schreibweg::Tasten:
        for (const QChar zeichen : text)
            QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(zeichen), {});
        break;
    case Schreibweg::Eingabemethode: {
        QInputMethodEvent ereignis;
        ereignis.setCommitString(text);
        QCoreApplication::sendEvent(&memo, &ereignis);
        break;
    }
    case Schreibweg::Einfuegen: // as the context menu does
        QGuiApplication::clipboard()->setText(text);
        memo.paste();
        break;
    }
}

// What a message box showed before it was answered.
struct Meldung {
    bool gezeigt = false;
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    bool modal = false;
    QRect rahmen;
    QRect schirm;            // the free area of the box's screen
    QString sichtbar;        // what its visible text label holds
    bool textPasst = false;  // that label shows all of its text, unclipped
    int zeilen = 0;          // the lines it takes
    int titelbreite = 0;     // width of the caption in the box's font
    QString vorgelesen;      // that label's accessible name
    bool nullbreite = false; // a zero-width space in any accessible text of the box
    QString alleKopiert;     // the clipboard after Ctrl+A, Ctrl+C on that label
    QString gezogenKopiert;  // after dragging the mouse over all of it and Ctrl+C
    QString beschreibung;    // what a screen reader hears the box is about
};

// Every accessible text of an interface and its children.
QStringList BarrierefreieTexte(QAccessibleInterface* schnittstelle)
{
    if (schnittstelle == nullptr) return {};
    QStringList texte;
    for (const auto art : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        texte << schnittstelle->text(art);
    }
    for (int i = 0; i < schnittstelle->childCount(); ++i) texte << BarrierefreieTexte(schnittstelle->child(i));
    return texte;
}

QString Ablage()
{
    return QGuiApplication::clipboard()->text();
}

QString KopiereAlles(QLabel& label)
{
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&label, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    return Ablage();
}

// From the label's top-left corner to its bottom-right one, as a user selects a message.
// Sent as events: QTest takes the point 0,0 for the widget's centre.
QString KopiereGezogen(QLabel& label)
{
    QGuiApplication::clipboard()->clear();
    const QRect feld = label.contentsRect();
    const auto maus = [&](QEvent::Type art, QPoint ort, Qt::MouseButton knopf, Qt::MouseButtons knoepfe) {
        QMouseEvent ereignis(art, QPointF(ort), label.mapToGlobal(QPointF(ort)), knopf, knoepfe, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &ereignis);
    };
    maus(QEvent::MouseButtonPress, feld.topLeft(), Qt::LeftButton, Qt::LeftButton);
    maus(QEvent::MouseMove, feld.center(), Qt::NoButton, Qt::LeftButton);
    maus(QEvent::MouseMove, feld.bottomRight(), Qt::NoButton, Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, feld.bottomRight(), Qt::LeftButton, Qt::NoButton);
    QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    return Ablage();
}

Meldung Lies(QMessageBox& box)
{
    Meldung meldung;
    meldung.gezeigt = true;
    meldung.titel = box.windowTitle();
    meldung.text = box.text();
    meldung.symbol = box.icon();
    if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&box))
        meldung.beschreibung = zugang->text(QAccessible::Description);
    for (QAbstractButton* knopf : box.buttons()) meldung.knoepfe << knopf->text();
    meldung.modal = box.isModal();
    meldung.rahmen = box.frameGeometry();
    meldung.schirm = box.screen()->availableGeometry();
    meldung.titelbreite = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        meldung.sichtbar = label->text();
        meldung.textPasst =
            label->heightForWidth(label->width()) <= label->height() && box.rect().contains(label->geometry());
        meldung.zeilen = label->heightForWidth(label->width()) / QFontMetrics(label->font()).height();
        if (QAccessibleInterface* vorleser = QAccessible::queryAccessibleInterface(label)) {
            meldung.vorgelesen = vorleser->text(QAccessible::Name);
        }
        if (label->textInteractionFlags() & Qt::TextSelectableByMouse) {
            meldung.alleKopiert = KopiereAlles(*label);
            meldung.gezogenKopiert = KopiereGezogen(*label);
        }
    }
    meldung.nullbreite =
        BarrierefreieTexte(QAccessible::queryAccessibleInterface(&box)).join(QString()).contains(QChar(0x200B));
    return meldung;
}

void Bestaetige(QMessageBox& box)
{
    if (QAbstractButton* ok = Knopf(box, QStringLiteral("OK"))) {
        ok->click();
    } else {
        box.reject(); // the test fails on the texts; the handler must not hang
    }
}

// What the input dialog of "Neu von PreOrder" offered.
struct Eingabe {
    bool gezeigt = false;
    QString titel;
    QString aufforderung;
    QString text;
    bool okKnopf = false;
    bool abbruchKnopf = false;
};

// The default tree in the 193x145 box as the layout places it: each number centred on x
// with its top at y; each edge from the bottom centre of its parent's number to the top
// centre of its child's.
struct TVorgabeknoten {
    const char* wert;
    int x, y;
};
const std::array<TVorgabeknoten, 9> Vorgabeknoten{
    {{"5", 96, 0},
     {"3", 48, 36},
     {"8", 144, 36},
     {"1", 24, 72},
     {"4", 72, 72},
     {"7", 120, 72},
     {"9", 168, 72},
     {"2", 36, 108},
     {"6", 108, 108}}};
const std::array<std::pair<int, int>, 8> Vorgabekanten{
    {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}, {5, 8}}};

qreal Abstand(QPointF punkt, QLineF strecke)
{
    const QPointF d = strecke.p2() - strecke.p1();
    const qreal laenge2 = QPointF::dotProduct(d, d);
    const qreal t = laenge2 == 0 ? 0 : qBound(0.0, QPointF::dotProduct(punkt - strecke.p1(), d) / laenge2, 1.0);
    return QLineF(punkt, strecke.p1() + t * d).length();
}

// The numbers' boxes and the edges of the default tree, in the box's font.
struct TVorgabeplan {
    QList<QRect> felder;
    QList<QLineF> kanten;
};

TVorgabeplan Vorgabeplan(const TZeichenfeld& box)
{
    TVorgabeplan plan;
    const int hoehe = box.TextHeight("5");
    for (const TVorgabeknoten& k : Vorgabeknoten) {
        const int breite = box.TextWidth(k.wert);
        plan.felder << QRect(k.x - breite / 2, k.y, breite, hoehe);
    }
    for (const auto& [eltern, kind] : Vorgabekanten) {
        const TVorgabeknoten& e = Vorgabeknoten.at(std::size_t(eltern));
        const TVorgabeknoten& k = Vorgabeknoten.at(std::size_t(kind));
        plan.kanten << QLineF(e.x, e.y + hoehe, k.x, k.y);
    }
    return plan;
}

// The logical points of the box's image that differ from its background, one per pixel.
QList<QPoint> Tintenpunkte(const TZeichenfeld& box)
{
    const QImage bild = box.Bild().convertToFormat(QImage::Format_RGB32);
    const qreal v = box.Bild().devicePixelRatio();
    const QRgb grund = box.palette().color(QPalette::Window).rgb();
    QList<QPoint> punkte;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != grund) punkte << QPoint(qFloor(x / v), qFloor(y / v));
        }
    }
    return punkte;
}

// Where the box's drawing of the default tree departs from those places; empty when it
// does not: every number's ink inside its box and centred on its x, every edge inked
// along its length, and no ink anywhere else.
QString AbweichungVonDerVorgabe(const TZeichenfeld& box)
{
    if (box.size() != QSize(193, 145)) return QStringLiteral("Größe");
    const TVorgabeplan plan = Vorgabeplan(box);
    QList<QRect> tinte(plan.felder.size());
    QList<int> kantenpunkte(plan.kanten.size());
    for (const QPoint& punkt : Tintenpunkte(box)) {
        const auto feld =
            std::find_if(plan.felder.begin(), plan.felder.end(), [&](const QRect& f) { return f.contains(punkt); });
        if (feld != plan.felder.end()) {
            tinte[feld - plan.felder.begin()] |= QRect(punkt, QSize(1, 1));
            continue;
        }
        bool aufKante = false;
        for (qsizetype i = 0; i < plan.kanten.size(); ++i) {
            if (Abstand(punkt, plan.kanten.at(i)) > 1.0) continue;
            ++kantenpunkte[i];
            aufKante = true;
        }
        if (!aufKante) return QStringLiteral("Tinte bei %1,%2").arg(punkt.x()).arg(punkt.y());
    }
    for (qsizetype i = 0; i < tinte.size(); ++i) {
        const TVorgabeknoten& k = Vorgabeknoten.at(std::size_t(i));
        const QRect& t = tinte.at(i);
        if (t.isNull() || qAbs((t.left() + t.right() + 1) / 2 - k.x) > 2) {
            return QStringLiteral("%1 nicht auf x=%2").arg(QLatin1String(k.wert)).arg(k.x);
        }
    }
    // Pixels along the whole edge between the numbers' boxes: at least one a row.
    for (qsizetype i = 0; i < plan.kanten.size(); ++i) {
        if (kantenpunkte.at(i) < int(qAbs(plan.kanten.at(i).dy())) - 2) {
            return QStringLiteral("Kante %1: %2 Punkte").arg(i).arg(kantenpunkte.at(i));
        }
    }
    return {};
}

// A tmpfs of 64 KB mounted on the folder, or why there is none.
QString HaengeTmpfsEin(const QString& ordner)
{
    if (::geteuid() != 0) return QStringLiteral("Eine Platte einzuhängen braucht root.");
    const QStringList argumente{
        QStringLiteral("-t"),
        QStringLiteral("tmpfs"),
        QStringLiteral("-o"),
        QStringLiteral("size=64k"),
        QStringLiteral("tmpfs"),
        ordner};
    if (QProcess::execute(QStringLiteral("mount"), argumente) != 0)
        return QStringLiteral("tmpfs lässt sich nicht einhängen.");
    return {};
}

// Fills the folder's disk to its last block.
void FuelleAuf(const QString& ordner)
{
    QFile fueller(ordner + QStringLiteral("/fueller"));
    if (!fueller.open(QIODevice::WriteOnly)) return;
    const QByteArray block(4096, 'x');
    while (fueller.write(block) == block.size() && fueller.flush()) {
    }
}

// An old file of random bytes, which no save can produce; returns them, or nothing when
// the file could not be made.
QByteArray LegeAlteDateiAn(const QString& datei)
{
    QByteArray alt(8000, Qt::Uninitialized);
    QRandomGenerator(16).fillRange(reinterpret_cast<quint32*>(alt.data()), alt.size() / 4);
    QFile neu(datei);
    if (!neu.open(QIODevice::WriteOnly) || neu.write(alt) != alt.size()) return {};
    return alt;
}

} // namespace

Q_DECLARE_METATYPE(Schreibweg)

// Keys pressed in the drawing once it has the focus, the node they lead to (pre-order of
// the default tree: 5 3 1 2 4 8 7 6 9) and the words its item has.
struct TErkundungszeile {
    const char* name;
    const char* text;
    QList<int> tasten;
    int knoten;
    const char* worte;
};
const std::vector<TErkundungszeile> Erkundungen{
    {"beim Eintreten die Wurzel",
     baeume::Standardtext.c_str(),
     {},
     0,
     "5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4"},
    {"ab, ab, ab",
     baeume::Standardtext.c_str(),
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
     3,
     "2, rechts von 1, Ebene 4, Blatt"},
    {"rechts, rechts",
     baeume::Standardtext.c_str(),
     {Qt::Key_Right, Qt::Key_Right},
     2,
     "1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2"},
    {"R, L, dann links zurück",
     baeume::Standardtext.c_str(),
     {Qt::Key_R, Qt::Key_L, Qt::Key_Left},
     5,
     "8, rechts von 5, Ebene 2, Teilbaum mit 4 Knoten, Höhe 3"},
    {"Ende, auf", baeume::Standardtext.c_str(), {Qt::Key_End, Qt::Key_Up}, 7, "6, links von 7, Ebene 4, Blatt"},
    {"Ende, Pos1",
     baeume::Standardtext.c_str(),
     {Qt::Key_End, Qt::Key_Home},
     0,
     "5, Wurzel, Ebene 1, Teilbaum mit 9 Knoten, Höhe 4"},
    {"am Blatt bleibt rechts stehen",
     baeume::Standardtext.c_str(),
     {Qt::Key_End, Qt::Key_Right, Qt::Key_L},
     8,
     "9, rechts von 8, Ebene 3, Blatt"},
    {"eine Kette hinab", "1,#,2,#,3", {Qt::Key_R, Qt::Key_R, Qt::Key_Down}, 2, "3, rechts von 2, Ebene 3, Blatt"},
    {"doppelte Werte mit Stelle",
     "1,1,#,#,1",
     {Qt::Key_R},
     2,
     "1 (3. Knoten), rechts von 1 (1. Knoten), Ebene 2, Blatt"},
};

class TF_BaumTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TF_Baum> FFenster;
    bool FOhneEingabedialog = false; // "Neu von PreOrder" ran without asking
    QTranslator FQtTexte;
    QTemporaryDir FKonfiguration;

    TF_Baum& Fenster() { return *FFenster; }
    TZeichenfeld& Box() { return *Fenster().findChild<TZeichenfeld*>(QStringLiteral("PB_Baum")); }
    QPlainTextEdit& Memo() { return *Fenster().findChild<QPlainTextEdit*>(QStringLiteral("M_Ausgabe")); }

    QAction* Aktion(const char* name) { return Fenster().findChild<QAction*>(QString::fromLatin1(name)); }

    // Saves the drawing as ziel through the dialog, without its question whether to replace
    // a file, under a file-size limit of grenze bytes (0: none); returns the error box.
    Meldung SpeichereZeichnung(const QString& ziel, rlim_t grenze = 0)
    {
        DialogAntwort<QFileDialog> dialog([&](QFileDialog& d) {
            d.setOption(QFileDialog::DontConfirmOverwrite);
            WaehleDatei(d, ziel);
            static_cast<QDialog&>(d).accept();
        });
        Meldung fehler;
        DialogAntwort<QMessageBox> box([&](QMessageBox& b) {
            fehler = Lies(b);
            Bestaetige(b);
        });
        rlimit vorher{};
        ::getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit klein = vorher;
        if (grenze > 0) klein.rlim_cur = grenze;
        ::setrlimit(RLIMIT_FSIZE, &klein);
        Aktion("MI_ZeichnungSpeichern")->trigger();
        ::setrlimit(RLIMIT_FSIZE, &vorher);
        return fehler;
    }

    // Tab from the memo, in the active window, as a keyboard user comes to the drawing.
    void GibBoxDenFokus()
    {
        Fenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fenster()));
        Memo().setFocus();
        QTest::keyClick(&Memo(), Qt::Key_Tab);
        QTRY_VERIFY(Box().hasFocus());
    }

    QStringList MemoZeilen() { return Memo().toPlainText().split(u'\n', Qt::SkipEmptyParts); }

    // Opens the input dialog of "Neu von PreOrder", hands its line to handlung, then cancels.
    void ImEingabedialog(const std::function<void(QLineEdit&)>& handlung)
    {
        DialogAntwort<QInputDialog> dialog([&](QInputDialog& d) {
            if (auto* zeile = d.findChild<QLineEdit*>()) handlung(*zeile);
            d.reject();
        });
        Aktion("MI_Neu")->trigger();
        QVERIFY(dialog.Erledigt());
    }

    // "Neu von PreOrder": confirms text, or cancels for std::nullopt; answers an error box.
    Meldung Neu(std::optional<QString> text, Eingabe* eingabe = nullptr)
    {
        DialogAntwort<QInputDialog> dialog([&](QInputDialog& d) {
            auto* zeile = d.findChild<QLineEdit*>();
            if (eingabe != nullptr) {
                eingabe->gezeigt = true;
                eingabe->titel = d.windowTitle();
                eingabe->aufforderung = d.labelText();
                eingabe->text = zeile != nullptr ? zeile->text() : QString();
                eingabe->okKnopf = Knopf(d, QStringLiteral("OK")) != nullptr;
                eingabe->abbruchKnopf = Knopf(d, QStringLiteral("Abbruch")) != nullptr;
            }
            if (text && zeile != nullptr) zeile->setText(*text);
            QAbstractButton* knopf = Knopf(d, text ? QStringLiteral("OK") : QStringLiteral("Abbruch"));
            if (knopf != nullptr) {
                knopf->click();
            } else {
                d.reject();
            }
        });
        Meldung fehler;
        DialogAntwort<QMessageBox> fehlerbox([&](QMessageBox& box) {
            fehler = Lies(box);
            Bestaetige(box);
        });
        Aktion("MI_Neu")->trigger();
        if (!dialog.Erledigt()) FOhneEingabedialog = true;
        return fehler;
    }

    // Runs a command of "Teste" and answers its message box.
    Meldung Frage(const char* aktion)
    {
        Meldung meldung;
        DialogAntwort<QMessageBox> antwort([&](QMessageBox& box) {
            meldung = Lies(box);
            Bestaetige(box);
        });
        Aktion(aktion)->trigger();
        return meldung;
    }

    // The default tree drawn in a box of PB_Baum's size and font, for comparison.
    QImage Referenz(const QString& text, const std::optional<QPalette>& palette = std::nullopt)
    {
        TZeichenfeld referenz;
        referenz.setFont(Box().font());
        referenz.setPalette(palette.value_or(Box().palette()));
        referenz.resize(Box().size());
        const auto baum = baeume::Lies(text.toStdString());
        ZeichneBaum(baum.get(), referenz);
        return referenz.Bild();
    }

private slots:
    void initTestCase()
    {
        // The file dialog remembers folders in the user's settings; ours stay in the test.
        QVERIFY(FKonfiguration.isValid());
        qputenv("XDG_CONFIG_HOME", FKonfiguration.path().toLocal8Bit());
        RichteAnwendungEin(); // as the program's main does
        LadeQtTexte(FQtTexte);
    }

    void init()
    {
        FFenster = std::make_unique<TF_Baum>();
        Fenster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster()));
    }

    void cleanup()
    {
        FFenster.reset();
        const bool ohne = std::exchange(FOhneEingabedialog, false);
        QVERIFY2(!ohne, "\"Neu von PreOrder\" showed no input dialog");
    }

    // A table reads best one row a line.
    // clang-format off
    void steuerelemente_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QRect>("lage");
        QTest::addColumn<QString>("text");
        QTest::newRow("PB_Baum") << "PB_Baum" << "TZeichenfeld" << QRect(16, 32, 193, 145) << QString();
        QTest::newRow("Label1") << "Label1" << "QLabel" << QRect(224, 8, 188, 16)
                                << "Strukturierte Ausgabe im Memo:";
        QTest::newRow("Label2") << "Label2" << "QLabel" << QRect(16, 8, 199, 16)
                                << "Strukturierte Ausgabe in Paintbox:";
        QTest::newRow("M_Ausgabe") << "M_Ausgabe" << "TMemoFeld" << QRect(216, 32, 193, 145) << QString();
    }
    // clang-format on

    void steuerelemente()
    {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QRect, lage);
        QFETCH(QString, text);
        auto* element = Fenster().findChild<QWidget*>(name);
        QVERIFY(element != nullptr);
        QCOMPARE(element->metaObject()->className(), klasse.toLatin1());
        // Positions count from the client area below the menu bar.
        QCOMPARE(element->parentWidget(), Fenster().centralWidget());
        QCOMPARE(element->geometry(), lage);
        QVERIFY(Fenster().centralWidget()->geometry().top() >= Fenster().menuBar()->geometry().bottom());
        QVERIFY(Fenster().centralWidget()->rect().contains(element->geometry()));
        QVERIFY(element->isVisible());
        if (auto* label = qobject_cast<QLabel*>(element)) QCOMPARE(label->text(), text);
    }

    void steuerelementeBleibenBeimZiehen()
    {
        for (const QSize groesse : {QSize(700, 500), QSize(300, 150)}) {
            Fenster().resize(groesse);
            QTRY_COMPARE(Fenster().size(), groesse);
            QCoreApplication::sendPostedEvents(); // the layout requests the resize posted
            QCOMPARE(Box().geometry(), QRect(16, 32, 193, 145));
            QCOMPARE(Memo().geometry(), QRect(216, 32, 193, 145));
        }
    }

    void fenster()
    {
        QCOMPARE(Fenster().objectName(), QStringLiteral("F_Baum"));
        QCOMPARE(Fenster().windowTitle(), QStringLiteral("Astorama"));
        const QMargins rahmen = Fenster().windowHandle()->frameMargins();
        if (rahmen.isNull()) {
            QCOMPARE(Fenster().size(), QSize(429, 230));
        } else {
            QCOMPARE(Fenster().frameGeometry().size(), QSize(429, 230));
        }
        const QPoint mitte = Fenster().screen()->availableGeometry().center();
        QVERIFY2(
            (Fenster().frameGeometry().center() - mitte).manhattanLength() <= 2,
            qPrintable(QStringLiteral("Mitte %1,%2")
                           .arg(Fenster().frameGeometry().center().x())
                           .arg(Fenster().frameGeometry().center().y())));
        QVERIFY(Fenster().windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(Fenster().minimumSize() != Fenster().maximumSize());
    }

    // A table reads best one row a line.
    // clang-format off
    void menue_data()
    {
        QTest::addColumn<QString>("menue");
        QTest::addColumn<QString>("menuetext");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("MI_Neu") << "MI_Datei" << "&Datei" << 0 << "MI_Neu" << "&Neu von PreOrder";
        QTest::newRow("MI_Trenner_Datei1") << "MI_Datei" << "&Datei" << 1 << "MI_Trenner_Datei1" << QString();
        QTest::newRow("MI_Beenden") << "MI_Datei" << "&Datei" << 2 << "MI_Beenden" << "&Beenden";
        QTest::newRow("Hhe1") << "Teste1" << "Teste" << 0 << "Hhe1" << "Höhe";
        QTest::newRow("Elementanzahl1") << "Teste1" << "Teste" << 1 << "Elementanzahl1" << "Knotenanzahl";
        QTest::newRow("Blattanzahl1") << "Teste1" << "Teste" << 2 << "Blattanzahl1" << "Blattanzahl";
        QTest::newRow("Suchbaum1") << "Teste1" << "Teste" << 3 << "Suchbaum1" << "Suchbaum";
        QTest::newRow("AVLBaum1") << "Teste1" << "Teste" << 4 << "AVLBaum1" << "AVL-Baum";
        QTest::newRow("DuPreOrder") << "Durchlaufen1" << "Durchlaufen" << 0 << "DuPreOrder" << "&PreOrder";
        QTest::newRow("DuInOrder") << "Durchlaufen1" << "Durchlaufen" << 1 << "DuInOrder" << "&InOrder";
        QTest::newRow("DuPostOrder") << "Durchlaufen1" << "Durchlaufen" << 2 << "DuPostOrder" << "P&ostOrder";
        QTest::newRow("DuLevelOrder") << "Durchlaufen1" << "Durchlaufen" << 3 << "DuLevelOrder" << "L&evelOrder";
        QTest::newRow("BeSuchen") << "Bearbeiten1" << "&Bearbeiten" << 0 << "BeSuchen" << "&Suchen…";
        QTest::newRow("BeEinfuegen") << "Bearbeiten1" << "&Bearbeiten" << 1 << "BeEinfuegen" << "&Einfügen…";
        QTest::newRow("BeLoeschen") << "Bearbeiten1" << "&Bearbeiten" << 2 << "BeLoeschen" << "&Löschen…";
        QTest::newRow("BeTrenner1") << "Bearbeiten1" << "&Bearbeiten" << 3 << "BeTrenner1" << QString();
        QTest::newRow("BeAVL") << "Bearbeiten1" << "&Bearbeiten" << 4 << "BeAVL" << "Als &AVL-Baum";
        QTest::newRow("BeVorgaenger") << "Bearbeiten1" << "&Bearbeiten" << 5 << "BeVorgaenger" << "Löschen mit &Vorgänger";
        QTest::newRow("BeTrenner2") << "Bearbeiten1" << "&Bearbeiten" << 6 << "BeTrenner2" << QString();
        QTest::newRow("BeRueckgaengig") << "Bearbeiten1" << "&Bearbeiten" << 7 << "BeRueckgaengig" << "&Rückgängig";
        QTest::newRow("BeWiederholen") << "Bearbeiten1" << "&Bearbeiten" << 8 << "BeWiederholen" << "&Wiederholen";
        QTest::newRow("ErAVLBaum") << "Erklaeren1" << "&Erklären" << 4 << "ErAVLBaum" << "&AVL-Baum";
        QTest::newRow("ErPreOrder") << "Erklaeren1" << "&Erklären" << 6 << "ErPreOrder" << "&PreOrder";
        QTest::newRow("ErInOrder") << "Erklaeren1" << "&Erklären" << 7 << "ErInOrder" << "&InOrder";
        QTest::newRow("ErPostOrder") << "Erklaeren1" << "&Erklären" << 8 << "ErPostOrder" << "P&ostOrder";
        QTest::newRow("ErLevelOrder") << "Erklaeren1" << "&Erklären" << 9 << "ErLevelOrder" << "L&evelOrder";
        QTest::newRow("ErAenderung") << "Erklaeren1" << "&Erklären" << 11 << "ErAenderung" << "&Letzte Änderung";
        QTest::newRow("MI_NeueAufgabe") << "Ueben1" << "&Üben" << 0 << "MI_NeueAufgabe" << "&Neue Aufgabe";
        QTest::newRow("MI_UebenEinstellungen") << "Ueben1" << "&Üben" << 1 << "MI_UebenEinstellungen" << "&Einstellungen…";
    }
    // clang-format on

    void menue()
    {
        QFETCH(QString, menue);
        QFETCH(QString, menuetext);
        QFETCH(int, stelle);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QMenuBar* leiste = Fenster().menuBar();
        QCOMPARE(leiste->objectName(), QStringLiteral("MM_Baum"));
        auto* popup = leiste->findChild<QMenu*>(menue);
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->title(), menuetext);
        QVERIFY(leiste->actions().contains(popup->menuAction()));
        const QList<QAction*> eintraege = popup->actions();
        QVERIFY(stelle < eintraege.size());
        QAction* eintrag = eintraege.at(stelle);
        QCOMPARE(eintrag->objectName(), name);
        QCOMPARE(eintrag->isSeparator(), text.isEmpty());
        if (!text.isEmpty()) QCOMPARE(eintrag->text(), text);
        // Made once: no second action of that name anywhere in the window.
        QCOMPARE(Fenster().findChildren<QAction*>(name).size(), 1);
    }

    void menueLeisteHatSechsMenues()
    {
        const QList<QAction*> menues = Fenster().menuBar()->actions();
        QCOMPARE(menues.size(), 6);
        QCOMPARE(menues.at(0)->text(), QStringLiteral("&Datei"));
        QCOMPARE(menues.at(1)->text(), QStringLiteral("Teste"));
        QCOMPARE(menues.at(2)->text(), QStringLiteral("Durchlaufen"));
        QCOMPARE(menues.at(3)->text(), QStringLiteral("&Bearbeiten"));
        QCOMPARE(menues.at(4)->text(), QStringLiteral("&Erklären"));
        QCOMPARE(menues.at(5)->text(), QStringLiteral("&Üben"));
        QCOMPARE(menues.at(5)->menu()->objectName(), QStringLiteral("Ueben1"));
        QCOMPARE(menues.at(0)->menu()->actions().size(), 3);
        QCOMPARE(menues.at(1)->menu()->actions().size(), 5);
        QCOMPARE(menues.at(2)->menu()->actions().size(), 4);
        QCOMPARE(menues.at(3)->menu()->actions().size(), 9);
        QCOMPARE(menues.at(5)->menu()->actions().size(), 2);
        // No two menus share a letter.
        QSet<QKeySequence> buchstaben;
        for (const QAction* menue : menues) {
            if (!QKeySequence::mnemonic(menue->text()).isEmpty())
                buchstaben.insert(QKeySequence::mnemonic(menue->text()));
        }
        QCOMPARE(buchstaben.size(), 4);
    }

    void schriften()
    {
        for (const char* name : {"PB_Baum", "Label1", "Label2"}) {
            const QFont schrift = Fenster().findChild<QWidget*>(QString::fromLatin1(name))->font();
            QCOMPARE(schrift.family(), QStringLiteral("Arial"));
            QCOMPARE(schrift.pixelSize(), 13);
            QCOMPARE(schrift.bold(), false);
            QCOMPARE(schrift.italic(), false);
        }
        // fonts-liberation stands in for Arial; another sans would change every width.
        QCOMPARE(QFontInfo(Box().font()).family(), QStringLiteral("Liberation Sans"));

        // Courier's metric twin, also where the URW fonts would answer to "courier".
        const QFont memoSchrift = Memo().font();
        QCOMPARE(QFontInfo(memoSchrift).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(memoSchrift.pixelSize(), 13);
        QVERIFY(QFontInfo(memoSchrift).fixedPitch());
    }

    void memoEinstellungen()
    {
        QCOMPARE(Memo().lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(Memo().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Memo().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!Memo().isReadOnly());
        QVERIFY(Memo().toPlainText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), &Memo());
    }

    void zugaenglichkeit()
    {
        QCOMPARE(Box().accessibleName(), QStringLiteral("Strukturierte Ausgabe in Paintbox:"));
        QCOMPARE(Memo().accessibleName(), QStringLiteral("Strukturierte Ausgabe im Memo:"));
        QCOMPARE(Fenster().findChild<QLabel*>(QStringLiteral("Label1"))->buddy(), &Memo());
    }

    // A screen reader meets the drawing as a tree of its nodes that says which tree it shows, and
    // hears each new drawing announced.
    void zeichnungFuerDasOhr()
    {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&Box());
        QVERIFY(zugang != nullptr);
        QCOMPARE(zugang->role(), QAccessible::Tree); // of its nodes, walked by the keys
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Strukturierte Ausgabe in Paintbox:"));
        QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("Kein Baum."));

        // The events themselves reach only a platform with a screen reader listening.
        Neu(QStringLiteral("5,3"));
        QCOMPARE(
            zugang->text(QAccessible::Description),
            QStringLiteral("Baum mit 2 Knoten, Höhe 2. Wurzel 5. 5 hat nur links 3. 3 ist ein Blatt."));
        QCOMPARE(zugang->text(QAccessible::Help), QStringLiteral("Baum mit 2 Knoten gezeichnet."));
        Neu(std::nullopt);
        QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("Kein Baum."));
        QCOMPARE(zugang->text(QAccessible::Help), QStringLiteral("Kein Baum."));
    }

    // The box shows the bare answer, a traversal its whole line; a listener also hears the
    // question.
    // A table reads best one row a line.
    // clang-format off
    void antwortFuersOhr_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("kasten");
        QTest::addColumn<QString>("beschreibung");
        QTest::newRow("Höhe") << "Hhe1" << "4" << "Höhe: 4";
        QTest::newRow("Knotenanzahl") << "Elementanzahl1" << "9" << "Knotenanzahl: 9";
        QTest::newRow("Blattanzahl") << "Blattanzahl1" << "4" << "Blattanzahl: 4";
        QTest::newRow("Suchbaum") << "Suchbaum1" << "JA, ist ein Suchbaum" << "Suchbaum: JA, ist ein Suchbaum";
        QTest::newRow("AVL-Baum") << "AVLBaum1" << "JA, ist ein AVL-Baum" << "AVL-Baum: JA, ist ein AVL-Baum";
        const QString pre = QStringLiteral("PreOrder: 5, 3, 1, 2, 4, 8, 7, 6, 9");
        const QString in = QStringLiteral("InOrder: 1, 2, 3, 4, 5, 6, 7, 8, 9");
        const QString post = QStringLiteral("PostOrder: 2, 1, 4, 3, 6, 7, 9, 8, 5");
        const QString level = QStringLiteral("LevelOrder: 5, 3, 8, 1, 4, 7, 9, 2, 6");
        QTest::newRow("PreOrder") << "DuPreOrder" << pre << pre;
        QTest::newRow("InOrder") << "DuInOrder" << in << in;
        QTest::newRow("PostOrder") << "DuPostOrder" << post << post;
        QTest::newRow("LevelOrder") << "DuLevelOrder" << level << level;
    }
    // clang-format on

    void antwortFuersOhr()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, kasten);
        QFETCH(QString, beschreibung);
        Neu(Vorgabe);
        const Meldung meldung = Frage(aktion.toLatin1().constData());
        QCOMPARE(meldung.text, kasten);
        QCOMPARE(meldung.beschreibung, beschreibung);
    }

    void nachDemStartLeer()
    {
        QVERIFY(Fenster().Baum() == nullptr);
        QVERIFY(IstLeer(Box()));
        QVERIFY(Memo().toPlainText().isEmpty());
    }

    // A table reads best one row a line.
    // clang-format off
    void antworten_data()
    {
        QTest::addColumn<QString>("eingabe");   // null: no tree read yet
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("erwartet");
        const QString leer;
        QTest::newRow("Start/Höhe") << leer << "Hhe1" << "0";
        QTest::newRow("Start/Knotenanzahl") << leer << "Elementanzahl1" << "0";
        QTest::newRow("Start/Blattanzahl") << leer << "Blattanzahl1" << "0";
        QTest::newRow("Start/Suchbaum") << leer << "Suchbaum1" << "JA, ist ein Suchbaum";
        QTest::newRow("Start/AVL-Baum") << leer << "AVLBaum1" << "JA, ist ein AVL-Baum";
        QTest::newRow("Vorgabe/Höhe") << Vorgabe << "Hhe1" << "4";
        QTest::newRow("Vorgabe/Knotenanzahl") << Vorgabe << "Elementanzahl1" << "9";
        QTest::newRow("Vorgabe/Blattanzahl") << Vorgabe << "Blattanzahl1" << "4";
        QTest::newRow("Vorgabe/Suchbaum") << Vorgabe << "Suchbaum1" << "JA, ist ein Suchbaum";
        QTest::newRow("Vorgabe/AVL-Baum") << Vorgabe << "AVLBaum1" << "JA, ist ein AVL-Baum";
        const QString kette = QStringLiteral("1,2,3");
        QTest::newRow("Kette/Höhe") << kette << "Hhe1" << "3";
        QTest::newRow("Kette/Knotenanzahl") << kette << "Elementanzahl1" << "3";
        QTest::newRow("Kette/Blattanzahl") << kette << "Blattanzahl1" << "1";
        QTest::newRow("Kette/Suchbaum") << kette << "Suchbaum1" << "NEIN, ist kein Suchbaum";
        QTest::newRow("Kette/AVL-Baum") << kette << "AVLBaum1" << "NEIN, ist kein AVL-Baum";
        QTest::newRow("Negativ/Höhe") << "-7" << "Hhe1" << "1";
        QTest::newRow("Negativ/Blattanzahl") << "-7" << "Blattanzahl1" << "1";
    }
    // clang-format on

    void antworten()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, aktion);
        QFETCH(QString, erwartet);
        if (!eingabe.isNull()) QVERIFY(!Neu(eingabe).gezeigt);
        const Meldung meldung = Frage(aktion.toLatin1().constData());
        QVERIFY(meldung.gezeigt);
        QCOMPARE(meldung.text, erwartet);
        // Asking changes nothing.
        QCOMPARE(Frage(aktion.toLatin1().constData()).text, erwartet);
    }

    void meldungsbox()
    {
        Fenster().move(0, 0); // a box centred over the window would now be off the screen's centre
        QTRY_COMPARE(Fenster().pos(), QPoint(0, 0));
        const Meldung meldung = Frage("Hhe1");
        QVERIFY(meldung.gezeigt);
        QCOMPARE(meldung.titel, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(meldung.titel != QCoreApplication::applicationName());
        QCOMPARE(meldung.symbol, QMessageBox::NoIcon);
        QCOMPARE(meldung.knoepfe, QStringList{QStringLiteral("OK")});
        QVERIFY(meldung.modal);
        const QPoint mitte = Fenster().screen()->availableGeometry().center();
        QVERIFY2(
            (meldung.rahmen.center() - mitte).manhattanLength() <= 2,
            qPrintable(
                QStringLiteral("Mitte %1,%2").arg(meldung.rahmen.center().x()).arg(meldung.rahmen.center().y())));
    }

    // Wide enough for the caption; a long message wraps inside the screen and shows whole.
    void meldungsboxGroesse_data()
    {
        QTest::addColumn<QString>("eingabe"); // null: the answer of "Höhe" on the empty tree
        QTest::addColumn<bool>("einzeilig");  // a text that fits one line is not wrapped
        QStringList einsen;
        for (int i = 0; i < 128; ++i) einsen << QStringLiteral("1");
        QTest::newRow("Antwort") << QString() << true;
        QTest::newRow("langer Fehler") << einsen.join(u';') << false;
        QTest::newRow("langer Fehler mit Leerzeichen") << QStringLiteral("1,") + einsen.join(u' ') << true;
    }

    void meldungsboxGroesse()
    {
        QFETCH(QString, eingabe);
        const Meldung meldung = eingabe.isNull() ? Frage("Hhe1") : Neu(eingabe);
        QVERIFY(meldung.gezeigt);
        // Room for the caption beside a window manager's icon and three buttons.
        QVERIFY2(
            meldung.rahmen.width() >= meldung.titelbreite + 4 * 24,
            qPrintable(QStringLiteral("Breite %1").arg(meldung.rahmen.width())));
        QVERIFY(meldung.schirm.contains(meldung.rahmen));
        QCOMPARE(meldung.sichtbar, meldung.text);
        QVERIFY(meldung.textPasst);
        QFETCH(bool, einzeilig);
        QCOMPARE(meldung.zeilen == 1, einzeilig);
        QVERIFY(meldung.zeilen >= 1);
        // Wrapped without changing the text: a screen reader and the clipboard get the message.
        QCOMPARE(meldung.vorgelesen, meldung.text);
        QVERIFY(!meldung.nullbreite);
        QCOMPARE(meldung.alleKopiert, meldung.text);
        QCOMPARE(meldung.gezogenKopiert, meldung.text);
    }

    void eingabedialog()
    {
        Eingabe eingabe;
        Neu(QStringLiteral("1,2"), &eingabe);
        QVERIFY(eingabe.gezeigt);
        QCOMPARE(eingabe.titel, QStringLiteral("PreOrder-Eingabe"));
        QCOMPARE(
            eingabe.aufforderung,
            QStringLiteral("Baum in PreOrder-Notation eingeben. Leere Teilbäume mit # kennzeichnen"));
        QCOMPARE(eingabe.text, Vorgabe);
        QVERIFY(eingabe.okKnopf);
        QVERIFY(eingabe.abbruchKnopf);

        // Always the default again, never what was typed last time.
        Eingabe zweite;
        Neu(std::nullopt, &zweite);
        QCOMPARE(zweite.text, Vorgabe);
    }

    void vorgabe()
    {
        QVERIFY(!Neu(Vorgabe).gezeigt);
        QVERIFY(Fenster().Baum() != nullptr);
        const QStringList erwartet{
            QStringLiteral("    9"),
            QStringLiteral("  8"),
            QStringLiteral("    7"),
            QStringLiteral("      6"),
            QStringLiteral("5"),
            QStringLiteral("    4"),
            QStringLiteral("  3"),
            QStringLiteral("      2"),
            QStringLiteral("    1")};
        QCOMPARE(Memo().toPlainText().split(u'\n'), erwartet);
        // Drawn where the layout puts the nodes, not merely as another paint box would.
        QCOMPARE(AbweichungVonDerVorgabe(Box()), QString());
        // All nine lines in view: nothing scrolled away above the first.
        QCOMPARE(Memo().verticalScrollBar()->value(), 0);
    }

    void vorgabeZweimal()
    {
        Neu(Vorgabe);
        const QString einmal = Memo().toPlainText();
        Neu(Vorgabe);
        QCOMPARE(MemoZeilen().size(), 18);
        QCOMPARE(Memo().toPlainText(), einmal + u'\n' + einmal);
        QCOMPARE(Box().Bild(), Referenz(Vorgabe)); // one drawing, not two on top of each other
        // The memo has no scroll bars: it shows the new listing, not the old one.
        QVERIFY(Memo().verticalScrollBar()->maximum() > 0);
        QCOMPARE(Memo().verticalScrollBar()->value(), Memo().verticalScrollBar()->maximum());
    }

    void neuerBaumErsetztZeichnung()
    {
        Neu(Vorgabe);
        Neu(QStringLiteral("1,2,3"));
        QCOMPARE(Box().Bild(), Referenz(QStringLiteral("1,2,3")));
        QCOMPARE(Frage("Elementanzahl1").text, QStringLiteral("3"));
    }

    // Qt's own texts speak German too, whatever the locale.
    void deutscheKontextmenues()
    {
        const auto texte = [](QMenu* menue) {
            QStringList liste;
            for (const QAction* aktion : menue->actions()) {
                if (!aktion->isSeparator()) liste << aktion->text().section(u'\t', 0, 0);
            }
            delete menue;
            return liste;
        };
        const QStringList memo = texte(Memo().createStandardContextMenu());
        QStringList zeile;
        ImEingabedialog([&](QLineEdit& z) { zeile = texte(z.createStandardContextMenu()); });
        const QStringList erwartet{
            QStringLiteral("&Rückgängig"),
            QStringLiteral("Wieder&herstellen"),
            QStringLiteral("&Ausschneiden"),
            QStringLiteral("&Kopieren"),
            QStringLiteral("Einf&ügen"),
            QStringLiteral("Löschen"),
            QStringLiteral("Alles auswählen")};
        QCOMPARE(memo, erwartet);
        QCOMPARE(zeile, erwartet);
    }

    // What the program writes is not the user's edit; the user's typing stays undoable.
    void rueckgaengigNurFuersGetippte()
    {
        QVERIFY(!Memo().document()->isUndoAvailable());
        Neu(Vorgabe);
        const QString listing = Memo().toPlainText();
        QVERIFY(!Memo().document()->isUndoAvailable());
        QTest::keySequence(&Memo(), QKeySequence::Undo);
        QCOMPARE(Memo().toPlainText(), listing);

        QTest::keyClicks(&Memo(), QStringLiteral("x"));
        QCOMPARE(Memo().toPlainText(), listing + u'x');
        QTest::keySequence(&Memo(), QKeySequence::Undo);
        QCOMPARE(Memo().toPlainText(), listing);
        // Keys over a selection leave nothing to undo either.
        QTest::keySequence(&Memo(), QKeySequence::SelectAll);
        QTest::keyClick(&Memo(), Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(!Memo().document()->isUndoAvailable());
    }

    // The listing's lines are written unshaped; what the user writes after them is shaped,
    // so an accent written as a character of its own sits on its letter.
    // clang-format off
    void getipptesGeformt_data()
    {
        QTest::addColumn<bool>("neueZeile"); // Enter before the accented letter
        QTest::addColumn<Schreibweg>("weg");
        QTest::newRow("getippt hinter der letzten Zeile") << false << Schreibweg::Tasten;
        QTest::newRow("getippt in einer neuen Zeile") << true << Schreibweg::Tasten;
        QTest::newRow("über die Eingabemethode") << false << Schreibweg::Eingabemethode;
        QTest::newRow("eingefügt") << false << Schreibweg::Einfuegen;
    }
    // clang-format on

    void getipptesGeformt()
    {
        QFETCH(bool, neueZeile);
        QFETCH(Schreibweg, weg);
        const QString akzent = QStringLiteral("e\u0301");
        Neu(Vorgabe);
        Memo().setFocus();
        if (neueZeile) QTest::keyClick(&Memo(), Qt::Key_Return);
        const int von = Memo().textCursor().positionInBlock();
        const int bis = von + static_cast<int>(akzent.size());
        Schreibe(Memo(), akzent, weg);
        const QTextBlock block = Memo().document()->lastBlock();
        QCOMPARE(block.text().mid(von), akzent);
        Memo().document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLine zeile = block.layout()->lineForTextPosition(von);
        const qreal breite = zeile.cursorToX(bis) - zeile.cursorToX(von);
        QCOMPARE(breite, QFontMetricsF(Memo().font()).horizontalAdvance(akzent));
    }

    // The deepest listing: the memo shows its end, and paints again after scrolling there,
    // also when the cursor was at the start of a note typed before.
    void tiefeAuflistungZeigtIhrEnde()
    {
        Memo().setFocus();
        QTest::keyClicks(&Memo(), QStringLiteral("Notiz"));
        Memo().moveCursor(QTextCursor::Start);
        Neu(QString::fromStdString(baeume::Linkskette()));
        QCOMPARE(MemoZeilen().size(), baeume::LinkskettenKnoten + 1);
        QVERIFY(Memo().updatesEnabled());
        QVERIFY(Memo().viewport()->updatesEnabled());
        QVERIFY(Memo().textCursor().atEnd());
        const QRect cursor = Memo().cursorRect();
        QVERIFY(cursor.top() >= 0);
        QVERIFY(cursor.bottom() < Memo().viewport()->height());
        QCOMPARE(Memo().verticalScrollBar()->value(), Memo().verticalScrollBar()->maximum());
        // What the viewport shows is the listing's end: the last line's number is painted
        // left of the cursor.
        const int ziffer = QFontMetrics(Memo().font()).horizontalAdvance(u'1');
        const QImage bild = Memo().viewport()->grab().toImage();
        const qreal v = bild.devicePixelRatio();
        const QRectF links(cursor.left() - ziffer, cursor.top(), ziffer - 1, cursor.height());
        const QImage vorDemCursor = bild.copy(QTransform::fromScale(v, v).mapRect(links).toRect());
        QImage leer(vorDemCursor.size(), vorDemCursor.format());
        leer.fill(Memo().palette().color(QPalette::Base));
        QVERIFY(vorDemCursor != leer);
    }

    // The rows of the rule's own table (einfuegefaelle.h), pasted into the dialog's line.
    void einfuegenInEingabezeile_data()
    {
        QTest::addColumn<QString>("vorher");  // empty: the default text, all selected
        QTest::addColumn<QString>("ablage");  // the clipboard's text
        QTest::addColumn<QString>("nachher"); // null: the line as it was
        QTest::addColumn<QString>("dahinter");
        for (const einfuegen::Fall& fall : einfuegen::Faelle()) {
            QTest::newRow(fall.name) << QString::fromStdString(fall.vorher) << QString::fromStdString(fall.ablage)
                                     << (fall.nachher ? QString::fromStdString(*fall.nachher) : QString())
                                     << QString::fromStdString(fall.dahinter);
        }
    }

    void einfuegenInEingabezeile()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, ablage);
        QFETCH(QString, nachher);
        QFETCH(QString, dahinter);
        QGuiApplication::clipboard()->setText(ablage);
        QString text;
        QString erwartet;
        int stelle = -1;
        bool hinweis = false;
        ImEingabedialog([&](QLineEdit& zeile) {
            if (vorher.isEmpty()) {
                zeile.selectAll();
            } else {
                zeile.setText(vorher + dahinter);
                zeile.setCursorPosition(static_cast<int>(vorher.size()));
            }
            erwartet = nachher.isNull() ? zeile.text() : nachher;
            QTest::keySequence(&zeile, QKeySequence::Paste);
            text = zeile.text();
            stelle = zeile.cursorPosition();
            hinweis = QToolTip::isVisible() && QToolTip::text() == QString::fromStdString(einfuegen::Hinweis);
            QToolTip::hideText();
        });
        QCOMPARE(text, erwartet);
        if (!nachher.isNull()) QCOMPARE(stelle, nachher.size() - dahinter.size()); // behind the pasted text
        QCOMPARE(hinweis, nachher.isNull());
    }

    // The paint box's own menu needs a tree.
    void zeichnungsmenue()
    {
        QCOMPARE(Box().contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(Box().focusPolicy(), Qt::TabFocus);
        QStringList texte;
        for (const QAction* aktion : Box().actions()) texte << aktion->text();
        QCOMPARE(
            texte,
            (QStringList{QStringLiteral("Zeichnung &kopieren"), QStringLiteral("Zeichnung &speichern unter …")}));
        const auto aktiv = [this] {
            return Aktion("MI_ZeichnungKopieren")->isEnabled() && Aktion("MI_ZeichnungSpeichern")->isEnabled();
        };
        QVERIFY(!Aktion("MI_ZeichnungKopieren")->isEnabled());
        QVERIFY(!Aktion("MI_ZeichnungSpeichern")->isEnabled());
        Neu(Vorgabe);
        QVERIFY(aktiv());
        Neu(std::nullopt);
        QVERIFY(!Aktion("MI_ZeichnungKopieren")->isEnabled());
        Neu(Vorgabe);
        Neu(QStringLiteral("5 ,3"));
        QVERIFY(!Aktion("MI_ZeichnungSpeichern")->isEnabled());
    }

    // Tab goes from the memo to the paint box, where the menu key or Shift+F10 opens its menu.
    void zeichnungsmenueMitTastatur()
    {
        const QStringList texte{QStringLiteral("Zeichnung &kopieren"), QStringLiteral("Zeichnung &speichern unter …")};
        Memo().setFocus();
        QTest::keyClick(&Memo(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&Box()));
        QVERIFY(Memo().toPlainText().isEmpty());
        // A dotted frame shows where the focus is; the drawing itself stays as it was.
        const QColor rahmen = Box().palette().color(QPalette::Highlight);
        const auto gerahmt = [&] {
            const QImage bild = Box().grab().toImage();
            int punkte = 0;
            for (int x = 0; x < bild.width(); ++x) punkte += bild.pixelColor(x, 0) == rahmen ? 1 : 0;
            return punkte > bild.width() / 4;
        };
        QTRY_VERIFY(gerahmt());
        QVERIFY(IstLeer(Box()));
        for (const auto& [taste, umschalt] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            QStringList gezeigt;
            // The menu runs its own loop; it is read and closed from inside it.
            QTimer::singleShot(50, [&gezeigt] {
                if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (const QAction* aktion : menue->actions()) gezeigt << aktion->text();
                    menue->close();
                }
            });
            QTest::keyClick(&Box(), taste, umschalt);
            QCOMPARE(gezeigt, texte);
        }
    }

    // The drawing is walked by the tree pattern's keys once it has the focus: the ring
    // and the screen reader's focus on the node the keys lead to, the item named by its
    // words. The default tree in pre-order: 5 3 1 2 4 8 7 6 9.
    void erkunden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("knoten");
        QTest::addColumn<QString>("worte");
        for (const TErkundungszeile& zeile : Erkundungen) {
            QTest::newRow(zeile.name) << QString::fromUtf8(zeile.text) << zeile.tasten << zeile.knoten
                                      << QString::fromUtf8(zeile.worte);
        }
    }

    void erkunden()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, tasten);
        QFETCH(int, knoten);
        QFETCH(QString, worte);
        Neu(text);
        GibBoxDenFokus();
        for (const int taste : tasten) QTest::keyClick(&Box(), static_cast<Qt::Key>(taste));
        QCOMPARE(Box().Fokusknoten(), knoten);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&Box());
        QVERIFY(zugang != nullptr);
        QCOMPARE(zugang->role(), QAccessible::Tree);
        QCOMPARE(zugang->childCount(), static_cast<int>(Box().Knoten().size()));
        QAccessibleInterface* fokus = zugang->focusChild();
        QVERIFY(fokus != nullptr);
        QCOMPARE(fokus->role(), QAccessible::TreeItem);
        QCOMPARE(fokus->text(QAccessible::Name), worte);
        QVERIFY(fokus->state().focused);
        QCOMPARE(zugang->indexOfChild(fokus), knoten);
        // The ring stands on the node's value, inside the box.
        const QRect rahmen = Box().Knotenrahmen(knoten);
        QVERIFY(!rahmen.isEmpty());
        QVERIFY(Box().rect().contains(rahmen));
        QCOMPARE(fokus->rect(), QRect(Box().mapToGlobal(rahmen.topLeft()), rahmen.size()));
    }

    // Enter says where the focus is: the way from the root, then the node's words.
    void erkundenStandort()
    {
        Neu(Vorgabe);
        GibBoxDenFokus();
        for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}) QTest::keyClick(&Box(), taste);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(&Box())->text(QAccessible::Help),
            QStringLiteral("Weg: 5, links 3, links 1. 1, links von 3, Ebene 3, Teilbaum mit 2 Knoten, Höhe 2"));
        // A new tree starts the walk at its root again.
        Neu(QStringLiteral("7,4"));
        QCOMPARE(Box().Fokusknoten(), 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(&Box())->childCount(), 2);
    }

    // An office program takes the PNG, an editor the SVG: both for paper, black on white
    // whatever the desktop's colours, and so is a saved file; the box on screen keeps them.
    void zeichnungKopieren_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("helles Schema") << false;
        QTest::newRow("dunkles Schema") << true;
    }

    void zeichnungKopieren()
    {
        QFETCH(bool, dunkel);
        const TSchema schema(dunkel ? DunklesSchema() : QApplication::palette());
        QTRY_COMPARE(Box().palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        Neu(Vorgabe);
        QCOMPARE(Box().Bild().pixelColor(0, 0), QApplication::palette().color(QPalette::Window));
        QPalette papier;
        papier.setColor(QPalette::Window, Qt::white);
        papier.setColor(QPalette::WindowText, Qt::black);
        // The box's drawing, all its pixels on a dense screen; a PNG carries no pixel ratio.
        QImage erwartet = Referenz(Vorgabe, papier).convertToFormat(QImage::Format_RGB32);
        erwartet.setDevicePixelRatio(1);
        QCOMPARE(ZaehleFarben(erwartet).bunt, 0);

        QGuiApplication::clipboard()->clear();
        Aktion("MI_ZeichnungKopieren")->trigger();
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten != nullptr);
        QCOMPARE(daten->formats(), (QStringList{QStringLiteral("image/png"), QStringLiteral("image/svg+xml")}));
        QCOMPARE(
            QImage::fromData(daten->data(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_RGB32),
            erwartet);
        const QStringList schwarzAufWeiss{QStringLiteral("#000000"), QStringLiteral("#ffffff")};
        QCOMPARE(SvgFarben(daten->data(QStringLiteral("image/svg+xml"))), schwarzAufWeiss);

        QTemporaryDir ordner;
        QVERIFY(!SpeichereZeichnung(ordner.filePath(QStringLiteral("baum.png"))).gezeigt);
        QCOMPARE(QImage(ordner.filePath(QStringLiteral("baum.png"))).convertToFormat(QImage::Format_RGB32), erwartet);
        QVERIFY(!SpeichereZeichnung(ordner.filePath(QStringLiteral("baum.svg"))).gezeigt);
        QFile svg(ordner.filePath(QStringLiteral("baum.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QCOMPARE(SvgFarben(svg.readAll()), schwarzAufWeiss);
    }

    // A table reads best one row a line.
    // clang-format off
    void zeichnungSpeichern_data()
    {
        QTest::addColumn<QString>("name");     // as typed into the dialog
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("datei");    // what is written
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("PNG") << "baum.png" << FilterPng << "baum.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG nach der Endung") << "baum.svg" << FilterPng << "baum.svg" << QByteArray("<?xml");
        QTest::newRow("ohne Endung, SVG gewählt") << "baum" << FilterSvg << "baum.svg" << QByteArray("<?xml");
        QTest::newRow("ohne Endung, PNG gewählt") << "baum" << FilterPng << "baum.png" << QByteArray("\x89PNG");
    }
    // clang-format on

    void zeichnungSpeichern()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, datei);
        QFETCH(QByteArray, anfang);
        QTemporaryDir ordner;
        Neu(Vorgabe);
        QStringList filter_;
        QString vorschlag;
        DialogAntwort<QFileDialog> dialog([&](QFileDialog& d) {
            filter_ = d.nameFilters();
            vorschlag = d.selectedFiles().value(0);
            d.setDirectory(ordner.path());
            d.selectNameFilter(filter);
            d.selectFile(name);
            static_cast<QDialog&>(d).accept(); // QFileDialog::accept checks the name as OK does
        });
        Aktion("MI_ZeichnungSpeichern")->trigger();
        QVERIFY(dialog.Erledigt());
        QCOMPARE(filter_, (QStringList{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)")}));
        QCOMPARE(QFileInfo(vorschlag).fileName(), QStringLiteral("baum.png"));
        QFile geschrieben(ordner.filePath(datei));
        QVERIFY2(geschrieben.open(QIODevice::ReadOnly), qPrintable(datei));
        QVERIFY(geschrieben.readAll().startsWith(anfang));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{datei});
    }

    // A file that cannot be written: a German error box naming it, and nothing else changes.
    void zeichnungSpeichernScheitert()
    {
        Neu(Vorgabe);
        const QString memo = Memo().toPlainText();
        const QImage bild = Box().Bild();
        // Not even root may create a file there, and the dialog lists only folders in it.
        const QString ziel = QStringLiteral("/sys/baum.png");
        DialogAntwort<QFileDialog> dialog([&](QFileDialog& d) {
            d.selectFile(ziel);
            static_cast<QDialog&>(d).accept(); // QFileDialog::accept checks the name as OK does
        });
        Meldung fehler;
        DialogAntwort<QMessageBox> box([&](QMessageBox& b) {
            fehler = Lies(b);
            Bestaetige(b);
        });
        Aktion("MI_ZeichnungSpeichern")->trigger();
        QVERIFY(fehler.gezeigt);
        QCOMPARE(fehler.symbol, QMessageBox::Critical);
        QVERIFY2(
            fehler.text.startsWith(QStringLiteral("„/sys/baum.png“ wurde nicht gespeichert. ")),
            qPrintable(fehler.text));
        QVERIFY(!QFile::exists(ziel));
        QCOMPARE(Memo().toPlainText(), memo);
        QCOMPARE(Box().Bild(), bild);
        QVERIFY(Fenster().Baum() != nullptr);
    }

    // A table reads best one row a line.
    // clang-format off
    void zeichnungSpeichernBehaeltAlte_data()
    {
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grund");
        // A full tmpfs, mounted for the row (root only).
        QTest::newRow("PNG auf voller Platte") << "voll" << "baum.png" << "Auf dem Datenträger ist kein Platz mehr.";
        QTest::newRow("SVG auf voller Platte") << "voll" << "baum.svg" << "Auf dem Datenträger ist kein Platz mehr.";
        // A file-size limit of 1 KB: the window must not be stopped by it.
        QTest::newRow("PNG über dem Größenlimit") << "limit" << "baum.png" << "Die Datei wäre größer, als das System erlaubt.";
        QTest::newRow("schreibgeschützte PNG") << "nurlesen" << "baum.png" << "Die Datei ist schreibgeschützt.";
    }
    // clang-format on

    // Saving over an existing file that cannot be replaced: the error box says why, and
    // the old file stays byte for byte, with nothing left beside it.
    void zeichnungSpeichernBehaeltAlte()
    {
        QFETCH(QString, hindernis);
        QFETCH(QString, name);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const bool voll = hindernis == u"voll";
        const auto aushaengen = qScopeGuard([&] {
            if (voll) QProcess::execute(QStringLiteral("umount"), {ordner.path()});
        });
        if (voll) {
            if (const QString warum = HaengeTmpfsEin(ordner.path()); !warum.isEmpty()) QSKIP(qPrintable(warum));
        }
        const QString ziel = ordner.filePath(name);
        const QByteArray alt = LegeAlteDateiAn(ziel);
        QVERIFY(!alt.isEmpty());
        if (voll) FuelleAuf(ordner.path());
        if (hindernis == u"nurlesen") {
            QVERIFY(QFile::setPermissions(ziel, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        Neu(Vorgabe);
        const Meldung fehler = SpeichereZeichnung(ziel, hindernis == u"limit" ? 1024 : 0);
        QVERIFY(fehler.gezeigt);
        QCOMPARE(fehler.symbol, QMessageBox::Critical);
        QCOMPARE(fehler.text, QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(ziel, grund));
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.readAll() == alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), vorher);
    }

    void listingUnterDemGetippten()
    {
        Memo().setFocus();
        QTest::keyClicks(&Memo(), QStringLiteral("Notiz"));
        Neu(QStringLiteral("7"));
        QCOMPARE(Memo().toPlainText(), QStringLiteral("Notiz\n7"));
    }

    void abbruchNachBaum()
    {
        Neu(Vorgabe);
        const QString vorher = Memo().toPlainText();
        const Meldung fehler = Neu(std::nullopt);
        QVERIFY(!fehler.gezeigt);
        QVERIFY(Fenster().Baum() == nullptr);
        QVERIFY(IstLeer(Box()));
        QCOMPARE(Memo().toPlainText(), vorher);
        QCOMPARE(Frage("Hhe1").text, QStringLiteral("0"));
        QCOMPARE(Frage("Elementanzahl1").text, QStringLiteral("0"));
        QCOMPARE(Frage("Suchbaum1").text, QStringLiteral("JA, ist ein Suchbaum"));
    }

    void leererText()
    {
        Neu(Vorgabe);
        const QString vorher = Memo().toPlainText();
        const Meldung fehler = Neu(QString(""));
        QVERIFY(!fehler.gezeigt);
        QVERIFY(Fenster().Baum() == nullptr);
        QVERIFY(IstLeer(Box()));
        QCOMPARE(Memo().toPlainText(), vorher);
    }

    // A table reads best one row a line.
    // clang-format off
    void lesefehler_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Leerzeichen nach Wert") << "5 ,3" << "'5 ' ist kein gültiger Integerwert.";
        QTest::newRow("leerer Wert") << "5,,3" << "',3' ist kein gültiger Integerwert.";
        QTest::newRow("zu groß") << "32768" << "'32768' ist kein gültiger Integerwert.";
        QTest::newRow("zu klein") << "1,-32769" << "'-32769' ist kein gültiger Integerwert.";
        QTest::newRow("Buchstabe") << "5,x,#" << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("Umlaut") << "ä" << "'ä' ist kein gültiger Integerwert.";
    }
    // clang-format on

    void lesefehler()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        Neu(Vorgabe);
        const QString vorher = Memo().toPlainText();

        const Meldung fehler = Neu(eingabe);
        QVERIFY(fehler.gezeigt);
        QCOMPARE(fehler.text, meldung);
        QCOMPARE(fehler.symbol, QMessageBox::Critical);
        QCOMPARE(fehler.titel, QCoreApplication::applicationName());
        QCOMPARE(fehler.knoepfe, QStringList{QStringLiteral("OK")});

        // The window holds no tree now, and shows none.
        QVERIFY(Fenster().Baum() == nullptr);
        QVERIFY(IstLeer(Box()));
        QCOMPARE(Memo().toPlainText(), vorher);
        QCOMPARE(Frage("Hhe1").text, QStringLiteral("0"));

        // The program goes on.
        QVERIFY(Fenster().isVisible());
        QVERIFY(!Neu(Vorgabe).gezeigt);
        QCOMPARE(Frage("Elementanzahl1").text, QStringLiteral("9"));
    }

    // The default error display appends one period, never a second.
    // A table reads best one row a line.
    // clang-format off
    void fehleranzeigePunkt_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("ohne Punkt") << "Kann Zeile nicht einfügen" << "Kann Zeile nicht einfügen.";
        QTest::newRow("mit Punkt") << "Text länger als 255 Zeichen." << "Text länger als 255 Zeichen.";
    }
    // clang-format on

    void fehleranzeigePunkt()
    {
        QFETCH(QString, meldung);
        QFETCH(QString, angezeigt);
        Meldung box;
        DialogAntwort<QMessageBox> antwort([&](QMessageBox& b) {
            box = Lies(b);
            Bestaetige(b);
        });
        ZeigeFehler(&Fenster(), meldung);
        QVERIFY(box.gezeigt);
        QCOMPARE(box.text, angezeigt);
        QCOMPARE(box.titel, QStringLiteral("Astorama"));
    }

    void memoVoll()
    {
        // Fill the memo to one character below its capacity: no listing line fits any more.
        Memo().setPlainText(MemoFuellung(static_cast<qsizetype>(TMemoZeilen::MaxZeichen) - 1));
        QCOMPARE(Memo().toPlainText().size(), static_cast<int>(TMemoZeilen::MaxZeichen) - 1);
        const int vorher = Memo().document()->characterCount();

        const Meldung fehler = Neu(Vorgabe);
        QVERIFY(fehler.gezeigt);
        QCOMPARE(
            fehler.text,
            QStringLiteral("Kann Zeile nicht einfügen. Das Memo ist voll: markiere darin alles (Strg+A) und lösche es "
                           "(Entf), dann ist wieder Platz."));
        QCOMPARE(fehler.symbol, QMessageBox::Critical);
        QCOMPARE(Memo().document()->characterCount(), vorher);
        // The tree was read and drawn before the memo refused it, and the window keeps it.
        QVERIFY(Fenster().Baum() != nullptr);
        QCOMPARE(Box().Bild(), Referenz(Vorgabe));
        QCOMPARE(Frage("Elementanzahl1").text, QStringLiteral("9"));
    }

    void zeichnungUeberstehtNeuzeichnen()
    {
        Neu(Vorgabe);
        const QImage gezeichnet = Box().Bild();
        QVERIFY(!IstLeer(Box()));

        Fenster().hide();
        QTRY_VERIFY(!Fenster().windowHandle()->isExposed());
        Fenster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster()));
        Box().repaint();
        const QSize groesser = Fenster().size() + QSize(40, 30);
        Fenster().resize(groesser);
        QTRY_COMPARE(Fenster().size(), groesser);

        QCOMPARE(Box().Bild(), gezeichnet);
        // What the widget paints is the image.
        const QImage gemalt = Box().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gemalt.size(), gezeichnet.size());
        QCOMPARE(gemalt, gezeichnet.convertToFormat(QImage::Format_RGB32));
    }

    void schliessen_data()
    {
        QTest::addColumn<bool>("beenden");
        QTest::newRow("Beenden") << true;
        QTest::newRow("Schließfeld") << false;
    }

    void schliessen()
    {
        QFETCH(bool, beenden);
        Neu(Vorgabe);
        QVERIFY(Fenster().Baum() != nullptr);
        if (beenden) {
            Aktion("MI_Beenden")->trigger();
        } else {
            // What the window system sends for the close box.
            QCloseEvent ereignis;
            QCoreApplication::sendEvent(Fenster().windowHandle(), &ereignis);
            QVERIFY(ereignis.isAccepted());
        }
        QVERIFY(!Fenster().isVisible());
        QVERIFY(Fenster().Baum() == nullptr);
    }
};

QTEST_MAIN(TF_BaumTest)
#include "tf_baum_test.moc"
