#include "ueben/folgen.h"

#include <algorithm>

#include "tree/preorder.h"
#include "tree/rekonstruktion.h"
#include "zufall/zufall.h"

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

} // namespace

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

std::string Teilungssatz(const TBinBaum* baum, const TBinBaum* teilbaum)
{
    if (IstLeer(teilbaum)) return {};
    const auto liste = [](const TBinBaum* teil) { return Folgentext(Durchlauf(TOrdnung::InOrder, teil)); };
    const std::string wurzel = teilbaum->AlsText();
    const std::string anfang = teilbaum == baum ? "Die Wurzel " + wurzel + " teilt"
                                                : "Im Teilbaum mit der Wurzel " + wurzel + " teilt " + wurzel;
    return anfang + " die InOrder-Folge " + liste(teilbaum) + ": links davon " + liste(Links(*teilbaum))
        + ", rechts davon " + liste(Rechts(*teilbaum)) + ".";
}

TRekonstruktion ZufallsRekonstruktion(std::uint64_t saat, const TZufallsEinstellungen& einstellungen)
{
    TZufallsEinstellungen suchbaum = einstellungen;
    suchbaum.suchbaum = true; // values in order are distinct
    suchbaum.fehler = TFehlerart::Keiner;
    std::string text = ErzeugeZufallsbaum(saat, suchbaum).text;
    const auto baum = BaumAusPreOrder(text);
    const std::vector<std::int16_t> sortiert = Durchlauf(TOrdnung::InOrder, baum.get());
    // The values shuffled over the same places stay distinct.
    TZufall zufall(saat);
    std::vector<std::int16_t> neu = sortiert;
    for (std::size_t i = neu.size(); i > 1; --i) {
        std::swap(neu[i - 1], neu[static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(i) - 1))]);
    }
    if (neu.size() > 1 && std::is_sorted(neu.begin(), neu.end())) std::swap(neu[0], neu[1]);
    const auto getauscht = [&](std::vector<std::int16_t> werte) {
        for (std::int16_t& wert : werte) {
            wert = neu[static_cast<std::size_t>(
                std::lower_bound(sortiert.begin(), sortiert.end(), wert) - sortiert.begin())];
        }
        return werte;
    };
    const auto neuerBaum = BaumAusFolgen(TOrdnung::PreOrder, getauscht(Durchlauf(TOrdnung::PreOrder, baum.get())), neu);
    TRekonstruktion aufgabe;
    aufgabe.gegeben = zufall.Zahl(0, 1) == 0 ? TOrdnung::PreOrder : TOrdnung::PostOrder;
    aufgabe.text = PreOrderText(neuerBaum.get());
    aufgabe.folge = Durchlauf(aufgabe.gegeben, neuerBaum.get());
    aufgabe.inorder = neu;
    return aufgabe;
}
