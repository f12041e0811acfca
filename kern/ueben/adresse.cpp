#include "ueben/adresse.h"

#include <algorithm>
#include <array>
#include <utility>

#include "zufall/zufall.h"

namespace {

// The parameters of a query or fragment, "name=wert" between '&', in their order; a
// parameter without '=' has an empty value.
std::vector<std::pair<std::string_view, std::string_view>> Parameter(std::string_view teil)
{
    std::vector<std::pair<std::string_view, std::string_view>> parameter;
    while (!teil.empty()) {
        const std::size_t ende = std::min(teil.find('&'), teil.size());
        const std::string_view eintrag = teil.substr(0, ende);
        const std::size_t gleich = std::min(eintrag.find('='), eintrag.size());
        parameter.emplace_back(eintrag.substr(0, gleich), eintrag.substr(std::min(gleich + 1, eintrag.size())));
        teil.remove_prefix(std::min(ende + 1, teil.size()));
    }
    return parameter;
}

// The one value of name in the part; none for none, and for a value given twice.
std::optional<std::string_view> Einziger(std::string_view teil, std::string_view name, bool& doppelt)
{
    std::optional<std::string_view> wert;
    for (const auto& [n, w] : Parameter(teil)) {
        if (n != name) continue;
        doppelt = doppelt || wert.has_value();
        wert = w;
    }
    return wert;
}

// The length of the comma at the start of text: 1 for ',', 3 for "%2C" as a browser may
// write it, 0 for none.
std::size_t Komma(std::string_view text)
{
    if (text.starts_with(',')) return 1;
    return text.starts_with("%2C") || text.starts_with("%2c") ? 3 : 0;
}

// The tasks named by keys between commas; none for a key unknown, repeated or empty.
std::optional<std::vector<TUebungsfrage>> Fragen(std::string_view rest)
{
    std::vector<TUebungsfrage> fragen;
    for (;;) {
        std::size_t ende = 0;
        while (ende < rest.size() && Komma(rest.substr(ende)) == 0) ++ende;
        const std::optional<TUebungsfrage> frage = UebungsfrageAusSchluessel(rest.substr(0, ende));
        if (!frage || std::find(fragen.begin(), fragen.end(), *frage) != fragen.end()) return std::nullopt;
        fragen.push_back(*frage);
        if (ende == rest.size()) return fragen;
        rest.remove_prefix(ende + Komma(rest.substr(ende)));
    }
}

// The trees' settings an address may name, beside the seed and the tasks.
constexpr std::array<std::string_view, 4> Baumparameter{"knoten", "hoehe", "suchbaum", "fehler"};
constexpr std::array<std::string_view, 3> Fehlernamen{"keiner", "ordnung", "balance"};

// A count of nodes or levels, 1 to MaxZufallsKnoten, written as a seed is; none else.
std::optional<int> Anzahl(std::string_view text)
{
    const std::optional<std::uint64_t> zahl = text.size() <= 2 ? SaatAusText(text) : std::nullopt;
    if (!zahl || *zahl < 1 || *zahl > MaxZufallsKnoten) return std::nullopt;
    return static_cast<int>(*zahl);
}

// Sets in baum what the parameter name says, as Uebungsadresse writes it; false for a
// value it does not write.
bool LiesBaumparameter(std::string_view name, std::string_view wert, TZufallsEinstellungen& baum)
{
    if (name == "knoten") {
        const std::size_t strich = std::min(wert.find('-'), wert.size());
        const std::optional<int> von = Anzahl(wert.substr(0, strich));
        const std::optional<int> bis = Anzahl(wert.substr(std::min(strich + 1, wert.size())));
        if (!von || !bis || *von > *bis) return false;
        baum.knotenVon = *von;
        baum.knotenBis = *bis;
        return true;
    }
    if (name == "hoehe") {
        const std::optional<int> hoehe = Anzahl(wert);
        baum.hoeheMax = hoehe.value_or(0);
        return hoehe.has_value();
    }
    if (name == "suchbaum") {
        baum.suchbaum = wert == "ja";
        return wert == "ja" || wert == "nein";
    }
    const auto* fehler = std::find(Fehlernamen.begin(), Fehlernamen.end(), wert);
    baum.fehler = static_cast<TFehlerart>(fehler - Fehlernamen.begin());
    return fehler != Fehlernamen.end();
}

// The practice one part of the address asks for; none without a seed in it.
std::optional<TUebungslink> LinkAus(std::string_view teil)
{
    bool doppelt = false;
    const std::optional<std::string_view> saat = Einziger(teil, "saat", doppelt);
    const std::optional<std::string_view> fragen = Einziger(teil, "fragen", doppelt);
    if (!saat || doppelt) return std::nullopt;
    TUebungslink link;
    const std::optional<std::uint64_t> zahl = SaatAusText(*saat);
    if (!zahl) return std::nullopt;
    link.saat = *zahl;
    if (fragen) {
        std::optional<std::vector<TUebungsfrage>> gelesen = Fragen(*fragen);
        if (!gelesen) return std::nullopt;
        link.fragen = std::move(*gelesen);
    }
    for (const std::string_view name : Baumparameter) {
        const std::optional<std::string_view> wert = Einziger(teil, name, doppelt);
        if (doppelt || (wert && !LiesBaumparameter(name, *wert, link.baum))) return std::nullopt;
    }
    return link;
}

// The trees' settings where they differ from those a practice starts with.
std::string Baumteil(const TZufallsEinstellungen& baum)
{
    const TZufallsEinstellungen standard;
    const auto zahl = [](int wert) { return std::to_string(wert); };
    std::string teil;
    if (baum.knotenVon != standard.knotenVon || baum.knotenBis != standard.knotenBis)
        teil += "&knoten=" + zahl(baum.knotenVon) + "-" + zahl(baum.knotenBis);
    if (baum.hoeheMax != standard.hoeheMax) teil += "&hoehe=" + zahl(baum.hoeheMax);
    if (baum.suchbaum != standard.suchbaum) teil += baum.suchbaum ? "&suchbaum=ja" : "&suchbaum=nein";
    if (baum.fehler != standard.fehler) {
        teil += "&fehler=";
        teil += Fehlernamen.at(static_cast<std::size_t>(baum.fehler));
    }
    return teil;
}

} // namespace

std::string Uebungsadresse(std::string_view basis, const TUebungslink& link)
{
    const std::string_view vorn = basis.substr(0, std::min(basis.find('#'), basis.size()));
    const std::size_t frage = std::min(vorn.find('?'), vorn.size());
    std::string adresse(vorn.substr(0, frage));
    adresse += '?';
    // The basis's own parameters stay, but for a seed and tasks of its own.
    for (const auto& [name, wert] : Parameter(vorn.substr(std::min(frage + 1, vorn.size())))) {
        const bool eigener = name == "saat" || name == "fragen"
            || std::find(Baumparameter.begin(), Baumparameter.end(), name) != Baumparameter.end();
        if (eigener || (name.empty() && wert.empty())) continue;
        adresse += std::string(name) + (wert.empty() ? "" : "=") + std::string(wert) + "&";
    }
    adresse += "saat=" + SaatText(link.saat);
    for (std::size_t i = 0; i < link.fragen.size(); ++i) {
        adresse += i == 0 ? "&fragen=" : ",";
        adresse += Uebungsschluessel(link.fragen[i]);
    }
    return adresse + Baumteil(link.baum);
}

std::optional<TUebungslink> UebungslinkAusAdresse(std::string_view adresse)
{
    const std::size_t raute = std::min(adresse.find('#'), adresse.size());
    const std::string_view vorn = adresse.substr(0, raute);
    const std::string_view fragment = adresse.substr(std::min(raute + 1, adresse.size()));
    const std::size_t frage = vorn.find('?');
    const std::string_view anfrage = frage == std::string_view::npos ? std::string_view() : vorn.substr(frage + 1);
    bool doppelt = false;
    // A seed in the query decides, a bad one too: the fragment is read only without one.
    if (Einziger(anfrage, "saat", doppelt) || doppelt) return LinkAus(anfrage);
    return LinkAus(fragment);
}

TUebungslink LinkZu(const TUebung& uebung)
{
    const TUebungsEinstellungen& e = uebung.Einstellungen();
    TUebungslink link{.saat = uebung.Aufgabe() != nullptr ? uebung.Saat() : uebung.NaechsteSaat()};
    if (e.frage)
        link.fragen = {*e.frage};
    else
        link.fragen = e.auswahl;
    link.baum = e.baum;
    return link;
}

TUebungsEinstellungen MitLink(TUebungsEinstellungen einstellungen, const TUebungslink& link)
{
    einstellungen.frage.reset();
    einstellungen.auswahl.clear();
    if (link.fragen.size() == 1)
        einstellungen.frage = link.fragen.front();
    else
        einstellungen.auswahl = link.fragen;
    einstellungen.baum = link.baum;
    return einstellungen;
}
