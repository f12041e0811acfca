#include "bearbeiten/bearbeitung.h"

#include "befehle/fehler.h"
#include "tree/masse.h"
#include "tree/preorder.h"
#include "tree/textgrenze.h"
#include "zufall/zufallsbaum.h"

namespace {

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

TBearbeitung Abgelehnt(std::string satz)
{
    TBearbeitung bearbeitung;
    bearbeitung.ablehnung = std::move(satz);
    return bearbeitung;
}

std::optional<std::string> Vorab(const TAuftrag& auftrag, const TBinBaum* baum)
{
    if (!IstSuchbaum(baum)) {
        return "Der Baum ist kein Suchbaum – Suchen, Einfügen und Löschen gehen nur in einem Suchbaum.";
    }
    if (auftrag.avl && auftrag.operation != TOperation::Suchen && !IstAVLBaum(baum)) {
        return "Der Baum ist kein AVL-Baum – AVL-Einfügen und AVL-Löschen gehen nur in einem AVL-Baum.";
    }
    return std::nullopt;
}

std::string Misserfolg(const TAuftrag& auftrag)
{
    const std::string w = Zahl(auftrag.wert);
    if (auftrag.operation == TOperation::Einfuegen) {
        return w + " ist schon im Baum – ein Suchbaum hält jeden Wert nur einmal.";
    }
    return w + " ist nicht im Baum – es gibt nichts zu löschen.";
}

} // namespace

std::string Suchantwort(std::int16_t wert, bool gefunden)
{
    return gefunden ? "JA, " + Zahl(wert) + " ist im Baum" : "NEIN, " + Zahl(wert) + " ist nicht im Baum";
}

std::string Schlusszusatz(const TAuftrag& auftrag, const TBearbeitung& bearbeitung)
{
    return auftrag.operation == TOperation::Suchen ? " Antwort: " + bearbeitung.antwort
                                                   : " Der Baum danach: " + bearbeitung.text;
}

TBearbeitung Bearbeite(const TAuftrag& auftrag, const TBinBaum* baum)
{
    if (std::optional<std::string> grund = Vorab(auftrag, baum)) return Abgelehnt(std::move(*grund));
    TAenderung aenderung = Aendere(auftrag, baum);
    const bool suche = auftrag.operation == TOperation::Suchen;
    if (!suche && !aenderung.erfolg) return Abgelehnt(Misserfolg(auftrag));
    TBearbeitung bearbeitung;
    bearbeitung.text = PreOrderText(aenderung.baum.get());
    if (ZeichenAnzahl(bearbeitung.text) > MaxTextZeichen) {
        return Abgelehnt(
            "Der Baum danach wäre als Text länger als " + Zahl(static_cast<int>(MaxTextZeichen))
            + " Zeichen – der Baum bleibt, wie er ist.");
    }
    bearbeitung.antwort = suche ? Suchantwort(auftrag.wert, aenderung.erfolg) : bearbeitung.text;
    TErklaerung& erklaerung = aenderung.erklaerung;
    erklaerung.antwort = bearbeitung.antwort;
    erklaerung.schritte.back().satz += Schlusszusatz(auftrag, bearbeitung);
    bearbeitung.erklaerung = std::move(erklaerung);
    return bearbeitung;
}

TBearbeitung Bearbeite(TAuftrag auftrag, std::string_view werttext, const TBinBaum* baum)
{
    const std::optional<std::int16_t> wert = WertAusToken(werttext);
    if (!wert) return Abgelehnt(Fehlersatz(EConvertError(std::string(werttext))));
    auftrag.wert = *wert;
    return Bearbeite(auftrag, baum);
}
