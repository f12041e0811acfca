#include "fenster/erklaerung/f_erklaerung.h"

#include <algorithm>
#include <array>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>

#include "ausgabe/export.h"
#include "ausgabe/schriften.h"
#include "ausgabe/schrittbild.h"
#include "erklaerung/bild.h"
#include "erklaerung/durchlauf.h"
#include "erklaerung/schritte.h"
#include "fenster/erklaerung/erklaerfeld.h"
#include "fenster/erklaerung/erklaerzugang.h"
#include "fenster/erklaerung/flacherbalken.h"
#include "fenster/erklaerung/legendenfeld.h"
#include "fenster/teile/erkundbar.h"
#include "fenster/teile/knopf.h"
#include "fenster/teile/meldung.h"
#include "fenster/teile/speicherdialog.h"

namespace {

constexpr QSize Fenstergroesse(760, 560);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A row of controls from the left, rechts (if any) at its right end.
QHBoxLayout* Reihe(std::initializer_list<QWidget*> links, QWidget* rechts)
{
    auto* reihe = new QHBoxLayout;
    for (QWidget* w : links) reihe->addWidget(w);
    reihe->addStretch(1);
    if (rechts != nullptr) reihe->addWidget(rechts);
    return reihe;
}

// Beyond this many lines changed the list is written anew.
constexpr std::size_t GrosseAenderung = 8;

} // namespace

TF_Erklaerung::TF_Erklaerung(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_Erklaerung"));
    RichteErklaerZugangEin();
    setFont(Fensterschrift());
    ErzeugeSteuerelemente();
    ErzeugeZeichnungsmenue();
    resize(Fenstergroesse);
    Beginne(FFrage, nullptr);
}

void TF_Erklaerung::ErzeugeSteuerelemente()
{
    ErzeugeZeichnung();
    ErzeugeTexte();
    ErzeugeKnoepfe();
    OrdneSteuerelementeAn();
    ErzeugeKuerzel();
    // The stepping keys before any child: a focused button would move the focus on an
    // arrow, the list would scroll.
    for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
    // Made after the bars, so it is released after them.
    auto* balken = new TFlacherBalken;
    balken->setParent(this);
    for (QScrollBar* leiste : findChildren<QScrollBar*>()) leiste->setStyle(balken);
}

void TF_Erklaerung::ErzeugeZeichnung()
{
    PB_Erklaerung = new TErklaerfeld;
    PB_Erklaerung->setObjectName(QStringLiteral("PB_Erklaerung"));
    PB_Erklaerung->setFont(Zeichnungsschrift());
    PB_Erklaerung->setAccessibleName(QStringLiteral("Zeichnung"));
    PB_Erklaerung->setToolTip(QString::fromUtf8(Erkundungstasten)); // the keys that walk its nodes
    connect(PB_Erklaerung, &TErklaerfeld::Zoomwunsch, this, &TF_Erklaerung::Zoome);

    SB_Erklaerung = new QScrollArea(this);
    SB_Erklaerung->setObjectName(QStringLiteral("SB_Erklaerung"));
    SB_Erklaerung->setBackgroundRole(QPalette::Base);
    SB_Erklaerung->setAlignment(Qt::AlignCenter);
    SB_Erklaerung->setWidgetResizable(false); // the field is as large as the zoomed layout
    SB_Erklaerung->setWidget(PB_Erklaerung);
    SB_Erklaerung->setFocusPolicy(Qt::NoFocus); // the field takes the keyboard and walks its nodes
}

void TF_Erklaerung::ErzeugeTexte()
{
    L_Stapel = new QLabel(QStringLiteral("Offene Aufrufe:"), this);
    L_Stapel->setObjectName(QStringLiteral("L_Stapel"));
    M_Stapel = new QPlainTextEdit(this);
    M_Stapel->setObjectName(QStringLiteral("M_Stapel"));
    M_Stapel->setReadOnly(true);
    M_Stapel->setUndoRedoEnabled(false); // the steps' edits would pile up there
    M_Stapel->setLineWrapMode(QPlainTextEdit::NoWrap);
    M_Stapel->setFont(Memoschrift());
    M_Stapel->setTabChangesFocus(true);
    M_Stapel->setAccessibleName(L_Stapel->text());
    L_Stapel->setBuddy(M_Stapel);

    L_Satz = new QLabel(this);
    L_Satz->setObjectName(QStringLiteral("L_Satz"));
    L_Satz->setWordWrap(true);
    L_Satz->setTextFormat(Qt::PlainText);
    L_Satz->setMinimumHeight(2 * fontMetrics().height()); // two lines, so a long sentence does not shift the window
    L_Satz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Satz->setFocusPolicy(Qt::TabFocus); // to read it again

    L_Schritt = new QLabel(this);
    L_Schritt->setObjectName(QStringLiteral("L_Schritt"));
    // Room for the longest count, so the buttons do not move while it grows.
    L_Schritt->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Schritt 888 von 888")));
    L_Schritt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L_Schritt->setFocusPolicy(Qt::TabFocus);
}

void TF_Erklaerung::ErzeugeKnoepfe()
{
    const auto knopf = [this](const char* name, TKnopf welcher) {
        QPushButton* k =
            NeuerKnopf(this, name, Text(FSpieler.Knopftext(welcher)), [this, welcher] { Druecke(welcher); });
        k->setToolTip(Text(Knopfhinweis(welcher)));
        return k;
    };
    B_Anfang = knopf("B_Anfang", TKnopf::Anfang);
    B_Zurueck = knopf("B_Zurueck", TKnopf::Zurueck);
    B_Weiter = knopf("B_Weiter", TKnopf::Weiter);
    B_Ende = knopf("B_Ende", TKnopf::Ende);
    B_Abspielen = knopf("B_Abspielen", TKnopf::Abspielen);
    B_GanzerBaum = NeuerKnopf(this, "B_GanzerBaum", QStringLiteral("Ganzer Baum"), [this] { GanzerBaum(); });
    B_GanzerBaum->setToolTip(Text(std::string(GanzerBaumHinweis)));
    B_Zeichenerklaerung = NeuerKnopf(this, "B_Zeichenerklaerung", QStringLiteral("Zeichenerklärung"), [this] {
        PB_Zeichenerklaerung->setVisible(B_Zeichenerklaerung->isChecked());
    });
    B_Zeichenerklaerung->setCheckable(true);
    B_Zeichenerklaerung->setToolTip(QStringLiteral("Was die Rahmen bedeuten"));
    PB_Zeichenerklaerung = new TLegendenfeld(this);
    PB_Zeichenerklaerung->setFont(Zeichnungsschrift());
    PB_Zeichenerklaerung->hide();

    T_Abspielen = new QTimer(this);
    T_Abspielen->setObjectName(QStringLiteral("T_Abspielen"));
    T_Abspielen->setInterval(FSpieler.Taktdauer());
    connect(T_Abspielen, &QTimer::timeout, this, [this] {
        FSpieler.Takt();
        ZeigeSchritt();
    });
    ErzeugeTempo();
    ErzeugeMitdenken();
}

void TF_Erklaerung::ErzeugeTempo()
{
    L_Tempo = new QLabel(QStringLiteral("&Tempo:"), this);
    CB_Tempo = new QComboBox(this);
    CB_Tempo->setObjectName(QStringLiteral("CB_Tempo"));
    for (const int takt : Abspieltakte) CB_Tempo->addItem(Text(Taktname(takt)), takt);
    CB_Tempo->setCurrentIndex(CB_Tempo->findData(Vorgabetakt));
    CB_Tempo->setToolTip(QStringLiteral("Sekunden je Schritt beim Abspielen"));
    L_Tempo->setBuddy(CB_Tempo);
    connect(CB_Tempo, &QComboBox::currentIndexChanged, this, [this] {
        FSpieler.SetzeTakt(CB_Tempo->currentData().toInt());
        T_Abspielen->setInterval(FSpieler.Taktdauer());
    });
}

void TF_Erklaerung::ErzeugeMitdenken()
{
    CB_Mitdenken = new QCheckBox(QStringLiteral("&Mitdenken"), this);
    CB_Mitdenken->setObjectName(QStringLiteral("CB_Mitdenken"));
    CB_Mitdenken->setToolTip(QStringLiteral("Vor jedem Schritt, der sich vorhersagen lässt, erst fragen"));
    connect(CB_Mitdenken, &QCheckBox::toggled, this, [this](bool an) {
        FSpieler.SetzeMitdenken(an);
        ZeigeSchritt();
    });
    E_Vorhersage = new QLineEdit(this);
    E_Vorhersage->setObjectName(QStringLiteral("E_Vorhersage"));
    E_Vorhersage->setAccessibleName(QStringLiteral("Vorhersage"));
    connect(E_Vorhersage, &QLineEdit::returnPressed, this, [this] { Antworte(E_Vorhersage->text()); });
    B_Antworten =
        NeuerKnopf(this, "B_Antworten", QStringLiteral("Antworten"), [this] { Antworte(E_Vorhersage->text()); });
    B_Ja = NeuerKnopf(this, "B_Ja", QStringLiteral("JA"), [this] { Antworte(B_Ja->text()); });
    B_Nein = NeuerKnopf(this, "B_Nein", QStringLiteral("NEIN"), [this] { Antworte(B_Nein->text()); });
    L_Bilanz = new QLabel(this);
    L_Bilanz->setObjectName(QStringLiteral("L_Bilanz"));
    L_Bilanz->setFocusPolicy(Qt::TabFocus);
}

void TF_Erklaerung::OrdneSteuerelementeAn()
{
    auto* stapel = new QVBoxLayout;
    stapel->addWidget(L_Stapel);
    stapel->addWidget(M_Stapel, 1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(SB_Erklaerung, 4);
    oben->addWidget(PB_Zeichenerklaerung, 0, Qt::AlignTop);
    oben->addLayout(stapel, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben, 1);
    haupt->addWidget(L_Satz);
    haupt->addLayout(Reihe({E_Vorhersage, B_Antworten, B_Ja, B_Nein}, L_Bilanz));
    haupt->addLayout(Reihe({B_Anfang, B_Zurueck, B_Weiter, B_Ende, B_Abspielen}, L_Schritt));
    haupt->addLayout(Reihe({B_GanzerBaum, B_Zeichenerklaerung, L_Tempo, CB_Tempo, CB_Mitdenken}, nullptr));
    OrdneTabreiheAn();
}

void TF_Erklaerung::OrdneTabreiheAn()
{

    // The sentence after the drawing and the calls, the counter after the buttons it counts.
    const std::initializer_list<QWidget*> reihe{
        PB_Erklaerung,
        M_Stapel,
        L_Satz,
        E_Vorhersage,
        B_Antworten,
        B_Ja,
        B_Nein,
        L_Bilanz,
        B_Anfang,
        B_Zurueck,
        B_Weiter,
        B_Ende,
        B_Abspielen,
        L_Schritt,
        B_GanzerBaum,
        B_Zeichenerklaerung,
        CB_Tempo,
        CB_Mitdenken};
    for (const auto* w = reihe.begin(); std::next(w) != reihe.end(); ++w) setTabOrder(*w, *std::next(w));
}

void TF_Erklaerung::ErzeugeKuerzel()
{
    // Ctrl++ and Ctrl+-; Ctrl+= too, where "+" needs Shift.
    const auto kuerzel = [this](const QKeySequence& tasten, int richtung) {
        auto* k = new QShortcut(tasten, this);
        connect(k, &QShortcut::activated, this, [this, richtung] { Zoome(richtung); });
    };
    kuerzel(QKeySequence::ZoomIn, 1);
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    kuerzel(QKeySequence::ZoomOut, -1);
    kuerzel(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
}

void TF_Erklaerung::ErzeugeZeichnungsmenue()
{
    MI_ErklaerungKopieren = new QAction(QStringLiteral("Zeichnung &kopieren"), this);
    MI_ErklaerungKopieren->setObjectName(QStringLiteral("MI_ErklaerungKopieren"));
    connect(MI_ErklaerungKopieren, &QAction::triggered, this, [this] { FuehreAus(this, [this] { Kopiere(); }); });
    MI_ErklaerungSpeichern = new QAction(QStringLiteral("Zeichnung &speichern unter …"), this);
    MI_ErklaerungSpeichern->setObjectName(QStringLiteral("MI_ErklaerungSpeichern"));
    connect(MI_ErklaerungSpeichern, &QAction::triggered, this, [this] { FuehreAus(this, [this] { Speichere(); }); });
    for (QWidget* ort : {static_cast<QWidget*>(PB_Erklaerung), static_cast<QWidget*>(SB_Erklaerung)}) {
        ort->addAction(MI_ErklaerungKopieren);
        ort->addAction(MI_ErklaerungSpeichern);
        ort->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void TF_Erklaerung::Erklaere(TFrage frage, const TBinBaum* baum, std::size_t schritt)
{
    show();
    if (layout() != nullptr) layout()->activate(); // the viewport's size, to scroll to the node
    Beginne(frage, baum);
    GeheZu(schritt);
    raise();
    activateWindow();
    // The keyboard starts where a student goes on; past the last step, where the player says.
    const std::optional<TKnopf> fokus = FSpieler.Fokusersatz(TKnopf::Weiter);
    if (fokus) {
        Knopf(*fokus)->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        L_Satz->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TF_Erklaerung::ErklaereAenderung(const TErklaerung& erklaerung)
{
    Zeige(erklaerung);
    setWindowTitle(QStringLiteral("Erklärung: Letzte Änderung"));
    FAenderung = true;
    raise();
    activateWindow();
}

void TF_Erklaerung::NeuerBaum(const TBinBaum* baum)
{
    if (isVisible() && !FAenderung) Beginne(FFrage, baum);
}

void TF_Erklaerung::Zeige(TErklaerung erklaerung)
{
    show();
    if (layout() != nullptr) layout()->activate();
    Beginne(std::move(erklaerung));
}

void TF_Erklaerung::Beginne(TFrage frage, const TBinBaum* baum)
{
    Beginne(::Erklaere(frage, baum));
}

void TF_Erklaerung::Beginne(TErklaerung erklaerung)
{
    FAenderung = false;
    FFrage = erklaerung.frage;
    setWindowTitle(QStringLiteral("Erklärung: %1").arg(Text(Name(FFrage))));
    PB_Erklaerung->Zeige(std::move(erklaerung));
    FSpieler.Beginne(PB_Erklaerung->Erklaerung(), PB_Erklaerung->Anordnung());
    // A small tree fills the view, up to twice the size; a large one starts at its own
    // size and scrolls, so its numbers stay readable.
    const QSize sicht = SB_Erklaerung->viewport()->size();
    FSpieler.PasseEin(sicht.width(), sicht.height());
    PB_Erklaerung->SetzeZoom(FSpieler.Zoom());
    FStapel.clear();
    FFehler.clear();
    const bool bild = !PB_Erklaerung->Erklaerung().knoten.empty();
    MI_ErklaerungKopieren->setEnabled(bild);
    MI_ErklaerungSpeichern->setEnabled(bild);
    B_GanzerBaum->setEnabled(bild);
    SB_Erklaerung->horizontalScrollBar()->setValue(0);
    SB_Erklaerung->verticalScrollBar()->setValue(0);
    ZeigeSchritt();
}

QPushButton* TF_Erklaerung::Knopf(TKnopf knopf) const
{
    const std::array<QPushButton*, AlleKnoepfe.size()> knoepfe{B_Anfang, B_Zurueck, B_Weiter, B_Ende, B_Abspielen};
    return knoepfe.at(static_cast<std::size_t>(knopf));
}

void TF_Erklaerung::Druecke(TKnopf knopf)
{
    FFehler.clear();
    FSpieler.Druecke(knopf);
    ZeigeSchritt();
}

void TF_Erklaerung::GeheZu(std::size_t schritt)
{
    FSpieler.GeheZu(schritt);
    ZeigeSchritt();
}

void TF_Erklaerung::Antworte(const QString& antwort)
{
    const std::optional<std::string> fehler = FSpieler.Antworte(antwort.toStdString());
    FFehler = fehler ? Text(*fehler) : QString();
    if (!fehler) E_Vorhersage->clear();
    ZeigeSchritt();
}

void TF_Erklaerung::ZeigeSchritt()
{
    QWidget* fokusVorher = focusWidget();
    const TErklaerung& erklaerung = PB_Erklaerung->Erklaerung();
    PB_Erklaerung->SetzeSchritt(FSpieler.Bildschritt());
    const TSchritt& gezeigt = erklaerung.schritte.at(FSpieler.Bildschritt());
    PB_Erklaerung->SetzeNurBaum(FSpieler.NurBaum());
    MeldeSchritt(*PB_Erklaerung, Text(Anzeigebeschreibung(FSpieler, erklaerung)));
    ZeigeSatz();
    ZeigeStapel(erklaerung, gezeigt);
    L_Schritt->setText(Text(FSpieler.Zaehler()));
    ZeigeFrage();
    ZeigeKnoepfe(fokusVorher);
    if (FSpieler.Spielt() != T_Abspielen->isActive()) {
        if (FSpieler.Spielt()) {
            T_Abspielen->start();
        } else {
            T_Abspielen->stop();
        }
    }
    HalteFokusSichtbar();
}

// The sentence, or the question asked first; a screen reader hears each new one.
void TF_Erklaerung::ZeigeSatz()
{
    QString satz = Text(Anzeigesatz(FSpieler, PB_Erklaerung->Erklaerung()));
    if (FSpieler.Frage() != nullptr && !FFehler.isEmpty()) satz += u' ' + FFehler;
    if (satz == L_Satz->text()) return;
    L_Satz->setText(satz);
    MeldeSatz(*L_Satz);
}

void TF_Erklaerung::ZeigeFrage()
{
    const TVorhersage* frage = FSpieler.Frage();
    const bool waehlen = frage != nullptr && frage->wahl.size() == 2;
    E_Vorhersage->setVisible(frage != nullptr && !waehlen);
    B_Antworten->setVisible(frage != nullptr && !waehlen);
    B_Ja->setVisible(waehlen);
    B_Nein->setVisible(waehlen);
    if (waehlen) {
        B_Ja->setText(Text(frage->wahl.at(0)));
        B_Nein->setText(Text(frage->wahl.at(1)));
    }
    if (frage != nullptr) E_Vorhersage->setAccessibleDescription(Text(frage->frage));
    L_Bilanz->setVisible(FSpieler.Mitdenken());
    L_Bilanz->setText(Text(FSpieler.Bilanz()));
}

// A button that is no longer free hands the focus on as the player says; a question
// takes it to its answer.
void TF_Erklaerung::ZeigeKnoepfe(QWidget* fokusVorher)
{
    std::optional<TKnopf> verloren;
    for (const TKnopf knopf : AlleKnoepfe) {
        QPushButton* k = Knopf(knopf);
        if (fokusVorher == k && !FSpieler.Frei(knopf)) verloren = knopf;
        k->setText(Text(FSpieler.Knopftext(knopf)));
    }
    const bool beiAntwort =
        fokusVorher == E_Vorhersage || fokusVorher == B_Antworten || fokusVorher == B_Ja || fokusVorher == B_Nein;
    const TVorhersage* frage = FSpieler.Frage();
    QWidget* ziel = nullptr;
    if (frage != nullptr && !beiAntwort) {
        ziel = frage->wahl.size() == 2 ? static_cast<QWidget*>(B_Ja) : E_Vorhersage;
    } else if (frage == nullptr && (verloren || beiAntwort)) {
        const std::optional<TKnopf> ersatz = FSpieler.Fokusersatz(verloren.value_or(TKnopf::Weiter));
        ziel = ersatz ? static_cast<QWidget*>(Knopf(*ersatz)) : L_Satz;
    }
    // Free first, so the focus has somewhere to go before its button is disabled.
    for (const TKnopf knopf : AlleKnoepfe) {
        if (FSpieler.Frei(knopf)) Knopf(knopf)->setEnabled(true);
    }
    if (ziel != nullptr) ziel->setFocus(Qt::OtherFocusReason);
    for (const TKnopf knopf : AlleKnoepfe) Knopf(knopf)->setEnabled(FSpieler.Frei(knopf));
}

// A step opens or closes one call, mostly: only the lines that change are written, since
// laying out the whole list of a deep tree's calls again would take longer than the rest
// of the step.
void TF_Erklaerung::ZeigeStapel(const TErklaerung& erklaerung, const TSchritt& schritt)
{
    // A level order lists its queue here instead, under its own title.
    const QString titel = QString::fromStdString(Stapeltitel(schritt));
    if (L_Stapel->text() != titel) {
        L_Stapel->setText(titel);
        M_Stapel->setAccessibleName(titel);
    }
    const std::vector<int>& stapel = Stapelknoten(schritt);
    std::size_t gleich = 0;
    while (gleich < FStapel.size() && gleich < stapel.size() && FStapel.at(gleich) == stapel.at(gleich)) ++gleich;
    const auto zeile = [&](std::size_t i) {
        return QString::fromStdString(Stapeleintrag(erklaerung, schritt, stapel.at(i)));
    };
    if (gleich == 0 || FStapel.size() - gleich + stapel.size() - gleich > GrosseAenderung) {
        QStringList zeilen;
        for (std::size_t i = 0; i < stapel.size(); ++i) zeilen << zeile(i);
        M_Stapel->setPlainText(zeilen.join(u'\n'));
    } else {
        if (gleich < FStapel.size()) {
            // From the end of the last line kept to the end, its line break included.
            const QTextBlock letzte = M_Stapel->document()->findBlockByNumber(static_cast<int>(gleich) - 1);
            QTextCursor cursor(M_Stapel->document());
            cursor.setPosition(letzte.position() + letzte.length() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        for (std::size_t i = gleich; i < stapel.size(); ++i) M_Stapel->appendPlainText(zeile(i));
    }
    FStapel = stapel;
    M_Stapel->verticalScrollBar()->setValue(M_Stapel->verticalScrollBar()->maximum()); // the innermost call
}

void TF_Erklaerung::HalteFokusSichtbar()
{
    const QSize groesse = SB_Erklaerung->viewport()->size();
    const QPoint ecke(SB_Erklaerung->horizontalScrollBar()->value(), SB_Erklaerung->verticalScrollBar()->value());
    const std::optional<TPunkt> ziel = FSpieler.Sichtziel({ecke.x(), ecke.y(), groesse.width(), groesse.height()});
    if (!ziel) return;
    SB_Erklaerung->horizontalScrollBar()->setValue(ziel->x);
    SB_Erklaerung->verticalScrollBar()->setValue(ziel->y);
}

void TF_Erklaerung::Zoome(int richtung)
{
    FSpieler.Zoome(richtung);
    ZeigeZoom();
}

void TF_Erklaerung::GanzerBaum()
{
    const QSize sicht = SB_Erklaerung->viewport()->size();
    FSpieler.GanzerBaum(sicht.width(), sicht.height());
    ZeigeZoom();
}

void TF_Erklaerung::ZeigeZoom()
{
    PB_Erklaerung->SetzeZoom(FSpieler.Zoom());
    HalteFokusSichtbar();
}

void TF_Erklaerung::Anhalten()
{
    if (FSpieler.Spielt()) Druecke(TKnopf::Abspielen);
}

bool TF_Erklaerung::Taste(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
    case Qt::Key_Left:
        Druecke(TKnopf::Zurueck);
        return true;
    case Qt::Key_Right:
        Druecke(TKnopf::Weiter);
        return true;
    case Qt::Key_Home:
        Druecke(TKnopf::Anfang);
        return true;
    case Qt::Key_End:
        Druecke(TKnopf::Ende);
        return true;
    case Qt::Key_Space:
        if (!event.isAutoRepeat()) Druecke(TKnopf::Abspielen);
        return true;
    case Qt::Key_G:
        GanzerBaum();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

// Keys a focused control keeps: Space and Enter press a button, the answer's line edits.
bool TF_Erklaerung::Eingabetaste(const QObject* objekt, const QKeyEvent& event) const
{
    if (event.key() == Qt::Key_Escape) return false;
    if (objekt == E_Vorhersage) return true;
    // On the drawing the arrows, Pos1, Ende, L, R and Enter walk its nodes.
    if (objekt == PB_Erklaerung) return IstErkundungstaste(event);
    const bool knopf = qobject_cast<const QAbstractButton*>(objekt) != nullptr || objekt == CB_Tempo;
    return knopf && (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

namespace {

bool IstMenuetaste(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

bool IstSchrittaste(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_G:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TF_Erklaerung::eventFilter(QObject* objekt, QEvent* event)
{
    auto* taste = dynamic_cast<QKeyEvent*>(event);
    if (taste == nullptr) return QWidget::eventFilter(objekt, event);
    if (event->type() == QEvent::KeyPress && objekt == PB_Erklaerung && IstMenuetaste(*taste)) {
        // As the paint box: the drawing's menu in the middle of what it shows.
        const QPoint ort = SB_Erklaerung->rect().center();
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, ort, SB_Erklaerung->mapToGlobal(ort));
        QCoreApplication::sendEvent(SB_Erklaerung, &menue);
        return true;
    }
    if (Eingabetaste(objekt, *taste)) {
        auto* knopf = qobject_cast<QAbstractButton*>(objekt);
        // A push button takes Enter only as a dialog's default: here it clicks as Space does.
        if (knopf != nullptr && event->type() == QEvent::KeyPress
            && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
            knopf->click();
            return true;
        }
        return QWidget::eventFilter(objekt, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so no shortcut takes the key and it arrives as a key press.
        if (IstSchrittaste(*taste)) {
            taste->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (Taste(*taste)) return true;
        break;
    case QEvent::KeyRelease:
        // A button clicks on releasing Space; it never saw the press.
        if (IstSchrittaste(*taste)) return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, event);
}

void TF_Erklaerung::keyPressEvent(QKeyEvent* event)
{
    if (!Taste(*event)) QWidget::keyPressEvent(event);
}

void TF_Erklaerung::closeEvent(QCloseEvent* event)
{
    Anhalten();
    QWidget::closeEvent(event);
}

TSchrittbild TF_Erklaerung::Schrittbild() const
{
    return {
        PB_Erklaerung->Gezeigt(),
        PB_Erklaerung->Anordnung(),
        PB_Erklaerung->GezeigterSchritt(),
        PB_Erklaerung->font(),
        Papierfarben(),
        {}};
}

void TF_Erklaerung::Kopiere()
{
    const TSchrittbild bild = Schrittbild();
    const QImage pixel = SchrittAlsBild(bild, devicePixelRatioF());
    QGuiApplication::clipboard()->setMimeData(Zeichnungsablage(AlsPng(pixel), SchrittAlsSvg(bild)));
}

void TF_Erklaerung::Speichere()
{
    SpeichereZeichnung(this, [this](TBildformat format) {
        const TSchrittbild bild = Schrittbild();
        return format == TBildformat::Svg ? SchrittAlsSvg(bild) : AlsPng(SchrittAlsBild(bild, devicePixelRatioF()));
    });
}
