#include "ui/befehlszeile/blattbefehl.h"

#include <exception>
#include <optional>

#include "befehle/fehler.h"
#include "ui/ausgabe/arbeitsblatt.h"
#include "ui/ausgabe/export.h"

int SchreibeArbeitsblatt(const TBefehlszeile& befehl)
{
    try {
        // The whole file is made in memory first; empty data is refused before anything is written.
        const QByteArray daten = ArbeitsblattAlsPdf(ErstelleArbeitsblatt(befehl.blatt));
        if (const std::optional<QString> grund = SchreibeDatei(befehl.datei, daten)) {
            MeldeFehler(QStringLiteral("„%1“ wurde nicht gespeichert. %2").arg(befehl.datei, *grund));
            return 1;
        }
        return 0;
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
}
