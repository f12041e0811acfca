#include "ui/befehlszeile/blattbefehl.h"

#include "ui/ausgabe/arbeitsblatt.h"

int SchreibeArbeitsblatt(const TBefehlszeile& befehl)
{
    // The whole file is made in memory first.
    return SchreibeInDatei(
        befehl.datei,
        [&befehl] { return ArbeitsblattAlsPdf(ErstelleArbeitsblatt(befehl.blatt)); },
        QStringLiteral("dieses Arbeitsblatt"));
}
