/*
 * Checks how TMemoZeilen appends lines to a QPlainTextEdit: a line goes below the text already
 * there, after one line break, while an empty memo takes its first line without a break. The break
 * counts against TMemoZeilen::MaxZeichen, and a line that does not fit throws EOutOfResources and
 * leaves the text as it was. Other tests open a Stapel and check the cursor or the text after its
 * scope has ended. Each test builds its own memo, so they share no state and need no order.
 */
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "fenster/haupt/memozeilen.h"
#include "fensterhilfen.h"

class TMemoZeilenTest : public QObject {
    Q_OBJECT

private slots:
    void anhaengen()
    {
        QPlainTextEdit memo;
        TMemoZeilen zeilen(memo);
        zeilen.Add("    9");
        zeilen.Add("5");
        zeilen.Add("");
        zeilen.Add("  -3");
        QCOMPARE(memo.toPlainText(), QStringLiteral("    9\n5\n\n  -3"));
        QCOMPARE(memo.document()->blockCount(), 4);
    }

    void unterVorhandenemText()
    {
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("getippt"));
        TMemoZeilen zeilen(memo);
        zeilen.Add("1");
        QCOMPARE(memo.toPlainText(), QStringLiteral("getippt\n1"));
    }

    void utf8()
    {
        QPlainTextEdit memo;
        TMemoZeilen zeilen(memo);
        // Add takes a std::string of UTF-8: the ö is two bytes here but must arrive as one
        // character.
        zeilen.Add("Höhe");
        QCOMPARE(memo.toPlainText(), QStringLiteral("Höhe"));
    }

    // A table reads best one row a line.
    // clang-format off
    void fassungsvermoegen_data()
    {
        QTest::addColumn<int>("frei");    // characters the memo's text lacks of its capacity before the line
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("passt");
        // One break plus four characters use exactly the five left; the next row needs six.
        QTest::newRow("passt genau") << 5 << "abcd" << true;
        QTest::newRow("ein Zeichen zu viel") << 5 << "abcde" << false;
        QTest::newRow("leere Zeile, Platz für den Umbruch") << 1 << "" << true;
        QTest::newRow("leere Zeile, kein Platz") << 0 << "" << false;
        QTest::newRow("weit darunter") << 1000 << "    7" << true;
    }
    // clang-format on

    void fassungsvermoegen()
    {
        QFETCH(int, frei);
        QFETCH(QString, zeile);
        QFETCH(bool, passt);
        QPlainTextEdit memo;
        const int belegt = static_cast<int>(TMemoZeilen::MaxZeichen) - frei;
        memo.setPlainText(MemoFuellung(belegt));
        // The rows test a boundary of a single character, so filler of the wrong length would make
        // them meaningless.
        QCOMPARE(memo.toPlainText().size(), belegt);

        TMemoZeilen zeilen(memo);
        if (passt) {
            zeilen.Add(zeile.toStdString());
            QCOMPARE(memo.document()->lastBlock().text(), zeile);
            QCOMPARE(memo.toPlainText().size(), belegt + 1 + zeile.size());
        } else {
            try {
                zeilen.Add(zeile.toStdString());
                QFAIL("no EOutOfResources");
            } catch (const EOutOfResources& fehler) {
                QCOMPARE(QString::fromUtf8(fehler.what()), QStringLiteral("Kann Zeile nicht einfügen"));
            }
            QCOMPARE(memo.toPlainText().size(), belegt); // nothing appended
        }
    }

    void leeresMemoErsteZeile()
    {
        // The first line fills the empty memo: no separator before it.
        QPlainTextEdit memo;
        TMemoZeilen zeilen(memo);
        const std::string lang(TMemoZeilen::MaxZeichen, 'z');
        zeilen.Add(lang);
        QCOMPARE(memo.toPlainText().size(), static_cast<int>(TMemoZeilen::MaxZeichen));
        // Even an empty line needs a break, and the first line has used up all of MaxZeichen.
        QVERIFY_THROWS_EXCEPTION(EOutOfResources, zeilen.Add(""));
    }

    void stapelZeigtDasEnde()
    {
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("getippt"));
        // With the cursor put at the top, it can be at the end below only if adding in the batch
        // moved it.
        memo.moveCursor(QTextCursor::Start);
        TMemoZeilen zeilen(memo);
        {
            const TMemoZeilen::Stapel stapel(zeilen);
            zeilen.Add("  8");
            zeilen.Add("5");
        }
        QCOMPARE(memo.toPlainText(), QStringLiteral("getippt\n  8\n5"));
        QVERIFY(memo.textCursor().atEnd());
    }

    void leererStapelLaesstCursor()
    {
        QPlainTextEdit memo;
        memo.setPlainText(QStringLiteral("getippt"));
        memo.moveCursor(QTextCursor::Start);
        TMemoZeilen zeilen(memo);
        {
            const TMemoZeilen::Stapel stapel(zeilen);
        }
        QVERIFY(memo.textCursor().atStart());
    }

    void stapelBeiVollemMemo()
    {
        QPlainTextEdit memo;
        TMemoZeilen zeilen(memo);
        // Leaves 3 characters: "1" with its break takes 2, so "2", which also needs 2, finds only
        // 1.
        zeilen.Add(std::string(TMemoZeilen::MaxZeichen - 3, 'z'));
        try {
            // Declared inside the try block, so the exception ends the batch before the text is
            // checked.
            const TMemoZeilen::Stapel stapel(zeilen);
            zeilen.Add("1"); // fits: 3 characters left
            zeilen.Add("2");
            QFAIL("no EOutOfResources");
        } catch (const EOutOfResources&) {
        }
        // What was added before the memo refused stays.
        QCOMPARE(memo.document()->blockCount(), 2);
        QCOMPARE(memo.document()->lastBlock().text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TMemoZeilenTest)
#include "memozeilen_test.moc"
