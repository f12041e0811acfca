#include "views/tastbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "tree/masse.h"

namespace {

// U+2800 + dots, as UTF-8: the digits' letters a–j and the two signs.
constexpr std::array<const char*, 10> Ziffern{"⠚", "⠁", "⠃", "⠉", "⠙", "⠑", "⠋", "⠛", "⠓", "⠊"};
constexpr const char* Zahlzeichen = "⠼";
constexpr const char* Minus = "⠤";

// The number of braille cells in a text: each is three bytes of UTF-8.
std::size_t Zellen(const std::string& braille)
{
    return braille.size() / 3;
}

struct TAnordner {
    std::vector<TTastknoten>& knoten;
    std::vector<TTastkante>& kanten;
    double zeilenabstand = 0;
    double x = TastRand; // the left edge of the next column

    // Pre-order numbers the nodes; in-order gives each its column.
    int Lege(const TBinBaum* baum, int tiefe)
    {
        if (IstLeer(baum)) return -1;
        const auto nummer = static_cast<int>(knoten.size());
        const int wert = WertVon(*baum);
        std::string braille = AlsBraille(wert);
        const double durchmesser = TastKreis(braille);
        knoten.push_back({0, TastRand + tiefe * zeilenabstand + zeilenabstand / 2, durchmesser, std::move(braille)});
        const int links = Lege(Links(*baum), tiefe + 1);
        Hier(nummer).x = x + durchmesser / 2;
        x += durchmesser + TastAbstand;
        const int rechts = Lege(Rechts(*baum), tiefe + 1);
        for (const int kind : {links, rechts}) {
            if (kind >= 0) kanten.push_back(Kante(Hier(nummer), Hier(kind)));
        }
        return nummer;
    }

    TTastknoten& Hier(int k) { return knoten.at(static_cast<std::size_t>(k)); }

    // From circle's edge to circle's edge, so the line never runs through a value.
    static TTastkante Kante(const TTastknoten& oben, const TTastknoten& unten)
    {
        const double dx = unten.x - oben.x;
        const double dy = unten.y - oben.y;
        const double laenge = std::hypot(dx, dy);
        const double a = oben.durchmesser / 2 / laenge;
        const double b = unten.durchmesser / 2 / laenge;
        return {oben.x + dx * a, oben.y + dy * a, unten.x - dx * b, unten.y - dy * b};
    }
};

double GroessterKreis(const TBinBaum* baum)
{
    if (IstLeer(baum)) return 0;
    const int wert = WertVon(*baum);
    const double hier = TastKreis(AlsBraille(wert));
    return std::max({hier, GroessterKreis(Links(*baum)), GroessterKreis(Rechts(*baum))});
}

} // namespace

std::vector<TTastpunkt> Braillepunkte(const std::string& braille, double x, double y)
{
    std::vector<TTastpunkt> punkte;
    const double breite = (static_cast<double>(Zellen(braille)) - 1) * TastZelle + TastPunktabstand;
    for (std::size_t zelle = 0; zelle < Zellen(braille); ++zelle) {
        // U+2800 + dots: the last byte of the three holds dots 1–6 in its low six bits.
        const auto byte2 = static_cast<unsigned char>(braille[3 * zelle + 1]);
        const auto byte3 = static_cast<unsigned char>(braille[3 * zelle + 2]);
        const unsigned muster = ((byte2 & 0x03U) << 6U) | (byte3 & 0x3FU);
        const double links = x - breite / 2 + static_cast<double>(zelle) * TastZelle;
        for (unsigned punkt = 0; punkt < 6; ++punkt) {
            if ((muster & (1U << punkt)) == 0) continue;
            const double spalte = punkt < 3 ? 0 : TastPunktabstand;
            const double zeile = static_cast<double>(punkt % 3) - 1;
            punkte.push_back({links + spalte, y + zeile * TastPunktabstand});
        }
    }
    return punkte;
}

double TastKreis(const std::string& braille)
{
    const auto zellen = static_cast<double>(Zellen(braille));
    return std::max(TastKreisMin, (zellen - 1) * TastZelle + TastPunktabstand + TastPunkt + 6.0);
}

std::string AlsBraille(int wert)
{
    std::string text = wert < 0 ? Minus : "";
    text += Zahlzeichen;
    const std::string ziffern = std::to_string(std::abs(wert));
    for (const char ziffer : ziffern) text += Ziffern.at(static_cast<std::size_t>(ziffer - '0'));
    return text;
}

std::optional<int> AusBraille(const std::string& braille)
{
    std::string rest = braille;
    const bool negativ = rest.rfind(Minus, 0) == 0;
    if (negativ) rest.erase(0, 3);
    if (rest.rfind(Zahlzeichen, 0) != 0 || rest.size() <= 3 || rest.size() % 3 != 0 || rest.size() > std::size_t{18}) {
        return std::nullopt;
    }
    long wert = 0;
    for (std::size_t i = 3; i < rest.size(); i += 3) {
        const auto ziffer = std::find_if(
            Ziffern.begin(), Ziffern.end(), [&](const char* zeichen) { return rest.compare(i, 3, zeichen) == 0; });
        if (ziffer == Ziffern.end()) return std::nullopt;
        wert = wert * 10 + (ziffer - Ziffern.begin());
    }
    return static_cast<int>(negativ ? -wert : wert);
}

std::optional<TTastbild> OrdneTastbildAn(const TBinBaum* baum, std::optional<TTastmass> seite, TTastmass& benoetigt)
{
    TTastbild bild;
    const double zeilenabstand = GroessterKreis(baum) + 2 * TastAbstand;
    TAnordner anordner{bild.knoten, bild.kanten, zeilenabstand};
    anordner.Lege(baum, 0);
    benoetigt = {anordner.x - TastAbstand + TastRand, 2 * TastRand + Hoehe(baum) * zeilenabstand};
    if (bild.knoten.empty()) benoetigt.breite = 2 * TastRand;
    const TTastmass hochkant{210, 297};
    TTastmass blatt = seite.value_or(hochkant);
    if (!seite && (benoetigt.breite > blatt.breite || benoetigt.hoehe > blatt.hoehe)) blatt = {297, 210};
    if (benoetigt.breite > blatt.breite || benoetigt.hoehe > blatt.hoehe) return std::nullopt;
    // The picture at its own size, in the middle of the page: grown, never crowded.
    const double dx = (blatt.breite - benoetigt.breite) / 2;
    const double dy = (blatt.hoehe - benoetigt.hoehe) / 2;
    for (TTastknoten& knoten : bild.knoten) {
        knoten.x += dx;
        knoten.y += dy;
    }
    for (TTastkante& kante : bild.kanten) {
        kante = {kante.x1 + dx, kante.y1 + dy, kante.x2 + dx, kante.y2 + dy};
    }
    bild.breite = blatt.breite;
    bild.hoehe = blatt.hoehe;
    return bild;
}

namespace {

// The Basisschrift's letters, small: a–z, then ä, ö, ü, ß.
constexpr std::array<std::pair<char32_t, const char*>, 30> Buchstaben{{
    {U'a', "⠁"}, {U'b', "⠃"}, {U'c', "⠉"}, {U'd', "⠙"}, {U'e', "⠑"}, {U'f', "⠋"}, {U'g', "⠛"}, {U'h', "⠓"},
    {U'i', "⠊"}, {U'j', "⠚"}, {U'k', "⠅"}, {U'l', "⠇"}, {U'm', "⠍"}, {U'n', "⠝"}, {U'o', "⠕"}, {U'p', "⠏"},
    {U'q', "⠟"}, {U'r', "⠗"}, {U's', "⠎"}, {U't', "⠞"}, {U'u', "⠥"}, {U'v', "⠧"}, {U'w', "⠺"}, {U'x', "⠭"},
    {U'y', "⠽"}, {U'z', "⠵"}, {U'ä', "⠜"}, {U'ö', "⠪"}, {U'ü', "⠳"}, {U'ß', "⠮"},
}};

constexpr std::array<std::pair<char32_t, const char*>, 13> Satzzeichen{{
    {U'.', "⠄"},
    {U',', "⠂"},
    {U';', "⠆"},
    {U':', "⠒"},
    {U'?', "⠢"},
    {U'!', "⠖"},
    {U'(', "⠶"},
    {U')', "⠶"},
    {U'„', "⠦"},
    {U'“', "⠴"},
    {U'-', "⠤"},
    {U'–', "⠤⠤"},
    {U' ', " "},
}};

constexpr const char* Grossbuchstabe = "⠨";
constexpr const char* Grossbuchstabenfolge = "⠘";
constexpr const char* Buchstabenzeichen = "⠠";

const char* Nachschlagen(const auto& tabelle, char32_t zeichen)
{
    // Not std::ranges::find: the page's libc++ has none.
    const auto* treffer =
        std::find_if(tabelle.begin(), tabelle.end(), [zeichen](const auto& e) { return e.first == zeichen; });
    return treffer == tabelle.end() ? nullptr : treffer->second;
}

// The small letter of a capital, or the character itself.
char32_t Klein(char32_t zeichen)
{
    if (zeichen >= U'A' && zeichen <= U'Z') return zeichen - U'A' + U'a';
    if (zeichen == U'Ä') return U'ä';
    if (zeichen == U'Ö') return U'ö';
    if (zeichen == U'Ü') return U'ü';
    return zeichen;
}

bool IstGross(char32_t zeichen)
{
    return Klein(zeichen) != zeichen;
}

bool IstKlein(char32_t zeichen)
{
    return Nachschlagen(Buchstaben, zeichen) != nullptr;
}

bool IstZiffer(char32_t zeichen)
{
    return zeichen >= U'0' && zeichen <= U'9';
}

// UTF-8 into code points; a byte that begins no character stands for itself.
std::u32string Zeichen(const std::string& text)
{
    std::u32string zeichen;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t wert = laenge == 1 ? byte : byte & (0x7FU >> laenge);
        for (std::size_t k = 1; k < laenge && i + k < text.size(); ++k) {
            wert = (wert << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        }
        zeichen.push_back(wert);
        i += laenge;
    }
    return zeichen;
}

// A capital's sign: none inside a run that ⠘ began, ⠘ at the start of such a run, else ⠨.
std::string GrossZeichen(const std::u32string& zeichen, std::size_t i)
{
    const bool inFolge = i > 0 && IstGross(zeichen[i - 1]);
    std::size_t ende = i;
    while (ende < zeichen.size() && IstGross(zeichen[ende])) ++ende;
    std::size_t anfang = i;
    while (anfang > 0 && IstGross(zeichen[anfang - 1])) --anfang;
    const bool folge = ende - anfang >= 2 && (ende == zeichen.size() || !IstKlein(zeichen[ende]));
    if (!folge) return Grossbuchstabe;
    return inFolge ? "" : Grossbuchstabenfolge;
}

} // namespace

std::string TextAlsBraille(const std::string& text)
{
    const std::u32string zeichen = Zeichen(text);
    std::string braille;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const char32_t c = zeichen[i];
        const bool nachZiffer = i > 0 && IstZiffer(zeichen[i - 1]);
        if (IstZiffer(c)) {
            if (!nachZiffer) braille += Zahlzeichen;
            braille += Ziffern.at(static_cast<std::size_t>(c - U'0'));
        } else if (IstGross(c)) {
            braille += GrossZeichen(zeichen, i) + Nachschlagen(Buchstaben, Klein(c));
        } else if (const char* buchstabe = Nachschlagen(Buchstaben, c)) {
            if (nachZiffer && c >= U'a' && c <= U'j') braille += Buchstabenzeichen;
            braille += buchstabe;
        } else if (const char* satzzeichen = Nachschlagen(Satzzeichen, c)) {
            braille += satzzeichen;
        } else {
            braille += c == U'#' ? TextAlsBraille("Raute") : "⠿";
        }
    }
    return braille;
}
