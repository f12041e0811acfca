#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "erklaerung/schritte.h"
#include "fenster/erklaerung/f_erklaerung.h"
#include "fenster/haupt/tf_baum.h"
#include "fenster/ueben/aufgabenfeld.h"
#include "fenster/ueben/f_uebeneinstellungen.h"
#include "fenster/ueben/f_uebung.h"
#include "programm/anwendung.h"
#include "tests/ui/dialogantwort.h"
#include "tree/masse.h"
#include "ueben/anzeige.h"
#include "ueben/pruefung.h"
#include "ueben/sitzung.h"
#include "zufall/zufall.h"

namespace {

enum class Versuch { Richtig, Falsch };

// The first start seed whose first task asks frage under the default settings.
std::uint64_t SaatFuer(TUebungsfrage frage)
{
    for (std::uint64_t saat = 1;; ++saat) {
        if (ZufallsAufgabe(saat, {}).Frage() == frage) return saat;
    }
}

// What a learner answers, as the checker takes it: the right answer, or the typical slip
// (a height off by one, a node forgotten, an inner node taken for a leaf, the other
// button, the root instead of the node out of order, the root alone written down).
std::string Antwort(const TAufgabe& aufgabe, Versuch versuch)
{
    const bool richtig = versuch == Versuch::Richtig;
    const TBinBaum* baum = aufgabe.Baum();
    switch (aufgabe.Frage()) {
    case TUebungsfrage::Hoehe:
        return std::to_string(Hoehe(baum) + (richtig ? 0 : 1));
    case TUebungsfrage::Knotenanzahl:
        return std::to_string(Knotenanzahl(baum) - (richtig ? 0 : 1));
    case TUebungsfrage::Blattanzahl:
        return std::to_string(Blattanzahl(baum) + (richtig ? 0 : 1));
    case TUebungsfrage::Suchbaum:
        return JaNeinAntwort(IstSuchbaum(baum) == richtig);
    case TUebungsfrage::AVLBaum:
        return JaNeinAntwort(IstAVLBaum(baum) == richtig);
    case TUebungsfrage::Ordnungsknoten: {
        const int k = *aufgabe.Ordnungsknoten();
        return Knotenantwort(richtig ? k : (k == 0 ? 1 : 0));
    }
    case TUebungsfrage::PreOrder:
        return richtig ? aufgabe.Text() : aufgabe.Text().substr(0, aufgabe.Text().find(','));
    // An operation: the tree as it was, or the rotation next to the right one.
    case TUebungsfrage::Einfuegen:
    case TUebungsfrage::Loeschen:
    case TUebungsfrage::AVLEinfuegen:
    case TUebungsfrage::AVLLoeschen:
        return richtig ? aufgabe.Loesung() : aufgabe.Text();
    case TUebungsfrage::Rotation:
        return richtig ? aufgabe.Loesung() : (aufgabe.Loesung() == "Links" ? "Rechts" : "Links");
    default:
        return {};
    }
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

Q_DECLARE_METATYPE(TUebungsfrage)
Q_DECLARE_METATYPE(Versuch)
Q_DECLARE_METATYPE(TFehlerart)

class TF_UebungTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FKonfiguration;
    std::unique_ptr<TF_Uebung> FFenster;
    TF_Uebung* FAktiv = nullptr; // the window the helpers act on
    std::uint64_t FStart = 0;

    TF_Uebung& Fenster() { return *FAktiv; }
    template <typename T> T& Element(const char* name)
    {
        auto* element = Fenster().findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(element != nullptr);
        return *element;
    }
    QLabel& Label(const char* name) { return Element<QLabel>(name); }
    QPushButton& Knopf(const char* name) { return Element<QPushButton>(name); }
    TAufgabenfeld& Feld() { return Element<TAufgabenfeld>("PB_Aufgabe"); }
    TF_Erklaerung* Erklaerung() { return Fenster().findChild<TF_Erklaerung*>(QStringLiteral("F_Erklaerung")); }

    // A session from start, its first task shown.
    void Beginne(std::uint64_t start)
    {
        FStart = start;
        FFenster = std::make_unique<TF_Uebung>(start);
        FAktiv = FFenster.get();
        Fenster().NeueAufgabe();
        QVERIFY(QTest::qWaitForWindowExposed(&Fenster()));
    }

    // What the core makes of task n of the session under einstellungen.
    static TAufgabe Soll(std::uint64_t saat, const TUebungsEinstellungen& einstellungen = {})
    {
        return ZufallsAufgabe(saat, einstellungen.baum, einstellungen.frage);
    }

    // The middle of node k's frame, from the layout and the field's zoom.
    QPoint Knotenmitte(int k)
    {
        const TRechteck& r = Feld().Anordnung().plaetze.at(static_cast<std::size_t>(k)).rahmen;
        const qreal zoom = Feld().Zoom();
        return QPointF((r.x + r.breite / 2.0) * zoom, (r.y + r.hoehe / 2.0) * zoom).toPoint();
    }

    // Gives antwort through the widgets the question shows: typed and Enter, a button
    // clicked, a node clicked in the drawing and then "Prüfen".
    void Gib(const std::string& antwort)
    {
        switch (Antwortart(Fenster().Uebung().Aufgabe()->Frage())) {
        case TAntwortart::Zahl:
        case TAntwortart::Text: {
            auto& zeile = Element<QLineEdit>("ED_Antwort");
            QVERIFY(zeile.isVisible());
            zeile.clear();
            QTest::keyClicks(&zeile, Q(antwort));
            QCOMPARE(zeile.text(), Q(antwort));
            QTest::keyClick(&zeile, Qt::Key_Return);
            break;
        }
        case TAntwortart::JaNein: {
            QPushButton& knopf = Knopf(antwort == "JA" ? "BT_Ja" : "BT_Nein");
            QVERIFY(knopf.isVisible());
            QTest::mouseClick(&knopf, Qt::LeftButton);
            break;
        }
        case TAntwortart::Wahl: {
            // By the keyboard: the button with the answer's text, Space on it.
            QPushButton* knopf = nullptr;
            for (QPushButton* k : Element<QWidget>("W_Wahl").findChildren<QPushButton*>()) {
                if (k->text().remove(u'&') == Q(antwort)) knopf = k;
            }
            QVERIFY(knopf != nullptr && knopf->isVisible());
            QCOMPARE(knopf->accessibleDescription(), Label("LB_Frage").text());
            knopf->setFocus();
            QTest::keyClick(knopf, Qt::Key_Space);
            break;
        }
        case TAntwortart::Knoten: {
            const int k = std::stoi(antwort);
            QTest::mouseClick(&Feld(), Qt::LeftButton, {}, Knotenmitte(k));
            auto& liste = Element<QComboBox>("CB_Knoten");
            QCOMPARE(liste.currentData().toInt(), k);
            QCOMPARE(Feld().Wahl(), k);
            QTest::mouseClick(&Knopf("BT_Pruefen"), Qt::LeftButton);
            break;
        }
        }
    }

    // The task window's explanation shows step stelle of the core's explanation of the task.
    void PruefeErklaerung(const TErklaerstelle& stelle)
    {
        TF_Erklaerung* fenster = Erklaerung();
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        if (!stelle.auftrag) QCOMPARE(fenster->Frage(), stelle.frage);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Erklärung: %1").arg(Q(Erklaername(stelle))));
        const TErklaerung soll = ::Erklaerung(stelle, *Fenster().Uebung().Aufgabe());
        QCOMPARE(
            fenster->findChild<QLabel*>(QStringLiteral("L_Schritt"))->text(),
            QStringLiteral("Schritt %1 von %2").arg(stelle.schritt + 1).arg(soll.schritte.size()));
        QCOMPARE(
            fenster->findChild<QLabel*>(QStringLiteral("L_Satz"))->text(), Q(soll.schritte.at(stelle.schritt).satz));
    }

    // The settings dialog answered with werte (OK) or cancelled.
    void Einstellen(const TUebungsEinstellungen& werte, bool ok)
    {
        DialogAntwort<TF_UebenEinstellungen> antwort([&](TF_UebenEinstellungen& d) {
            d.findChild<QSpinBox*>(QStringLiteral("SE_KnotenVon"))->setValue(werte.baum.knotenVon);
            d.findChild<QSpinBox*>(QStringLiteral("SE_KnotenBis"))->setValue(werte.baum.knotenBis);
            d.findChild<QSpinBox*>(QStringLiteral("SE_HoeheMax"))->setValue(werte.baum.hoeheMax);
            d.findChild<QCheckBox*>(QStringLiteral("CB_Suchbaum"))->setChecked(werte.baum.suchbaum);
            auto* fehler = d.findChild<QComboBox*>(QStringLiteral("CB_Fehler"));
            fehler->setCurrentIndex(fehler->findText(Q(Fehlername(werte.baum.fehler))));
            auto* frage = d.findChild<QComboBox*>(QStringLiteral("CB_Frage"));
            frage->setCurrentIndex(frage->findText(Q(Uebungsname(werte.frage))));
            // What will be corrected is said before OK, as the core words it.
            auto* korrektur = d.findChild<QLabel*>(QStringLiteral("LB_Korrektur"));
            QCOMPARE(korrektur->text(), Q(Korrekturen(werte.baum)));
            QCOMPARE(korrektur->isVisibleTo(&d), !korrektur->text().isEmpty());
            QTest::mouseClick(::Knopf(d, ok ? QStringLiteral("OK") : QStringLiteral("Abbruch")), Qt::LeftButton);
        });
        Fenster().ZeigeEinstellungen(&Fenster());
        QVERIFY(antwort.Erledigt());
    }

    // What the dialog shows when it opens.
    TUebungsEinstellungen Gezeigt()
    {
        TUebungsEinstellungen gezeigt;
        DialogAntwort<TF_UebenEinstellungen> antwort([&](TF_UebenEinstellungen& d) {
            gezeigt = d.Werte();
            d.reject();
        });
        Fenster().ZeigeEinstellungen(&Fenster());
        return gezeigt;
    }

    // What the settings dialog showed of its seed field, the first question chosen and
    // eingabe typed over the seed, after Enter; looked at once it is closed, since a
    // failure inside would leave it open.
    struct Saatblick {
        QString gezeigt;
        QString nachOk;
        QString fehlertext;
        QString beschreibung; // what a screen reader hears of the field
        bool offen = false;
        bool fehlerSichtbar = false;
        bool fokusImFeld = false;
        bool erledigt = false; // the dialog showed and was answered
    };
    Saatblick GibSaatEin(const QString& eingabe)
    {
        Saatblick b;
        DialogAntwort<TF_UebenEinstellungen> antwort([&](TF_UebenEinstellungen& d) {
            auto* feld = d.findChild<QLineEdit*>(QStringLiteral("ED_Saat"));
            b.gezeigt = feld->text();
            d.findChild<QComboBox*>(QStringLiteral("CB_Frage"))->setCurrentIndex(1);
            feld->setFocus();
            feld->selectAll();
            if (eingabe.isEmpty())
                QTest::keyClick(feld, Qt::Key_Delete);
            else
                QTest::keyClicks(feld, eingabe);
            QTest::keyClick(feld, Qt::Key_Return);
            auto* fehler = d.findChild<QLabel*>(QStringLiteral("LB_SaatFehler"));
            b.offen = d.isVisible();
            b.fehlerSichtbar = fehler->isVisibleTo(&d);
            b.fehlertext = fehler->text();
            b.fokusImFeld = d.focusWidget() == feld;
            b.beschreibung = feld->accessibleDescription();
            b.nachOk = feld->text();
            if (b.offen) d.reject();
        });
        Fenster().ZeigeEinstellungen(&Fenster());
        b.erledigt = antwort.Erledigt();
        return b;
    }

    // The tree of soll, unmarked.
    void PruefeBild(const TAufgabe& soll)
    {
        const TErklaerung bild = Aufgabenbild(soll);
        const TErklaerung& gezeigt = Feld().Erklaerung();
        QCOMPARE(gezeigt.knoten.size(), bild.knoten.size());
        for (std::size_t i = 0; i < bild.knoten.size(); ++i) {
            QCOMPARE(gezeigt.knoten[i].wert, bild.knoten[i].wert);
            QCOMPARE(gezeigt.knoten[i].links, bild.knoten[i].links);
            QCOMPARE(gezeigt.knoten[i].rechts, bild.knoten[i].rechts);
        }
        QCOMPARE(gezeigt.schritte.size(), std::size_t{1});
        QVERIFY(gezeigt.schritte[0].marken.empty());
    }

    // The one widget that answers soll's question shows, with the keyboard's focus in it.
    void PruefeAntwortfeld(const TAufgabe& soll)
    {
        const TAntwortart art = Antwortart(soll.Frage());
        const bool zeile = art == TAntwortart::Zahl || art == TAntwortart::Text;
        QCOMPARE(Element<QLineEdit>("ED_Antwort").isVisible(), zeile);
        QCOMPARE(Knopf("BT_Ja").isVisible(), art == TAntwortart::JaNein);
        QCOMPARE(Knopf("BT_Nein").isVisible(), art == TAntwortart::JaNein);
        QCOMPARE(Knopf("BT_Pruefen").isVisible(), art != TAntwortart::JaNein && art != TAntwortart::Wahl);
        auto& wahl = Element<QWidget>("W_Wahl");
        QCOMPARE(wahl.isVisible(), art == TAntwortart::Wahl);
        QStringList knoepfe;
        for (QPushButton* k : wahl.findChildren<QPushButton*>()) knoepfe << k->text().remove(u'&');
        QStringList soll_wahl;
        for (const std::string& w : Wahlantworten(soll)) soll_wahl << Q(w);
        QCOMPARE(knoepfe, soll_wahl);
        auto& liste = Element<QComboBox>("CB_Knoten");
        QCOMPARE(liste.isVisible(), art == TAntwortart::Knoten);
        if (art == TAntwortart::Knoten) {
            QStringList namen;
            for (const TKnotenwahl& wahl : Knotenwahl(soll)) namen << Q(wahl.name);
            QStringList gelistet;
            for (int i = 0; i < liste.count(); ++i) gelistet << liste.itemText(i);
            QCOMPARE(gelistet, namen);
            QCOMPARE(liste.currentIndex(), -1);
        }
        QWidget* eingabe = zeile         ? static_cast<QWidget*>(&Element<QLineEdit>("ED_Antwort"))
            : art == TAntwortart::Knoten ? static_cast<QWidget*>(&liste)
            : art == TAntwortart::Wahl   ? static_cast<QWidget*>(&Knopf("BT_Wahl1"))
                                         : static_cast<QWidget*>(&Knopf("BT_Ja"));
        QCOMPARE(Fenster().focusWidget(), eingabe);
        QCOMPARE(Label("LB_Frage").buddy(), eingabe);
    }

    // Tried again the other way: the sentence follows, the score does not; the mistake
    // stays at hand, also after the right answer that followed it.
    void NochmalAndersHerum(const TAufgabe& soll, Versuch versuch, const TPruefung& erste, const QString& punkte)
    {
        const std::string nochmal = Antwort(soll, versuch == Versuch::Richtig ? Versuch::Falsch : Versuch::Richtig);
        Gib(nochmal);
        const TPruefung zweite = Pruefe(soll, nochmal);
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(zweite.rueckmeldung));
        QCOMPARE(Label("LB_Punkte").text(), punkte);
        const TErklaerstelle falsche = erste.erklaerung ? *erste.erklaerung : *zweite.erklaerung;
        QVERIFY(Knopf("BT_Erklaerung").isEnabled());
        QTest::mouseClick(&Knopf("BT_Erklaerung"), Qt::LeftButton);
        PruefeErklaerung(falsche);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FKonfiguration.isValid());
        qputenv("XDG_CONFIG_HOME", FKonfiguration.path().toLocal8Bit());
        RichteAnwendungEin();
    }

    void cleanup()
    {
        FAktiv = nullptr;
        FFenster.reset();
    }

    void aufgabe_data()
    {
        QTest::addColumn<TUebungsfrage>("frage");
        for (const TUebungsfrage frage : GemischteUebungsfragen()) QTest::newRow(Uebungsname(frage).c_str()) << frage;
    }

    // The window shows the core's task for its seed: the question, the tree unmarked, the
    // seed, the score, and the one widget that answers, with the keyboard's focus in it.
    void aufgabe()
    {
        QFETCH(TUebungsfrage, frage);
        Beginne(SaatFuer(frage));
        const TAufgabe soll = Soll(FStart);
        QCOMPARE(Fenster().objectName(), QStringLiteral("F_Uebung"));
        QCOMPARE(Fenster().windowTitle(), QStringLiteral("Üben"));
        QVERIFY(Fenster().isWindow());
        QVERIFY(!Fenster().isModal());
        QCOMPARE(Label("LB_Frage").text(), Q(soll.Fragetext()));
        QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: %1").arg(FStart));
        QCOMPARE(Label("LB_Punkte").text(), QStringLiteral("0 von 0 richtig"));
        QCOMPARE(Label("LB_Rueckmeldung").text(), QString());
        QVERIFY(!Knopf("BT_Erklaerung").isEnabled());

        PruefeBild(soll);
        PruefeAntwortfeld(soll);
    }

    void antworten_data()
    {
        QTest::addColumn<TUebungsfrage>("frage");
        QTest::addColumn<Versuch>("versuch");
        for (const TUebungsfrage frage : GemischteUebungsfragen()) {
            QTest::newRow((Uebungsname(frage) + "/richtig").c_str()) << frage << Versuch::Richtig;
            QTest::newRow((Uebungsname(frage) + "/falsch").c_str()) << frage << Versuch::Falsch;
        }
    }

    // An answer through the real widgets: the checker's sentence, the score of the first
    // answer only, and after a wrong one the explanation at the checker's step.
    void antworten()
    {
        QFETCH(TUebungsfrage, frage);
        QFETCH(Versuch, versuch);
        Beginne(SaatFuer(frage));
        const TAufgabe soll = Soll(FStart);
        const std::string antwort = Antwort(soll, versuch);
        const TPruefung pruefung = Pruefe(soll, antwort);
        QCOMPARE(pruefung.richtig, versuch == Versuch::Richtig);

        Gib(antwort);
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(pruefung.rueckmeldung));
        const QString punkte =
            versuch == Versuch::Richtig ? QStringLiteral("1 von 1 richtig") : QStringLiteral("0 von 1 richtig");
        QCOMPARE(Label("LB_Punkte").text(), punkte);
        QCOMPARE(Knopf("BT_Erklaerung").isEnabled(), pruefung.erklaerung.has_value());
        QCOMPARE(Erklaerung() == nullptr || !Erklaerung()->isVisible(), true);

        if (pruefung.erklaerung) {
            QTest::mouseClick(&Knopf("BT_Erklaerung"), Qt::LeftButton);
            PruefeErklaerung(*pruefung.erklaerung);
        }

        NochmalAndersHerum(soll, versuch, pruefung, punkte);

        // The next task: the seed after, the score kept, no explanation at hand.
        QTest::mouseClick(&Knopf("BT_NeueAufgabe"), Qt::LeftButton);
        QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: %1").arg(FStart + 1));
        QCOMPARE(Label("LB_Frage").text(), Q(Soll(FStart + 1).Fragetext()));
        QCOMPARE(Label("LB_Punkte").text(), punkte);
        QCOMPARE(Label("LB_Rueckmeldung").text(), QString());
        QVERIFY(!Knopf("BT_Erklaerung").isEnabled());
        QVERIFY(Erklaerung() == nullptr || !Erklaerung()->isVisible());
    }

    void operationen_data()
    {
        QTest::addColumn<TUebungsfrage>("frage");
        QTest::addColumn<Versuch>("versuch");
        for (const TUebungsform& form : Operationsuebungen()) {
            QTest::newRow((std::string(form.name) + "/richtig").c_str()) << form.frage << Versuch::Richtig;
            QTest::newRow((std::string(form.name) + "/falsch").c_str()) << form.frage << Versuch::Falsch;
        }
    }

    // An operation's task, chosen by its name in the settings: the core's task and answer
    // widget; a wrong answer opens the operation's own steps at the checker's step.
    void operationen()
    {
        QFETCH(TUebungsfrage, frage);
        QFETCH(Versuch, versuch);
        Beginne(5);
        const TUebungsEinstellungen einstellungen{{}, frage};
        Einstellen(einstellungen, true);
        Fenster().NeueAufgabe();
        const TAufgabe soll = Soll(FStart + 1, einstellungen);
        QCOMPARE(soll.Frage(), frage);
        QCOMPARE(Label("LB_Frage").text(), Q(soll.Fragetext()));
        PruefeBild(soll);
        PruefeAntwortfeld(soll);

        const std::string antwort = Antwort(soll, versuch);
        const TPruefung pruefung = Pruefe(soll, antwort);
        QCOMPARE(pruefung.richtig, versuch == Versuch::Richtig);
        Gib(antwort);
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(pruefung.rueckmeldung));
        QCOMPARE(Knopf("BT_Erklaerung").isEnabled(), !pruefung.richtig);
        if (!pruefung.richtig) {
            QVERIFY(pruefung.erklaerung && pruefung.erklaerung->auftrag);
            QTest::mouseClick(&Knopf("BT_Erklaerung"), Qt::LeftButton);
            PruefeErklaerung(*pruefung.erklaerung);
        }
    }

    // No number, no node: the checker's sentence, and nothing counted.
    void keineAntwort()
    {
        Beginne(SaatFuer(TUebungsfrage::Ordnungsknoten));
        QTest::mouseClick(&Knopf("BT_Pruefen"), Qt::LeftButton);
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(Pruefe(Soll(FStart), "").rueckmeldung));
        QCOMPARE(Label("LB_Punkte").text(), QStringLiteral("0 von 0 richtig"));
        // A click beside every node chooses none.
        QTest::mouseClick(&Feld(), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(Element<QComboBox>("CB_Knoten").currentIndex(), -1);

        Beginne(SaatFuer(TUebungsfrage::Hoehe));
        auto& zeile = Element<QLineEdit>("ED_Antwort");

        // After a wrong answer, one that is none leaves its explanation at hand.
        Gib(Antwort(Soll(FStart), Versuch::Falsch));
        QVERIFY(Knopf("BT_Erklaerung").isEnabled());
        zeile.clear();
        QTest::keyClick(&zeile, Qt::Key_Return);
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(Pruefe(Soll(FStart), "").rueckmeldung));
        QVERIFY(Knopf("BT_Erklaerung").isEnabled());
        QCOMPARE(Label("LB_Punkte").text(), QStringLiteral("0 von 1 richtig"));
    }

    void zahlen_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("gezaehlt");
        QTest::newRow("mit Plus") << QStringLiteral("+3") << true;
        QTest::newRow("vier Ziffern") << QStringLiteral("1234") << true;
        QTest::newRow("negativ") << QStringLiteral("-3") << false;
        QTest::newRow("zwölf Ziffern") << QStringLiteral("999999999999") << false;
        QTest::newRow("Buchstaben") << QStringLiteral("x1a2 3") << false;
    }

    // A count goes to the core as typed, nothing dropped: what it reads counts, what it
    // cannot read it names, as on the page.
    void zahlen()
    {
        QFETCH(QString, getippt);
        QFETCH(bool, gezaehlt);
        Beginne(SaatFuer(TUebungsfrage::Hoehe));
        auto& zeile = Element<QLineEdit>("ED_Antwort");
        QTest::keyClicks(&zeile, getippt);
        QCOMPARE(zeile.text(), getippt);
        QTest::keyClick(&zeile, Qt::Key_Return);
        const TPruefung soll = Pruefe(Soll(FStart), getippt.toStdString());
        QCOMPARE(soll.beantwortet, gezaehlt);
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(soll.rueckmeldung));
        QCOMPARE(Label("LB_Punkte").text(), Q(Fenster().Uebung().Punkte().Text()));
        QCOMPARE(Fenster().Uebung().Punkte().gesamt, gezaehlt ? 1 : 0);
    }

    // A tree's text under the input line's rule: no line breaks, at most 255 characters.
    void preOrderZeile()
    {
        Beginne(SaatFuer(TUebungsfrage::PreOrder));
        auto& zeile = Element<QLineEdit>("ED_Antwort");
        const QString lang(255, u'1');
        zeile.insert(lang);
        QCOMPARE(zeile.text(), lang);
        zeile.insert(QStringLiteral("1"));
        QCOMPARE(zeile.text(), lang);
        zeile.clear();
        zeile.insert(QStringLiteral("1,\n2"));
        QCOMPARE(zeile.text(), QStringLiteral("1,2"));
    }

    void einstellungen_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("suchbaum");
        QTest::addColumn<TFehlerart>("fehler");
        QTest::addColumn<int>("frage"); // -1: Gemischt
        QTest::addColumn<bool>("ok");
        QTest::newRow("wie gewählt") << 3 << 3 << 2 << true << TFehlerart::Keiner
                                     << static_cast<int>(TUebungsfrage::Knotenanzahl) << true;
        QTest::newRow("bis über der Höhe")
            << 4 << 30 << 3 << false << TFehlerart::Keiner << static_cast<int>(TUebungsfrage::Hoehe) << true;
        QTest::newRow("von über bis") << 9 << 3 << 5 << true << TFehlerart::Keiner
                                      << static_cast<int>(TUebungsfrage::Hoehe) << true;
        QTest::newRow("Ordnung macht Suchbaum") << 6 << 9 << 1 << false << TFehlerart::Ordnung << -1 << true;
        QTest::newRow("Balance") << 1 << 40 << 4 << true << TFehlerart::Balance
                                 << static_cast<int>(TUebungsfrage::AVLBaum) << true;
        QTest::newRow("Abbruch") << 3 << 3 << 2 << true << TFehlerart::Keiner
                                 << static_cast<int>(TUebungsfrage::PreOrder) << false;
        QTest::newRow("InOrder-Folge") << 4 << 8 << 4 << false << TFehlerart::Keiner
                                       << static_cast<int>(TUebungsfrage::InOrderFolge) << true;
        QTest::newRow("Baum aus zwei Folgen")
            << 4 << 8 << 4 << false << TFehlerart::Keiner << static_cast<int>(TUebungsfrage::Rekonstruktion) << true;
    }

    // On OK the next task follows the settings as Begrenze leaves them; the dialog shows
    // those when it opens again. Abbruch changes nothing.
    void einstellungen()
    {
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(int, hoehe);
        QFETCH(bool, suchbaum);
        QFETCH(TFehlerart, fehler);
        QFETCH(int, frage);
        QFETCH(bool, ok);
        Beginne(77);
        const QString vorher = Label("LB_Frage").text();
        TUebungsEinstellungen werte{{von, bis, hoehe, suchbaum, fehler}, std::nullopt};
        if (frage >= 0) werte.frage = static_cast<TUebungsfrage>(frage);
        Einstellen(werte, ok);
        QCOMPARE(Label("LB_Frage").text(), vorher); // the task shown stays

        TUebungsEinstellungen soll;
        if (ok) soll = {Begrenze(werte.baum), werte.frage};
        QVERIFY(Gezeigt() == soll);
        QTest::mouseClick(&Knopf("BT_NeueAufgabe"), Qt::LeftButton);
        const TAufgabe aufgabe = Soll(FStart + 1, soll);
        QCOMPARE(Q(Fenster().Uebung().Aufgabe()->Text()), Q(aufgabe.Text()));
        QCOMPARE(Label("LB_Frage").text(), Q(aufgabe.Fragetext()));
        // A tree to rebuild is not drawn: it is the answer.
        const bool verborgen = aufgabe.Frage() == TUebungsfrage::Rekonstruktion;
        QCOMPARE(
            Feld().Erklaerung().knoten.size(), verborgen ? 0U : static_cast<std::size_t>(Knotenanzahl(aufgabe.Baum())));
        if (ok) {
            QVERIFY(Knotenanzahl(aufgabe.Baum()) >= soll.baum.knotenVon);
            QVERIFY(Knotenanzahl(aufgabe.Baum()) <= soll.baum.knotenBis);
        }
    }

    void saatfeld_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<bool>("weiter"); // the practice goes on from the task shown
        QTest::newRow("eine Saat") << QStringLiteral("4711") << true << false;
        QTest::newRow("die größte") << QStringLiteral("18446744073709551615") << true << false;
        QTest::newRow("die gezeigte") << QStringLiteral("100") << true << true;
        QTest::newRow("leer") << QString() << true << true;
        QTest::newRow("eine zu groß") << QStringLiteral("18446744073709551616") << false << true;
        QTest::newRow("mit Vorzeichen") << QStringLiteral("+5") << false << true;
        QTest::newRow("mit Leerzeichen") << QStringLiteral(" 5") << false << true;
        QTest::newRow("Buchstaben") << QStringLiteral("12a") << false << true;
        QTest::newRow("ein Link ohne Saat")
            << QStringLiteral("https://schule.example/astorama/?saat=-1") << false << true;
    }

    // The seed field shows the task's seed; OK starts the practice at a seed typed, with
    // the task the page and a link give for it, and refuses what the core does not read:
    // the dialog stays with the core's sentence, the field keeps the focus, nothing changes.
    void saatfeld()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, angenommen);
        QFETCH(bool, weiter);
        Beginne(100);
        const Saatblick blick = GibSaatEin(eingabe);
        QVERIFY(blick.erledigt);
        QCOMPARE(blick.gezeigt, QStringLiteral("100"));
        QCOMPARE(blick.offen, !angenommen);
        QCOMPARE(blick.fehlerSichtbar, !angenommen);
        if (!angenommen) {
            QCOMPARE(blick.fehlertext, Q(Saatfehler(eingabe.toStdString())));
            QVERIFY(blick.fokusImFeld);
            QCOMPARE(blick.beschreibung, blick.fehlertext);
            QCOMPARE(blick.nachOk, eingabe);
        }
        const std::uint64_t saat = weiter ? 100 : *SaatAusText(eingabe.toStdString());
        QCOMPARE(Fenster().Uebung().Saat(), saat);
        QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: %1").arg(Q(SaatText(saat))));
        TUebungsEinstellungen werte;
        if (angenommen) werte.frage = AlleUebungsfragen().front(); // the first after "Gemischt"
        QVERIFY(Fenster().Uebung().Einstellungen() == werte);
        // A seed typed shows its task at once, under the settings taken with it.
        const TAufgabe soll = Soll(saat, weiter ? TUebungsEinstellungen{} : werte);
        QCOMPARE(Q(Fenster().Uebung().Aufgabe()->Text()), Q(soll.Text()));
        QCOMPARE(Label("LB_Frage").text(), Q(soll.Fragetext()));
        QTest::mouseClick(&Knopf("BT_NeueAufgabe"), Qt::LeftButton);
        QCOMPARE(Fenster().Uebung().Saat(), saat + 1);
    }

    // A shared practice's address pasted into the field: its seed, tasks and trees, as the
    // page opens it, over what the fields say.
    void saatfeldLink()
    {
        Beginne(100);
        const Saatblick blick =
            GibSaatEin(QStringLiteral("https://schule.example/astorama/?saat=4711&fragen=avl&knoten=10-20"));
        QVERIFY(blick.erledigt);
        QVERIFY(!blick.offen);
        TUebungsEinstellungen soll{{10, 20, 5, true, TFehlerart::Keiner}, TUebungsfrage::AVLBaum};
        QVERIFY(Fenster().Uebung().Einstellungen() == soll);
        QCOMPARE(Fenster().Uebung().Saat(), std::uint64_t{4711});
        QCOMPARE(Q(Fenster().Uebung().Aufgabe()->Text()), Q(Soll(4711, soll).Text()));
        QCOMPARE(Label("LB_Frage").text(), Q(Aufgabentext(TUebungsfrage::AVLBaum)));
    }

    // Before the first task (the settings chosen from the main window's menu) the field
    // shows the first task's seed, and one typed there is the first task's.
    void saatfeldVorDerErstenAufgabe()
    {
        FStart = 55;
        FFenster = std::make_unique<TF_Uebung>(55);
        FAktiv = FFenster.get();
        const Saatblick blick = GibSaatEin(QStringLiteral("4711"));
        QVERIFY(blick.erledigt);
        QCOMPARE(blick.gezeigt, QStringLiteral("55"));
        QVERIFY(!blick.offen);
        QVERIFY(Fenster().Uebung().Aufgabe() == nullptr);
        Fenster().NeueAufgabe();
        QCOMPARE(Fenster().Uebung().Saat(), std::uint64_t{4711});
        QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: 4711"));
    }

    // The dialog's names and texts, its fields' ranges.
    void einstellungsdialog()
    {
        TF_UebenEinstellungen dialog(TUebungsEinstellungen{}, 17);
        QCOMPARE(dialog.objectName(), QStringLiteral("F_UebenEinstellungen"));
        auto* saat = dialog.findChild<QLineEdit*>(QStringLiteral("ED_Saat"));
        QCOMPARE(saat->text(), QStringLiteral("17"));
        QCOMPARE(saat->accessibleName(), QStringLiteral("Saat"));
        QLabel* saatLabel = nullptr;
        for (QLabel* l : dialog.findChildren<QLabel*>()) {
            if (l->buddy() == saat) saatLabel = l;
        }
        QVERIFY(saatLabel != nullptr);
        QCOMPARE(saatLabel->text(), QStringLiteral("&Saat"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Einstellungen zum Üben"));
        for (const char* name : {"SE_KnotenVon", "SE_KnotenBis", "SE_HoeheMax"}) {
            auto* feld = dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
            QVERIFY(feld != nullptr);
            QCOMPARE(feld->minimum(), 1);
            QCOMPARE(feld->maximum(), MaxZufallsKnoten);
        }
        QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("CB_Suchbaum"))->text(), QStringLiteral("Suchbaum"));
        QStringList fragen;
        auto* frage = dialog.findChild<QComboBox*>(QStringLiteral("CB_Frage"));
        for (int i = 0; i < frage->count(); ++i) fragen << frage->itemText(i);
        QStringList soll{Q(Uebungsname(std::nullopt))};
        for (const TUebungsfrage f : AlleUebungsfragen()) soll << Q(Uebungsname(f));
        QCOMPARE(fragen, soll);
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("CB_Fehler"))->count(), 3);
        dialog.show();
        QVERIFY(::Knopf(dialog, QStringLiteral("OK")) != nullptr);
        QVERIFY(::Knopf(dialog, QStringLiteral("Abbruch")) != nullptr);
    }

    // Without a mouse: type and Enter, Alt+E for the explanation, Escape back; the nodes
    // chosen by arrow keys in the drawing; JA/NEIN by their letters; Alt+A the next task.
    void tastaturZahl()
    {
        Beginne(SaatFuer(TUebungsfrage::Hoehe));
        Fenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fenster()));
        const TAufgabe hoehe = Soll(FStart);
        QTest::keyClicks(QApplication::focusWidget(), Q(Antwort(hoehe, Versuch::Falsch)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const TPruefung falsch = Pruefe(hoehe, Antwort(hoehe, Versuch::Falsch));
        QCOMPARE(Label("LB_Rueckmeldung").text(), Q(falsch.rueckmeldung));
        // A button's letter clicks it a moment later, as the button is seen pressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(Erklaerung() != nullptr && Erklaerung()->isVisible());
        PruefeErklaerung(*falsch.erklaerung);
        QVERIFY(QTest::qWaitForWindowActive(Erklaerung()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Erklaerung()->isVisible());
    }

    // The picture walked by the tree keys, and the node they stand on chosen by Enter or
    // Space: the answer is checked at once, as "Prüfen" checks a clicked one.
    void tastaturKnoten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("EingabeAmFehler") << static_cast<int>(Qt::Key_Return) << true;
        QTest::newRow("LeertasteDaneben") << static_cast<int>(Qt::Key_Space) << false;
    }

    void tastaturKnoten()
    {
        QFETCH(int, taste);
        QFETCH(bool, richtig);
        Beginne(SaatFuer(TUebungsfrage::Ordnungsknoten));
        Fenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fenster()));
        const int k = *Soll(FStart).Ordnungsknoten();
        const int ziel = richtig ? k : (k == 0 ? 1 : k - 1);
        QCOMPARE(QApplication::focusWidget(), &Element<QComboBox>("CB_Knoten"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &Feld());
        QCOMPARE(Feld().Fokusknoten(), 0);
        QCOMPARE(Feld().Wahl(), -1);                                           // walking chooses nothing yet
        for (int i = 0; i < ziel; ++i) QTest::keyClick(&Feld(), Qt::Key_Down); // pre-order
        QCOMPARE(Feld().Fokusknoten(), ziel);
        QCOMPARE(Feld().Wahl(), -1);
        QCOMPARE(Label("LB_Rueckmeldung").text(), QString());
        QTest::keyClick(&Feld(), static_cast<Qt::Key>(taste));
        QCOMPARE(Feld().Wahl(), ziel);
        QCOMPARE(Element<QComboBox>("CB_Knoten").currentData().toInt(), ziel);
        QTRY_COMPARE(Label("LB_Rueckmeldung").text(), Q(Pruefe(Soll(FStart), Knotenantwort(ziel)).rueckmeldung));
        QCOMPARE(
            Label("LB_Punkte").text(), richtig ? QStringLiteral("1 von 1 richtig") : QStringLiteral("0 von 1 richtig"));
        QCOMPARE(QApplication::focusWidget(), &Feld()); // the student walks on from there

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: %1").arg(FStart + 1));
    }

    void tastaturJaNein()
    {
        Beginne(SaatFuer(TUebungsfrage::Suchbaum));
        Fenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fenster()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(Label("LB_Rueckmeldung").text(), Q(Pruefe(Soll(FStart), "NEIN").rueckmeldung));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Fenster().isVisible());
    }

    // The menu opens the one window; the environment fixes its start seed; closing it
    // keeps the session.
    void ausDemHauptfenster()
    {
        qputenv(SaatVariable, "4711");
        TF_Baum haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        auto* neu = haupt.findChild<QAction*>(QStringLiteral("MI_NeueAufgabe"));
        QVERIFY(neu != nullptr);
        neu->trigger();
        auto* fenster = haupt.findChild<TF_Uebung*>(QStringLiteral("F_Uebung"));
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        FAktiv = fenster;
        QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: 4711"));
        QCOMPARE(Q(Fenster().Uebung().Aufgabe()->Text()), Q(Soll(4711).Text()));
        Gib(Antwort(Soll(4711), Versuch::Richtig));
        QCOMPARE(Label("LB_Punkte").text(), QStringLiteral("1 von 1 richtig"));

        fenster->close();
        neu->trigger();
        QCOMPARE(haupt.findChildren<TF_Uebung*>().size(), 1);
        QVERIFY(fenster->isVisible());
        QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: 4712"));
        QCOMPARE(Label("LB_Punkte").text(), QStringLiteral("1 von 1 richtig"));
        FAktiv = nullptr;

        // Unless it holds a number, the seed is drawn.
        qputenv(SaatVariable, "zwölf");
        TF_Baum zweites;
        zweites.findChild<QAction*>(QStringLiteral("MI_NeueAufgabe"))->trigger();
        auto* anderes = zweites.findChild<TF_Uebung*>();
        QVERIFY(anderes != nullptr);
        QVERIFY(anderes->findChild<QLabel*>(QStringLiteral("LB_Saat"))->text().startsWith(QStringLiteral("Saat: ")));
        qunsetenv(SaatVariable);
    }

    void saat_data()
    {
        QTest::addColumn<QByteArray>("umgebung");
        QTest::addColumn<QString>("gezeigt"); // empty: drawn
        QTest::addColumn<bool>("gesagt");     // a value that is no seed is said on stderr
        QTest::newRow("die größte") << QByteArray("18446744073709551615") << QStringLiteral("18446744073709551615")
                                    << false;
        QTest::newRow("über 2^53") << QByteArray("9007199254740993") << QStringLiteral("9007199254740993") << false;
        QTest::newRow("führende Nullen") << QByteArray("0042") << QStringLiteral("42") << false;
        QTest::newRow("eine zu groß") << QByteArray("18446744073709551616") << QString() << true;
        QTest::newRow("mit Vorzeichen") << QByteArray("+5") << QString() << true;
        QTest::newRow("leer") << QByteArray("") << QString() << false;
        QTest::newRow("keine") << QByteArray() << QString() << false;
    }

    // The seed as the core reads and writes it, 64 bits; a drawn one too: of five drawn,
    // one at least lies above 2^32 (all five below it once in 2^160 runs).
    void saat()
    {
        QFETCH(QByteArray, umgebung);
        QFETCH(QString, gezeigt);
        QFETCH(bool, gesagt);
        if (umgebung.isNull())
            qunsetenv(SaatVariable);
        else
            qputenv(SaatVariable, umgebung);
        if (gesagt) {
            // Each draw says it; Qt's test fails for a message that does not come.
            const QString satz =
                QStringLiteral("astorama: ASTORAMA_UEBEN_SAAT: %1 Die Übung beginnt mit einer zufälligen Saat.")
                    .arg(Q(Saatfehler(umgebung.toStdString())));
            for (int i = 0; i < 5; ++i) QTest::ignoreMessage(QtWarningMsg, satz.toUtf8().constData());
        }
        if (!gezeigt.isEmpty()) {
            QCOMPARE(QString::fromStdString(SaatText(UebungsStartsaat())), gezeigt);
            Beginne(UebungsStartsaat());
            QCOMPARE(Label("LB_Saat").text(), QStringLiteral("Saat: %1").arg(gezeigt));
        } else {
            bool gross = false;
            for (int i = 0; i < 5; ++i) {
                const std::uint64_t gezogen = UebungsStartsaat();
                gross = gross || gezogen > UINT32_MAX;
            }
            QVERIFY(gross);
        }
        qunsetenv(SaatVariable);
    }
};

QTEST_MAIN(TF_UebungTest)
#include "f_uebung_test.moc"
