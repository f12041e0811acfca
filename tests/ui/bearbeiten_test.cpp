#include <memory>
#include <optional>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fenster/erklaerung/erklaerfeld.h"
#include "fenster/erklaerung/f_erklaerung.h"
#include "fenster/haupt/tf_baum.h"
#include "programm/anwendung.h"
#include "tests/ui/dialogantwort.h"
#include "zufall/zufallsbaum.h"

namespace {

QString Baumtext(const TBinBaum* baum)
{
    return QString::fromStdString(PreOrderText(baum));
}

} // namespace

// The menu "Bearbeiten" in the window: the value's dialog, the new tree drawn and listed,
// the boxes, undo and redo, and the explanation of the last change.
class BearbeitenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TF_Baum> FFenster;
    QTemporaryDir FKonfiguration;

    TF_Baum& Haupt() { return *FFenster; }
    QAction* Aktion(const char* name) { return Haupt().findChild<QAction*>(QString::fromLatin1(name)); }
    QPlainTextEdit& Memo() { return *Haupt().findChild<QPlainTextEdit*>(QStringLiteral("M_Ausgabe")); }

    void Neu(const QString& text)
    {
        DialogAntwort<QInputDialog> dialog([&](QInputDialog& d) {
            if (auto* zeile = d.findChild<QLineEdit*>()) zeile->setText(text);
            d.accept();
        });
        Aktion("MI_Neu")->trigger();
        QVERIFY(dialog.Erledigt());
    }

    // Runs a command of "Bearbeiten" with wert in its dialog (none: "Abbruch"); the text of
    // the box that follows, empty without one.
    QString Bearbeite(const char* aktion, const std::optional<QString>& wert, QString* titel = nullptr)
    {
        DialogAntwort<QInputDialog> dialog([&](QInputDialog& d) {
            if (titel != nullptr) *titel = d.windowTitle();
            if (!wert) {
                d.reject();
                return;
            }
            if (auto* zeile = d.findChild<QLineEdit*>()) zeile->setText(*wert);
            d.accept();
        });
        QString text;
        DialogAntwort<QMessageBox> box([&](QMessageBox& b) {
            text = b.text();
            b.accept();
        });
        Aktion(aktion)->trigger();
        return text;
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

    // clang-format off
    void bearbeiten_data()
    {
        QTest::addColumn<QString>("baum");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("schalter"); // BeAVL, BeVorgaenger or none
        QTest::addColumn<QString>("wert");     // null: "Abbruch"
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("box");      // empty: no box
        QTest::addColumn<QString>("titel");
        QTest::newRow("Einfügen") << "5,3" << "BeEinfuegen" << "" << "7" << "5,3,#,#,7" << "" << "Einfügen";
        QTest::newRow("AVL-Einfügen") << "10,#,20" << "BeEinfuegen" << "BeAVL" << "30" << "20,10,#,#,30" << "" << "Einfügen";
        QTest::newRow("Löschen mit Vorgänger") << "5,3,#,#,8" << "BeLoeschen" << "BeVorgaenger" << "5" << "3,#,8" << "" << "Löschen";
        QTest::newRow("Suchen") << "5,3" << "BeSuchen" << "" << "3" << "5,3" << "JA, 3 ist im Baum" << "Suchen";
        QTest::newRow("schon im Baum") << "5,3" << "BeEinfuegen" << "" << "3" << "5,3"
                                       << "3 ist schon im Baum – ein Suchbaum hält jeden Wert nur einmal." << "Einfügen";
        QTest::newRow("kein AVL-Baum") << "1,#,2,#,3" << "BeEinfuegen" << "BeAVL" << "4" << "1,#,2,#,3"
                                       << "Der Baum ist kein AVL-Baum – AVL-Einfügen und AVL-Löschen gehen nur in einem AVL-Baum."
                                       << "Einfügen";
        QTest::newRow("Abbruch") << "5,3" << "BeLoeschen" << "" << QString() << "5,3" << "" << "Löschen";
    }
    // clang-format on

    void bearbeiten()
    {
        QFETCH(QString, baum);
        QFETCH(QString, aktion);
        QFETCH(QString, schalter);
        QFETCH(QString, wert);
        QFETCH(QString, danach);
        QFETCH(QString, box);
        QFETCH(QString, titel);
        Neu(baum);
        if (!schalter.isEmpty()) Aktion(schalter.toLatin1().constData())->trigger();
        const QString memo = Memo().toPlainText();
        QString dialogtitel;
        const QString gezeigt = Bearbeite(
            aktion.toLatin1().constData(), wert.isNull() ? std::nullopt : std::optional<QString>(wert), &dialogtitel);
        QCOMPARE(dialogtitel, titel);
        QCOMPARE(gezeigt, box);
        QCOMPARE(Baumtext(Haupt().Baum()), danach);
        // A changed tree is listed after the old, as after "Neu"; otherwise the memo stays.
        const bool geaendert = danach != baum;
        QCOMPARE(Memo().toPlainText().size() > memo.size(), geaendert);
        QVERIFY(Memo().toPlainText().startsWith(memo));
        QCOMPARE(Aktion("BeRueckgaengig")->isEnabled(), true);
        const bool erklaerbar = geaendert || aktion == QStringLiteral("BeSuchen");
        QCOMPARE(Aktion("ErAenderung")->isEnabled(), erklaerbar);
    }

    // Undo and redo by their keys, also with the focus in the memo.
    void rueckgaengigUndWiederholen()
    {
        QVERIFY(!Aktion("BeRueckgaengig")->isEnabled());
        Neu(QStringLiteral("5"));
        Bearbeite("BeEinfuegen", QStringLiteral("3"));
        Bearbeite("BeEinfuegen", QStringLiteral("8"));
        Haupt().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Haupt()));
        Memo().setFocus();
        const qsizetype laenge = Memo().toPlainText().size();
        QTest::keyClick(&Memo(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Baumtext(Haupt().Baum()), QStringLiteral("5,3"));
        QVERIFY(Memo().toPlainText().size() > laenge); // listed again, not taken back
        QVERIFY(Aktion("BeWiederholen")->isEnabled());
        QTest::keyClick(&Memo(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Baumtext(Haupt().Baum()), QStringLiteral("5,3,#,#,8"));
        QVERIFY(!Aktion("BeWiederholen")->isEnabled());
        QTest::keyClick(&Memo(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&Memo(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Baumtext(Haupt().Baum()), QStringLiteral("5"));
        QVERIFY(!Aktion("ErAenderung")->isEnabled()); // typed, not made by an operation
        QTest::keyClick(&Memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Baumtext(Haupt().Baum()), QStringLiteral("5,3"));
        QVERIFY(Aktion("ErAenderung")->isEnabled());
    }

    // The explanation window follows the operation's steps, each drawn on its own tree.
    void letzteAenderungErklaert()
    {
        Neu(QStringLiteral("10,#,30"));
        Aktion("BeAVL")->trigger();
        Bearbeite("BeEinfuegen", QStringLiteral("20"));
        Aktion("ErAenderung")->trigger();
        auto* fenster = Haupt().findChild<TF_Erklaerung*>(QStringLiteral("F_Erklaerung"));
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Erklärung: Letzte Änderung"));
        auto* feld = fenster->findChild<TErklaerfeld*>(QStringLiteral("PB_Erklaerung"));
        auto* satz = fenster->findChild<QLabel*>(QStringLiteral("L_Satz"));
        QCOMPARE(satz->text(), QStringLiteral("Knoten 10: 20 > 10, also weiter im rechten Teilbaum."));
        QCOMPARE(feld->Gezeigt().knoten.size(), std::size_t{2});
        // The keys' focus on 30 stays on 30 while the steps rebuild the tree around it.
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Down);
        QCOMPARE(feld->Fokusknoten(), 1);
        QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("B_Ende")), Qt::LeftButton);
        QCOMPARE(feld->Fokusknoten(), 2);
        QVERIFY(feld->Knotenworte(2).starts_with("30, rechts von 20"));
        QTest::keyClick(fenster, Qt::Key_End);
        QVERIFY(satz->text().startsWith(QStringLiteral("Linksrotation um 10:")));
        // The last step's picture is the tree after the double rotation: 20 on top.
        QCOMPARE(feld->Gezeigt().knoten.size(), std::size_t{3});
        QCOMPARE(feld->Gezeigt().knoten.at(0).wert, 20);
        QVERIFY(!feld->Fokusrahmen().isNull());
        // A new tree leaves the change's steps as they are.
        Neu(QStringLiteral("1"));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Erklärung: Letzte Änderung"));
    }
};

QTEST_MAIN(BearbeitenTest)
#include "bearbeiten_test.moc"
