#include "fenster/haupt/tf_baum.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QWindow>

#include "ausgabe/export.h"
#include "ausgabe/schriften.h"
#include "befehle/antworten.h"
#include "fenster/erklaerung/f_erklaerung.h"
#include "fenster/haupt/memofeld.h"
#include "fenster/haupt/memozeilen.h"
#include "fenster/haupt/zeichenfeld.h"
#include "fenster/teile/erkundungszugang.h"
#include "fenster/teile/meldung.h"
#include "fenster/teile/preorderzeile.h"
#include "fenster/teile/speicherdialog.h"
#include "fenster/teile/zentrieren.h"
#include "fenster/ueben/f_uebung.h"

namespace {

// Outer size of the window at start, frame included.
constexpr QSize Fenstergroesse(429, 230);
// Free space right of and below the controls that the client area keeps at least.
constexpr int Rand = 8;

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The small dialog of one line, OK and "Abbruch"; the text, or none for "Abbruch".
std::optional<std::string> FrageZeile(
    QWidget* eltern,
    const std::string& titel,
    const std::string& aufforderung,
    const std::string& vorgabe,
    std::size_t maxZeichen)
{
    QInputDialog eingabe(eltern);
    eingabe.setWindowTitle(QString::fromStdString(titel));
    eingabe.setLabelText(QString::fromStdString(aufforderung));
    eingabe.setTextValue(QString::fromStdString(vorgabe));
    eingabe.setOkButtonText(QStringLiteral("OK"));
    eingabe.setCancelButtonText(QStringLiteral("Abbruch"));
    if (auto* zeile = eingabe.findChild<QLineEdit*>()) RichteEingabezeileEin(*zeile, maxZeichen);
    if (eingabe.exec() != QDialog::Accepted) return std::nullopt;
    return eingabe.textValue().toStdString();
}

// The value of "Bearbeiten", asked as the tree is: modal, so the answer follows at once.
class TWertdialog : public Eingabedialog {
public:
    TWertdialog(QWidget& eltern, std::function<void(const std::optional<std::string>&)> antwort)
        : FEltern(eltern), FAntwort(std::move(antwort))
    {
    }

    void
    Frage(const std::string& titel, const std::string& aufforderung, const std::string& vorgabe, std::size_t maxZeichen)
        override
    {
        FAntwort(FrageZeile(&FEltern, titel, aufforderung, vorgabe, maxZeichen));
    }

private:
    QWidget& FEltern;
    std::function<void(const std::optional<std::string>&)> FAntwort;
};

} // namespace

const QString TF_Baum::VorgabePreOrder = QString::fromUtf8(TBaumBefehle::VorgabePreOrder);

TF_Baum::TF_Baum(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("F_Baum"));
    setWindowTitle(QStringLiteral("Astorama"));
    ErzeugeSteuerelemente();
    // The commands draw into the paint box, list into the memo, and ask through this window.
    Eingabedialog& eingabe = *this;
    Meldungsbox& meldung = *this;
    Fehlerbox& fehler = *this;
    FBefehle = std::make_unique<TBaumBefehle>(*PB_Baum, *FMemoZeilen, eingabe, meldung, fehler);
    FWertdialog = std::make_unique<TWertdialog>(*this, [this](const std::optional<std::string>& wert) {
        const TMemoZeilen::Stapel stapel(*FMemoZeilen);
        FBearbeiten->WertBeenden(wert);
    });
    FBearbeiten = std::make_unique<TBearbeitBefehle>(*FBefehle, *FWertdialog, meldung, fehler);
    ErzeugeMenue();
    ErzeugeBearbeitenmenue();
    ErzeugeErklaermenue();
    ErzeugeUebenmenue();
    ErzeugeZeichnungsmenue();
    resize(Fenstergroesse); // until the first show knows the frame
}

TF_Baum::~TF_Baum() = default;

void TF_Baum::ErzeugeSteuerelemente()
{
    // The controls keep their places and sizes whatever the window's size: no layout.
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Client"));
    flaeche->setFont(Fensterschrift());
    setCentralWidget(flaeche);

    PB_Baum = new TZeichenfeld(flaeche);
    PB_Baum->setObjectName(QStringLiteral("PB_Baum"));
    PB_Baum->setGeometry(16, 32, 193, 145);
    PB_Baum->setFont(Zeichnungsschrift());

    Label1 = new QLabel(QStringLiteral("Strukturierte Ausgabe im Memo:"), flaeche);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(224, 8, 188, 16);

    Label2 = new QLabel(QStringLiteral("Strukturierte Ausgabe in Paintbox:"), flaeche);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 8, 199, 16);

    M_Ausgabe = new TMemoFeld(flaeche);
    M_Ausgabe->setObjectName(QStringLiteral("M_Ausgabe"));
    M_Ausgabe->setGeometry(216, 32, 193, 145);
    M_Ausgabe->setFont(Memoschrift());
    M_Ausgabe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    M_Ausgabe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    M_Ausgabe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A memo's narrow inner margin: the nine lines of the default tree fit in 145 pixels.
    M_Ausgabe->document()->setDocumentMargin(2);
    // Setting the margin is recorded as an edit; a fresh memo has nothing to undo.
    M_Ausgabe->document()->clearUndoRedoStacks();
    // Tab leaves the memo, as a memo that does not want tabs does, for the paint box's menu.
    M_Ausgabe->setTabChangesFocus(true);
    M_Ausgabe->setFocus(); // the keyboard starts in the memo

    RichteZugangEin();

    FMemoZeilen = std::make_unique<TMemoZeilen>(*M_Ausgabe);
}

// What a screen reader says of the two views: their captions, and the tree drawn.
void TF_Baum::RichteZugangEin()
{
    RichteErkundungszugangEin();
    PB_Baum->setAccessibleName(Label2->text());
    PB_Baum->setAccessibleDescription(QStringLiteral("Kein Baum."));
    M_Ausgabe->setAccessibleName(Label1->text());
    Label1->setBuddy(M_Ausgabe);
}

// The paint box's own menu: the drawing leaves the window as an image or an SVG file.
void TF_Baum::ErzeugeZeichnungsmenue()
{
    MI_ZeichnungKopieren = new QAction(QStringLiteral("Zeichnung &kopieren"), this);
    MI_ZeichnungKopieren->setObjectName(QStringLiteral("MI_ZeichnungKopieren"));
    connect(MI_ZeichnungKopieren, &QAction::triggered, this, &TF_Baum::ZeichnungKopierenClick);
    MI_ZeichnungSpeichern = new QAction(QStringLiteral("Zeichnung &speichern unter …"), this);
    MI_ZeichnungSpeichern->setObjectName(QStringLiteral("MI_ZeichnungSpeichern"));
    connect(MI_ZeichnungSpeichern, &QAction::triggered, this, &TF_Baum::ZeichnungSpeichernClick);
    PB_Baum->addAction(MI_ZeichnungKopieren);
    PB_Baum->addAction(MI_ZeichnungSpeichern);
    // Right button, and the menu key or Shift+F10 once Tab has brought the focus here.
    PB_Baum->setContextMenuPolicy(Qt::ActionsContextMenu);
    PB_Baum->setFocusPolicy(Qt::TabFocus);
    // With the focus the keys walk the drawing's nodes; the tooltip names them.
    PB_Baum->setToolTip(QString::fromUtf8(Erkundungstasten));
    setTabOrder(M_Ausgabe, PB_Baum);
    PasseZeichnungsbefehleAn();
}

void TF_Baum::ErzeugeMenue()
{
    QMenuBar* MM_Baum = menuBar();
    MM_Baum->setObjectName(QStringLiteral("MM_Baum"));

    const auto eintrag = [this](QMenu* menue, const char* name, const QString& text, void (TF_Baum::*handler)()) {
        QAction* aktion = menue->addAction(text, this, handler);
        aktion->setObjectName(QString::fromLatin1(name));
        return aktion;
    };

    MI_Datei = MM_Baum->addMenu(QStringLiteral("&Datei"));
    MI_Datei->setObjectName(QStringLiteral("MI_Datei"));
    MI_Neu = eintrag(MI_Datei, "MI_Neu", QStringLiteral("&Neu von PreOrder"), &TF_Baum::MI_NeuClick);
    MI_Trenner_Datei1 = MI_Datei->addSeparator();
    MI_Trenner_Datei1->setObjectName(QStringLiteral("MI_Trenner_Datei1"));
    MI_Beenden = eintrag(MI_Datei, "MI_Beenden", QStringLiteral("&Beenden"), &TF_Baum::MI_BeendenClick);

    for (const TMenuezeile& menue : Menuetabelle()) ErzeugeFragenmenue(menue);
}

// A menu of the questions' table ("Teste", …), its items as the rows give them; none for a
// menu without rows.
void TF_Baum::ErzeugeFragenmenue(const TMenuezeile& menue)
{
    const std::vector<const TFragenzeile*> zeilen = Fragen(menue.menue);
    if (zeilen.empty()) return;
    QMenu* liste = menuBar()->addMenu(Text(menue.text));
    liste->setObjectName(Text(menue.objekt));
    for (const TFragenzeile* zeile : zeilen) {
        const TFrage frage = zeile->frage;
        QAction* aktion = liste->addAction(
            QString::fromStdString(Menueeintrag(*zeile)), this, [this, frage] { FBefehle->Beantworte(frage); });
        aktion->setObjectName(Text(zeile->objekt));
    }
}

// Every question that has an explanation, followed step by step in a window of its own.
void TF_Baum::ErzeugeErklaermenue()
{
    Erklaeren1 = menuBar()->addMenu(QStringLiteral("&Erklären"));
    Erklaeren1->setObjectName(QStringLiteral("Erklaeren1"));
    std::optional<TMenue> vorige;
    for (const TFragenzeile& zeile : Fragentabelle()) {
        if (zeile.erklaerobjekt.empty()) continue;
        // The questions of one menu stand together.
        if (vorige && *vorige != zeile.menue) Erklaeren1->addSeparator();
        vorige = zeile.menue;
        const TFrage frage = zeile.frage;
        QAction* aktion = Erklaeren1->addAction(Text(zeile.menuetext), this, [this, frage] { Erklaere(frage); });
        aktion->setObjectName(Text(zeile.erklaerobjekt));
    }
    Erklaeren1->addSeparator()->setObjectName(QStringLiteral("ErTrenner1"));
    ErAenderung = Erklaeren1->addAction(QStringLiteral("&Letzte Änderung"), this, &TF_Baum::ErklaereAenderung);
    ErAenderung->setObjectName(QStringLiteral("ErAenderung"));
    PasseBearbeitenAn();
}

// Search, insert and delete in the search tree shown, and undo and redo of every tree.
void TF_Baum::ErzeugeBearbeitenmenue()
{
    // The head as the menus' table names it, the operations as theirs.
    for (const TMenuezeile& menue : Menuetabelle()) {
        if (menue.menue != TMenue::Bearbeiten) continue;
        Bearbeiten1 = menuBar()->addMenu(Text(menue.text));
        Bearbeiten1->setObjectName(Text(menue.objekt));
    }
    const auto eintrag = [this](std::string_view name, const QString& text, auto handler) {
        QAction* aktion = Bearbeiten1->addAction(text, this, handler);
        aktion->setObjectName(Text(name));
        return aktion;
    };
    for (const TOperationszeile& zeile : Operationstabelle()) {
        const TOperation operation = zeile.operation;
        eintrag(zeile.objekt, Text(zeile.menuetext), [this, operation] { Bearbeite(operation); });
    }
    Bearbeiten1->addSeparator()->setObjectName(QStringLiteral("BeTrenner1"));
    BeAVL = eintrag("BeAVL", QStringLiteral("Als &AVL-Baum"), [] {});
    BeAVL->setCheckable(true);
    connect(BeAVL, &QAction::toggled, this, [this](bool an) { FBearbeiten->FAVL = an; });
    BeVorgaenger = eintrag("BeVorgaenger", QStringLiteral("Löschen mit &Vorgänger"), [] {});
    BeVorgaenger->setCheckable(true);
    connect(BeVorgaenger, &QAction::toggled, this, [this](bool an) { FBearbeiten->FVorgaenger = an; });
    Bearbeiten1->addSeparator()->setObjectName(QStringLiteral("BeTrenner2"));
    BeRueckgaengig = eintrag("BeRueckgaengig", QStringLiteral("&Rückgängig"), [this] { GeheImVerlauf(true); });
    BeRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    BeWiederholen = eintrag("BeWiederholen", QStringLiteral("&Wiederholen"), [this] { GeheImVerlauf(false); });
    BeWiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

void TF_Baum::Bearbeite(TOperation operation)
{
    const std::size_t gezeichnet = FBefehle->Zeichnungen();
    FuehreAus(this, [this, operation] { FBearbeiten->Frage(operation); });
    NachBearbeitung(gezeichnet);
}

void TF_Baum::GeheImVerlauf(bool zurueck)
{
    const std::size_t gezeichnet = FBefehle->Zeichnungen();
    FuehreAus(this, [this, zurueck] {
        const TMemoZeilen::Stapel stapel(*FMemoZeilen);
        if (zurueck) {
            FBearbeiten->Rueckgaengig();
        } else {
            FBearbeiten->Wiederholen();
        }
    });
    NachBearbeitung(gezeichnet);
}

void TF_Baum::NachBearbeitung(std::size_t gezeichnet)
{
    PasseZeichnungsbefehleAn();
    PasseBearbeitenAn();
    if (FBefehle->Zeichnungen() == gezeichnet) return;
    MeldeNeueZeichnung();
    if (F_Erklaerung != nullptr) FuehreAus(this, [this] { F_Erklaerung->NeuerBaum(Baum()); });
}

void TF_Baum::PasseBearbeitenAn()
{
    if (BeRueckgaengig != nullptr) BeRueckgaengig->setEnabled(FBearbeiten->KannRueckgaengig());
    if (BeWiederholen != nullptr) BeWiederholen->setEnabled(FBearbeiten->KannWiederholen());
    if (ErAenderung != nullptr) ErAenderung->setEnabled(FBearbeiten->LetzteAenderung() != nullptr);
}

void TF_Baum::ErklaereAenderung()
{
    const TErklaerung* aenderung = FBearbeiten->LetzteAenderung();
    if (aenderung == nullptr) return;
    FuehreAus(this, [this, aenderung] {
        if (F_Erklaerung == nullptr) F_Erklaerung = new TF_Erklaerung(this);
        F_Erklaerung->ErklaereAenderung(*aenderung);
    });
}

void TF_Baum::Erklaere(TFrage frage)
{
    FuehreAus(this, [this, frage] {
        if (F_Erklaerung == nullptr) F_Erklaerung = new TF_Erklaerung(this);
        F_Erklaerung->Erklaere(frage, Baum());
    });
}

// Tasks on random trees in a window of their own; the tree in this window stays as it is.
void TF_Baum::ErzeugeUebenmenue()
{
    Ueben1 = menuBar()->addMenu(QStringLiteral("&Üben"));
    Ueben1->setObjectName(QStringLiteral("Ueben1"));
    MI_NeueAufgabe = Ueben1->addAction(
        QStringLiteral("&Neue Aufgabe"), this, [this] { FuehreAus(this, [this] { Uebung().NeueAufgabe(); }); });
    MI_NeueAufgabe->setObjectName(QStringLiteral("MI_NeueAufgabe"));
    MI_UebenEinstellungen = Ueben1->addAction(QStringLiteral("&Einstellungen…"), this, [this] {
        FuehreAus(this, [this] { Uebung().ZeigeEinstellungen(this); });
    });
    MI_UebenEinstellungen->setObjectName(QStringLiteral("MI_UebenEinstellungen"));
}

TF_Uebung& TF_Baum::Uebung()
{
    if (F_Uebung == nullptr) F_Uebung = new TF_Uebung(UebungsStartsaat(), this);
    return *F_Uebung;
}

// Centred on the screen at the outer size, once the frame is known.
void TF_Baum::Platziere()
{
    const QMargins rahmen = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QSize eigen = Fenstergroesse.shrunkBy(rahmen);

    // Never so small that a control is cut off, whatever the frame and menu bar take.
    const QRect steuerelemente = centralWidget()->childrenRect();
    const QSize bedarf(
        steuerelemente.right() + 1 + Rand, menuBar()->sizeHint().height() + steuerelemente.bottom() + 1 + Rand);
    resize(eigen.expandedTo(bedarf));
    ZentriereAufSchirm(*this);
}

void TF_Baum::showEvent(QShowEvent* event)
{
    if (!FPlatziert && !event->spontaneous()) {
        FPlatziert = true;
        Platziere();
        new TRahmenWaechter(*this, [this] { Platziere(); });
    }
    QMainWindow::showEvent(event);
}

void TF_Baum::closeEvent(QCloseEvent* event)
{
    FBefehle->Schliesse();
    event->accept();
}

void TF_Baum::MI_BeendenClick()
{
    close();
}

void TF_Baum::MI_NeuClick()
{
    const std::size_t gezeichnet = FBefehle->Zeichnungen();
    FuehreAus(this, [this] { FBefehle->Neu(); });
    FBearbeiten->NeuerBaum();
    PasseZeichnungsbefehleAn();
    PasseBearbeitenAn();
    if (FBefehle->Zeichnungen() != gezeichnet) MeldeNeueZeichnung();
    if (F_Erklaerung != nullptr) FuehreAus(this, [this] { F_Erklaerung->NeuerBaum(Baum()); }); // starts over
}

// The paint box learns the nodes it drew, for its keys, and the screen reader the tree.
void TF_Baum::MeldeNeueZeichnung()
{
    PB_Baum->SetzeKnoten(KnotenVon(Baum()));
    MeldeZeichnung(
        *PB_Baum,
        QString::fromStdString(FBefehle->Zeichnungsbeschreibung()),
        QString::fromStdString(FBefehle->Zeichenansage()));
}

// The dialog is modal here, so the command's second step follows at once.
void TF_Baum::Frage(
    const std::string& titel, const std::string& aufforderung, const std::string& vorgabe, std::size_t maxZeichen)
{
    const std::optional<std::string> text = FrageZeile(this, titel, aufforderung, vorgabe, maxZeichen);
    const TMemoZeilen::Stapel stapel(*FMemoZeilen);
    FBefehle->NeuBeenden(text);
}

void TF_Baum::ZeigeMeldung(const std::string& text)
{
    ::ZeigeMeldung(this, QString::fromStdString(text));
}

void TF_Baum::ZeigeAntwort(const std::string& text, const std::string& beschreibung)
{
    ::ZeigeMeldung(this, QString::fromStdString(text), QString::fromStdString(beschreibung));
}

void TF_Baum::ZeigeFehler(const std::string& satz)
{
    ZeigeFehlersatz(this, QString::fromStdString(satz));
}

void TF_Baum::PasseZeichnungsbefehleAn()
{
    MI_ZeichnungKopieren->setEnabled(Baum() != nullptr);
    MI_ZeichnungSpeichern->setEnabled(Baum() != nullptr);
}

TZeichenstil TF_Baum::Zeichnungsstil() const
{
    // On screen the box follows the desktop's colours; a copy or a file is for paper.
    return Papierstil();
}

QImage TF_Baum::Zeichnungsbild() const
{
    return ZeichnungAlsBild(Baum(), PB_Baum->size(), Zeichnungsstil(), PB_Baum->devicePixelRatioF());
}

void TF_Baum::ZeichnungKopierenClick()
{
    FuehreAus(this, [this] {
        QGuiApplication::clipboard()->setMimeData(
            Zeichnungsablage(AlsPng(Zeichnungsbild()), ZeichnungAlsSvg(Baum(), PB_Baum->size(), Zeichnungsstil())));
    });
}

void TF_Baum::ZeichnungSpeichernClick()
{
    FuehreAus(this, [this] {
        SpeichereZeichnung(this, [this](TBildformat format) {
            return format == TBildformat::Svg ? ZeichnungAlsSvg(Baum(), PB_Baum->size(), Zeichnungsstil())
                                              : AlsPng(Zeichnungsbild());
        });
    });
}
