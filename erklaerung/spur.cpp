#include "erklaerung/spur.h"

#include <array>
#include <charconv>

namespace {

void Zahl(std::string& aus, int wert)
{
    std::array<char, 16> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr;
    aus.append(puffer.data(), ende);
}

// UTF-8 passes through; quotes, backslashes and control characters are escaped.
void Zeichenkette(std::string& aus, std::string_view text)
{
    static constexpr std::string_view hex = "0123456789abcdef";
    aus += '"';
    for (const char zeichen : text) {
        const auto byte = static_cast<unsigned char>(zeichen);
        switch (zeichen) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '\r':
            aus += "\\r";
            break;
        default:
            if (byte < 0x20) {
                aus += "\\u00";
                aus += hex[byte >> 4U];
                aus += hex[byte & 0xFU];
            } else {
                aus += zeichen;
            }
        }
    }
    aus += '"';
}

// A map's key is the node's number as a string.
template <typename Wert, typename Schreiber>
void Tabelle(std::string& aus, const std::map<int, Wert>& tabelle, Schreiber schreibe)
{
    aus += '{';
    bool erstes = true;
    for (const auto& [knoten, wert] : tabelle) {
        if (!erstes) aus += ", ";
        erstes = false;
        aus += '"';
        Zahl(aus, knoten);
        aus += "\": ";
        schreibe(wert);
    }
    aus += '}';
}

void Knotenliste(std::string& aus, const std::vector<TErklaerKnoten>& knoten)
{
    aus += '[';
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        if (i > 0) aus += ", ";
        aus += "{\"wert\": ";
        Zahl(aus, knoten[i].wert);
        aus += ", \"links\": ";
        Zahl(aus, knoten[i].links);
        aus += ", \"rechts\": ";
        Zahl(aus, knoten[i].rechts);
        aus += '}';
    }
    aus += ']';
}

void Schritt(std::string& aus, const TSchritt& schritt)
{
    aus += "{\"fokus\": ";
    if (schritt.fokus) {
        Zahl(aus, *schritt.fokus);
    } else {
        aus += "null";
    }
    aus += ", \"stapel\": [";
    for (std::size_t i = 0; i < schritt.stapel.size(); ++i) {
        if (i > 0) aus += ", ";
        Zahl(aus, schritt.stapel[i]);
    }
    aus += "], \"satz\": ";
    Zeichenkette(aus, schritt.satz);
    aus += ", \"marken\": ";
    Tabelle(aus, schritt.marken, [&](TMarke marke) { Zeichenkette(aus, MarkenName(marke)); });
    aus += ", \"notizen\": ";
    Tabelle(aus, schritt.notizen, [&](const std::string& notiz) { Zeichenkette(aus, notiz); });
    aus += ", \"ergebnisse\": ";
    Tabelle(aus, schritt.ergebnisse, [&](int wert) { Zahl(aus, wert); });
    aus += '}';
}

} // namespace

std::string AlsJson(const TErklaerung& erklaerung, std::string_view frageAlsGegeben)
{
    std::string aus;
    aus.reserve(256 + 64 * erklaerung.knoten.size() * erklaerung.schritte.size());
    aus += "{\"frage\": ";
    Zeichenkette(aus, frageAlsGegeben);
    aus += ", \"antwort\": ";
    Zeichenkette(aus, erklaerung.antwort);
    aus += ", \"knoten\": ";
    Knotenliste(aus, erklaerung.knoten);
    aus += ", \"schritte\": [";
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        if (i > 0) aus += ", ";
        Schritt(aus, erklaerung.schritte[i]);
    }
    aus += "]}";
    return aus;
}

std::string AlsTextzeilen(const TErklaerung& erklaerung)
{
    const std::string anzahl = std::to_string(erklaerung.schritte.size());
    std::string aus;
    for (std::size_t i = 0; i < erklaerung.schritte.size(); ++i) {
        aus += "Schritt " + std::to_string(i + 1) + "/" + anzahl + ": " + erklaerung.schritte[i].satz + "\n";
    }
    // As the answer sheet writes it: a count after its question, a sentence alone.
    const bool zahl = erklaerung.frage == TFrage::Hoehe || erklaerung.frage == TFrage::Knotenanzahl
        || erklaerung.frage == TFrage::Blattanzahl;
    aus += zahl ? Fragetext(erklaerung.frage) + ": " + erklaerung.antwort : erklaerung.antwort;
    aus += '\n';
    return aus;
}
