#include "fenster/teile/meldung.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include "befehle/baumbefehle.h"
#include "fenster/teile/zentrieren.h"

namespace {

// The message, wrapped between words and, where one word is wider than the box, inside
// it. A plain label wraps only between words and would clip a long bad token at the
// right; this one lays the text out itself, so text(), what a screen reader hears and
// what is copied stay the message exactly. Selecting and copying work as in a label.
class TMeldungstext : public QLabel {
public:
    TMeldungstext(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true); // asks the layout for heightForWidth
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        FDokument.setDefaultTextOption(umbruch);
        FDokument.setDocumentMargin(0);
        FDokument.setUndoRedoEnabled(false);
        FDokument.setPlainText(text);
    }

    int heightForWidth(int breite) const override
    {
        const QMargins rand = contentsMargins();
        return qCeil(LegeAus(breite - rand.left() - rand.right()).height()) + rand.top() + rand.bottom();
    }

    QSize minimumSizeHint() const override
    {
        const int breite = qMax(minimumWidth(), QFontMetrics(font()).maxWidth());
        return {breite, heightForWidth(breite)};
    }

    QSize sizeHint() const override
    {
        // As wide as the text in one line, but not wider than a label would make it.
        const int breite = qMax(minimumWidth(), qMin(Zeilenbreite(), QFontMetrics(font()).averageCharWidth() * 80));
        return {breite, heightForWidth(breite)};
    }

    // The width the whole text takes in one line, in whole pixels that hold it.
    int Zeilenbreite() const
    {
        const QMargins rand = contentsMargins();
        return qCeil(LegeAus(-1).width()) + rand.left() + rand.right();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter maler(this);
        const QPointF ursprung = Ursprung();
        maler.translate(ursprung);
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.palette = palette();
        kontext.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        kontext.clip = QRectF(event->rect()).translated(-ursprung);
        if (FAuswahl.hasSelection()) {
            QAbstractTextDocumentLayout::Selection auswahl;
            auswahl.cursor = FAuswahl;
            auswahl.format.setBackground(palette().brush(QPalette::Highlight));
            auswahl.format.setForeground(palette().brush(QPalette::HighlightedText));
            kontext.selections << auswahl;
        }
        FDokument.documentLayout()->draw(&maler, kontext);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (!Auswaehlbar() || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        FAuswahl.setPosition(Stelle(event->position()));
        update();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!Auswaehlbar() || !(event->buttons() & Qt::LeftButton)) {
            event->ignore();
            return;
        }
        FAuswahl.setPosition(Stelle(event->position()), QTextCursor::KeepAnchor);
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!Auswaehlbar()) event->ignore();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!Auswaehlbar() || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        FAuswahl.setPosition(Stelle(event->position()));
        FAuswahl.select(QTextCursor::WordUnderCursor);
        update();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (Auswaehlbar() && event->matches(QKeySequence::Copy)) {
            Kopiere();
        } else if (Auswaehlbar() && event->matches(QKeySequence::SelectAll)) {
            WaehleAlles();
        } else {
            event->ignore(); // Return and Escape belong to the box
        }
    }

    // The label's own menu, in Qt's words for it.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (!Auswaehlbar()) {
            event->ignore();
            return;
        }
        QMenu menue(this);
        QAction* kopieren = menue.addAction(
            QCoreApplication::translate("QWidgetTextControl", "&Copy") + u'\t'
                + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
            this,
            [this] { Kopiere(); });
        kopieren->setEnabled(FAuswahl.hasSelection());
        menue.addSeparator();
        menue.addAction(
            QCoreApplication::translate("QWidgetTextControl", "Select All") + u'\t'
                + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText),
            this,
            [this] { WaehleAlles(); });
        menue.exec(event->globalPos());
    }

private:
    bool Auswaehlbar() const { return (textInteractionFlags() & Qt::TextSelectableByMouse) != 0; }

    // The document laid out at a width (-1: in one line); its size.
    QSizeF LegeAus(qreal breite) const
    {
        // The font the label has now: a style or the box may set it without a FontChange here.
        if (FDokument.defaultFont() != font()) FDokument.setDefaultFont(font());
        FDokument.setTextWidth(breite);
        return FDokument.size();
    }

    // Top left of the text: laid out at the label's width, centred in its height as a label's.
    QPointF Ursprung() const
    {
        const QRect feld = contentsRect();
        const qreal hoehe = LegeAus(feld.width()).height();
        return {qreal(feld.left()), feld.top() + qMax(0.0, (feld.height() - hoehe) / 2)};
    }

    // Above the text is its start, below it its end, as a user drags over a whole message.
    int Stelle(QPointF punkt) const
    {
        const QPointF imText = punkt - Ursprung();
        if (imText.y() < 0) return 0;
        if (imText.y() >= FDokument.size().height()) return FDokument.characterCount() - 1;
        return qMax(FDokument.documentLayout()->hitTest(imText, Qt::FuzzyHit), 0);
    }

    void Kopiere() const
    {
        // QTextCursor marks paragraph ends as U+2029; the message had line breaks.
        if (FAuswahl.hasSelection()) {
            QGuiApplication::clipboard()->setText(FAuswahl.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
        }
    }

    void WaehleAlles()
    {
        FAuswahl.select(QTextCursor::Document);
        update();
    }

    mutable QTextDocument FDokument;
    QTextCursor FAuswahl{&FDokument};
};

} // namespace

TMeldung::TMeldung(QMessageBox::Icon symbol, const QString& titel, const QString& text, QWidget* parent)
    : QMessageBox(symbol, titel, text, QMessageBox::NoButton, parent)
{
    // Our own button, so its text stays "OK" whatever translation is loaded.
    setDefaultButton(addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));

    auto* raster = qobject_cast<QGridLayout*>(layout());
    auto* eigenerText = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (raster == nullptr || eigenerText == nullptr) return;

    // Shows the text, wrapped inside the screen, in place of the box's own label, which
    // wraps only between words.
    const QRect frei = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    auto* anzeige = new TMeldungstext(text, this);
    anzeige->setObjectName(QStringLiteral("Meldungstext"));
    anzeige->setTextInteractionFlags(eigenerText->textInteractionFlags());
    const int zeilenbreite = anzeige->Zeilenbreite();
    anzeige->setMinimumWidth(qMin(zeilenbreite, qMin(frei.width() / 2, 500)));
    int zeile = 0;
    int spalte = 0;
    int zeilen = 1;
    int spalten = 1;
    raster->getItemPosition(raster->indexOf(eigenerText), &zeile, &spalte, &zeilen, &spalten);
    raster->addWidget(anzeige, zeile, spalte, zeilen, spalten);
    eigenerText->hide();

    // Wide enough for the caption beside the window manager's icon and buttons.
    const QFontMetrics titelmasse(font());
    const int titelbreite = titelmasse.horizontalAdvance(titel) * 5 / 4 + 8 * titelmasse.height();
    raster->addItem(
        new QSpacerItem(qMin(titelbreite, frei.width()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        raster->rowCount(),
        0,
        1,
        raster->columnCount());
}

// QDialog centres a box over its parent; ours belong in the middle of the screen.
void TMeldung::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event); // fixes the box's size first
    if (event->spontaneous()) return;
    ZentriereAufSchirm(*this);
    new TRahmenWaechter(*this, [this] { ZentriereAufSchirm(*this); });
}

void ZeigeMeldung(QWidget* fenster, const QString& text, const QString& beschreibung)
{
    const QString titel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    TMeldung meldung(QMessageBox::NoIcon, titel, text, fenster);
    if (!beschreibung.isEmpty()) meldung.setAccessibleDescription(beschreibung);
    meldung.exec();
}

void ZeigeFehler(QWidget* fenster, const QString& meldung)
{
    ZeigeFehlersatz(fenster, QString::fromStdString(Fehlersatz(meldung.toStdString())));
}

void ZeigeFehlersatz(QWidget* fenster, const QString& satz)
{
    TMeldung fehler(QMessageBox::Critical, QCoreApplication::applicationName(), satz, fenster);
    fehler.exec();
}
