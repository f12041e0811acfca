#include "ausgabe/tastblatt.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <sstream>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "ausgabe/schriften.h"
#include "ausgabe/tastexport.h"
#include "tree/preorder.h"

namespace {

constexpr double Zeilenabstand = 10.0; // a braille line's pitch, as embossers keep it
constexpr double Punkthoehe = 2 * TastPunktabstand + TastPunkt;
constexpr double Druckgroesse = 4.0; // the print's em
constexpr double Druckzeile = 5.5;
constexpr double Blockabstand = 5.0;
constexpr double Luecke = 6.0; // between a braille line and its print beside it
// The page's number at its foot, a braille line high, which the parts above leave free.
constexpr double Fusshoehe = Zeilenabstand;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// 1200 dpi, as the tactile export: millimetres land within a fiftieth of one.
constexpr int Aufloesung = 1200;
constexpr double Einheit = Aufloesung / 25.4;

// Measured at the size it is painted, so that a line's width is what the page shows.
QFont Druckschrift(bool fett)
{
    QFont schrift = Fensterschrift();
    schrift.setPixelSize(qRound(Druckgroesse * Einheit));
    schrift.setBold(fett);
    return schrift;
}

double Druckbreite(const std::string& text, bool fett)
{
    return QFontMetricsF(Druckschrift(fett)).horizontalAdvance(Q(text)) / Einheit;
}

// The cells of a braille text: each is three bytes of UTF-8, a space one.
std::size_t Zellen(const std::string& braille)
{
    const auto leer = static_cast<std::size_t>(std::count(braille.begin(), braille.end(), ' '));
    return leer + (braille.size() - leer) / 3;
}

// From the left edge of the first cell's dots to the right edge of the last's.
double Braillebreite(const std::string& braille)
{
    const auto zellen = static_cast<double>(Zellen(braille));
    return zellen == 0 ? 0 : (zellen - 1) * TastZelle + TastPunktabstand + TastPunkt;
}

std::vector<std::string> Woerter(const std::string& text)
{
    std::vector<std::string> woerter;
    std::istringstream strom(text);
    for (std::string wort; strom >> wort;) woerter.push_back(wort);
    return woerter;
}

// Lines no wider than breite, broken at spaces; a word wider than a line stands alone.
std::vector<std::string> Umbrochen(const std::string& text, double breite, auto&& mass)
{
    std::vector<std::string> zeilen;
    for (const std::string& wort : Woerter(text)) {
        if (!zeilen.empty() && mass(zeilen.back() + " " + wort) <= breite) {
            zeilen.back() += " " + wort;
        } else {
            zeilen.push_back(wort);
        }
    }
    return zeilen;
}

// A part of a page, laid out from its top at 0; moved down to its place on the page.
struct TBlock {
    double hoehe = 0;
    std::vector<TTastzeile> zeilen;
    std::optional<TTastbild> bild;
    bool neueSeite = false;
};

struct TSeitenmass {
    double breite = 210;
    double hoehe = 297;
    double Nutzbreite() const { return breite - 2 * TastRand; }
};

// A text in print, then in braille lines, both from the left margin.
TBlock Textblock(const std::string& text, const TSeitenmass& seite, bool fett = false)
{
    TBlock block;
    const double breite = seite.Nutzbreite();
    const auto mass = [fett](const std::string& zeile) { return Druckbreite(zeile, fett); };
    for (const std::string& zeile : Umbrochen(text, breite, mass)) {
        block.zeilen.push_back({TastRand, block.hoehe, mass(zeile), Druckzeile, zeile, false, fett});
        block.hoehe += Druckzeile;
    }
    const double oben = (Zeilenabstand - Punkthoehe) / 2;
    for (const std::string& zeile : Umbrochen(TextAlsBraille(text), breite, Braillebreite)) {
        block.zeilen.push_back({TastRand, block.hoehe + oben, Braillebreite(zeile), Punkthoehe, zeile, true, false});
        block.hoehe += Zeilenabstand;
    }
    return block;
}

// A short text on one braille line, its print beside it, from x on; none when the line
// from x to the right margin does not hold both.
std::optional<TBlock> Zeilenblock(const std::string& text, const TSeitenmass& seite, double x, bool fett)
{
    const std::string braille = TextAlsBraille(text);
    const double breite = Braillebreite(braille);
    const double druck = Druckbreite(text, fett);
    if (x + breite + Luecke + druck > seite.breite - TastRand) return std::nullopt;
    TBlock block;
    block.zeilen.push_back({x, (Zeilenabstand - Punkthoehe) / 2, breite, Punkthoehe, braille, true, false});
    block.zeilen.push_back(
        {x + breite + Luecke, (Zeilenabstand - Druckzeile) / 2, druck, Druckzeile, text, false, fett});
    block.hoehe = Zeilenabstand;
    return block;
}

// A heading on one line where it fits, so that a tall tree keeps its page.
TBlock Ueberschrift(const std::string& text, const TSeitenmass& seite)
{
    if (std::optional<TBlock> zeile = Zeilenblock(text, seite, TastRand, true)) return *zeile;
    return Textblock(text, seite, true);
}

// Print alone, for the sighted: the line for the student's name.
TBlock Druckblock(const std::string& text)
{
    TBlock block;
    block.zeilen.push_back({TastRand, 0, Druckbreite(text, false), Druckzeile, text, false, false});
    block.hoehe = Druckzeile;
    return block;
}

void Haenge(TBlock& block, const TBlock& darunter)
{
    for (TTastzeile zeile : darunter.zeilen) {
        zeile.y += block.hoehe;
        block.zeilen.push_back(zeile);
    }
    block.hoehe += darunter.hoehe;
}

// The tree's drawing and what it needs, on a page of the given width.
struct TZeichnung {
    std::optional<TTastbild> bild;
    TTastmass benoetigt;
};

TZeichnung Zeichnung(const std::string& text, std::optional<TTastmass> seite)
{
    std::string rest = text;
    const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(rest);
    TZeichnung zeichnung;
    zeichnung.bild = OrdneTastbildAn(baum.get(), seite, zeichnung.benoetigt);
    return zeichnung;
}

// The heading, then the drawing below it: its own margin above and below the circles
// gives way to the heading's line and the next block.
TBlock Baumblock(const TBlattAufgabe& aufgabe, const TSeitenmass& seite)
{
    TBlock block = Ueberschrift(aufgabe.ueberschrift, seite);
    const TTastmass hoehe = Zeichnung(aufgabe.text, std::nullopt).benoetigt;
    TTastbild bild = *Zeichnung(aufgabe.text, TTastmass{seite.breite, hoehe.hoehe}).bild;
    const double dy = block.hoehe - TastRand;
    for (TTastknoten& knoten : bild.knoten) knoten.y += dy;
    for (TTastkante& kante : bild.kanten) {
        kante.y1 += dy;
        kante.y2 += dy;
    }
    block.hoehe += hoehe.hoehe - 2 * TastRand;
    block.bild = std::move(bild);
    return block;
}

// The print sheet's sentence on the line of text above each drawing gives way to what the
// drawing to feel is.
std::string Anleitung(const std::string& anleitung)
{
    const std::string satz =
        "Über jeder Zeichnung steht der Baum in PreOrder-Notation; # steht für einen leeren Teilbaum.";
    const std::string tastbar = "Jeder Baum ist zum Ertasten gezeichnet: jeder Wert in Brailleschrift in einem "
                                "Kreis, darunter seine Kinder, das linke links, das rechte rechts.";
    std::string text = anleitung;
    if (const std::size_t stelle = text.find(satz); stelle != std::string::npos)
        text.replace(stelle, satz.size(), tastbar);
    return text;
}

void Aufgabenbloecke(std::vector<TBlock>& bloecke, const TBlattAufgabe& aufgabe, const TSeitenmass& seite)
{
    if (!aufgabe.rekonstruktion.empty()) {
        TBlock block = Ueberschrift(aufgabe.ueberschrift, seite);
        Haenge(block, Textblock(aufgabe.rekonstruktion, seite));
        bloecke.push_back(block);
        for (const std::string& folge : aufgabe.folgen) bloecke.push_back(Textblock(folge, seite));
        return;
    }
    bloecke.push_back(Baumblock(aufgabe, seite));
    char buchstabe = 'a';
    for (const TBlattFrage& frage : aufgabe.fragen) {
        bloecke.push_back(Textblock(std::string(1, buchstabe++) + ") " + frage.text, seite));
    }
}

std::vector<TBlock> Bloecke(const TArbeitsblatt& blatt, const TSeitenmass& seite)
{
    std::vector<TBlock> bloecke;
    TBlock kopf = Ueberschrift(blatt.titel, seite);
    if (!blatt.variante.empty()) Haenge(kopf, Ueberschrift(blatt.variante, seite));
    kopf.neueSeite = true;
    bloecke.push_back(kopf);
    bloecke.push_back(Druckblock(blatt.namenszeile));
    bloecke.push_back(Textblock(Anleitung(blatt.anleitung), seite));
    for (const TBlattAufgabe& aufgabe : blatt.aufgaben) Aufgabenbloecke(bloecke, aufgabe, seite);
    return bloecke;
}

std::string Mm(double mm)
{
    return std::to_string(static_cast<int>(mm + 0.999));
}

// The page's way up: upright unless a tree needs the width; or why no A4 page holds a tree.
std::variant<TSeitenmass, std::string> Seitenmass(const std::vector<TArbeitsblatt>& satz)
{
    TSeitenmass seite;
    for (const TArbeitsblatt& blatt : satz) {
        for (const TBlattAufgabe& aufgabe : blatt.aufgaben) {
            if (!aufgabe.rekonstruktion.empty()) continue;
            if (Zeichnung(aufgabe.text, std::nullopt).benoetigt.breite > seite.breite) seite = {297, 210};
        }
    }
    for (const TArbeitsblatt& blatt : satz) {
        for (const TBlattAufgabe& aufgabe : blatt.aufgaben) {
            if (!aufgabe.rekonstruktion.empty()) continue;
            const TTastmass mass = Zeichnung(aufgabe.text, std::nullopt).benoetigt;
            const double hoehe = seite.hoehe - 2 * TastRand - Fusshoehe;
            if (mass.breite <= seite.breite && Baumblock(aufgabe, seite).hoehe <= hoehe) continue;
            const std::string wo = aufgabe.ueberschrift + (blatt.variante.empty() ? "" : " der " + blatt.variante);
            return "Der Baum der " + wo + " braucht zum Ertasten " + Mm(mass.breite) + " × " + Mm(mass.hoehe)
                + " mm und passt nicht auf A4; mit weniger Knoten (--nodes) werden die Bäume kleiner.";
        }
    }
    return seite;
}

struct TSeitenlauf {
    std::vector<TTastseite> seiten;
    std::vector<std::size_t> ersteSeite; // where each variant's pages begin
};

// Block after block down the page; a block that does not fit below the last begins the next.
void Setze(TSeitenlauf& lauf, const std::vector<TBlock>& bloecke, const TSeitenmass& seite)
{
    double y = 0;
    for (const TBlock& block : bloecke) {
        if (block.neueSeite || y + block.hoehe > seite.hoehe - TastRand - Fusshoehe) {
            if (block.neueSeite) lauf.ersteSeite.push_back(lauf.seiten.size());
            lauf.seiten.push_back({seite.breite, seite.hoehe, {}, {}});
            y = TastRand;
        }
        TTastseite& hier = lauf.seiten.back();
        for (TTastzeile zeile : block.zeilen) {
            zeile.y += y;
            hier.zeilen.push_back(zeile);
        }
        if (block.bild) {
            TTastbild bild = *block.bild;
            for (TTastknoten& knoten : bild.knoten) knoten.y += y;
            for (TTastkante& kante : bild.kanten) {
                kante.y1 += y;
                kante.y2 += y;
            }
            bild.hoehe = seite.hoehe;
            hier.baeume.push_back(std::move(bild));
        }
        y += block.hoehe + Blockabstand;
    }
}

// Each page's number at its foot, its braille ending at the right margin as braille books
// set it, its print before it: counted within its variant, whose first page names it.
void Fusszeilen(TSeitenlauf& lauf)
{
    lauf.ersteSeite.push_back(lauf.seiten.size());
    for (std::size_t v = 0; v + 1 < lauf.ersteSeite.size(); ++v) {
        const std::size_t von = lauf.ersteSeite[v];
        const std::size_t bis = lauf.ersteSeite[v + 1];
        for (std::size_t s = von; s < bis; ++s) {
            TTastseite& seite = lauf.seiten[s];
            const std::string text = "Seite " + std::to_string(s - von + 1) + " von " + std::to_string(bis - von);
            const std::string braille = TextAlsBraille(text);
            const double rechts = seite.breite - TastRand;
            const double oben = seite.hoehe - TastRand - Fusshoehe;
            const double breite = Braillebreite(braille);
            const double druck = Druckbreite(text, false);
            seite.zeilen.push_back(
                {rechts - breite - Luecke - druck,
                 oben + (Zeilenabstand - Druckzeile) / 2,
                 druck,
                 Druckzeile,
                 text,
                 false,
                 false});
            seite.zeilen.push_back(
                {rechts - breite, oben + (Zeilenabstand - Punkthoehe) / 2, breite, Punkthoehe, braille, true, false});
        }
    }
}

} // namespace

std::variant<std::vector<TTastseite>, std::string> OrdneTastblattAn(const std::vector<TArbeitsblatt>& satz)
{
    const auto mass = Seitenmass(satz);
    if (const auto* meldung = std::get_if<std::string>(&mass)) return *meldung;
    const TSeitenmass seite = std::get<TSeitenmass>(mass);
    TSeitenlauf lauf;
    for (const TArbeitsblatt& blatt : satz) Setze(lauf, Bloecke(blatt, seite), seite);
    Fusszeilen(lauf);
    return lauf.seiten;
}

namespace {

void MaleZeile(QPainter& maler, const TTastzeile& zeile)
{
    if (zeile.braille) {
        // Word by word, each cell at its place in the line.
        double x = zeile.x;
        for (const std::string& wort : Woerter(zeile.text)) {
            const double breite = Braillebreite(wort);
            MaleBraille(maler, wort, QPointF(x + breite / 2, zeile.y + zeile.hoehe / 2), Einheit);
            x += breite - TastPunkt - TastPunktabstand + 2 * TastZelle;
        }
        return;
    }
    const QFont schrift = Druckschrift(zeile.fett);
    maler.setFont(schrift);
    maler.setPen(QColor(96, 96, 96));
    const QFontMetricsF mass(schrift);
    const double oben = zeile.y * Einheit + (zeile.hoehe * Einheit - mass.height()) / 2;
    maler.drawText(QPointF(zeile.x * Einheit, oben + mass.ascent()), Q(zeile.text));
}

void MaleSeite(QPainter& maler, const TTastseite& seite)
{
    for (const TTastbild& bild : seite.baeume) MaleTastbild(maler, bild, Einheit);
    for (const TTastzeile& zeile : seite.zeilen) MaleZeile(maler, zeile);
}

QPageLayout Seitenlage(const TTastseite& seite)
{
    const bool quer = seite.breite > seite.hoehe;
    return {QPageSize(QPageSize::A4), quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)};
}

} // namespace

QByteArray TastblattAlsPdf(const std::vector<TTastseite>& seiten)
{
    if (seiten.empty()) return {};
    // Made on the heap and left there when the memory runs out midway: destroyed while
    // active, the painter would end, and allocate, again.
    auto daten = std::make_unique<QByteArray>();
    auto puffer = std::make_unique<QBuffer>(daten.get());
    auto pdf = std::make_unique<QPdfWriter>(puffer.get());
    auto maler = std::make_unique<QPainter>();
    try {
        puffer->open(QIODevice::WriteOnly);
        pdf->setResolution(Aufloesung);
        pdf->setPageLayout(Seitenlage(seiten.front()));
        pdf->setCreator(QStringLiteral("Astorama"));
        pdf->setTitle(QStringLiteral("Arbeitsblatt zum Ertasten"));
        if (!maler->begin(pdf.get())) return {};
        for (std::size_t k = 0; k < seiten.size(); ++k) {
            if (k > 0) pdf->newPage();
            MaleSeite(*maler, seiten[k]);
        }
        maler->end();
        return *daten;
    } catch (const std::bad_alloc&) {
        static_cast<void>(maler.release());
        static_cast<void>(pdf.release());
        static_cast<void>(puffer.release());
        static_cast<void>(daten.release());
        return {};
    }
}
