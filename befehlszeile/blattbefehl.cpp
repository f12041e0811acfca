#include "befehlszeile/blattbefehl.h"

#include "ausgabe/arbeitsblatt.h"
#include "befehlszeile/ausgeben.h"

int SchreibeArbeitsblatt(const TBefehlszeile& befehl)
{
    // The whole file is made in memory first.
    return SchreibeInDatei(
        befehl.datei,
        [&befehl] { return ArbeitsblattAlsPdf(ErstelleArbeitsblatt(befehl.blatt)); },
        QStringLiteral("dieses Arbeitsblatt"));
}
