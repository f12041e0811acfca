// The page's side of the commands: the canvas, the textarea and the dialogs live in
// astorama.js, which hands them over as Module.seite; this file forwards to them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "befehle/baumbefehle.h"
#include "befehle/eingabezeile.h"
#include "befehle/memoplatz.h"
#include "befehle/oberflaeche.h"
#include "tree/textgrenze.h"
#include "views/memo.h"
#include "views/zeichnung.h"

// NOLINTBEGIN: the JavaScript bodies are not C++.
EM_JS(int, SeiteBreite, (), { return Module.seite.breite(); });
EM_JS(int, SeiteHoehe, (), { return Module.seite.hoehe(); });
EM_JS(void, SeiteLeeren, (), { Module.seite.leeren(); });
EM_JS(void, SeiteLinie, (int x1, int y1, int x2, int y2), { Module.seite.linie(x1, y1, x2, y2); });
EM_JS(void, SeiteText, (int x, int y, const char* text), { Module.seite.text(x, y, UTF8ToString(text)); });
EM_JS(int, SeiteTextbreite, (const char* text), { return Module.seite.textbreite(UTF8ToString(text)); });
EM_JS(int, SeiteTexthoehe, (const char* text), { return Module.seite.texthoehe(UTF8ToString(text)); });
EM_JS(int, SeiteMemoLaenge, (), { return Module.seite.memoLaenge(); });
EM_JS(void, SeiteMemoZeile, (const char* zeile, int laenge), { Module.seite.memoZeile(UTF8ToString(zeile), laenge); });
EM_JS(void, SeiteFrage, (const char* titel, const char* aufforderung, const char* vorgabe, int maxZeichen), {
    Module.seite.frage(UTF8ToString(titel), UTF8ToString(aufforderung), UTF8ToString(vorgabe), maxZeichen);
});
EM_JS(void, SeiteMeldung, (const char* text), { Module.seite.meldung(UTF8ToString(text)); });
EM_JS(void, SeiteAntwort, (const char* text, const char* beschreibung), {
    Module.seite.antwort(UTF8ToString(text), UTF8ToString(beschreibung));
});
EM_JS(void, SeiteFehler, (const char* satz), { Module.seite.fehler(UTF8ToString(satz)); });
// NOLINTEND

namespace {

// The window as the commands see it. The pen is kept here, so the canvas only draws
// whole lines.
class TSeite final : public Zeichenflaeche,
                     public Zeilenziel,
                     public Eingabedialog,
                     public Meldungsbox,
                     public Fehlerbox {
public:
    int Width() const override { return SeiteBreite(); }
    int Height() const override { return SeiteHoehe(); }
    void Refresh() override { SeiteLeeren(); }
    void MoveTo(int x, int y) override
    {
        FX = x;
        FY = y;
    }
    void LineTo(int x, int y) override
    {
        SeiteLinie(FX, FY, x, y);
        MoveTo(x, y);
    }
    void TextOut(int x, int y, const std::string& text) override { SeiteText(x, y, text.c_str()); }
    int TextWidth(const std::string& text) const override { return SeiteTextbreite(text.c_str()); }
    int TextHeight(const std::string& text) const override { return SeiteTexthoehe(text.c_str()); }

    // The textarea's value.length counts its UTF-16 units, a line break as one: the
    // ordinary length. The page keeps the length the line gives until its lines are in.
    void Add(const std::string& zeile) override
    {
        const std::size_t laenge = PruefeMemoPlatz(static_cast<std::size_t>(SeiteMemoLaenge()), zeile);
        SeiteMemoZeile(zeile.c_str(), static_cast<int>(laenge));
    }

    void
    Frage(const std::string& titel, const std::string& aufforderung, const std::string& vorgabe, std::size_t maxZeichen)
        override
    {
        SeiteFrage(titel.c_str(), aufforderung.c_str(), vorgabe.c_str(), static_cast<int>(maxZeichen));
    }
    void ZeigeMeldung(const std::string& text) override { SeiteMeldung(text.c_str()); }
    void ZeigeAntwort(const std::string& text, const std::string& beschreibung) override
    {
        SeiteAntwort(text.c_str(), beschreibung.c_str());
    }
    void ZeigeFehler(const std::string& satz) override { SeiteFehler(satz.c_str()); }

private:
    int FX = 0;
    int FY = 0;
};

TSeite& Seite()
{
    static TSeite seite;
    return seite;
}

// The input line's text so far, see eingabestueck, and the line's last answer.
std::string& Eingabe()
{
    static std::string text;
    return text;
}

std::string& Antwort()
{
    static std::string zeile;
    return zeile;
}

TBaumBefehle& Befehle()
{
    static TBaumBefehle befehle(Seite(), Seite(), Seite(), Seite(), Seite());
    return befehle;
}

} // namespace

// What astorama.js calls: the menu's commands and the input dialog's answer.
extern "C" {

EMSCRIPTEN_KEEPALIVE void neu()
{
    Befehle().Neu();
}

// text is UTF-8 of bytes bytes (a NUL in it does not end it), or null for "Abbruch".
EMSCRIPTEN_KEEPALIVE void neuBeenden(const char* text, int bytes)
{
    Befehle().NeuBeenden(
        text != nullptr ? std::optional<std::string>(std::in_place, text, static_cast<std::size_t>(bytes))
                        : std::nullopt);
}

// frage counts the items of "Teste" from 0 ("Höhe").
EMSCRIPTEN_KEEPALIVE void beantworte(int frage)
{
    if (frage < 0 || static_cast<std::size_t>(frage) >= AlleFragen.size()) return;
    Befehle().Beantworte(AlleFragen[static_cast<std::size_t>(frage)]);
}

EMSCRIPTEN_KEEPALIVE void schliesse()
{
    Befehle().Schliesse();
}

// What the input line holds when an edit or a paste leaves a text in it. The text comes
// in pieces (UTF-8, bytes long, whole characters each), since a paste can be longer than
// the stack a string argument is put on; eingabezeile then answers with the text without
// line breaks, eingabebytes() bytes long, or null when the line refuses it and keeps what
// it had, and forgets the pieces. The answer is valid until the next call.
EMSCRIPTEN_KEEPALIVE void eingabestueck(const char* stueck, int bytes, int maxZeichen)
{
    // Beyond the limit more text changes nothing, so a long paste takes no more memory.
    if (ZeichenAnzahl(Eingabe()) > static_cast<std::size_t>(maxZeichen)) return;
    Eingabe() += OhneZeilenumbrueche(std::string_view(stueck, static_cast<std::size_t>(bytes)));
}

EMSCRIPTEN_KEEPALIVE const char* eingabezeile(int maxZeichen)
{
    const std::optional<std::string> ergebnis = Eingabezeile(Eingabe(), static_cast<std::size_t>(maxZeichen));
    Eingabe().clear();
    if (!ergebnis) return nullptr;
    Antwort() = *ergebnis;
    return Antwort().c_str();
}

EMSCRIPTEN_KEEPALIVE int eingabebytes()
{
    return static_cast<int>(Antwort().size());
}

// The hint for a refused edit, UTF-8; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* hinweisZuLang(int maxZeichen)
{
    static std::string hinweis;
    hinweis = HinweisZuLang(static_cast<std::size_t>(maxZeichen));
    return hinweis.c_str();
}

// The item's text for the menu "Teste", UTF-8; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* fragetext(int frage)
{
    static std::string text;
    text = frage >= 0 && static_cast<std::size_t>(frage) < AlleFragen.size()
        ? Fragetext(AlleFragen[static_cast<std::size_t>(frage)])
        : std::string();
    return text.c_str();
}

// The drawing in words (UTF-8, valid until the next command), and how many drawings
// there have been: the page describes the canvas anew and announces the tree when the
// count moves.
EMSCRIPTEN_KEEPALIVE const char* zeichnungsbeschreibung()
{
    return Befehle().Zeichnungsbeschreibung().c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zeichenansage()
{
    return Befehle().Zeichenansage().c_str();
}

EMSCRIPTEN_KEEPALIVE int zeichnungen()
{
    return static_cast<int>(Befehle().Zeichnungen());
}
}
