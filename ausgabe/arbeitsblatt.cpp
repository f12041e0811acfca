#include "ausgabe/arbeitsblatt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include "ausgabe/blattbild.h"
#include "ausgabe/pdfschriften.h"
#include "ausgabe/schriften.h"
#include "ausgabe/uebungslink.h"
#include "zufall/zufall.h"

namespace {

// A unit of the page is a pixel of the window's drawing: the fonts' pixel sizes and the
// layouts' metrics mean on paper what they mean on a 96-dpi screen.
constexpr int Aufloesung = 96;
constexpr qreal RandMm = 18;

constexpr qreal Absatz = 10;       // between the parts of a block
constexpr qreal Blockabstand = 26; // between two blocks
constexpr qreal Spaltenabstand = 20;
// The digits of the drawings on paper, in millimetres: on the task pages, in the key.
constexpr qreal Aufgabenziffern = 2.5;
constexpr qreal Schluesselziffern = 2;
constexpr qreal Fragenzeile = 28;    // a question with its room to answer
constexpr qreal Antwortspalte = 330; // where the room to answer begins
constexpr qreal Kaestchen = 12;      // the boxes to tick JA or NEIN

struct TSchriften {
    QFont titel;
    QFont ueberschrift;
    QFont text;
    QFont klein;
    QFont baum;
};

QFont InGroesse(QFont schrift, int pixel, bool fett = false)
{
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

TSchriften Schriften()
{
    const QFont grund = Fensterschrift();
    return {
        InGroesse(grund, 24, true),
        InGroesse(grund, 17, true),
        InGroesse(grund, 14),
        InGroesse(grund, 12),
        InGroesse(Memoschrift(), 15)};
}

// Lines no wider than breite: a tree's text broken after a comma, which stays at the
// line's end; a sentence broken at its spaces.
QStringList Umbrochen(const QString& text, const QFont& schrift, qreal breite, QChar trenner)
{
    const QFontMetricsF masse(schrift);
    const QStringList teile = text.split(trenner);
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const bool komma = trenner == u',';
        const QString teil = komma && i + 1 < teile.size() ? teile[i] + u',' : teile[i];
        const QString laenger = zeile.isEmpty() ? teil : zeile + (komma ? QString() : QStringLiteral(" ")) + teil;
        if (!zeile.isEmpty() && masse.horizontalAdvance(laenger) > breite) {
            zeilen << zeile;
            zeile = teil;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty()) zeilen << zeile;
    if (trenner == u',') return zeilen;
    // A word longer than a line (a link's address) goes on in the next.
    QStringList ganz;
    for (const QString& lang : zeilen) ganz << ZeichenweiseUmbrochen(lang, schrift, breite);
    return ganz;
}

// A line of text with its top at oben; returns the line's height. Without a painter it
// only measures, so that a block's height is known before the page is chosen.
qreal Zeile(QPainter* maler, QPointF oben, const QFont& schrift, const QString& text)
{
    const QFontMetricsF masse(schrift);
    if (maler != nullptr) {
        maler->setFont(schrift);
        maler->setPen(Qt::black);
        maler->drawText(QPointF(oben.x(), oben.y() + masse.ascent()), text);
    }
    return masse.lineSpacing();
}

qreal Zeilen(QPainter* maler, QPointF oben, const QFont& schrift, const QStringList& zeilen)
{
    qreal hoehe = 0;
    for (const QString& zeile : zeilen) hoehe += Zeile(maler, oben + QPointF(0, hoehe), schrift, zeile);
    return hoehe;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The lines' widths of a portrait and of a landscape page, and the least scales of the
// task's and the key's drawings.
struct TRaum {
    qreal breite = 0;
    qreal querbreite = 0;
    qreal aufgabe = 1;
    qreal schluessel = 1;
    qreal hoehe = 0; // below the footer's room: a portrait and a landscape page's
    qreal querhoehe = 0;
};

constexpr std::array<const char*, 2> Schritttitel{
    "Suchbaum: der letzte Schritt der Erklärung", "AVL-Baum: der letzte Schritt der Erklärung"};

// The key's two last steps of a tree: side by side where both fit, else one below the other.
struct TSchluesselbilder {
    std::vector<TBlattbild> bilder;
    bool nebeneinander = false;
    bool quer = false;
};

// A block of the sheet: painted with its top-left at oben, or only measured without a
// painter; returns its height either way.
using TBlock = std::function<qreal(QPainter*, QPointF)>;

struct TBlockstelle {
    TBlock block;
    bool neueSeite = false; // begins a page of its own
    int gruppe = 0;         // the pages it counts among: a variant's tasks (0, 1, …), or the key (-1)
    bool quer = false;      // on a landscape page of its own, for a drawing too wide for a portrait one
};

constexpr int Schluessel = -1;

class TSeitensatz {
public:
    TSeitensatz(const TArbeitsblatt& blatt, const TSchriften& schriften, const TRaum& raum)
        : FBlatt(blatt), FSchriften(schriften), FRaum(raum), FBreite(raum.breite)
    {
    }

    // The students' pages of the sheet, on a page of their own after another variant's.
    void Aufgabenbloecke(std::vector<TBlockstelle>& bloecke, int gruppe) const
    {
        bloecke.push_back({[this](QPainter* m, QPointF o) { return Kopf(m, o); }, !bloecke.empty(), gruppe});
        for (const TBlattAufgabe& aufgabe : FBlatt.aufgaben) {
            // The drawing, laid out once for measuring and for painting.
            const std::pair<TBlattbild, bool> bild = Baumbild(aufgabe);
            bloecke.push_back(
                {[this, &aufgabe, bild](QPainter* m, QPointF o) {
                     return Aufgabe(m, o, aufgabe, bild.first, bild.second);
                 },
                 false,
                 gruppe,
                 bild.second});
        }
    }

    // The key's head (for the first variant: the set's seed and command), then the
    // sheet's answers, a variant of a set under its heading on a page of its own.
    void Loesungsbloecke(std::vector<TBlockstelle>& bloecke, bool mitKopf) const
    {
        if (mitKopf) {
            bloecke.push_back({[this](QPainter* m, QPointF o) { return Loesungskopf(m, o); }, true, Schluessel});
        }
        if (!FBlatt.variante.empty()) {
            bloecke.push_back(
                {[this](QPainter* m, QPointF o) { return Zeile(m, o, FSchriften.ueberschrift, Q(FBlatt.variante)); },
                 !mitKopf,
                 Schluessel});
        }
        for (const TBlattAufgabe& aufgabe : FBlatt.aufgaben) {
            TSchluesselbilder bilder;
            if (aufgabe.rekonstruktion.empty()) {
                if (MitSchritten(aufgabe)) bilder = Schluesselbilder(aufgabe);
            } else {
                auto [bild, quer] = Baumbild(aufgabe);
                bilder = {{std::move(bild)}, false, quer};
            }
            const auto geteilt = std::make_shared<const TSchluesselbilder>(std::move(bilder));
            bloecke.push_back(
                {[this, &aufgabe, geteilt](QPainter* m, QPointF o) { return Loesung(m, o, aufgabe, *geteilt); },
                 false,
                 Schluessel,
                 geteilt->quer});
            // One below the other, the second step may begin the next page.
            if (!geteilt->nebeneinander && MitSchritten(aufgabe)) {
                bloecke.push_back(
                    {[this, &aufgabe, geteilt](QPainter* m, QPointF o) {
                         return Schluesselschritt(
                             m, o, Breite(geteilt->quer), Schritttitel[1], aufgabe.avl, geteilt->bilder[1]);
                     },
                     false,
                     Schluessel,
                     geteilt->quer});
            }
        }
    }

private:
    qreal Breite(bool quer) const { return quer ? FRaum.querbreite : FRaum.breite; }

    // A tree's drawing for a portrait page, or for a landscape one where it needs the room;
    // no higher than leaves the task's other lines room on its page.
    std::pair<TBlattbild, bool> Baumbild(const TBlattAufgabe& aufgabe) const
    {
        const auto hoch = [&](bool quer) {
            const qreal rest = Baumkopf(nullptr, QPointF(), aufgabe, Breite(quer)) + Absatz * 3 / 2
                + static_cast<qreal>(aufgabe.fragen.size()) * Fragenzeile;
            return (quer ? FRaum.querhoehe : FRaum.hoehe) - rest;
        };
        TBlattbild bild = TBlattbild::Baum(aufgabe.text, FRaum.breite, FRaum.aufgabe, hoch(false));
        if (bild.Passt()) return {bild, false};
        return {TBlattbild::Baum(aufgabe.text, FRaum.querbreite, FRaum.aufgabe, hoch(true)), true};
    }

    // A last step whole where it fits the width at the key's least scale, else in short.
    TBlattbild Schrittbild(const TErklaerung& erklaerung, qreal breite, bool knapp) const
    {
        TBlattbild ganz = TBlattbild::Schritt(Schlussbild(erklaerung, false), breite, FRaum.schluessel);
        if (ganz.Passt() || !knapp) return ganz;
        return TBlattbild::Schritt(Schlussbild(erklaerung, true), breite, FRaum.schluessel);
    }

    // The two last steps as they fit: on a portrait page before a landscape one, whole
    // before in short, side by side before one below the other.
    TSchluesselbilder Schluesselbilder(const TBlattAufgabe& aufgabe) const
    {
        for (const bool quer : {false, true}) {
            for (const bool knapp : {false, true}) {
                for (const bool nebeneinander : {true, false}) {
                    const qreal breite = nebeneinander ? (Breite(quer) - Spaltenabstand) / 2 : Breite(quer);
                    TSchluesselbilder bilder{
                        {Schrittbild(aufgabe.suchbaum, breite, knapp), Schrittbild(aufgabe.avl, breite, knapp)},
                        nebeneinander,
                        quer};
                    if (bilder.bilder[0].Passt() && bilder.bilder[1].Passt()) return bilder;
                }
            }
        }
        // Too large for any page at the least scale: as large as a landscape page allows.
        return {
            {Schrittbild(aufgabe.suchbaum, FRaum.querbreite, true), Schrittbild(aufgabe.avl, FRaum.querbreite, true)},
            false,
            true};
    }

    qreal Kopf(QPainter* m, QPointF o) const
    {
        // With a link its QR code stands at the top right of the head, the address under it.
        const qreal qr = QrPlatz(FBlatt.uebungsadresse);
        const qreal breite = FBreite - qr;
        qreal y = Zeile(m, o, FSchriften.titel, Q(FBlatt.titel)) + 4;
        if (!FBlatt.variante.empty()) y += Zeile(m, o + QPointF(0, y), FSchriften.ueberschrift, Q(FBlatt.variante));
        y += Absatz / 2;
        y += Zeile(m, o + QPointF(0, y), FSchriften.text, Q(FBlatt.namenszeile)) + Absatz;
        y += Zeilen(
            m, o + QPointF(0, y), FSchriften.text, Umbrochen(Q(FBlatt.anleitung), FSchriften.text, breite, u' '));
        if (m != nullptr && qr > 0) MaleQrCode(*m, o + QPointF(FBreite, 0), FBlatt.uebungsadresse);
        y = std::max(y, qr);
        y += MaleUebungslink(
            m, o + QPointF(0, y), FBreite, FSchriften.klein, FBlatt.uebungszeile, FBlatt.uebungsadresse);
        // The address's face leaves room below its last line: the rule follows closer, so that
        // the link costs the first page as little as can be.
        y += qr > 0 ? 2 : Absatz / 2;
        if (m != nullptr) m->drawLine(QPointF(o.x(), o.y() + y), QPointF(o.x() + FBreite, o.y() + y));
        return y;
    }

    qreal Baumkopf(QPainter* m, QPointF o, const TBlattAufgabe& aufgabe, qreal breite) const
    {
        qreal y = Zeile(m, o, FSchriften.ueberschrift, Q(aufgabe.ueberschrift)) + 2;
        y += Zeilen(m, o + QPointF(0, y), FSchriften.baum, Umbrochen(Q(aufgabe.text), FSchriften.baum, breite, u','));
        return y;
    }

    // A drawing centred across the width, below oben; returns its height.
    static qreal Bild(QPainter* m, QPointF oben, qreal breite, const TBlattbild& bild)
    {
        if (m != nullptr) bild.Male(*m, oben + QPointF((breite - bild.Groesse().width()) / 2, 0));
        return bild.Groesse().height();
    }

    // A rebuilding task: the two orders given, and room to write the tree and draw it.
    qreal Rekonstruktion(QPainter* m, QPointF o, const TBlattAufgabe& aufgabe, qreal hoehe) const
    {
        qreal y = Zeile(m, o, FSchriften.ueberschrift, Q(aufgabe.ueberschrift)) + 2;
        y += Zeilen(
            m,
            o + QPointF(0, y),
            FSchriften.text,
            Umbrochen(Q(aufgabe.rekonstruktion), FSchriften.text, FBreite, u' '));
        for (const std::string& folge : aufgabe.folgen) {
            y += Zeilen(m, o + QPointF(0, y), FSchriften.baum, Umbrochen(Q(folge), FSchriften.baum, FBreite, u','));
        }
        y += Absatz;
        if (m != nullptr) {
            m->setPen(QPen(Qt::black, 1));
            m->drawLine(QPointF(o.x(), o.y() + y + Fragenzeile), QPointF(o.x() + FBreite, o.y() + y + Fragenzeile));
        }
        return y + Fragenzeile + hoehe;
    }

    qreal Aufgabe(QPainter* m, QPointF o, const TBlattAufgabe& aufgabe, const TBlattbild& bild, bool quer) const
    {
        // A rebuilding task's room to draw is as high as its tree's drawing.
        if (!aufgabe.rekonstruktion.empty()) return Rekonstruktion(m, o, aufgabe, bild.Groesse().height());
        qreal y = Baumkopf(m, o, aufgabe, Breite(quer)) + Absatz / 2;
        y += Bild(m, o + QPointF(0, y), Breite(quer), bild) + Absatz;
        const QFontMetricsF masse(FSchriften.text);
        char buchstabe = 'a';
        for (const TBlattFrage& frage : aufgabe.fragen) {
            const QPointF zeile = o + QPointF(0, y);
            Zeile(m, zeile, FSchriften.text, QStringLiteral("%1)").arg(QChar::fromLatin1(buchstabe++)));
            Zeile(m, zeile + QPointF(24, 0), FSchriften.text, Q(frage.text));
            if (m != nullptr) {
                const qreal grundlinie = zeile.y() + masse.ascent();
                const qreal x = o.x() + Antwortspalte;
                if (frage.jaNein) {
                    m->setPen(QPen(Qt::black, 1));
                    qreal spalte = x;
                    for (const QString& wahl : {QStringLiteral("JA"), QStringLiteral("NEIN")}) {
                        m->drawRect(QRectF(spalte, grundlinie - Kaestchen + 1, Kaestchen, Kaestchen));
                        Zeile(m, QPointF(spalte + Kaestchen + 6, zeile.y()), FSchriften.text, wahl);
                        spalte += 80;
                    }
                } else {
                    // A sequence takes the rest of the line, a count a short one.
                    m->setPen(QPen(Qt::black, 1));
                    const qreal ende = frage.folge ? o.x() + Breite(quer) : x + 140;
                    m->drawLine(QPointF(x, grundlinie + 3), QPointF(ende, grundlinie + 3));
                }
            }
            y += Fragenzeile;
        }
        return y;
    }

    qreal Loesungskopf(QPainter* m, QPointF o) const
    {
        qreal y = Zeile(m, o, FSchriften.titel, Q(FBlatt.loesungstitel)) + 4;
        y += Zeile(m, o + QPointF(0, y), FSchriften.text, Q(FBlatt.loesungszeile));
        y += Zeile(m, o + QPointF(0, y), FSchriften.text, Q(FBlatt.saatzeile));
        y += Zeilen(
            m, o + QPointF(0, y), FSchriften.klein, Umbrochen(Q(FBlatt.wiederholung), FSchriften.klein, FBreite, u' '));
        y += Absatz / 2;
        if (m != nullptr) m->drawLine(QPointF(o.x(), o.y() + y), QPointF(o.x() + FBreite, o.y() + y));
        return y;
    }

    qreal Loesung(QPainter* m, QPointF o, const TBlattAufgabe& aufgabe, const TSchluesselbilder& bilder) const
    {
        const qreal breite = Breite(bilder.quer);
        qreal y = Baumkopf(m, o, aufgabe, breite) + Absatz / 2;
        // A rebuilt tree: its text and its drawing.
        if (!aufgabe.rekonstruktion.empty()) return y + Bild(m, o + QPointF(0, y), breite, bilder.bilder.front());
        for (const TBlattFrage& frage : aufgabe.fragen)
            y += Zeile(m, o + QPointF(0, y), FSchriften.text, Q(frage.loesung));
        if (!MitSchritten(aufgabe)) return y;
        y += Absatz;
        // Side by side both steps, else the first: the second is a block of its own.
        if (!bilder.nebeneinander) {
            return y
                + Schluesselschritt(m, o + QPointF(0, y), breite, Schritttitel[0], aufgabe.suchbaum, bilder.bilder[0]);
        }
        const qreal spalte = (breite - Spaltenabstand) / 2;
        const qreal links =
            Schluesselschritt(m, o + QPointF(0, y), spalte, Schritttitel[0], aufgabe.suchbaum, bilder.bilder[0]);
        const qreal rechts = Schluesselschritt(
            m, o + QPointF(spalte + Spaltenabstand, y), spalte, Schritttitel[1], aufgabe.avl, bilder.bilder[1]);
        return y + std::max(links, rechts);
    }

    // The last steps only of the checks the sheet asks.
    static bool MitSchritten(const TBlattAufgabe& aufgabe)
    {
        return std::any_of(aufgabe.fragen.begin(), aufgabe.fragen.end(), [](const TBlattFrage& f) {
            return f.frage == TFrage::Suchbaum || f.frage == TFrage::AVLBaum;
        });
    }

    // A last step under its title, its sentence below it, in a column of the given width.
    qreal Schluesselschritt(
        QPainter* m,
        QPointF oben,
        qreal spalte,
        const char* titel,
        const TErklaerung& erklaerung,
        const TBlattbild& bild) const
    {
        qreal h = Zeile(m, oben, FSchriften.klein, QString::fromUtf8(titel)) + 4;
        h += Bild(m, oben + QPointF(0, h), spalte, bild) + 4;
        h += Zeilen(
            m,
            oben + QPointF(0, h),
            FSchriften.klein,
            Umbrochen(Q(erklaerung.schritte.back().satz), FSchriften.klein, spalte, u' '));
        return h;
    }

    const TArbeitsblatt& FBlatt;
    const TSchriften& FSchriften;
    TRaum FRaum;
    qreal FBreite; // of a portrait page's lines
};

void MaleFuss(QPainter& maler, const QRectF& flaeche, const QFont& schrift, const QString& text)
{
    const QFontMetricsF masse(schrift);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(
        QPointF(
            flaeche.left() + (flaeche.width() - masse.horizontalAdvance(text)) / 2, flaeche.bottom() - masse.descent()),
        text);
}

// The blocks page by page: a block that does not fit below the last begins the next page,
// as does one for a page of the other orientation. nutzbar: a portrait and a landscape page's height.
std::vector<std::vector<const TBlockstelle*>>
Seiten(const std::vector<TBlockstelle>& bloecke, const std::array<qreal, 2>& nutzbar)
{
    std::vector<std::vector<const TBlockstelle*>> seiten(1);
    qreal y = 0;
    for (const TBlockstelle& stelle : bloecke) {
        const qreal hoehe = stelle.block(nullptr, QPointF());
        const bool quer = !seiten.back().empty() && seiten.back().front()->quer;
        if (!seiten.back().empty()
            && (stelle.neueSeite || stelle.quer != quer || y + hoehe > nutzbar.at(quer ? 1 : 0))) {
            seiten.emplace_back();
            y = 0;
        }
        seiten.back().push_back(&stelle);
        y += hoehe + Blockabstand;
    }
    return seiten;
}

// What a page's footer says: a variant's page among that variant's, a key's page among the key's.
QString Fusszeile(const TArbeitsblatt& blatt, int gruppe, std::size_t seite, std::size_t seiten)
{
    const QString zaehlung = QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten);
    if (gruppe == Schluessel) return QStringLiteral("Lösungen – ") + zaehlung;
    return blatt.variante.empty() ? zaehlung : Q(blatt.variante) + QStringLiteral(" – ") + zaehlung;
}

// Pages are counted within their group: how many a group has, by group.
std::map<int, std::size_t> Seitenzahlen(const std::vector<std::vector<const TBlockstelle*>>& seiten)
{
    std::map<int, std::size_t> zahlen;
    for (const auto& seite : seiten) ++zahlen[seite.front()->gruppe];
    return zahlen;
}

std::vector<TBlockstelle> Bloecke(const std::vector<TSeitensatz>& saetze, TBlatteil teil)
{
    std::vector<TBlockstelle> bloecke;
    if (teil != TBlatteil::Loesungen) {
        for (std::size_t k = 0; k < saetze.size(); ++k) saetze[k].Aufgabenbloecke(bloecke, static_cast<int>(k));
    }
    if (teil != TBlatteil::Aufgaben) {
        for (std::size_t k = 0; k < saetze.size(); ++k) saetze[k].Loesungsbloecke(bloecke, k == 0);
    }
    return bloecke;
}

// Memory held back while the sheet is painted: when an allocation fails midway, it is
// given back, so that the painter can still end (which writes the last page and the fonts)
// before the failure leaves; a painter destroyed while active would end, and allocate, again.
class TReserve {
public:
    // Called as functions, not as new-expressions, which a compiler may leave out.
    explicit TReserve(std::size_t groesse) : FBlock(::operator new(groesse, std::nothrow)) {}
    ~TReserve() { Gib(); }
    TReserve(const TReserve&) = delete;
    TReserve& operator=(const TReserve&) = delete;
    bool Da() const { return FBlock != nullptr; }
    void Gib()
    {
        ::operator delete(FBlock);
        FBlock = nullptr;
    }

private:
    void* FBlock;
};

// Ending writes the last page, which it reads and compresses whole, and the fonts; the next
// page needs as much, and the page before it is compressed when it begins.
constexpr std::size_t Reservegroesse = std::size_t(32) << 20;
constexpr std::size_t Seitenspielraum = std::size_t(24) << 20;

// The PDF's bytes in memory. When the memory for more runs out, the rest is dropped rather
// than thrown through Qt's PDF engine, and the sheet counts as not made.
class TPdfPuffer : public QIODevice {
public:
    TPdfPuffer() { open(QIODevice::WriteOnly); }
    bool Voll() const { return FVoll; }
    const QByteArray& Daten() const { return FDaten; }

protected:
    qint64 readData(char* /*daten*/, qint64 /*hoechstens*/) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        if (FVoll) return laenge;
        try {
            FDaten.append(daten, laenge);
        } catch (const std::bad_alloc&) {
            FVoll = true;
            FDaten = QByteArray();
        }
        return laenge;
    }

private:
    QByteArray FDaten;
    bool FVoll = false;
};

// Whether the memory for another page is there. Qt's PDF engine does not report every
// allocation that fails inside it (its compression gives up and the file comes out broken),
// so the room is asked for first.
bool RaumFuerSeite()
{
    void* probe = ::operator new(Seitenspielraum, std::nothrow);
    const bool da = probe != nullptr;
    ::operator delete(probe);
    return da;
}

struct TSeitenlauf {
    QPdfWriter& pdf;
    const TPdfPuffer& puffer;
    const std::vector<std::vector<const TBlockstelle*>>& seiten;
    std::array<QRectF, 2> flaeche; // a portrait and a landscape page's
    QFont fussschrift;
    const std::vector<TArbeitsblatt>& satz;
};

// Paints every page; false when the memory for the next one, or for the file, is not there.
bool MaleSeiten(QPainter& maler, const TSeitenlauf& lauf)
{
    const std::map<int, std::size_t> zahlen = Seitenzahlen(lauf.seiten);
    std::map<int, std::size_t> gezaehlt;
    for (std::size_t seite = 0; seite < lauf.seiten.size(); ++seite) {
        if (lauf.puffer.Voll() || !RaumFuerSeite()) return false;
        const bool quer = lauf.seiten[seite].front()->quer;
        if (seite > 0) {
            lauf.pdf.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
            lauf.pdf.newPage();
        }
        qreal oben = 0;
        for (const TBlockstelle* stelle : lauf.seiten[seite])
            oben += stelle->block(&maler, QPointF(0, oben)) + Blockabstand;
        const int gruppe = lauf.seiten[seite].front()->gruppe;
        const TArbeitsblatt& blatt = lauf.satz.at(gruppe == Schluessel ? 0 : static_cast<std::size_t>(gruppe));
        MaleFuss(
            maler,
            lauf.flaeche.at(quer ? 1 : 0),
            lauf.fussschrift,
            Fusszeile(blatt, gruppe, ++gezaehlt[gruppe], zahlen.at(gruppe)));
    }
    return true;
}

// Paints the pages and ends the painter whatever happens on the way; false when the memory
// ran out.
bool MaleUndBeende(std::unique_ptr<QPdfWriter>& pdf, const TSeitenlauf& lauf)
{
    TReserve reserve(Reservegroesse);
    if (!reserve.Da()) return false;
    auto maler = std::make_unique<QPainter>();
    if (!maler->begin(pdf.get())) return false;
    bool ganz = false;
    try {
        ganz = MaleSeiten(*maler, lauf);
    } catch (const std::bad_alloc&) {
        ganz = false;
    }
    reserve.Gib();
    try {
        maler->end();
    } catch (const std::bad_alloc&) {
        // Still active: destroying the painter would end it again, its writer would complain.
        static_cast<void>(maler.release());
        static_cast<void>(pdf.release());
        return false;
    }
    return ganz;
}

QByteArray Pdf(const std::vector<TArbeitsblatt>& satz, TBlatteil teil)
{
    TPdfPuffer puffer;
    auto schreiber = std::make_unique<QPdfWriter>(&puffer);
    QPdfWriter& pdf = *schreiber;
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(RandMm, RandMm, RandMm, RandMm), QPageLayout::Millimeter);
    pdf.setResolution(Aufloesung);
    // The students' file names no seed, not even in its properties.
    const TArbeitsblatt& erstes = satz.front();
    pdf.setTitle(Q(teil == TBlatteil::Aufgaben ? erstes.titel : erstes.titel + " – " + erstes.saatzeile));
    pdf.setCreator(QStringLiteral("Astorama"));

    const TSchriften schriften = Schriften();
    QPageLayout querlayout = pdf.pageLayout();
    querlayout.setOrientation(QPageLayout::Landscape);
    const std::array<QRectF, 2> flaeche{
        QRectF(QPointF(0, 0), QSizeF(pdf.pageLayout().paintRectPixels(Aufloesung).size())),
        QRectF(QPointF(0, 0), QSizeF(querlayout.paintRectPixels(Aufloesung).size()))};
    const qreal fuss = QFontMetricsF(schriften.klein).lineSpacing() + Absatz;

    // The pages, measured first so that each footer can name their number.
    std::vector<TSeitensatz> saetze;
    saetze.reserve(satz.size());
    const TRaum raum{
        flaeche[0].width(),
        flaeche[1].width(),
        MassFuerZiffern(Aufgabenziffern),
        MassFuerZiffern(Schluesselziffern),
        flaeche[0].height() - fuss,
        flaeche[1].height() - fuss};
    for (const TArbeitsblatt& blatt : satz) saetze.emplace_back(blatt, schriften, raum);
    const std::vector<TBlockstelle> bloecke = Bloecke(saetze, teil);
    const std::vector<std::vector<const TBlockstelle*>> seiten = Seiten(bloecke, {raum.hoehe, raum.querhoehe});

    const TSeitenlauf lauf{pdf, puffer, seiten, flaeche, schriften.klein, satz};
    if (!MaleUndBeende(schreiber, lauf) || puffer.Voll()) return {};
    return MitTeilschriftnamen(puffer.Daten());
}

} // namespace

QByteArray ArbeitsblattAlsPdf(const std::vector<TArbeitsblatt>& satz, TBlatteil teil)
{
    if (satz.empty()) return {};
    try {
        return Pdf(satz, teil);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

QByteArray ArbeitsblattAlsPdf(const TArbeitsblatt& blatt)
{
    return ArbeitsblattAlsPdf(std::vector<TArbeitsblatt>{blatt}, TBlatteil::Beides);
}
