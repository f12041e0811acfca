#include "befehlszeile/blattbefehl.h"

#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/tastblatt.h"
#include "befehlszeile/ausgeben.h"

namespace {

// The pages of the sheet to feel, or why there are none: a tree too large, or the memory.
std::variant<std::vector<TTastseite>, QString> Tastseiten(const TBefehlszeile& befehl, std::vector<TArbeitsblatt>& satz)
{
    try {
        satz = ErstelleKlassensatz(befehl.blatt);
        // The key's command makes the sheet to feel again.
        for (TArbeitsblatt& blatt : satz) blatt.wiederholung += " --tactile";
        auto seiten = OrdneTastblattAn(satz);
        if (auto* meldung = std::get_if<std::string>(&seiten)) return QString::fromStdString(*meldung);
        return std::get<std::vector<TTastseite>>(std::move(seiten));
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Für dieses Arbeitsblatt reicht der Speicher nicht.");
    }
}

// The sheet to feel, then its key in print; nothing written when a tree does not fit.
int SchreibeTastblatt(const TBefehlszeile& befehl)
{
    std::vector<TArbeitsblatt> satz;
    const auto seiten = Tastseiten(befehl, satz);
    if (const auto* grund = std::get_if<QString>(&seiten)) {
        MeldeFehler(QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(befehl.datei, *grund));
        return 1;
    }
    const int status = SchreibeInDatei(
        befehl.datei,
        [&] { return TastblattAlsPdf(std::get<std::vector<TTastseite>>(seiten)); },
        QStringLiteral("dieses Arbeitsblatt"));
    if (status != 0) return status;
    return SchreibeInDatei(
        befehl.schluessel,
        [&] { return ArbeitsblattAlsPdf(satz, TBlatteil::Loesungen); },
        QStringLiteral("diese Lösungen"));
}

} // namespace

int SchreibeArbeitsblatt(const TBefehlszeile& befehl)
{
    // The whole set is made in memory first, once for both files.
    std::optional<std::vector<TArbeitsblatt>> satz;
    const auto klassensatz = [&]() -> const std::vector<TArbeitsblatt>& {
        if (!satz) satz = ErstelleKlassensatz(befehl.blatt);
        return *satz;
    };
    if (befehl.tastbar) return SchreibeTastblatt(befehl);
    if (befehl.schluessel.isEmpty()) {
        return SchreibeInDatei(
            befehl.datei,
            [&] { return ArbeitsblattAlsPdf(klassensatz(), TBlatteil::Beides); },
            QStringLiteral("dieses Arbeitsblatt"));
    }
    const int status = SchreibeInDatei(
        befehl.datei,
        [&] { return ArbeitsblattAlsPdf(klassensatz(), TBlatteil::Aufgaben); },
        QStringLiteral("dieses Arbeitsblatt"));
    if (status != 0) return status;
    return SchreibeInDatei(
        befehl.schluessel,
        [&] { return ArbeitsblattAlsPdf(klassensatz(), TBlatteil::Loesungen); },
        QStringLiteral("diese Lösungen"));
}
