#include "erklaerung/spur.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

// The trace of a deep tree runs to a megabyte: written straight into a buffer that grows
// by doubling, not a character at a time.
class TPuffer {
public:
    explicit TPuffer(std::size_t schaetzung) : FText(std::max<std::size_t>(schaetzung, 64), '\0') {}

    void Anhaengen(std::string_view stueck)
    {
        char* ziel = Platz(stueck.size());
        std::memcpy(ziel, stueck.data(), stueck.size());
        FLaenge += stueck.size();
    }

    void Anhaengen(char zeichen)
    {
        *Platz(1) = zeichen;
        ++FLaenge;
    }

    void Zahl(int wert)
    {
        char* ziel = Platz(16);
        FLaenge = static_cast<std::size_t>(std::to_chars(ziel, ziel + 16, wert).ptr - FText.data());
    }

    // UTF-8 passes through; quotes, backslashes and control characters are escaped.
    void Zeichenkette(std::string_view text);

    std::size_t Laenge() const { return FLaenge; }

    // Repeats what was written at [von, bis) before.
    void Wiederhole(std::size_t von, std::size_t bis)
    {
        char* ziel = Platz(bis - von);
        std::memcpy(ziel, FText.data() + von, bis - von);
        FLaenge += bis - von;
    }

    std::string Fertig() &&
    {
        FText.resize(FLaenge);
        return std::move(FText);
    }

private:
    std::string FText;
    std::size_t FLaenge = 0;

    char* Platz(std::size_t mehr)
    {
        if (FLaenge + mehr > FText.size()) [[unlikely]]
            Wachse(mehr);
        return FText.data() + FLaenge;
    }

    void Wachse(std::size_t mehr) { FText.resize(std::max(2 * FText.size(), FLaenge + mehr)); }
};

void TPuffer::Zeichenkette(std::string_view text)
{
    static constexpr std::string_view hex = "0123456789abcdef";
    Anhaengen('"');
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        Anhaengen(text.substr(anfang, i - anfang));
        anfang = i + 1;
        switch (byte) {
        case '"':
            Anhaengen("\\\"");
            break;
        case '\\':
            Anhaengen("\\\\");
            break;
        case '\n':
            Anhaengen("\\n");
            break;
        case '\t':
            Anhaengen("\\t");
            break;
        case '\r':
            Anhaengen("\\r");
            break;
        default:
            Anhaengen("\\u00");
            Anhaengen(hex[byte >> 4U]);
            Anhaengen(hex[byte & 0xFU]);
        }
    }
    Anhaengen(text.substr(anfang));
    Anhaengen('"');
}

// A table's key is the node's number as a string.
// Written once per node, as every step repeats them: '"7": '.
std::vector<std::string> Schluessel(std::size_t knoten)
{
    std::vector<std::string> schluessel;
    schluessel.reserve(knoten);
    for (std::size_t k = 0; k < knoten; ++k) schluessel.push_back("\"" + std::to_string(k) + "\": ");
    return schluessel;
}

// A step's table differs from the one before in a few entries only: runs of entries equal
// to the last step's are repeated from where that step wrote them, the rest written anew.
template <typename Wert> class TTabellenschreiber {
public:
    template <typename Schreiber>
    void Schreibe(
        TPuffer& aus,
        const std::vector<std::string>& schluessel,
        const TKnotenTabelle<Wert>& tabelle,
        Schreiber schreibe)
    {
        aus.Anhaengen('{');
        FNeuAnfang.clear();
        FNeuEnde.clear();
        const auto* vorige = FVorige;
        auto alt = vorige != nullptr ? vorige->begin() : tabelle.end();
        const auto altEnde = vorige != nullptr ? vorige->end() : tabelle.end();
        for (auto neu = tabelle.begin(); neu != tabelle.end();) {
            if (neu != tabelle.begin()) aus.Anhaengen(", ");
            while (alt != altEnde && alt->first < neu->first) ++alt;
            if (alt != altEnde && *alt == *neu) {
                const auto erstes = static_cast<std::size_t>(alt - vorige->begin());
                std::size_t letztes = erstes;
                for (++alt, ++neu; alt != altEnde && neu != tabelle.end() && *alt == *neu; ++alt, ++neu) ++letztes;
                const std::size_t verschiebung = aus.Laenge() - FAnfang[erstes];
                aus.Wiederhole(FAnfang[erstes], FEnde[letztes]);
                for (std::size_t i = erstes; i <= letztes; ++i) {
                    FNeuAnfang.push_back(FAnfang[i] + verschiebung);
                    FNeuEnde.push_back(FEnde[i] + verschiebung);
                }
                continue;
            }
            FNeuAnfang.push_back(aus.Laenge());
            aus.Anhaengen(schluessel.at(static_cast<std::size_t>(neu->first)));
            schreibe(neu->second);
            FNeuEnde.push_back(aus.Laenge());
            ++neu;
        }
        aus.Anhaengen('}');
        FVorige = &tabelle;
        std::swap(FAnfang, FNeuAnfang);
        std::swap(FEnde, FNeuEnde);
    }

private:
    const TKnotenTabelle<Wert>* FVorige = nullptr;
    std::vector<std::size_t> FAnfang, FEnde; // where each entry of FVorige was written
    std::vector<std::size_t> FNeuAnfang, FNeuEnde;
};

// The stack of a step shares its start with the one before: that part is repeated.
class TStapelschreiber {
public:
    void Schreibe(TPuffer& aus, const std::vector<int>& stapel)
    {
        aus.Anhaengen('[');
        std::size_t gleich = 0;
        if (FVoriger != nullptr) {
            const auto [a, b] = std::mismatch(stapel.begin(), stapel.end(), FVoriger->begin(), FVoriger->end());
            gleich = static_cast<std::size_t>(a - stapel.begin());
        }
        const std::size_t anfang = aus.Laenge();
        if (gleich > 0) aus.Wiederhole(FAnfang, FEnden[gleich - 1]);
        FEnden.resize(gleich);
        for (std::size_t i = 0; i < gleich; ++i) FEnden[i] += anfang - FAnfang;
        for (std::size_t i = gleich; i < stapel.size(); ++i) {
            if (i > 0) aus.Anhaengen(", ");
            aus.Zahl(stapel[i]);
            FEnden.push_back(aus.Laenge());
        }
        aus.Anhaengen(']');
        FVoriger = &stapel;
        FAnfang = anfang;
    }

private:
    const std::vector<int>* FVoriger = nullptr;
    std::size_t FAnfang = 0;
    std::vector<std::size_t> FEnden; // where each entry of FVoriger ended
};

struct TSchrittschreiber {
    std::vector<std::string> schluessel;
    TStapelschreiber stapel;
    TTabellenschreiber<TMarke> marken;
    TTabellenschreiber<std::string> notizen;
    TTabellenschreiber<int> ergebnisse;
};

void Knotenliste(TPuffer& aus, const std::vector<TErklaerKnoten>& knoten)
{
    aus.Anhaengen('[');
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        if (i > 0) aus.Anhaengen(", ");
        aus.Anhaengen("{\"wert\": ");
        aus.Zahl(knoten[i].wert);
        aus.Anhaengen(", \"links\": ");
        aus.Zahl(knoten[i].links);
        aus.Anhaengen(", \"rechts\": ");
        aus.Zahl(knoten[i].rechts);
        aus.Anhaengen('}');
    }
    aus.Anhaengen(']');
}

void Zahlenliste(TPuffer& aus, const std::vector<int>& zahlen)
{
    aus.Anhaengen('[');
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        if (i > 0) aus.Anhaengen(", ");
        aus.Zahl(zahlen[i]);
    }
    aus.Anhaengen(']');
}

// A number stays a number in the trace; "JA", "NEIN" and other words are strings.
void Antwortwert(TPuffer& aus, const std::string& antwort)
{
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(antwort.data(), antwort.data() + antwort.size(), zahl);
    if (fehler == std::errc{} && ende == antwort.data() + antwort.size() && !antwort.empty()) {
        aus.Zahl(zahl);
    } else {
        aus.Zeichenkette(antwort);
    }
}

// The members only some explanations have are written only where they are set.
void Zusaetze(TPuffer& aus, const TSchritt& schritt)
{
    if (schritt.vorhersage) {
        aus.Anhaengen(", \"vorhersage\": {\"frage\": ");
        aus.Zeichenkette(schritt.vorhersage->frage);
        aus.Anhaengen(", \"antwort\": ");
        Antwortwert(aus, schritt.vorhersage->antwort);
        if (!schritt.vorhersage->wahl.empty()) {
            aus.Anhaengen(", \"wahl\": [");
            for (std::size_t i = 0; i < schritt.vorhersage->wahl.size(); ++i) {
                if (i > 0) aus.Anhaengen(", ");
                Antwortwert(aus, schritt.vorhersage->wahl[i]);
            }
            aus.Anhaengen(']');
        }
        aus.Anhaengen('}');
    }
    if (schritt.folge) {
        aus.Anhaengen(", \"folge\": ");
        Zahlenliste(aus, *schritt.folge);
    }
    if (schritt.warteschlange) {
        aus.Anhaengen(", \"warteschlange\": ");
        Zahlenliste(aus, *schritt.warteschlange);
    }
    if (schritt.baum) {
        aus.Anhaengen(", \"knoten\": ");
        Knotenliste(aus, *schritt.baum);
    }
    if (!schritt.aktion.empty()) {
        aus.Anhaengen(", \"aktion\": ");
        aus.Zeichenkette(schritt.aktion);
    }
}

void Schritt(TPuffer& aus, TSchrittschreiber& schreiber, const TSchritt& schritt)
{
    aus.Anhaengen("{\"fokus\": ");
    if (schritt.fokus) {
        aus.Zahl(*schritt.fokus);
    } else {
        aus.Anhaengen("null");
    }
    aus.Anhaengen(", \"stapel\": ");
    schreiber.stapel.Schreibe(aus, schritt.stapel);
    aus.Anhaengen(", \"satz\": ");
    aus.Zeichenkette(schritt.satz);
    aus.Anhaengen(", \"marken\": ");
    // The marks' names are plain words.
    static const std::array<std::string, 6> markennamen = [] {
        std::array<std::string, 6> namen;
        for (std::size_t m = 0; m < namen.size(); ++m) {
            namen.at(m) = "\"" + std::string(MarkenName(static_cast<TMarke>(m))) + "\"";
        }
        return namen;
    }();
    schreiber.marken.Schreibe(aus, schreiber.schluessel, schritt.marken, [&](TMarke marke) {
        aus.Anhaengen(markennamen.at(static_cast<std::size_t>(marke)));
    });
    aus.Anhaengen(", \"notizen\": ");
    schreiber.notizen.Schreibe(
        aus, schreiber.schluessel, schritt.notizen, [&](const std::string& notiz) { aus.Zeichenkette(notiz); });
    aus.Anhaengen(", \"ergebnisse\": ");
    schreiber.ergebnisse.Schreibe(aus, schreiber.schluessel, schritt.ergebnisse, [&](int wert) { aus.Zahl(wert); });
    Zusaetze(aus, schritt);
    aus.Anhaengen('}');
}

} // namespace

std::string AlsJson(const TErklaerung& erklaerung, std::string_view frageAlsGegeben)
{
    TPuffer aus(256 + 32 * erklaerung.knoten.size() * erklaerung.schritte.size());
    aus.Anhaengen("{\"frage\": ");
    aus.Zeichenkette(frageAlsGegeben);
    aus.Anhaengen(", \"antwort\": ");
    aus.Zeichenkette(erklaerung.antwort);
    aus.Anhaengen(", \"knoten\": ");
    Knotenliste(aus, erklaerung.knoten);
    aus.Anhaengen(", \"schritte\": [");
    TSchrittschreiber schreiber;
    // An operation's steps carry trees of their own, one node more after an insert.
    std::size_t knoten = erklaerung.knoten.size();
    for (const TSchritt& schritt : erklaerung.schritte) {
        if (schritt.baum) knoten = std::max(knoten, schritt.baum->size());
    }
    schreiber.schluessel = Schluessel(knoten);
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        if (i > 0) aus.Anhaengen(", ");
        Schritt(aus, schreiber, erklaerung.schritte[i]);
    }
    aus.Anhaengen("]}");
    return std::move(aus).Fertig();
}

std::string AlsTextzeilen(const TErklaerung& erklaerung)
{
    const std::string anzahl = std::to_string(erklaerung.schritte.size());
    std::string aus;
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        aus += "Schritt " + std::to_string(i + 1) + "/" + anzahl + ": " + erklaerung.schritte[i].satz + "\n";
    }
    // As the answer sheet writes it: a count after its question, a sentence alone; an
    // operation's answer (the new tree or the search's sentence) alone.
    aus += erklaerung.routine.empty() ? Antwortzeile(erklaerung.frage, erklaerung.antwort) : erklaerung.antwort;
    aus += '\n';
    return aus;
}
