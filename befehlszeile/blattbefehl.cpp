#include "befehlszeile/blattbefehl.h"

#include <optional>
#include <vector>

#include "ausgabe/arbeitsblatt.h"
#include "befehlszeile/ausgeben.h"

int SchreibeArbeitsblatt(const TBefehlszeile& befehl)
{
    // The whole set is made in memory first, once for both files.
    std::optional<std::vector<TArbeitsblatt>> satz;
    const auto klassensatz = [&]() -> const std::vector<TArbeitsblatt>& {
        if (!satz) satz = ErstelleKlassensatz(befehl.blatt);
        return *satz;
    };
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
