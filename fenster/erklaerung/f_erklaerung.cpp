#include "fenster/erklaerung/f_erklaerung.h"

#include <algorithm>
#include <array>
#include <string>

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "ausgabe/export.h"
#include "ausgabe/schriften.h"
#include "ausgabe/schrittbild.h"
#include "erklaerung/durchlauf.h"
#include "erklaerung/schritte.h"
#include "fenster/erklaerung/erklaerfeld.h"
#include "fenster/erklaerung/erklaerzugang.h"
#include "fenster/erklaerung/flacherbalken.h"
#include "fenster/teile/knopf.h"
#include "fenster/teile/meldung.h"
#include "fenster/teile/speicherdialog.h"

namespace {

constexpr QSize Fenstergroesse(760, 560);
// The sizes Ctrl++ and Ctrl+- step through: whole and half sizes keep lines crisp.
constexpr std::array<qreal, 9> Zoomstufen{0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};
constexpr qreal GroesserStart = 2;
// Room kept around the tree when it is fitted to the view, and around the step's node
// when it is scrolled into view.
constexpr int Sichtrand = 40;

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
    connect(PB_Erklaerung, &TErklaerfeld::Zoomwunsch, this, &TF_Erklaerung::Zoome);

    SB_Erklaerung = new QScrollArea(this);
    SB_Erklaerung->setObjectName(QStringLiteral("SB_Erklaerung"));
    SB_Erklaerung->setBackgroundRole(QPalette::Base);
    SB_Erklaerung->setAlignment(Qt::AlignCenter);
    SB_Erklaerung->setWidgetResizable(false); // the field is as large as the zoomed layout
    SB_Erklaerung->setWidget(PB_Erklaerung);
    SB_Erklaerung->setFocusPolicy(Qt::StrongFocus); // the keyboard's place for the drawing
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

    L_Schritt = new QLabel(this);
    L_Schritt->setObjectName(QStringLiteral("L_Schritt"));
    // Room for the longest count, so the buttons do not move while it grows.
    L_Schritt->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Schritt 888 von 888")));
    L_Schritt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TF_Erklaerung::ErzeugeKnoepfe()
{
    B_Anfang = NeuerKnopf(this, "B_Anfang", QStringLiteral("Anfang"), [this] { GeheZu(0); });
    B_Zurueck = NeuerKnopf(this, "B_Zurueck", QStringLiteral("Zurück"), [this] {
        if (Schritt() > 0) GeheZu(Schritt() - 1);
    });
    B_Weiter = NeuerKnopf(this, "B_Weiter", QStringLiteral("Weiter"), [this] { GeheZu(Schritt() + 1); });
    B_Ende = NeuerKnopf(this, "B_Ende", QStringLiteral("Ende"), [this] { GeheZu(Schrittzahl() - 1); });
    B_Abspielen = NeuerKnopf(this, "B_Abspielen", QStringLiteral("Abspielen"), [this] { SchalteAbspielen(); });

    T_Abspielen = new QTimer(this);
    T_Abspielen->setObjectName(QStringLiteral("T_Abspielen"));
    T_Abspielen->setInterval(Abspieltakt);
    connect(T_Abspielen, &QTimer::timeout, this, &TF_Erklaerung::Takt);
}

void TF_Erklaerung::OrdneSteuerelementeAn()
{
    auto* stapel = new QVBoxLayout;
    stapel->addWidget(L_Stapel);
    stapel->addWidget(M_Stapel, 1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(SB_Erklaerung, 4);
    oben->addLayout(stapel, 1);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {B_Anfang, B_Zurueck, B_Weiter, B_Ende, B_Abspielen}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    knoepfe->addWidget(L_Schritt);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben, 1);
    haupt->addWidget(L_Satz);
    haupt->addLayout(knoepfe);

    setTabOrder(SB_Erklaerung, M_Stapel);
    setTabOrder(M_Stapel, B_Anfang);
    setTabOrder(B_Anfang, B_Zurueck);
    setTabOrder(B_Zurueck, B_Weiter);
    setTabOrder(B_Weiter, B_Ende);
    setTabOrder(B_Ende, B_Abspielen);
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
}

void TF_Erklaerung::NeuerBaum(const TBinBaum* baum)
{
    if (isVisible()) Beginne(FFrage, baum);
}

void TF_Erklaerung::Beginne(TFrage frage, const TBinBaum* baum)
{
    Anhalten();
    FFrage = frage;
    setWindowTitle(QStringLiteral("Erklärung: %1").arg(QString::fromStdString(Fragetext(frage))));
    PB_Erklaerung->Zeige(::Erklaere(frage, baum));
    // A small tree fills the view, up to twice the size; a large one starts at its own
    // size and scrolls, so its numbers stay readable.
    PB_Erklaerung->SetzeZoom(
        PB_Erklaerung->PassenderZoom(SB_Erklaerung->viewport()->size(), Sichtrand, GroesserStart).value_or(1));
    FStapel.clear();
    const bool bild = !PB_Erklaerung->Erklaerung().knoten.empty();
    MI_ErklaerungKopieren->setEnabled(bild);
    MI_ErklaerungSpeichern->setEnabled(bild);
    SB_Erklaerung->horizontalScrollBar()->setValue(0);
    SB_Erklaerung->verticalScrollBar()->setValue(0);
    ZeigeSchritt();
}

std::size_t TF_Erklaerung::Schritt() const
{
    return PB_Erklaerung->Schritt();
}

std::size_t TF_Erklaerung::Schrittzahl() const
{
    return PB_Erklaerung->Erklaerung().schritte.size();
}

void TF_Erklaerung::GeheZu(std::size_t schritt)
{
    schritt = std::min(schritt, Schrittzahl() - 1);
    if (schritt == Schritt()) return;
    PB_Erklaerung->SetzeSchritt(schritt);
    ZeigeSchritt();
}

void TF_Erklaerung::ZeigeSchritt()
{
    const TErklaerung& erklaerung = PB_Erklaerung->Erklaerung();
    const TSchritt& schritt = erklaerung.schritte.at(Schritt());
    L_Satz->setText(QString::fromStdString(schritt.satz));
    MeldeSchritt(*PB_Erklaerung, L_Satz->text());
    ZeigeStapel(erklaerung, schritt);
    L_Schritt->setText(QStringLiteral("Schritt %1 von %2").arg(Schritt() + 1).arg(Schrittzahl()));
    const bool amAnfang = Schritt() == 0;
    const bool amEnde = Schritt() + 1 >= Schrittzahl();
    B_Anfang->setEnabled(!amAnfang);
    B_Zurueck->setEnabled(!amAnfang);
    B_Weiter->setEnabled(!amEnde);
    B_Ende->setEnabled(!amEnde);
    B_Abspielen->setEnabled(Schrittzahl() > 1);
    HalteFokusSichtbar();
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
    const QRect rahmen = PB_Erklaerung->Fokusrahmen();
    if (rahmen.isNull()) return;
    // Once it leaves the view (with some room around it), into the middle: the drawing
    // then moves now and then by much, not at every step by a little.
    const QRect sichtbar(-PB_Erklaerung->pos(), SB_Erklaerung->viewport()->size());
    if (sichtbar.contains(rahmen.adjusted(-Sichtrand, -Sichtrand, Sichtrand, Sichtrand))) return;
    const QPoint mitte = rahmen.center();
    SB_Erklaerung->ensureVisible(mitte.x(), mitte.y(), sichtbar.width() / 2, sichtbar.height() / 2);
}

void TF_Erklaerung::Zoome(int richtung)
{
    const qreal alt = PB_Erklaerung->Zoom();
    qreal neu = 1;
    if (richtung > 0) {
        const auto* groesser =
            std::find_if(Zoomstufen.begin(), Zoomstufen.end(), [&](qreal stufe) { return stufe > alt * 1.001; });
        neu = groesser != Zoomstufen.end() ? *groesser : Zoomstufen.back();
    } else if (richtung < 0) {
        const auto kleiner =
            std::find_if(Zoomstufen.rbegin(), Zoomstufen.rend(), [&](qreal stufe) { return stufe < alt * 0.999; });
        neu = kleiner != Zoomstufen.rend() ? *kleiner : Zoomstufen.front();
    }
    PB_Erklaerung->SetzeZoom(neu);
    HalteFokusSichtbar();
}

void TF_Erklaerung::Abspielen()
{
    if (Schrittzahl() <= 1) return;
    if (Schritt() + 1 >= Schrittzahl()) GeheZu(0); // from the end it plays again
    T_Abspielen->start();
    B_Abspielen->setText(QStringLiteral("Anhalten"));
}

void TF_Erklaerung::Anhalten()
{
    T_Abspielen->stop();
    B_Abspielen->setText(QStringLiteral("Abspielen"));
}

void TF_Erklaerung::SchalteAbspielen()
{
    if (T_Abspielen->isActive()) {
        Anhalten();
    } else {
        Abspielen();
    }
}

void TF_Erklaerung::Takt()
{
    GeheZu(Schritt() + 1);
    if (Schritt() + 1 >= Schrittzahl()) Anhalten();
}

bool TF_Erklaerung::Taste(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
    case Qt::Key_Left:
        if (Schritt() > 0) GeheZu(Schritt() - 1);
        return true;
    case Qt::Key_Right:
        GeheZu(Schritt() + 1);
        return true;
    case Qt::Key_Home:
        GeheZu(0);
        return true;
    case Qt::Key_End:
        GeheZu(Schrittzahl() - 1);
        return true;
    case Qt::Key_Space:
        if (!event.isAutoRepeat()) SchalteAbspielen();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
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
    if (event->type() == QEvent::KeyPress && objekt == SB_Erklaerung && IstMenuetaste(*taste)) {
        // As the paint box: the drawing's menu in the middle of what it shows.
        const QPoint ort = SB_Erklaerung->rect().center();
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, ort, SB_Erklaerung->mapToGlobal(ort));
        QCoreApplication::sendEvent(SB_Erklaerung, &menue);
        return true;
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
        PB_Erklaerung->Erklaerung(), PB_Erklaerung->Anordnung(), Schritt(), PB_Erklaerung->font(), Papierfarben(), {}};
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
