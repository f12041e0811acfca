// Any text: a tree or EConvertError up to 255 characters, ETextZuLang beyond;
// every measure and both views then run on the tree without fault.
// The tree and the error are compared with an oracle of its own (see Erwartung),
// so that a value read wrongly fails as surely as a crash.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tree/masse.h"
#include "tree/preorder.h"
#include "views/memo.h"
#include "views/zeichnung.h"

namespace {

// Characters of a UTF-8 text, counted here rather than with the reader's ZeichenAnzahl.
std::size_t Zeichen(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

class Zeilenzaehler : public Zeilenziel {
public:
    void Add(const std::string& zeile) override
    {
        if (Zeichen(zeile) > 255) std::abort();
        ++anzahl;
    }
    int anzahl = 0;
};

class StummeFlaeche : public Zeichenflaeche {
public:
    int Width() const override { return 193; }
    int Height() const override { return 145; }
    void Refresh() override {}
    void MoveTo(int, int) override {}
    void LineTo(int x, int y) override { Pruefe(x, y); }
    void TextOut(int, int y, const std::string&) override { Pruefe(96, y); }
    int TextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) const override { return 13; }

private:
    static void Pruefe(int x, int y)
    {
        if (x < 0 || x >= 193 || y < 0 || y >= 145) std::abort();
    }
};

void Pruefe(bool bedingung)
{
    if (!bedingung) std::abort();
}

// The integer a value token denotes, or nothing where the token must be refused.
// Deliberately not the reader's digit loop: std::from_chars reads the digit run.
// Into an unsigned type it takes neither sign nor blank, so a second sign or an
// inner blank fails there; for hex, its range error on 32 bits is the 32-bit limit.
std::optional<int> WertDesTokens(std::string_view token)
{
    const std::size_t ziffern = token.find_first_not_of(' ');
    token.remove_prefix(ziffern == std::string_view::npos ? token.size() : ziffern);
    bool minus = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        minus = token.front() == '-';
        token.remove_prefix(1);
    }
    const bool hex = !token.empty() && token.front() == '$';
    if (hex) token.remove_prefix(1);
    if (token.empty()) return std::nullopt;

    const char* const ende = token.data() + token.size();
    std::int64_t wert = 0;
    if (hex) {
        std::uint32_t muster = 0;
        const auto [bis, fehler] = std::from_chars(token.data(), ende, muster, 16);
        if (fehler != std::errc() || bis != ende) return std::nullopt;
        wert = static_cast<std::int32_t>(muster); // two's complement
    } else {
        std::uint64_t betrag = 0;
        const auto [bis, fehler] = std::from_chars(token.data(), ende, betrag, 10);
        if (fehler != std::errc() || bis != ende) return std::nullopt;
        if (betrag > 32768) return std::nullopt; // refused below anyway; keeps the cast exact
        wert = static_cast<std::int64_t>(betrag);
    }
    if (minus) wert = -wert;
    // The node holds 16 bits; a larger value is refused, never cut to its low bits.
    if (wert < -32768 || wert > 32767) return std::nullopt;
    return static_cast<int>(wert);
}

// What the reader must make of a text of at most 255 characters: the tree in
// pre-order with the empty subtrees as nothing, or the token it must refuse;
// and in both cases how many bytes it consumes from the front.
struct Erwartung {
    std::vector<std::optional<int>> folge;
    std::optional<std::string> fehlerToken;
    std::size_t gelesen = 0;
};

// The text is cut at every comma up front; a count of the subtrees still
// owed then walks the pieces, instead of the reader's recursion.
Erwartung Erwarte(const std::string& text)
{
    std::vector<std::size_t> anfaenge{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') anfaenge.push_back(i + 1);
    }
    auto stueck = [&](std::size_t k) {
        const std::size_t bis = k + 1 < anfaenge.size() ? anfaenge[k + 1] - 1 : text.size();
        return std::string_view(text).substr(anfaenge[k], bis - anfaenge[k]);
    };

    Erwartung erwartung;
    std::size_t k = 0;
    for (int offen = 1; offen > 0; --offen) {
        if (k == anfaenge.size() || anfaenge[k] == text.size()) {
            // Out of text: whatever is still owed is empty.
            erwartung.folge.push_back(std::nullopt);
            continue;
        }
        const std::string_view s = stueck(k);
        if (!s.empty() && s.front() == '#') {
            erwartung.folge.push_back(std::nullopt);
            ++k;
            continue;
        }
        // An empty piece is no value of its own: the token is all the rest.
        const std::string token(s.empty() ? std::string_view(text).substr(anfaenge[k]) : s);
        const std::optional<int> wert = WertDesTokens(token);
        if (!wert) {
            erwartung.fehlerToken = token;
            erwartung.gelesen = anfaenge[k];
            return erwartung;
        }
        erwartung.folge.push_back(wert);
        offen += 2;
        ++k;
    }
    erwartung.gelesen = k == anfaenge.size() ? text.size() : anfaenge[k];
    return erwartung;
}

// The tree in pre-order, empty subtrees included, walked with a stack of its own.
std::vector<std::optional<int>> Folge(const TBinBaum* baum)
{
    std::vector<std::optional<int>> folge;
    std::vector<const TBinBaum*> stapel{baum};
    while (!stapel.empty()) {
        const TBinBaum* knoten = stapel.back();
        stapel.pop_back();
        if (knoten == nullptr) {
            folge.push_back(std::nullopt);
            continue;
        }
        const auto* zahl = dynamic_cast<const TIntBinBaum*>(knoten);
        Pruefe(zahl != nullptr);
        folge.push_back(zahl->FWert);
        stapel.push_back(Rechts(*knoten));
        stapel.push_back(Links(*knoten));
    }
    return folge;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    std::string text = eingabe;
    if (Zeichen(eingabe) > 255) {
        try {
            BaumAusPreOrder(text);
        } catch (const ETextZuLang&) {
            Pruefe(text == eingabe);
            return 0;
        }
        std::abort();
    }

    const Erwartung erwartung = Erwarte(eingabe);
    std::unique_ptr<TIntBinBaum> baum;
    try {
        baum = BaumAusPreOrder(text);
    } catch (const EConvertError& fehler) {
        Pruefe(erwartung.fehlerToken.has_value());
        Pruefe(fehler.Token() == *erwartung.fehlerToken);
        Pruefe(text == eingabe.substr(erwartung.gelesen));
        return 0;
    }
    Pruefe(!erwartung.fehlerToken.has_value());
    Pruefe(Folge(baum.get()) == erwartung.folge);
    Pruefe(text == eingabe.substr(erwartung.gelesen));

    const int hoehe = Hoehe(baum.get());
    const int knoten = Knotenanzahl(baum.get());
    const int blaetter = Blattanzahl(baum.get());
    Pruefe(knoten <= 128 && hoehe <= knoten && blaetter <= knoten && (knoten == 0) == (blaetter == 0));
    const bool suchbaum = IstSuchbaum(baum.get());
    const bool avl = IstAVLBaum(baum.get());
    Pruefe(knoten > 1 || (suchbaum && avl));

    Zeilenzaehler memo;
    ZeigeImMemo(baum.get(), memo);
    Pruefe(memo.anzahl == knoten);
    StummeFlaeche box;
    ZeichneBaum(baum.get(), box);
    return 0;
}
