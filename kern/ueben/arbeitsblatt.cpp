#include "ueben/arbeitsblatt.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "tree/preorder.h"
#include "ueben/aufgabe.h"
#include "ueben/folgen.h"
#include "zufall/zufall.h"
#include "zufall/zufallsbaum.h"

namespace {

// A count of at most nine digits, written as digits only (as a seed is); none for
// anything else.
std::optional<int> Anzahl(std::string_view text)
{
    if (text.size() > 9) return std::nullopt;
    const std::optional<std::uint64_t> wert = SaatAusText(text);
    if (!wert) return std::nullopt;
    return static_cast<int>(*wert);
}

std::string Zitat(const std::string& text)
{
    return "„" + text + "“";
}

// The message for a bad --nodes, or none with von and bis set.
std::optional<std::string> LiesKnoten(const std::string& text, int& von, int& bis)
{
    const std::string bereich = std::to_string(1) + " bis " + std::to_string(MaxZufallsKnoten);
    const std::size_t strich = text.find('-');
    const std::optional<int> a = strich == std::string::npos ? std::nullopt : Anzahl(text.substr(0, strich));
    const std::optional<int> b = strich == std::string::npos ? std::nullopt : Anzahl(text.substr(strich + 1));
    if (!a || !b) {
        return "Ungültige Knotenzahl " + Zitat(text) + ": erwartet VON-BIS, zwei ganze Zahlen von " + bereich
            + ", etwa 5-9.";
    }
    if (*a < 1 || *b < 1 || *a > MaxZufallsKnoten || *b > MaxZufallsKnoten) {
        return "Ungültige Knotenzahl " + Zitat(text) + ": jeder Baum hat " + bereich + " Knoten.";
    }
    if (*a > *b) return "Ungültige Knotenzahl " + Zitat(text) + ": VON ist größer als BIS.";
    von = *a;
    bis = *b;
    return std::nullopt;
}

// The kinds of tree a task may have, each with the fewest nodes it needs.
struct TBaumart {
    bool suchbaum;
    TFehlerart fehler;
    int wenigste;
};
constexpr std::array<TBaumart, 4> Baumarten{{
    {true, TFehlerart::Keiner, 1},
    {true, TFehlerart::Ordnung, 2},
    {true, TFehlerart::Balance, 3},
    {false, TFehlerart::Keiner, 2},
}};

// Room in height for every count up to bis, and one level more than the fullest tree of
// bis nodes needs, so that the shapes vary without running down the page.
int HoeheFuer(int bis)
{
    int hoehe = 3;
    while ((1 << hoehe) - 4 < bis) ++hoehe; // a tree with a fault of balance wastes the most
    return hoehe + 1;
}

std::string Knotenbereich(const TBlattEinstellungen& e)
{
    if (e.knotenVon == e.knotenBis) return std::to_string(e.knotenVon) + " Knoten";
    return std::to_string(e.knotenVon) + " bis " + std::to_string(e.knotenBis) + " Knoten";
}

TBlattAufgabe Aufgabe(int nummer, const std::string& text, const std::vector<TFrage>& fragen)
{
    TBlattAufgabe aufgabe;
    aufgabe.ueberschrift = "Aufgabe " + std::to_string(nummer);
    aufgabe.text = text;
    std::string rest = text;
    const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(rest);
    for (const TFrage frage : fragen) {
        const TUebungsfrage form = AlsUebungsfrage(frage);
        aufgabe.fragen.push_back(
            {frage,
             Aufgabentext(form),
             Antwortart(form) == TAntwortart::JaNein,
             Zeile(frage).durchlauf.has_value(),
             Antwortzeile(frage, baum.get())});
    }
    aufgabe.suchbaum = Erklaere(TFrage::Suchbaum, baum.get());
    aufgabe.avl = Erklaere(TFrage::AVLBaum, baum.get());
    return aufgabe;
}

// A task to rebuild a tree from two orders: the orders on the task page, the tree in the key.
TBlattAufgabe Rekonstruktionsaufgabe(int nummer, std::uint64_t saat, const TZufallsEinstellungen& einstellungen)
{
    const TRekonstruktion gezogen = ZufallsRekonstruktion(saat, einstellungen);
    const TAufgabe aufgabe(gezogen.text, TUebungsfrage::Rekonstruktion, gezogen.gegeben);
    TBlattAufgabe blatt;
    blatt.ueberschrift = "Aufgabe " + std::to_string(nummer);
    blatt.text = gezogen.text;
    blatt.rekonstruktion = Aufgabentext(TUebungsfrage::Rekonstruktion)
        + " Schreibe ihn in PreOrder-Notation, # für einen leeren Teilbaum, und zeichne ihn.";
    blatt.folgen = {
        std::string(Ordnungsname(gezogen.gegeben)) + ": " + Folgentext(gezogen.folge),
        "InOrder: " + Folgentext(gezogen.inorder)};
    blatt.suchbaum = Erklaere(TFrage::Suchbaum, aufgabe.Baum());
    blatt.avl = Erklaere(TFrage::AVLBaum, aufgabe.Baum());
    return blatt;
}

// The message for a bad --questions, or none with the questions set.
std::optional<std::string> LiesFragen(const std::string& text, TBlattEinstellungen& e)
{
    std::vector<TFrage> fragen;
    bool rekonstruktion = false;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = std::min(text.find(',', anfang), text.size());
        const std::string wort = text.substr(anfang, ende - anfang);
        const std::optional<TFrage> frage = FrageAusSchluessel(wort);
        if (wort == "rekonstruktion") {
            rekonstruktion = true;
        } else if (frage && Zeile(*frage).menue != TMenue::Bearbeiten) {
            if (std::find(fragen.begin(), fragen.end(), *frage) == fragen.end()) fragen.push_back(*frage);
        } else {
            return "Unbekannte Frage " + Zitat(wort) + " in --questions: erwartet "
                + Schluesselliste({"rekonstruktion"}) + ", durch Kommas getrennt.";
        }
        if (ende == text.size()) break;
        anfang = ende + 1;
    }
    std::sort(fragen.begin(), fragen.end());
    e.fragen = std::move(fragen);
    e.rekonstruktion = rekonstruktion;
    return std::nullopt;
}

bool IstStandard(const TBlattEinstellungen& e)
{
    return !e.rekonstruktion && e.fragen == StandardBlattfragen();
}

// The sheet's own --questions, as the command that makes it again needs them; none for the default.
std::string Fragenangabe(const TBlattEinstellungen& e)
{
    if (IstStandard(e)) return {};
    std::string liste;
    for (const TFrage frage : e.fragen) liste += (liste.empty() ? "" : ",") + std::string(Schluessel(frage));
    if (e.rekonstruktion) liste += liste.empty() ? "rekonstruktion" : ",rekonstruktion";
    return " --questions " + liste;
}

// The scheme, as any case of it, or none.
std::optional<std::size_t> LaengeDesSchemas(std::string_view text)
{
    for (const std::string_view schema : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (text.size() < schema.size()) continue;
        const bool gleich = std::equal(schema.begin(), schema.end(), text.begin(), [](char a, char b) {
            return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
        });
        if (gleich) return schema.size();
    }
    return std::nullopt;
}

// An argument as a shell takes it back: in single quotes unless it is plain.
std::string FuerDieShell(const std::string& text)
{
    const bool schlicht = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("/:._~-").find(c) != std::string_view::npos;
    });
    if (schlicht && !text.empty()) return text;
    std::string zitiert = "'";
    for (const char c : text) zitiert += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return zitiert + "'";
}

// The command that makes the same sheets and key again.
std::string Wiederholung(const TBlattEinstellungen& e)
{
    const std::string saat = SaatText(e.saat);
    return "Dieselben Blätter und Lösungen noch einmal: astorama --worksheet BLATT.pdf --key LOESUNG.pdf "
           "--seed "
        + saat + " --tasks " + std::to_string(e.aufgaben) + " --nodes " + std::to_string(e.knotenVon) + "-"
        + std::to_string(e.knotenBis) + (e.varianten > 1 ? " --class " + std::to_string(e.varianten) : "")
        + Fragenangabe(e) + (e.seite.empty() ? "" : " --link " + FuerDieShell(e.seite));
}

std::string Anleitung(const TBlattEinstellungen& e)
{
    const std::string baum =
        "Über jeder Zeichnung steht der Baum in PreOrder-Notation; # steht für einen leeren Teilbaum.";
    if (IstStandard(e)) return "Beantworte zu jedem Baum die fünf Fragen. " + baum;
    std::string bauen = "Baue zu zwei Folgen den Baum, zu dem beide gehören.";
    if (e.fragen.empty()) return bauen;
    return "Beantworte zu jedem Baum die Fragen. " + baum + (e.rekonstruktion ? " " + bauen : "");
}

} // namespace

std::uint64_t Uebungssaat(std::uint64_t blattsaat)
{
    // Mixed apart from the variants' seeds, which mix the set's seed too.
    return ZufallsSaat(blattsaat ^ 0x9e3779b97f4a7c15U) >> 32U;
}

TUebungslink Blattlink(const TBlattEinstellungen& blatt)
{
    TUebungslink link{.saat = Uebungssaat(blatt.saat)};
    // Trees of the sheet's size; their kinds the practice mixes by its questions.
    link.baum.knotenVon = blatt.knotenVon;
    link.baum.knotenBis = blatt.knotenBis;
    link.baum.hoeheMax = HoeheFuer(blatt.knotenBis);
    for (const TFrage frage : blatt.fragen) link.fragen.push_back(AlsUebungsfrage(frage));
    if (blatt.rekonstruktion) link.fragen.push_back(TUebungsfrage::Rekonstruktion);
    return link;
}

std::optional<std::string> FehlerDerSeitenadresse(std::string_view text)
{
    const std::string beispiel = ", etwa https://schule.example/astorama/.";
    const bool druckbar = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < '\x7f'; });
    // Neither a control character nor a long address is repeated in the message.
    if (text.size() > MaxSeitenadresse) {
        return "Die Adresse für --link ist " + std::to_string(text.size()) + " Zeichen lang, höchstens "
            + std::to_string(MaxSeitenadresse) + " passen in einen QR-Code, den ein Handy vom Papier liest.";
    }
    if (!druckbar) {
        return "Die Adresse für --link enthält Leerzeichen, Steuerzeichen oder Zeichen außerhalb von ASCII: "
               "erwartet eine Adresse, wie sie der Browser kopiert (ein Leerzeichen als %20, ein ä als %C3%A4)"
            + beispiel;
    }
    const std::optional<std::size_t> schema = LaengeDesSchemas(text);
    const std::string_view rest = schema ? text.substr(*schema) : std::string_view();
    if (!schema || rest.empty() || rest.find_first_of("/?#:@") == 0) {
        return "Ungültige Adresse „" + std::string(text)
            + "“ für --link: erwartet eine Adresse mit http:// oder "
              "https:// und einem Rechner"
            + beispiel;
    }
    return std::nullopt;
}

std::vector<TFrage> StandardBlattfragen()
{
    std::vector<TFrage> fragen;
    for (const TFragenzeile* zeile : Fragen(TMenue::Teste)) fragen.push_back(zeile->frage);
    return fragen;
}

std::variant<TBlattEinstellungen, std::string>
LiesBlattEinstellungen(const TBlattAngaben& angaben, std::uint64_t zufallssaat)
{
    TBlattEinstellungen e;
    e.saat = zufallssaat;
    if (angaben.saat) {
        const std::optional<std::uint64_t> saat = SaatAusText(*angaben.saat);
        if (!saat) return Saatfehler(*angaben.saat);
        e.saat = *saat;
    }
    if (angaben.aufgaben) {
        const std::optional<int> anzahl = Anzahl(*angaben.aufgaben);
        if (!anzahl || *anzahl < 1 || *anzahl > MaxBlattAufgaben) {
            return "Ungültige Anzahl der Aufgaben " + Zitat(*angaben.aufgaben) + ": erwartet eine ganze Zahl von 1 bis "
                + std::to_string(MaxBlattAufgaben) + ".";
        }
        e.aufgaben = *anzahl;
    }
    if (angaben.knoten) {
        if (std::optional<std::string> fehler = LiesKnoten(*angaben.knoten, e.knotenVon, e.knotenBis)) return *fehler;
    }
    if (angaben.varianten) {
        const std::optional<int> anzahl = Anzahl(*angaben.varianten);
        if (!anzahl || *anzahl < 1 || *anzahl > MaxBlattVarianten) {
            return "Ungültige Anzahl der Varianten " + Zitat(*angaben.varianten)
                + ": erwartet eine ganze Zahl von 1 bis " + std::to_string(MaxBlattVarianten) + ".";
        }
        e.varianten = *anzahl;
    }
    if (angaben.fragen) {
        if (std::optional<std::string> fehler = LiesFragen(*angaben.fragen, e)) return *fehler;
    }
    if (angaben.seite) {
        if (std::optional<std::string> fehler = FehlerDerSeitenadresse(*angaben.seite)) return *fehler;
        e.seite = *angaben.seite;
    }
    return e;
}

TArbeitsblatt ErstelleArbeitsblatt(const TBlattEinstellungen& einstellungen)
{
    const TBlattEinstellungen& e = einstellungen;
    TArbeitsblatt blatt;
    blatt.einstellungen = e;
    const std::string saat = SaatText(e.saat);
    blatt.titel = "Arbeitsblatt: Binäre Bäume";
    blatt.namenszeile = "Name: ______________________________     Datum: ______________";
    blatt.saatzeile = "Saat: " + saat + " – "
        + (e.aufgaben == 1 ? "1 Aufgabe" : std::to_string(e.aufgaben) + " Aufgaben") + " mit " + Knotenbereich(e)
        + (e.varianten > 1 ? ", " + std::to_string(e.varianten) + " Varianten" : "");
    blatt.wiederholung = Wiederholung(e);
    blatt.anleitung = Anleitung(e);
    if (!e.seite.empty()) {
        blatt.uebungszeile = "Üben zu Hause, für alle dieselben Aufgaben:";
        blatt.uebungsadresse = Uebungsadresse(e.seite, Blattlink(e));
    }
    blatt.loesungstitel = "Lösungen";
    blatt.loesungszeile = "zum Arbeitsblatt mit der Saat " + saat;

    // Only the kinds that fit into the largest count asked for, so that every tree keeps it.
    std::vector<TBaumart> arten;
    for (const TBaumart& art : Baumarten) {
        if (art.wenigste <= e.knotenBis) arten.push_back(art);
    }
    TZufall zufall(e.saat);
    for (int nummer = 1; nummer <= e.aufgaben; ++nummer) {
        const std::uint64_t baumsaat = zufall.Naechste();
        const TBaumart& art = arten.at(static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(arten.size()) - 1)));
        const TZufallsEinstellungen baum{e.knotenVon, e.knotenBis, HoeheFuer(e.knotenBis), art.suchbaum, art.fehler};
        // With both kinds asked for, the rebuilding tasks come second, fourth, …
        if (e.rekonstruktion && (e.fragen.empty() || nummer % 2 == 0)) {
            blatt.aufgaben.push_back(Rekonstruktionsaufgabe(nummer, baumsaat, baum));
        } else {
            blatt.aufgaben.push_back(Aufgabe(nummer, ErzeugeZufallsbaum(baumsaat, baum).text, e.fragen));
        }
    }
    return blatt;
}

TErklaerung Schlussbild(const TErklaerung& erklaerung, bool knapp)
{
    TErklaerung bild = Schrittansicht(erklaerung, erklaerung.schritte.size() - 1);
    if (!knapp) return bild;
    TSchritt& schritt = bild.schritte.back();
    const auto bleibt = [&schritt](int knoten) {
        const auto marke = schritt.marken.find(knoten);
        const bool markiert =
            marke != schritt.marken.end() && (marke->second == TMarke::Fehler || marke->second == TMarke::Ursache);
        return markiert || schritt.fokus == knoten;
    };
    TKnotenTabelle<std::string> notizen;
    for (const auto& [knoten, notiz] : schritt.notizen) {
        if (bleibt(knoten)) notizen[knoten] = notiz;
    }
    schritt.notizen = std::move(notizen);
    return bild;
}

std::vector<TArbeitsblatt> ErstelleKlassensatz(const TBlattEinstellungen& einstellungen)
{
    std::vector<TArbeitsblatt> satz;
    const auto gleich = [&satz](const TArbeitsblatt& neu) {
        return std::any_of(satz.begin(), satz.end(), [&neu](const TArbeitsblatt& alt) {
            return std::equal(
                alt.aufgaben.begin(),
                alt.aufgaben.end(),
                neu.aufgaben.begin(),
                neu.aufgaben.end(),
                [](const TBlattAufgabe& a, const TBlattAufgabe& b) { return a.text == b.text; });
        });
    };
    // Each variant's trees come from a seed of its own: the set's seed mixed with the
    // variant's number, mixed once more should two variants come out alike.
    std::uint64_t naechste = einstellungen.saat;
    for (int k = 1; k <= einstellungen.varianten; ++k) {
        TBlattEinstellungen e = einstellungen;
        TArbeitsblatt blatt;
        do {
            e.saat = k == 1 ? einstellungen.saat : ZufallsSaat(naechste++ ^ (static_cast<std::uint64_t>(k) << 56U));
            blatt = ErstelleArbeitsblatt(e);
        } while (k > 1 && gleich(blatt));
        // What the key says of the set is the set's, whatever seed the variant's trees had.
        const TArbeitsblatt erstes = k == 1 ? blatt : satz.front();
        blatt.saatzeile = erstes.saatzeile;
        blatt.wiederholung = erstes.wiederholung;
        blatt.loesungszeile = erstes.loesungszeile;
        blatt.uebungsadresse = erstes.uebungsadresse;
        blatt.einstellungen.saat = einstellungen.saat;
        if (einstellungen.varianten > 1) {
            blatt.variante = "Variante " + std::to_string(k) + " von " + std::to_string(einstellungen.varianten);
        }
        satz.push_back(std::move(blatt));
    }
    return satz;
}
