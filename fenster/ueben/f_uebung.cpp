#include "fenster/ueben/f_uebung.h"

#include <cstdlib>
#include <optional>

#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>

#include "ausgabe/schriften.h"
#include "fenster/erklaerung/erklaerzugang.h"
#include "fenster/erklaerung/f_erklaerung.h"
#include "fenster/teile/knopf.h"
#include "fenster/teile/meldung.h"
#include "fenster/teile/preorderzeile.h"
#include "fenster/ueben/aufgabenfeld.h"
#include "fenster/ueben/f_uebeneinstellungen.h"
#include "tree/textgrenze.h"
#include "ueben/anzeige.h"
#include "zufall/zufall.h"

namespace {

// Room kept around the tree in its view.
constexpr int Aufgabenrand = 24;
// A small tree is drawn up to this much larger, to be read and clicked with ease.
constexpr qreal GroesterZoom = 2;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A choice's text with an access key: its first letter that no other button of the window
// uses, the letter then taken.
QString MitKuerzel(const QString& text, QString& belegt)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text[i].toLower();
        if (!zeichen.isLetter() || belegt.contains(zeichen)) continue;
        belegt += zeichen;
        return QString(text).insert(i, u'&');
    }
    return text;
}

// A screen reader reads out the label's new text: Qt has no live region of its own.
void Melde(QLabel& label)
{
    QAccessibleEvent alarm(&label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
}

} // namespace

std::uint64_t UebungsStartsaat()
{
    if (const char* wert = std::getenv(SaatVariable); wert != nullptr && *wert != '\0') {
        if (const std::optional<std::uint64_t> saat = SaatAusText(wert)) return *saat;
        // Said, so that a typing slip does not pass for the seed asked; the practice still starts.
        qWarning().noquote() << QStringLiteral("astorama: %1: %2 Die Übung beginnt mit einer zufälligen Saat.")
                                    .arg(QString::fromLatin1(SaatVariable), Text(Saatfehler(wert)));
    }
    return ZufallsSaat(QRandomGenerator::system()->generate64());
}

TF_Uebung::TF_Uebung(std::uint64_t startsaat, QWidget* parent) : QWidget(parent, Qt::Window), FUebung(startsaat)
{
    setObjectName(QStringLiteral("F_Uebung"));
    setWindowTitle(QStringLiteral("Üben"));
    setFont(Fensterschrift());
    RichteErklaerZugangEin(); // a frame for a screen reader, its drawing a tree of its nodes
    ErzeugeSteuerelemente();
    OrdneSteuerelementeAn();
    resize(Fenstergroesse);
}

void TF_Uebung::ErzeugeSteuerelemente()
{
    ErzeugeZeichnung();
    ErzeugeAntwortfelder();
    ErzeugeAnzeigen();
}

void TF_Uebung::ErzeugeZeichnung()
{
    PB_Aufgabe = new TAufgabenfeld;
    PB_Aufgabe->setObjectName(QStringLiteral("PB_Aufgabe"));
    PB_Aufgabe->setFont(Zeichnungsschrift());
    PB_Aufgabe->setAccessibleName(QStringLiteral("Zeichnung"));
    SB_Aufgabe = new QScrollArea(this);
    SB_Aufgabe->setObjectName(QStringLiteral("SB_Aufgabe"));
    SB_Aufgabe->setBackgroundRole(QPalette::Base);
    SB_Aufgabe->setAlignment(Qt::AlignCenter);
    SB_Aufgabe->setWidgetResizable(false);
    SB_Aufgabe->setWidget(PB_Aufgabe);
    SB_Aufgabe->setFocusPolicy(Qt::NoFocus); // the field itself takes the keys and walks its nodes
}

void TF_Uebung::ErzeugeAntwortfelder()
{
    LB_Frage = new QLabel(this);
    LB_Frage->setObjectName(QStringLiteral("LB_Frage"));
    LB_Frage->setTextFormat(Qt::PlainText);
    LB_Frage->setWordWrap(true);
    QFont fett = LB_Frage->font();
    fett.setBold(true);
    LB_Frage->setFont(fett);

    ED_Antwort = new QLineEdit(this);
    ED_Antwort->setObjectName(QStringLiteral("ED_Antwort"));
    FTextPruefer = new TPreOrderPruefer(MaxTextZeichen, ED_Antwort);
    connect(ED_Antwort, &QLineEdit::returnPressed, this, &TF_Uebung::Pruefen);
    connect(ED_Antwort, &QLineEdit::inputRejected, this, [this] { ZeigeHinweisZuLang(*ED_Antwort); });

    BT_Ja = NeuerKnopf(this, "BT_Ja", QStringLiteral("&JA"), &TF_Uebung::AntworteJa);
    BT_Nein = NeuerKnopf(this, "BT_Nein", QStringLiteral("&NEIN"), &TF_Uebung::AntworteNein);

    CB_Knoten = new QComboBox(this);
    CB_Knoten->setObjectName(QStringLiteral("CB_Knoten"));
    CB_Knoten->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(CB_Knoten, &QComboBox::currentIndexChanged, this, [this](int stelle) {
        PB_Aufgabe->SetzeWahl(stelle < 0 ? -1 : CB_Knoten->itemData(stelle).toInt());
    });
    connect(PB_Aufgabe, &TAufgabenfeld::Gewaehlt, this, [this](int knoten) {
        CB_Knoten->setCurrentIndex(CB_Knoten->findData(knoten));
    });
    // Enter or Space on a node: the choice is checked as "Prüfen" checks it.
    connect(PB_Aufgabe, &TAufgabenfeld::Beantwortet, this, &TF_Uebung::Pruefen);

    W_Wahl = new QWidget(this);
    W_Wahl->setObjectName(QStringLiteral("W_Wahl"));
    auto* wahl = new QHBoxLayout(W_Wahl);
    wahl->setContentsMargins(0, 0, 0, 0);

    BT_Pruefen = NeuerKnopf(this, "BT_Pruefen", QStringLiteral("&Prüfen"), &TF_Uebung::Pruefen);
}

void TF_Uebung::ErzeugeAnzeigen()
{
    LB_Rueckmeldung = new QLabel(this);
    LB_Rueckmeldung->setObjectName(QStringLiteral("LB_Rueckmeldung"));
    LB_Rueckmeldung->setTextFormat(Qt::PlainText);
    LB_Rueckmeldung->setWordWrap(true);
    LB_Rueckmeldung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LB_Rueckmeldung->setMinimumHeight(3 * fontMetrics().height()); // two sentences, so nothing below jumps
    LB_Rueckmeldung->setTextInteractionFlags(Qt::TextSelectableByMouse);

    BT_Erklaerung = NeuerKnopf(this, "BT_Erklaerung", QStringLiteral("&Erklärung zeigen"), &TF_Uebung::ZeigeErklaerung);
    BT_Erklaerung->setEnabled(false);

    LB_Punkte = new QLabel(this);
    LB_Punkte->setObjectName(QStringLiteral("LB_Punkte"));
    LB_Saat = new QLabel(this);
    LB_Saat->setObjectName(QStringLiteral("LB_Saat"));
    LB_Saat->setTextInteractionFlags(Qt::TextSelectableByMouse); // to copy it for a sheet

    BT_NeueAufgabe = NeuerKnopf(this, "BT_NeueAufgabe", QStringLiteral("Neue &Aufgabe"), &TF_Uebung::NeueAufgabe);
}

void TF_Uebung::OrdneSteuerelementeAn()
{
    auto* antwort = new QHBoxLayout;
    antwort->addWidget(ED_Antwort, 1);
    antwort->addWidget(BT_Ja);
    antwort->addWidget(BT_Nein);
    antwort->addWidget(CB_Knoten);
    antwort->addWidget(W_Wahl);
    antwort->addWidget(BT_Pruefen);
    antwort->addStretch(0);

    auto* unten = new QHBoxLayout;
    unten->addWidget(BT_Erklaerung);
    unten->addSpacing(12);
    unten->addWidget(LB_Punkte);
    unten->addSpacing(12);
    unten->addWidget(LB_Saat);
    unten->addStretch(1);
    unten->addWidget(BT_NeueAufgabe);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SB_Aufgabe, 1);
    haupt->addWidget(LB_Frage);
    haupt->addLayout(antwort);
    haupt->addWidget(LB_Rueckmeldung);
    haupt->addLayout(unten);

    setTabOrder(PB_Aufgabe, ED_Antwort);
    setTabOrder(ED_Antwort, BT_Ja);
    setTabOrder(BT_Ja, BT_Nein);
    setTabOrder(BT_Nein, CB_Knoten);
    setTabOrder(CB_Knoten, BT_Pruefen);
    setTabOrder(BT_Pruefen, BT_Erklaerung);
    setTabOrder(BT_Erklaerung, BT_NeueAufgabe);
}

void TF_Uebung::NeueAufgabe()
{
    FUebung.NeueAufgabe();
    show();
    if (layout() != nullptr) layout()->activate(); // the view's size, to fit the tree in
    ZeigeAufgabe();
    raise();
    activateWindow();
}

void TF_Uebung::ZeigeAufgabe()
{
    const TAufgabe& aufgabe = *FUebung.Aufgabe();
    const TAntwortart art = Antwortart(aufgabe.Frage());
    // An explanation of the task before does not belong to this one.
    if (F_Erklaerung != nullptr) F_Erklaerung->close();

    PB_Aufgabe->Zeige(Aufgabenbild(aufgabe));
    PB_Aufgabe->setAccessibleDescription(Text(Aufgabenbeschreibung(aufgabe)));
    PB_Aufgabe->SetzeWaehlbar(art == TAntwortart::Knoten);
    PasseZoomAn();
    SB_Aufgabe->horizontalScrollBar()->setValue(0);
    SB_Aufgabe->verticalScrollBar()->setValue(0);

    LB_Frage->setText(Text(aufgabe.Fragetext()));
    QWidget* eingabe = ZeigeAntwortfeld(aufgabe);
    LB_Rueckmeldung->clear();
    BT_Erklaerung->setEnabled(FUebung.ErklaerungMoeglich());
    LB_Punkte->setText(Text(FUebung.Punkte().Text()));
    LB_Saat->setText(QStringLiteral("Saat: %1").arg(Text(SaatText(FUebung.Saat()))));
    eingabe->setFocus();
}

// Only the widget that answers the question shows; it is returned.
QWidget* TF_Uebung::ZeigeAntwortfeld(const TAufgabe& aufgabe)
{
    const TAntwortart art = Antwortart(aufgabe.Frage());
    const bool zeile = art == TAntwortart::Zahl || art == TAntwortart::Text;
    ED_Antwort->clear();
    // A count too: the core's reading says what it cannot read, nothing is dropped here.
    OhneQtGrenze(*ED_Antwort);
    ED_Antwort->setValidator(FTextPruefer);
    ED_Antwort->setVisible(zeile);
    BT_Ja->setVisible(art == TAntwortart::JaNein);
    BT_Nein->setVisible(art == TAntwortart::JaNein);

    CB_Knoten->clear();
    if (art == TAntwortart::Knoten) {
        for (const TKnotenwahl& wahl : Knotenwahl(aufgabe)) CB_Knoten->addItem(Text(wahl.name), wahl.knoten);
    }
    CB_Knoten->setCurrentIndex(-1);
    CB_Knoten->setVisible(art == TAntwortart::Knoten);
    ZeigeWahl(aufgabe);
    BT_Pruefen->setVisible(art != TAntwortart::JaNein && art != TAntwortart::Wahl);

    // The question names the widget that answers it, for a screen reader.
    QWidget* eingabe = zeile         ? static_cast<QWidget*>(ED_Antwort)
        : art == TAntwortart::Knoten ? static_cast<QWidget*>(CB_Knoten)
        : art == TAntwortart::Wahl   ? static_cast<QWidget*>(FWahlknoepfe.front())
                                     : static_cast<QWidget*>(BT_Ja);
    LB_Frage->setBuddy(eingabe);
    ED_Antwort->setAccessibleName(LB_Frage->text());
    CB_Knoten->setAccessibleName(LB_Frage->text());
    BT_Ja->setAccessibleDescription(LB_Frage->text());
    BT_Nein->setAccessibleDescription(LB_Frage->text());
    return eingabe;
}

// The buttons of the task's choices, in the core's order, each answering with its own text;
// they follow "NEIN" in the tab order, and a screen reader hears the question with each.
void TF_Uebung::ZeigeWahl(const TAufgabe& aufgabe)
{
    const std::vector<std::string> wahl = Wahlantworten(aufgabe);
    for (QPushButton* knopf : FWahlknoepfe) delete knopf;
    FWahlknoepfe.clear();
    W_Wahl->setAccessibleName(LB_Frage->text());
    QString belegt = QStringLiteral("jnpea"); // the window's own keys
    QWidget* vorher = BT_Nein;
    for (const std::string& antwort : wahl) {
        const QString name = QStringLiteral("BT_Wahl%1").arg(FWahlknoepfe.size() + 1);
        QPushButton* knopf =
            NeuerKnopf(W_Wahl, name.toLatin1().constData(), MitKuerzel(Text(antwort), belegt), [this, antwort] {
                Antworte(antwort);
            });
        knopf->setAccessibleDescription(LB_Frage->text());
        W_Wahl->layout()->addWidget(knopf);
        setTabOrder(vorher, knopf);
        vorher = knopf;
        FWahlknoepfe.push_back(knopf);
    }
    setTabOrder(vorher, CB_Knoten);
    // Shown after its buttons are made: a widget made in a shown one would stay hidden.
    W_Wahl->setVisible(!wahl.empty());
}

// A small tree fills the view, up to twice its size; a large one keeps its own and scrolls.
void TF_Uebung::PasseZoomAn()
{
    if (const std::optional<qreal> zoom =
            PB_Aufgabe->PassenderZoom(SB_Aufgabe->viewport()->size(), Aufgabenrand, GroesterZoom)) {
        PB_Aufgabe->SetzeZoom(*zoom);
    }
}

void TF_Uebung::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FUebung.Aufgabe() != nullptr) PasseZoomAn();
}

void TF_Uebung::Pruefen()
{
    if (FUebung.Aufgabe() == nullptr) return;
    if (Antwortart(FUebung.Aufgabe()->Frage()) == TAntwortart::Knoten) {
        const int stelle = CB_Knoten->currentIndex();
        Antworte(stelle < 0 ? std::string() : Knotenantwort(CB_Knoten->itemData(stelle).toInt()));
    } else {
        Antworte(ED_Antwort->text().toStdString());
    }
}

void TF_Uebung::AntworteJa()
{
    Antworte(JaNeinAntwort(true));
}

void TF_Uebung::AntworteNein()
{
    Antworte(JaNeinAntwort(false));
}

void TF_Uebung::Antworte(const std::string& antwort)
{
    const TPruefung pruefung = FUebung.Antworte(antwort);
    LB_Rueckmeldung->setText(Text(pruefung.rueckmeldung));
    Melde(*LB_Rueckmeldung);
    BT_Erklaerung->setEnabled(FUebung.ErklaerungMoeglich());
    LB_Punkte->setText(Text(FUebung.Punkte().Text()));
}

void TF_Uebung::ZeigeErklaerung()
{
    const std::optional<TErklaerstelle>& stelle = FUebung.Erklaerstelle();
    if (!stelle || FUebung.Aufgabe() == nullptr) return;
    FuehreAus(this, [this, &stelle] {
        if (F_Erklaerung == nullptr) F_Erklaerung = new TF_Erklaerung(this);
        if (stelle->auftrag) {
            F_Erklaerung->Zeige(Erklaerung(*stelle, *FUebung.Aufgabe()), stelle->schritt, Text(Erklaername(*stelle)));
        } else {
            F_Erklaerung->Erklaere(stelle->frage, FUebung.Aufgabe()->Baum(), stelle->schritt);
        }
    });
}

void TF_Uebung::ZeigeEinstellungen(QWidget* ueber)
{
    const std::uint64_t saat = FUebung.Aufgabe() != nullptr ? FUebung.Saat() : FUebung.NaechsteSaat();
    TF_UebenEinstellungen dialog(FUebung.Einstellungen(), saat, ueber != nullptr ? ueber : this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<TUebungslink> link = dialog.Link();
    FUebung.SetzeEinstellungen(link ? MitLink(dialog.Werte(), *link) : dialog.Werte());
    if (const std::optional<std::uint64_t> neu = dialog.NeueSaat()) {
        FUebung.SetzeNaechsteSaat(*neu);
        // The practice starts at the seed typed; before its first task, that task follows it.
        if (FUebung.Aufgabe() != nullptr) NeueAufgabe();
    }
}

void TF_Uebung::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
