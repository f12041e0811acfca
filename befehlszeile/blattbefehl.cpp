#include "befehlszeile/blattbefehl.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/tastblatt.h"
#include "befehlszeile/ausgeben.h"

namespace {

// The sheet to feel, then its key in print, whose command makes the sheet to feel again;
// nothing written when a tree does not fit.
int SchreibeTastblatt(const TBefehlszeile& befehl, std::vector<TArbeitsblatt> satz)
{
    for (TArbeitsblatt& blatt : satz) blatt.wiederholung += " --tactile";
    const auto seiten = OrdneTastblattAn(satz);
    if (const auto* meldung = std::get_if<std::string>(&seiten)) {
        MeldeFehler(
            QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(befehl.datei, QString::fromStdString(*meldung)));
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
    if (befehl.tastbar) return SchreibeTastblatt(befehl, klassensatz());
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
