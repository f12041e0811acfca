#include "ueben/folgen.h"

#include <algorithm>

#include "tree/preorder.h"

namespace {

std::string Zahl(std::size_t wert)
{
    return std::to_string(wert);
}

bool IstTrenner(char zeichen)
{
    return zeichen == ',' || zeichen == ' ';
}

std::vector<std::int16_t> Sortiert(const TBinBaum* baum)
{
    std::vector<std::int16_t> werte = Durchlauf(TOrdnung::InOrder, baum);
    std::sort(werte.begin(), werte.end());
    return werte;
}

// The first subtree of richtig, in pre-order, whose root or whose split into left and
// right the written tree does not share.
const TBinBaum* ErsteAbweichung(const TBinBaum* richtig, const TBinBaum* geschrieben)
{
    if (IstLeer(richtig)) return nullptr;
    if (IstLeer(geschrieben) || richtig->AlsText() != geschrieben->AlsText()
        || Sortiert(Links(*richtig)) != Sortiert(Links(*geschrieben))) {
        return richtig;
    }
    if (const TBinBaum* links = ErsteAbweichung(Links(*richtig), Links(*geschrieben))) return links;
    return ErsteAbweichung(Rechts(*richtig), Rechts(*geschrieben));
}

} // namespace

std::optional<std::vector<std::int16_t>> LiesWerteliste(std::string_view text)
{
    std::vector<std::int16_t> werte;
    bool kommaOffen = true; // a comma before the first value would stand alone, too
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == ',') {
            if (kommaOffen) return std::nullopt;
            kommaOffen = true;
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && !IstTrenner(text[ende])) ++ende;
        const std::optional<std::int16_t> wert = WertAusToken(text.substr(i, ende - i));
        if (!wert) return std::nullopt;
        werte.push_back(*wert);
        kommaOffen = false;
        i = ende;
    }
    if (kommaOffen && !werte.empty()) return std::nullopt;
    return werte;
}

std::optional<TFolgenfehler>
FolgenFehler(TOrdnung ordnung, const std::vector<std::int16_t>& richtig, const std::vector<std::int16_t>& geschrieben)
{
    const std::string name = std::string(Ordnungsname(ordnung)) + "-Folge";
    const auto [r, g] = std::mismatch(richtig.begin(), richtig.end(), geschrieben.begin(), geschrieben.end());
    const auto stelle = static_cast<std::size_t>(r - richtig.begin());
    if (r != richtig.end() && g != geschrieben.end()) {
        return TFolgenfehler{
            stelle,
            "An der " + Zahl(stelle + 1) + ". Stelle der " + name + " steht " + std::to_string(*r) + ", nicht "
                + std::to_string(*g) + "."};
    }
    if (r != richtig.end()) {
        return TFolgenfehler{
            stelle,
            "Deine Folge endet nach " + Zahl(stelle) + " Werten; an der " + Zahl(stelle + 1) + ". Stelle der " + name
                + " steht " + std::to_string(*r) + "."};
    }
    if (g != geschrieben.end()) {
        return TFolgenfehler{
            stelle,
            "Die " + name + " hat nur " + Zahl(richtig.size()) + " Werte, deine geht mit " + std::to_string(*g)
                + " weiter."};
    }
    return std::nullopt;
}

std::string Teilungssatz(const TBinBaum* richtig, const TBinBaum* geschrieben)
{
    const TBinBaum* teilbaum = ErsteAbweichung(richtig, geschrieben);
    if (IstLeer(teilbaum)) return {};
    const auto liste = [](const TBinBaum* baum) { return Folgentext(Durchlauf(TOrdnung::InOrder, baum)); };
    const std::string wurzel = teilbaum->AlsText();
    const std::string anfang =
        teilbaum == richtig ? "Die Wurzel " + wurzel : "Im Teilbaum mit der Wurzel " + wurzel + " teilt " + wurzel;
    const std::string verb = teilbaum == richtig ? " teilt" : "";
    return anfang + verb + " die InOrder-Folge " + liste(teilbaum) + ": links davon " + liste(Links(*teilbaum))
        + ", rechts davon " + liste(Rechts(*teilbaum)) + ".";
}
