// The page's side of the commands: the canvas, the textarea and the dialogs live in
// astorama.js, which hands them over as Module.seite; this file forwards to them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "bearbeiten/bearbeitbefehle.h"
#include "befehle/baumbefehle.h"
#include "befehle/eingabezeile.h"
#include "befehle/memoplatz.h"
#include "befehle/oberflaeche.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"
#include "erklaerung/durchlauf.h"
#include "erklaerung/erkunden.h"
#include "erklaerung/schritte.h"
#include "erklaerung/spieler.h"
#include "erklaerung/spur.h"
#include "tree/textgrenze.h"
#include "ueben/adresse.h"
#include "ueben/anzeige.h"
#include "ueben/pruefung.h"
#include "ueben/sitzung.h"
#include "views/memo.h"
#include "views/zeichnung.h"
#include "zufall/zufall.h"
#include "zufall/zufallsbaum.h"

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
EM_JS(void, SeiteWertfrage, (const char* titel, const char* aufforderung, const char* vorgabe, int maxZeichen), {
    Module.seite.wertfrage(UTF8ToString(titel), UTF8ToString(aufforderung), UTF8ToString(vorgabe), maxZeichen);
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

// The value of "Bearbeiten" is asked in the same dialog; its answer goes to wertBeenden.
class TWertfrage final : public Eingabedialog {
public:
    void
    Frage(const std::string& titel, const std::string& aufforderung, const std::string& vorgabe, std::size_t maxZeichen)
        override
    {
        SeiteWertfrage(titel.c_str(), aufforderung.c_str(), vorgabe.c_str(), static_cast<int>(maxZeichen));
    }
};

TBearbeitBefehle& Bearbeiten()
{
    static TWertfrage wertfrage;
    static TBearbeitBefehle bearbeiten(Befehle(), wertfrage, Seite(), Seite());
    return bearbeiten;
}

// A text handed to the page, valid until the next call that returns one: cwrap copies it
// at once.
const char* Ausgabe(std::string text)
{
    static std::string ausgabe;
    ausgabe = std::move(text);
    return ausgabe.c_str();
}

// The page's numbers for the choices; nullopt for one beyond them. frage counts the rows
// of the questions' table from 0 ("Höhe"), as TFrage does.
std::optional<TFrage> Testfrage(int frage)
{
    if (frage < 0 || static_cast<std::size_t>(frage) >= Fragentabelle().size()) return std::nullopt;
    return Fragentabelle()[static_cast<std::size_t>(frage)].frage;
}

// frage counts "Gemischt" as -1, then AlleUebungsfragen from 0.
std::optional<TUebungsfrage> Uebungsfrage(int frage)
{
    if (frage < 0 || static_cast<std::size_t>(frage) >= AlleUebungsfragen().size()) return std::nullopt;
    return AlleUebungsfragen()[static_cast<std::size_t>(frage)];
}

// fehler counts from 0: none, order, balance.
std::optional<TFehlerart> Fehlerart(int fehler)
{
    if (fehler < 0 || fehler > static_cast<int>(TFehlerart::Balance)) return std::nullopt;
    return static_cast<TFehlerart>(fehler);
}

// The page's number for a choice: where wert stands in liste, -1 for nowhere.
template <typename T> int Stelle(const std::vector<T>& liste, std::type_identity_t<T> wert)
{
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == wert) return static_cast<int>(i);
    return -1;
}

// A text as a JSON string, for the few plain texts of the questions' rows.
std::string JsonText(std::string_view text)
{
    std::string json = "\"";
    for (const char zeichen : text) {
        if (zeichen == '"' || zeichen == '\\') json += '\\';
        json += zeichen;
    }
    return json + '"';
}

// The page's closed nodes, as it hands them over: "1" for each closed node, in pre-order.
std::vector<bool> Geschlossene(const char* zu)
{
    // Sized first: push_back on a vector<bool> is a good deal of code for the page.
    const std::string_view text = zu != nullptr ? zu : "";
    std::vector<bool> geschlossen(text.size(), false);
    for (std::size_t i = 0; i < text.size(); ++i) geschlossen[i] = text[i] == '1';
    return geschlossen;
}

// A line per node in pre-order, "ebene|stelle|geschwister|kinder|worte", worte[k] its words.
std::string Knotenzeilen(const std::vector<TErklaerKnoten>& knoten, const std::vector<std::string>& worte)
{
    const std::vector<TKnotenlage> lagen = Knotenlagen(knoten);
    std::string zeilen;
    for (std::size_t k = 0; k < knoten.size(); ++k) {
        const int kinder = (knoten[k].links >= 0 ? 1 : 0) + (knoten[k].rechts >= 0 ? 1 : 0);
        if (k > 0) zeilen += '\n';
        zeilen += std::to_string(lagen[k].ebene) + '|' + std::to_string(lagen[k].stelle) + '|'
            + std::to_string(lagen[k].geschwister) + '|' + std::to_string(kinder) + '|' + worte.at(k);
    }
    return zeilen;
}

} // namespace

// What astorama.js calls: the menu's commands and the input dialog's answer.
extern "C" {

EMSCRIPTEN_KEEPALIVE void neu()
{
    Bearbeiten(); // its history begins with the tree before this one
    Befehle().Neu();
}

// text is UTF-8 of bytes bytes (a NUL in it does not end it), or null for "Abbruch".
EMSCRIPTEN_KEEPALIVE void neuBeenden(const char* text, int bytes)
{
    Befehle().NeuBeenden(
        text != nullptr ? std::optional<std::string>(std::in_place, text, static_cast<std::size_t>(bytes))
                        : std::nullopt);
    Bearbeiten().NeuerBaum();
}

// "Suchen…", "Einfügen…", "Löschen…": operation counts from 0 in that order.
EMSCRIPTEN_KEEPALIVE void bearbeite(int operation)
{
    if (operation >= 0 && operation <= static_cast<int>(TOperation::Loeschen))
        Bearbeiten().Frage(static_cast<TOperation>(operation));
}

// The value dialog's answer, as neuBeenden takes the tree's.
EMSCRIPTEN_KEEPALIVE void wertBeenden(const char* text, int bytes)
{
    Bearbeiten().WertBeenden(
        text != nullptr ? std::optional<std::string>(std::in_place, text, static_cast<std::size_t>(bytes))
                        : std::nullopt);
}

// "Als AVL-Baum" and "Löschen mit Vorgänger", checked (1) or not.
EMSCRIPTEN_KEEPALIVE void setzeSchalter(int avl, int vorgaenger)
{
    Bearbeiten().FAVL = avl != 0;
    Bearbeiten().FVorgaenger = vorgaenger != 0;
}

EMSCRIPTEN_KEEPALIVE void rueckgaengig()
{
    Bearbeiten().Rueckgaengig();
}

EMSCRIPTEN_KEEPALIVE void wiederholen()
{
    Bearbeiten().Wiederholen();
}

// What "Rückgängig", "Wiederholen" and "Letzte Änderung" may do: 1 each bit, in that order.
EMSCRIPTEN_KEEPALIVE int bearbeitenFrei()
{
    return (Bearbeiten().KannRueckgaengig() ? 1 : 0) | (Bearbeiten().KannWiederholen() ? 2 : 0)
        | (Bearbeiten().LetzteAenderung() != nullptr ? 4 : 0);
}

// frage as Testfrage counts.
EMSCRIPTEN_KEEPALIVE void beantworte(int frage)
{
    if (const std::optional<TFrage> welche = Testfrage(frage)) Befehle().Beantworte(*welche);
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
    return Ausgabe(HinweisZuLang(static_cast<std::size_t>(maxZeichen)));
}

// The question's name, as its item in "Teste" and the explanation's title show it, UTF-8;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* fragetext(int frage)
{
    const std::optional<TFrage> welche = Testfrage(frage);
    return Ausgabe(welche ? Name(*welche) : std::string());
}

// The rows of the questions' table as the page builds its menus from them, a JSON array,
// UTF-8: each row's number (as beantworte and the explanation count), the id of its menu's
// head ("Teste1"), its item's id and text ("Hhe1", "Höhe"), and its item in "Erklären"
// ("ErHoehe", "&Höhe"); a text has its access key after '&'. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* fragen()
{
    std::string json = "[";
    for (const TFragenzeile& zeile : Fragentabelle()) {
        if (json.size() > 1) json += ',';
        json += "{\"frage\":" + std::to_string(static_cast<int>(zeile.frage))
            + ",\"menue\":" + JsonText(Menueobjekt(zeile.menue)) + ",\"objekt\":" + JsonText(zeile.objekt)
            + ",\"text\":" + JsonText(Menueeintrag(zeile)) + ",\"erklaerobjekt\":" + JsonText(zeile.erklaerobjekt)
            + ",\"erklaertext\":" + JsonText(zeile.menuetext) + "}";
    }
    return Ausgabe(json + "]");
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

// Which nodes the closed ones hide: "1" for each hidden node, "0" for each shown, in
// pre-order. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* verborgene(const char* zu)
{
    const std::vector<TErklaerKnoten> knoten = KnotenVon(Befehle().Baum());
    const std::vector<bool> geschlossen = Geschlossene(zu);
    std::string verborgen;
    for (int k = 0; k < static_cast<int>(knoten.size()); ++k) verborgen += Sichtbar(knoten, geschlossen, k) ? '0' : '1';
    return Ausgabe(verborgen);
}

// The text of the random tree for saat (decimal, as the command line takes it) and the
// settings; fehler counts from 0: none, order, balance. Empty for a seed that is no
// number. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zufallsbaum(const char* saat, int von, int bis, int hoehe, int suchbaum, int fehler)
{
    const std::optional<std::uint64_t> zahl = SaatAusText(saat);
    const std::optional<TFehlerart> art = Fehlerart(fehler);
    return Ausgabe(
        zahl && art ? ErzeugeZufallsbaum(*zahl, {von, bis, hoehe, suchbaum != 0, *art}).text : std::string());
}
}

// --- The explanation window ----------------------------------------------------------------
// erklaerung.js draws on its canvas; the steps, their layout and their drawing are the core's.
// The practice's task is drawn the same way on a canvas of its own (Module.seite.flaeche
// picks it by these codes, named alike in schnittstelle.js's FLAECHE).
constexpr int FlaecheErklaerung = 0;
constexpr int FlaecheAufgabe = 1;
constexpr int FlaecheLegende = 2;

// NOLINTBEGIN: the JavaScript bodies are not C++.
EM_JS(void, ErklaerLeere, (int ziel, int breite, int hoehe), { Module.seite.flaeche(ziel).leere(breite, hoehe); });
EM_JS(void, ErklaerLinie, (int ziel, int x1, int y1, int x2, int y2, const char* rolle, const char* art), {
    Module.seite.flaeche(ziel).linie(x1, y1, x2, y2, UTF8ToString(rolle), UTF8ToString(art));
});
EM_JS(
    void,
    ErklaerRahmen,
    (int ziel, int x, int y, int breite, int hoehe, int rund, const char* rolle, const char* art, int gefuellt),
    {
        Module.seite.flaeche(ziel).rahmen(
            x, y, breite, hoehe, Boolean(rund), UTF8ToString(rolle), UTF8ToString(art), Boolean(gefuellt));
    });
EM_JS(void, ErklaerText, (int ziel, int x, int y, const char* text, const char* rolle), {
    Module.seite.flaeche(ziel).text(x, y, UTF8ToString(text), UTF8ToString(rolle));
});
EM_JS(int, ErklaerTextbreite, (const char* text), { return Module.seite.erklaerung.textbreite(UTF8ToString(text)); });
EM_JS(int, ErklaerTexthoehe, (), { return Module.seite.erklaerung.texthoehe(); });
// NOLINTEND

namespace {

// The canvas takes the roles and line kinds by name and finds their colours in the style.
const char* Rollenname(TRolle rolle)
{
    switch (rolle) {
    case TRolle::Kante:
        return "kante";
    case TRolle::Knoten:
        return "knoten";
    case TRolle::Text:
        return "text";
    case TRolle::Notiz:
        return "notiz";
    case TRolle::Aktiv:
        return "aktiv";
    case TRolle::Fertig:
        return "fertig";
    case TRolle::Blatt:
        return "blatt";
    case TRolle::Pfad:
        return "pfad";
    case TRolle::Fehler:
        return "fehler";
    case TRolle::Ursache:
        return "ursache";
    case TRolle::Fokus:
        return "fokus";
    }
    return "text";
}

const char* Linienname(TLinie linie)
{
    switch (linie) {
    case TLinie::Duenn:
        return "duenn";
    case TLinie::Dick:
        return "dick";
    case TLinie::Gestrichelt:
        return "gestrichelt";
    case TLinie::Gepunktet:
        return "gepunktet";
    case TLinie::Doppelt:
        return "doppelt";
    }
    return "duenn";
}

class TSeitenErklaerflaeche final : public Erklaerflaeche {
public:
    explicit TSeitenErklaerflaeche(int ziel = FlaecheErklaerung) : FZiel(ziel) {}

    void Leere(int breite, int hoehe) override { ErklaerLeere(FZiel, breite, hoehe); }
    void Linie(int x1, int y1, int x2, int y2, TRolle rolle, TLinie art) override
    {
        ErklaerLinie(FZiel, x1, y1, x2, y2, Rollenname(rolle), Linienname(art));
    }
    void Rahmen(const TRechteck& rechteck, bool rund, TRolle rolle, TLinie art, bool gefuellt) override
    {
        ErklaerRahmen(
            FZiel,
            rechteck.x,
            rechteck.y,
            rechteck.breite,
            rechteck.hoehe,
            rund ? 1 : 0,
            Rollenname(rolle),
            Linienname(art),
            gefuellt ? 1 : 0);
    }
    void Text(int x, int y, const std::string& text, TRolle rolle) override
    {
        ErklaerText(FZiel, x, y, text.c_str(), Rollenname(rolle));
    }

private:
    int FZiel;
};

TTextmass Seitenmass()
{
    return {[](const std::string& text) { return ErklaerTextbreite(text.c_str()); }, ErklaerTexthoehe()};
}

// The explanation the window shows, with its layout at the page's font; laid out once,
// since every step of it is drawn on the same places.
struct TGezeigteErklaerung {
    TErklaerung erklaerung;
    TAnordnung anordnung;
};

std::optional<TGezeigteErklaerung>& GezeigteErklaerung()
{
    static std::optional<TGezeigteErklaerung> gezeigt;
    return gezeigt;
}

const TSchritt* GezeigterSchritt(int schritt)
{
    const auto& gezeigt = GezeigteErklaerung();
    if (!gezeigt || schritt < 0 || static_cast<std::size_t>(schritt) >= gezeigt->erklaerung.schritte.size())
        return nullptr;
    return &gezeigt->erklaerung.schritte[static_cast<std::size_t>(schritt)];
}

// What step schritt of the explanation kept is drawn on: that explanation, or an
// operation's step alone on its own tree, laid out for it (kept until the next call),
// where the step is then step 0.
const TGezeigteErklaerung& Ansicht(std::size_t& schritt)
{
    const TGezeigteErklaerung& ganz = *GezeigteErklaerung();
    if (!ganz.erklaerung.schritte.at(schritt).baum) return ganz;
    static std::optional<TGezeigteErklaerung> eigen;
    TErklaerung ansicht = Schrittansicht(ganz.erklaerung, schritt);
    TAnordnung angeordnet = OrdneAn(ansicht, Seitenmass());
    eigen = TGezeigteErklaerung{std::move(ansicht), std::move(angeordnet)};
    schritt = 0;
    return *eigen;
}

// The player of the explanation shown: erklaerung.js asks it what to show.
TSpieler& Spieler()
{
    static TSpieler spieler;
    return spieler;
}

// Explains question frage (counted as the items of "Teste") on baum, keeps it for drawing
// and starts the player on it; false for no such question.
bool Beginne(int frage, const TBinBaum* baum)
{
    GezeigteErklaerung().reset();
    const std::optional<TFrage> welche = Testfrage(frage);
    if (!welche) return false;
    TErklaerung erklaerung = Erklaere(*welche, baum);
    TAnordnung anordnung = OrdneAn(erklaerung, Seitenmass());
    Spieler().Beginne(erklaerung, anordnung);
    GezeigteErklaerung() = TGezeigteErklaerung{std::move(erklaerung), std::move(anordnung)};
    return true;
}

// The explanation kept as its JSON trace, UTF-8, "" for none. Valid until the next call.
const char* GezeigteSpur()
{
    const auto& gezeigt = GezeigteErklaerung();
    if (!gezeigt) return Ausgabe(std::string());
    // An operation's trace is named as the command line's key of its explanation.
    const TErklaerung& erklaerung = gezeigt->erklaerung;
    return Ausgabe(AlsJson(erklaerung, erklaerung.routine.empty() ? Schluessel(erklaerung.frage) : "aenderung"));
}

// An operation's steps, kept and played as a question's. The player is given room for the
// largest of the steps' own trees.
void BeginneSchritte(const TErklaerung& schritte)
{
    TAnordnung anordnung = OrdneAn(schritte, Seitenmass());
    TAnordnung raum = anordnung;
    for (std::size_t k = 0; k < schritte.schritte.size(); ++k) {
        if (!schritte.schritte[k].baum) continue;
        const TAnordnung schritt = OrdneAn(Schrittansicht(schritte, k), Seitenmass());
        raum.breite = std::max(raum.breite, schritt.breite);
        raum.hoehe = std::max(raum.hoehe, schritt.hoehe);
    }
    Spieler().Beginne(schritte, raum);
    GezeigteErklaerung() = TGezeigteErklaerung{schritte, std::move(anordnung)};
}

// The last change's steps; false before one.
bool BeginneAenderung()
{
    GezeigteErklaerung().reset();
    const TErklaerung* aenderung = Bearbeiten().LetzteAenderung();
    if (aenderung == nullptr) return false;
    BeginneSchritte(*aenderung);
    return true;
}

// Beginne, then the trace.
const char* ErklaereAuf(int frage, const TBinBaum* baum)
{
    return Beginne(frage, baum) ? GezeigteSpur() : Ausgabe(std::string());
}

constexpr int FragtNicht = 0;
constexpr int FragtZahl = 1;
constexpr int FragtWahl = 2;

std::optional<TKnopf> Knopfnummer(int knopf)
{
    if (knopf < 0 || static_cast<std::size_t>(knopf) >= AlleKnoepfe.size()) return std::nullopt;
    return AlleKnoepfe.at(static_cast<std::size_t>(knopf));
}

} // namespace

extern "C" {

// ErklaereAuf on the current tree.
EMSCRIPTEN_KEEPALIVE const char* ErklaereJson(int frage)
{
    return ErklaereAuf(frage, Befehle().Baum());
}

// Draws step schritt (from 0) of the explanation kept; 0 when there is no such step.
EMSCRIPTEN_KEEPALIVE int ZeichneErklaerSchritt(int schritt)
{
    if (GezeigterSchritt(schritt) == nullptr) return 0;
    std::size_t dort = static_cast<std::size_t>(schritt);
    const auto& [erklaerung, anordnung] = Ansicht(dort);
    TSeitenErklaerflaeche flaeche;
    ZeichneSchritt(erklaerung, anordnung, dort, flaeche);
    return 1;
}

// The open calls of step schritt, one line each ("IstSuchbaum(10)"), innermost last, or a
// level order's queue, front first; UTF-8. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ErklaerStapel(int schritt)
{
    std::string zeilen;
    if (const TSchritt* gezeigt = GezeigterSchritt(schritt)) {
        for (const int knoten : Stapelknoten(*gezeigt)) {
            if (!zeilen.empty()) zeilen += '\n';
            zeilen += Stapeleintrag(GezeigteErklaerung()->erklaerung, *gezeigt, knoten);
        }
    }
    return Ausgabe(std::move(zeilen));
}

// What those lines stand under: "Offene Aufrufe:" or "Warteschlange". Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ErklaerStapeltitel(int schritt)
{
    const TSchritt* gezeigt = GezeigterSchritt(schritt);
    return Ausgabe(gezeigt != nullptr ? Stapeltitel(*gezeigt) : std::string("Offene Aufrufe:"));
}

// --- The explanation's player: the page's buttons are counted as TKnopf, 0 Anfang to 4
// Abspielen; the page shows what these say.

// Starts on question frage of the current tree; the number of steps, 0 for no such question.
EMSCRIPTEN_KEEPALIVE int ErklaerBeginne(int frage)
{
    return Beginne(frage, Befehle().Baum()) ? static_cast<int>(Spieler().Schrittzahl()) : 0;
}

// The trace of the explanation kept, as JSON. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ErklaerSpur()
{
    return GezeigteSpur();
}

// To step schritt, asking nothing (the practice opens at the step that went astray).
EMSCRIPTEN_KEEPALIVE void ErklaerGeheZu(int schritt)
{
    Spieler().GeheZu(static_cast<std::size_t>(std::max(0, schritt)));
}

EMSCRIPTEN_KEEPALIVE void ErklaerDruecke(int knopf)
{
    if (const auto k = Knopfnummer(knopf)) Spieler().Druecke(*k);
}
EMSCRIPTEN_KEEPALIVE int ErklaerFrei(int knopf)
{
    const auto k = Knopfnummer(knopf);
    return k && Spieler().Frei(*k) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerKnopftext(int knopf)
{
    const auto k = Knopfnummer(knopf);
    return Ausgabe(k ? Spieler().Knopftext(*k) : std::string());
}
// A button's tooltip; 5 is "Ganzer Baum".
EMSCRIPTEN_KEEPALIVE const char* ErklaerHinweis(int knopf)
{
    const auto k = Knopfnummer(knopf);
    return Ausgabe(k ? Knopfhinweis(*k) : std::string(GanzerBaumHinweis));
}
// Where the focus goes from knopf when knopf is not free; -1 for none.
EMSCRIPTEN_KEEPALIVE int ErklaerFokusersatz(int knopf)
{
    const auto k = Knopfnummer(knopf);
    const std::optional<TKnopf> ersatz = k ? Spieler().Fokusersatz(*k) : std::nullopt;
    return ersatz ? static_cast<int>(*ersatz) : -1;
}
EMSCRIPTEN_KEEPALIVE int ErklaerBildschritt()
{
    return static_cast<int>(Spieler().Bildschritt());
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerZaehler()
{
    return Ausgabe(Spieler().Zaehler());
}
// The line under the drawing: the question asked, or the sentence after its verdict.
EMSCRIPTEN_KEEPALIVE const char* ErklaerSatz()
{
    const auto& gezeigt = GezeigteErklaerung();
    return Ausgabe(gezeigt ? Anzeigesatz(Spieler(), gezeigt->erklaerung) : std::string());
}
// The drawing's description in words, of the step drawn.
EMSCRIPTEN_KEEPALIVE const char* ErklaerBeschreibung()
{
    const auto& gezeigt = GezeigteErklaerung();
    return Ausgabe(gezeigt ? Anzeigebeschreibung(Spieler(), gezeigt->erklaerung) : std::string());
}

EMSCRIPTEN_KEEPALIVE int ErklaerSpielt()
{
    return Spieler().Spielt() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void ErklaerTakt()
{
    Spieler().Takt();
}
EMSCRIPTEN_KEEPALIVE int ErklaerTaktdauer()
{
    return Spieler().Taktdauer();
}
EMSCRIPTEN_KEEPALIVE void ErklaerSetzeTakt(int millisekunden)
{
    Spieler().SetzeTakt(millisekunden);
}
// The speeds to choose from, i from 0; 0 past the last.
EMSCRIPTEN_KEEPALIVE int ErklaerTaktwahl(int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < Abspieltakte.size() ? Abspieltakte.at(static_cast<std::size_t>(i))
                                                                       : 0;
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerTaktname(int millisekunden)
{
    return Ausgabe(Taktname(millisekunden));
}

// The zoom: +1 up, -1 down, 0 the own size; fitted at the start or to the whole tree in a
// view of breite×hoehe.
EMSCRIPTEN_KEEPALIVE void ErklaerZoome(int richtung)
{
    Spieler().Zoome(richtung);
}
EMSCRIPTEN_KEEPALIVE void ErklaerPasseEin(int breite, int hoehe)
{
    Spieler().PasseEin(breite, hoehe);
}
EMSCRIPTEN_KEEPALIVE void ErklaerGanzerBaum(int breite, int hoehe)
{
    Spieler().GanzerBaum(breite, hoehe);
}
EMSCRIPTEN_KEEPALIVE double ErklaerZoom()
{
    return Spieler().Zoom();
}
// The drawing's width at the zoom, or with hoehe not 0 its height, in whole pixels.
EMSCRIPTEN_KEEPALIVE int ErklaerGroesse(int hoehe)
{
    return hoehe != 0 ? Spieler().Hoehe() : Spieler().Breite();
}

// The line kinds' pens, counted as TLinie from 0 (duenn, dick, gestrichelt, gepunktet,
// doppelt): the width, the dash pattern as "8,4" ("" for a solid line).
EMSCRIPTEN_KEEPALIVE int ErklaerStrichbreite(int art)
{
    return Strich(static_cast<TLinie>(std::clamp(art, 0, 4))).breite;
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerStrichmuster(int art)
{
    std::string muster;
    for (const int laenge : Strich(static_cast<TLinie>(std::clamp(art, 0, 4))).muster)
        muster += (muster.empty() ? "" : ",") + std::to_string(laenge);
    return Ausgabe(std::move(muster));
}
EMSCRIPTEN_KEEPALIVE int ErklaerDoppelabstand()
{
    return DoppelAbstand;
}
EMSCRIPTEN_KEEPALIVE double ErklaerFuellanteil()
{
    return Fuellanteil;
}
// Where the view at (links, oben), breite×hoehe must scroll to keep the step in view: x, or
// with y not 0 the y; -1 while it need not.
EMSCRIPTEN_KEEPALIVE int ErklaerSichtziel(int links, int oben, int breite, int hoehe, int y)
{
    const std::optional<TPunkt> ziel = Spieler().Sichtziel({links, oben, breite, hoehe});
    if (!ziel) return -1;
    return y != 0 ? ziel->y : ziel->x;
}

// Draws what the player says: the step drawn, or the tree alone; 0 without an explanation.
EMSCRIPTEN_KEEPALIVE int ZeichneErklaerBild()
{
    const auto& gezeigt = GezeigteErklaerung();
    if (!gezeigt) return 0;
    if (!Spieler().NurBaum()) return ZeichneErklaerSchritt(static_cast<int>(Spieler().Bildschritt()));
    TSeitenErklaerflaeche flaeche;
    ZeichneBaum(gezeigt->erklaerung, gezeigt->anordnung, flaeche);
    return 1;
}

// The legend ("Zeichenerklärung") on its canvas, and in words.
EMSCRIPTEN_KEEPALIVE void ZeichneErklaerLegende()
{
    TSeitenErklaerflaeche flaeche(FlaecheLegende);
    ZeichneLegende(Seitenmass(), flaeche);
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerLegendentext()
{
    return Ausgabe(Legendentext());
}

EMSCRIPTEN_KEEPALIVE void ErklaerMitdenken(int an)
{
    Spieler().SetzeMitdenken(an != 0);
}
// The open question: FragtNicht, FragtZahl (a number typed) or FragtWahl (a choice among
// ErklaerWahl).
EMSCRIPTEN_KEEPALIVE int ErklaerFragt()
{
    const TVorhersage* frage = Spieler().Frage();
    if (frage == nullptr) return FragtNicht;
    return frage->wahl.empty() ? FragtZahl : FragtWahl;
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerWahl(int i)
{
    const TVorhersage* frage = Spieler().Frage();
    if (frage == nullptr || i < 0 || static_cast<std::size_t>(i) >= frage->wahl.size()) return Ausgabe(std::string());
    return Ausgabe(frage->wahl.at(static_cast<std::size_t>(i)));
}
// Why the answer could not be read, "" when it was taken.
EMSCRIPTEN_KEEPALIVE const char* ErklaerAntworte(const char* antwort)
{
    return Ausgabe(Spieler().Antworte(antwort).value_or(std::string()));
}
EMSCRIPTEN_KEEPALIVE const char* ErklaerBilanz()
{
    return Ausgabe(Spieler().Bilanz());
}
}

// --- Practice ------------------------------------------------------------------------------
// ueben.js shows the session; the tasks, the checking, the score and the settings' limits
// are TUebung's.

namespace {

struct TGezeigteAufgabe {
    TErklaerung bild;
    TAnordnung anordnung;
};

struct TSeitenUebung {
    TUebung uebung;
    std::optional<TGezeigteAufgabe> gezeigt;
};

std::optional<TSeitenUebung>& Uebung()
{
    static std::optional<TSeitenUebung> uebung;
    return uebung;
}

const TAufgabe* Aufgabe()
{
    return Uebung() ? Uebung()->uebung.Aufgabe() : nullptr;
}

} // namespace

extern "C" {

// Starts the session the page's address asks for (?saat=N or #saat=N, and its tasks, as
// UebungslinkAusAdresse reads them); 0, and nothing started, when it asks for none.
EMSCRIPTEN_KEEPALIVE int uebungBeginneAusAdresse(const char* adresse)
{
    const std::optional<TUebungslink> link = UebungslinkAusAdresse(adresse);
    if (!link) return 0;
    Uebung().emplace(TSeitenUebung{TUebung(link->saat, MitLink({}, *link)), std::nullopt});
    return 1;
}

// The address that opens the practice as it stands, its task first, on the page at basis
// (its own address without query and fragment); "" without a session. Valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* uebungAdresse(const char* basis)
{
    return Ausgabe(Uebung() ? Uebungsadresse(basis, LinkZu(Uebung()->uebung)) : std::string());
}

// Starts a session from a seed drawn by ZufallsSaat from the page's 64 bits of entropy,
// handed over as two 32-bit halves.
EMSCRIPTEN_KEEPALIVE void uebungBeginneZufaellig(std::uint32_t hoch, std::uint32_t tief)
{
    const std::uint64_t entropie = (static_cast<std::uint64_t>(hoch) << 32U) | tief;
    Uebung().emplace(TSeitenUebung{TUebung(ZufallsSaat(entropie)), std::nullopt});
}

// Draws the next task and lays its tree out for surface 1.
EMSCRIPTEN_KEEPALIVE void uebungNeueAufgabe()
{
    if (!Uebung()) return;
    const TAufgabe& aufgabe = Uebung()->uebung.NeueAufgabe();
    TErklaerung bild = Aufgabenbild(aufgabe);
    TAnordnung anordnung = OrdneAn(bild, Seitenmass());
    Uebung()->gezeigt = TGezeigteAufgabe{std::move(bild), std::move(anordnung)};
}

// Draws the current task's tree on surface 1, the chosen node (pre-order from 0, -1 for
// none) in the ring of a step's own node; 0 without a task.
EMSCRIPTEN_KEEPALIVE int uebungZeichne(int wahl)
{
    if (!Uebung() || !Uebung()->gezeigt) return 0;
    TGezeigteAufgabe& gezeigt = *Uebung()->gezeigt;
    TSchritt& schritt = gezeigt.bild.schritte.front();
    schritt.fokus.reset();
    if (wahl >= 0 && wahl < static_cast<int>(gezeigt.bild.knoten.size())) schritt.fokus = wahl;
    TSeitenErklaerflaeche flaeche(FlaecheAufgabe);
    ZeichneSchritt(gezeigt.bild, gezeigt.anordnung, 0, flaeche);
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* uebungFragetext()
{
    const TAufgabe* aufgabe = Aufgabe();
    return Ausgabe(aufgabe != nullptr ? aufgabe->Fragetext() : std::string());
}

// The task's tree in words for a screen reader, without the counts it asks for.
EMSCRIPTEN_KEEPALIVE const char* uebungBeschreibung()
{
    const TAufgabe* aufgabe = Aufgabe();
    return Ausgabe(aufgabe != nullptr ? Aufgabenbeschreibung(*aufgabe) : std::string());
}

// The task's tree text and its seed, decimal.
EMSCRIPTEN_KEEPALIVE const char* uebungText()
{
    const TAufgabe* aufgabe = Aufgabe();
    return Ausgabe(aufgabe != nullptr ? aufgabe->Text() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* uebungSaat()
{
    return Ausgabe(Aufgabe() != nullptr ? SaatText(Uebung()->uebung.Saat()) : std::string());
}

// The nodes to choose, in pre-order, one name a line (Knotenwahl); the k-th is node k.
EMSCRIPTEN_KEEPALIVE const char* uebungKnoten()
{
    std::string zeilen;
    if (const TAufgabe* aufgabe = Aufgabe()) {
        for (const TKnotenwahl& wahl : Knotenwahl(*aufgabe)) {
            if (!zeilen.empty()) zeilen += '\n';
            zeilen += wahl.name;
        }
    }
    return Ausgabe(std::move(zeilen));
}

// How the task is answered: 0 a count, 1 JA or NEIN, 2 a node, 3 a tree text, 4 a choice; -1 without a
// task. And the most characters its answer line takes.
EMSCRIPTEN_KEEPALIVE int uebungAntwortart()
{
    const TAufgabe* aufgabe = Aufgabe();
    return aufgabe != nullptr ? static_cast<int>(Antwortart(aufgabe->Frage())) : -1;
}

EMSCRIPTEN_KEEPALIVE int uebungMaxZeichen()
{
    // A count's line too: LiesAnzahl says what it cannot read, nothing is cut off.
    return static_cast<int>(MaxTextZeichen);
}

// The answers Pruefe takes for a chosen node and for a JA/NEIN button.
EMSCRIPTEN_KEEPALIVE const char* uebungKnotenantwort(int knoten)
{
    return Ausgabe(Knotenantwort(knoten));
}

EMSCRIPTEN_KEEPALIVE const char* uebungJaNeinAntwort(int ja)
{
    return Ausgabe(JaNeinAntwort(ja != 0));
}

// The node (pre-order from 0) whose frame holds (x, y) at the layout's coordinates; -1 for none.
EMSCRIPTEN_KEEPALIVE int uebungKnotenBei(int x, int y)
{
    if (!Uebung() || !Uebung()->gezeigt) return -1;
    return KnotenBei(Uebung()->gezeigt->anordnung, x, y).value_or(-1);
}

// Checks antwort (UTF-8, bytes long) and counts it. What the checker said, and where
// "Erklärung zeigen" opens, are read with the calls below.
EMSCRIPTEN_KEEPALIVE void uebungAntworte(const char* antwort, int bytes)
{
    if (Uebung()) Uebung()->uebung.Antworte(std::string(antwort, static_cast<std::size_t>(bytes)));
}

EMSCRIPTEN_KEEPALIVE const char* uebungRueckmeldung()
{
    const std::optional<TPruefung>* letzte = Uebung() ? &Uebung()->uebung.LetztePruefung() : nullptr;
    return Ausgabe(letzte != nullptr && *letzte ? (*letzte)->rueckmeldung : std::string());
}

// Where "Erklärung zeigen" opens (TUebung::Erklaerstelle): the question as the items of
// "Teste" count it, -1 for none (the button disabled), and the step.
EMSCRIPTEN_KEEPALIVE int uebungErklaerFrage()
{
    if (!Uebung() || !Uebung()->uebung.ErklaerungMoeglich()) return -1;
    return static_cast<int>(Uebung()->uebung.Erklaerstelle()->frage);
}

EMSCRIPTEN_KEEPALIVE int uebungErklaerSchritt()
{
    if (!Uebung() || !Uebung()->uebung.ErklaerungMoeglich()) return 0;
    return static_cast<int>(Uebung()->uebung.Erklaerstelle()->schritt);
}

// Where it opens an operation's own steps (ErklaerBeginneAufgabe(-1)): the title's name
// ("AVL-Einfügen"); "" for a question's explanation.
EMSCRIPTEN_KEEPALIVE const char* uebungErklaerName()
{
    if (!Uebung() || !Uebung()->uebung.ErklaerungMoeglich()) return Ausgabe(std::string());
    const TErklaerstelle& stelle = *Uebung()->uebung.Erklaerstelle();
    return Ausgabe(stelle.auftrag ? Erklaername(stelle) : std::string());
}

// The answers of a choice, one a line, as their buttons say them; "" for another task.
EMSCRIPTEN_KEEPALIVE const char* uebungWahl()
{
    std::string zeilen;
    if (const TAufgabe* aufgabe = Aufgabe()) {
        for (const std::string& antwort : Wahlantworten(*aufgabe)) {
            if (!zeilen.empty()) zeilen += '\n';
            zeilen += antwort;
        }
    }
    return Ausgabe(std::move(zeilen));
}

EMSCRIPTEN_KEEPALIVE const char* uebungPunkte()
{
    return Ausgabe(Uebung() ? Uebung()->uebung.Punkte().Text() : TPunktestand{}.Text());
}

// ErklaerBeginne on the last change of the window's tree; 0 before one.
EMSCRIPTEN_KEEPALIVE int ErklaerBeginneAenderung()
{
    return BeginneAenderung() ? static_cast<int>(Spieler().Schrittzahl()) : 0;
}

// ErklaerBeginne on the current task's tree; 0 without a task. frage -1: the steps of the
// operation the task asks for, which "Erklärung zeigen" opens (uebungErklaerName).
EMSCRIPTEN_KEEPALIVE int ErklaerBeginneAufgabe(int frage)
{
    const TAufgabe* aufgabe = Aufgabe();
    if (aufgabe == nullptr) return 0;
    if (frage == -1) {
        GezeigteErklaerung().reset();
        const std::optional<TErklaerstelle>& stelle = Uebung()->uebung.Erklaerstelle();
        if (!stelle || !stelle->auftrag) return 0;
        BeginneSchritte(Erklaerung(*stelle, *aufgabe));
    } else if (!Beginne(frage, aufgabe->Baum())) {
        return 0;
    }
    return static_cast<int>(Spieler().Schrittzahl());
}

// ErklaereAuf on the current task's tree.
EMSCRIPTEN_KEEPALIVE const char* ErklaereAufgabeJson(int frage)
{
    const TAufgabe* aufgabe = Aufgabe();
    return aufgabe != nullptr ? ErklaereAuf(frage, aufgabe->Baum()) : Ausgabe(std::string());
}

// The settings for the next task, as TUebung holds them after Begrenze. fehler counts from
// 0: none, order, balance; frage as Uebungsfrage counts.
EMSCRIPTEN_KEEPALIVE void uebungSetzeEinstellungen(int von, int bis, int hoehe, int suchbaum, int fehler, int frage)
{
    const std::optional<TFehlerart> art = Fehlerart(fehler);
    if (!Uebung() || !art) return;
    TUebungsEinstellungen e{{von, bis, hoehe, suchbaum != 0, *art}, Uebungsfrage(frage)};
    // The dialog shows a link's several tasks as none chosen; so they stay until one is.
    if (!e.frage) e.auswahl = Uebung()->uebung.Einstellungen().auswahl;
    Uebung()->uebung.SetzeEinstellungen(e);
}

// What the core would correct in these trees' settings (Korrekturen), "" for nothing;
// counted as above.
EMSCRIPTEN_KEEPALIVE const char* uebungKorrekturen(int von, int bis, int hoehe, int suchbaum, int fehler)
{
    const std::optional<TFehlerart> art = Fehlerart(fehler);
    return Ausgabe(art ? Korrekturen({von, bis, hoehe, suchbaum != 0, *art}) : std::string());
}

// The settings held: "von,bis,hoehe,suchbaum,fehler,frage", counted as above.
EMSCRIPTEN_KEEPALIVE const char* uebungEinstellungen()
{
    if (!Uebung()) return Ausgabe(std::string());
    const TUebungsEinstellungen& e = Uebung()->uebung.Einstellungen();
    const int frage = e.frage ? Stelle(AlleUebungsfragen(), *e.frage) : -1;
    return Ausgabe(
        std::to_string(e.baum.knotenVon) + ',' + std::to_string(e.baum.knotenBis) + ','
        + std::to_string(e.baum.hoeheMax) + ',' + (e.baum.suchbaum ? "1" : "0") + ','
        + std::to_string(static_cast<int>(e.baum.fehler)) + ',' + std::to_string(frage));
}

// The settings' choices, "" past the last: the questions from -1 ("Gemischt"), the faults from 0.
EMSCRIPTEN_KEEPALIVE const char* uebungFragenname(int frage)
{
    return Ausgabe(
        frage >= -1 && frage < static_cast<int>(AlleUebungsfragen().size()) ? Uebungsname(Uebungsfrage(frage))
                                                                            : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* uebungFehlername(int fehler)
{
    const std::optional<TFehlerart> art = Fehlerart(fehler);
    return Ausgabe(art ? Fehlername(*art) : std::string());
}

EMSCRIPTEN_KEEPALIVE int maxZufallsKnoten()
{
    return MaxZufallsKnoten;
}
}

// --- The pictures walked node by node, as a tree view is: bild 0 the drawing, 1 the
// explanation's step as the player shows it, 2 the practice's task. Their words are the
// core's: the step's marks at each node, or no counts in a task. Only the drawing folds.

namespace {

constexpr int BildZeichnung = 0;
constexpr int BildErklaerung = 1;
constexpr int BildAufgabe = 2;

// A picture to walk, as shown: its nodes and layout (none for the drawing), and the step
// whose marks its words carry (none: the tree alone, or a task, whose words leave the
// counts out).
struct TBegehbar {
    const TErklaerung* erklaerung = nullptr;
    const TAnordnung* anordnung = nullptr;
    const TSchritt* schritt = nullptr;
    bool aufgabe = false;

    const std::vector<TErklaerKnoten>& Knoten() const { return erklaerung->knoten; }
};

// Once for all the functions below, which the page calls often.
[[gnu::noinline]] bool Begehbar(int bild, TBegehbar& aus)
{
    if (bild == BildZeichnung) {
        static TErklaerung zeichnung;
        zeichnung.knoten = KnotenVon(Befehle().Baum());
        aus = {&zeichnung, nullptr, nullptr, false};
        return true;
    }
    if (bild == BildAufgabe && Uebung() && Uebung()->gezeigt) {
        aus = {&Uebung()->gezeigt->bild, &Uebung()->gezeigt->anordnung, nullptr, true};
        return true;
    }
    if (bild != BildErklaerung || !GezeigteErklaerung()) return false;
    std::size_t s = std::min(Spieler().Bildschritt(), GezeigteErklaerung()->erklaerung.schritte.size() - 1);
    const TGezeigteErklaerung& gezeigt = Ansicht(s);
    aus = {&gezeigt.erklaerung, &gezeigt.anordnung, nullptr, false};
    if (!Spieler().NurBaum()) aus.schritt = &gezeigt.erklaerung.schritte.at(s);
    return true;
}

std::string Worte(const TBegehbar& bild, int k)
{
    if (bild.aufgabe) return Knotenworte(bild.Knoten(), k, TTeilbaumworte::Ohne);
    if (bild.schritt != nullptr) return Knotenworte(bild.Knoten(), k, *bild.schritt);
    return Knotenworte(bild.Knoten(), k);
}

// The explanation's nodes as the page listed them last, so that its focus stays on its
// node when a step shows another tree.
std::vector<TErklaerKnoten>& GelistetErklaerung()
{
    static std::vector<TErklaerKnoten> gelistet;
    return gelistet;
}

// Where a key leads and what it folds: on the drawing with the nodes zu marks closed, on
// the other pictures all open.
TGang Gang(int bild, int von, int taste, const char* zu)
{
    TBegehbar begehbar;
    if (!Begehbar(bild, begehbar) || taste < 0 || taste > static_cast<int>(TErkundung::RechtesKind)) return {};
    const auto art = static_cast<TErkundung>(taste);
    if (bild != BildZeichnung) return {Gehe(begehbar.Knoten(), von, art), std::nullopt};
    return Gehe(begehbar.Knoten(), Geschlossene(zu), von, art);
}

} // namespace

extern "C" {

// The picture's nodes for the page's tree of them: a line each in pre-order,
// "ebene|stelle|geschwister|kinder|worte". Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* baumknoten(int bild)
{
    TBegehbar begehbar;
    if (!Begehbar(bild, begehbar)) return Ausgabe(std::string());
    if (bild == BildErklaerung) GelistetErklaerung() = begehbar.Knoten();
    std::vector<std::string> worte;
    for (int k = 0; k < static_cast<int>(begehbar.Knoten().size()); ++k) worte.push_back(Worte(begehbar, k));
    return Ausgabe(Knotenzeilen(begehbar.Knoten(), worte));
}

// Where the key taste (TErkundung, by number) leads from node von while the nodes zu marks
// stand closed: the node, or -1.
EMSCRIPTEN_KEEPALIVE int erkunde(int bild, int von, int taste, const char* zu)
{
    return Gang(bild, von, taste, zu).nach.value_or(-1);
}

// The node the same key opens or closes, or -1.
EMSCRIPTEN_KEEPALIVE int erkundeSchalter(int bild, int von, int taste, const char* zu)
{
    return Gang(bild, von, taste, zu).umschalten.value_or(-1);
}

// "Where am I" at node k with the picture's words, UTF-8; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* standort(int bild, int k)
{
    TBegehbar begehbar;
    if (!Begehbar(bild, begehbar) || k < 0 || k >= static_cast<int>(begehbar.Knoten().size())) return Ausgabe("");
    return Ausgabe(Standort(begehbar.Knoten(), k, Worte(begehbar, k)));
}

// Where the explanation's focus on node k of the nodes listed last stands now (a step
// with a tree of its own moves it in pre-order), -1 where that node is gone.
EMSCRIPTEN_KEEPALIVE int bleibt(int k)
{
    TBegehbar begehbar;
    if (!Begehbar(BildErklaerung, begehbar)) return -1;
    return BleibenderKnoten(GelistetErklaerung(), k, begehbar.Knoten());
}

// Where the walk's ring around node k goes, clear of the ring of the step's own node, at
// the layout's coordinates: teil 0 x, 1 y, 2 width, 3 height; -1 without the node.
EMSCRIPTEN_KEEPALIVE int bildRing(int bild, int k, int teil)
{
    TBegehbar begehbar;
    if (!Begehbar(bild, begehbar) || begehbar.anordnung == nullptr || k < 0
        || static_cast<std::size_t>(k) >= begehbar.anordnung->plaetze.size())
        return -1;
    const TRechteck r = Fokusring(begehbar.anordnung->plaetze.at(static_cast<std::size_t>(k)).rahmen);
    constexpr int Abstand = 4;
    const std::array<int, 4> werte{r.x - Abstand, r.y - Abstand, r.breite + 2 * Abstand, r.hoehe + 2 * Abstand};
    return teil >= 0 && teil < 4 ? werte.at(static_cast<std::size_t>(teil)) : -1;
}
}
