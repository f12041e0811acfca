#include "befehlszeile/erklaerbefehl.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "ausgabe/erklaerfarben.h"
#include "ausgabe/export.h"
#include "ausgabe/malererklaerflaeche.h"
#include "ausgabe/schriften.h"
#include "ausgabe/schrittbild.h"
#include "bearbeiten/bearbeitung.h"
#include "befehle/fehler.h"
#include "befehlszeile/ausgeben.h"
#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"
#include "erklaerung/spur.h"
#include "tree/preorder.h"

namespace {

// The explanation of the command's question or operation on its tree; the reader's
// error and an operation's refusal are thrown. The command line has checked that the
// question is known.
TErklaerung ErklaerungAus(const TBefehlszeile& befehl)
{
    std::string text = befehl.text.toStdString();
    const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(text);
    const std::optional<TOperation> operation = OperationAusName(befehl.frage.toStdString());
    if (!operation) return Erklaere(FrageAusSchluessel(befehl.frage.toStdString()).value(), baum.get());
    TAuftrag auftrag;
    auftrag.operation = *operation;
    auftrag.avl = befehl.avl;
    auftrag.vorgaenger = befehl.vorgaenger;
    TBearbeitung ergebnis = Bearbeite(auftrag, befehl.wert.toStdString(), baum.get());
    if (ergebnis.ablehnung) throw std::runtime_error(*ergebnis.ablehnung);
    return std::move(*ergebnis.erklaerung);
}

// The step --step names, counted from 1, or none when it is outside 1..anzahl.
std::optional<std::size_t> Schrittnummer(const QString& schritt, std::size_t anzahl)
{
    if (schritt.isEmpty()) return anzahl;
    const QString ziffern = schritt.startsWith(u'+') ? schritt.mid(1) : schritt;
    bool gelesen = false;
    const qulonglong wert = ziffern.toULongLong(&gelesen); // fails on a minus, and beyond its range
    if (!gelesen || wert < 1 || wert > anzahl) return std::nullopt;
    return static_cast<std::size_t>(wert);
}

QString KeinSolcherSchritt(const QString& schritt, std::size_t anzahl)
{
    return anzahl == 1
        ? QStringLiteral("Schritt %1 gibt es nicht; die Erklärung hat nur Schritt 1.").arg(schritt)
        : QStringLiteral("Schritt %1 gibt es nicht; die Erklärung hat die Schritte 1 bis %2.").arg(schritt).arg(anzahl);
}

// The file's bytes in its format, empty when the memory for the picture is not there.
QByteArray Schrittdatei(const TBefehlszeile& befehl, const TErklaerung& erklaerung, std::size_t schritt)
{
    try {
        const QFont schrift = Zeichnungsschrift();
        // An operation's step is drawn on the tree as it stands after it.
        const TErklaerung ansicht = Schrittansicht(erklaerung, schritt);
        const TAnordnung anordnung = OrdneAn(ansicht, Textmass(schrift));
        const TSchrittbild bild{ansicht, anordnung, 0, schrift, Papierfarben(), befehl.groesse};
        return FormatAus(befehl.datei) == TBildformat::Svg ? SchrittAlsSvg(bild) : AlsPng(SchrittAlsBild(bild));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

int SchreibeErklaerung(const TBefehlszeile& befehl)
{
    std::string aus;
    try {
        const TErklaerung erklaerung = ErklaerungAus(befehl);
        aus = befehl.json ? AlsJson(erklaerung, befehl.frage.toStdString()) + '\n' : AlsTextzeilen(erklaerung);
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
    return GibAus(QString::fromStdString(aus));
}

int ExportiereErklaerung(const TBefehlszeile& befehl)
{
    try {
        const TErklaerung erklaerung = ErklaerungAus(befehl);
        const std::size_t anzahl = erklaerung.schritte.size();
        const std::optional<std::size_t> schritt = Schrittnummer(befehl.schritt, anzahl);
        if (!schritt) {
            MeldeFehler(QStringLiteral("„%1“ wurde nicht gespeichert. %2")
                            .arg(befehl.datei, KeinSolcherSchritt(befehl.schritt, anzahl)));
            return 1;
        }
        return SchreibeInDatei(befehl.datei, [&] { return Schrittdatei(befehl, erklaerung, *schritt - 1); });
    } catch (const std::exception& fehler) {
        MeldeFehler(QString::fromStdString(Fehlersatz(fehler)));
        return 1;
    }
}
