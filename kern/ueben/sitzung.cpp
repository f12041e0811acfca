#include "ueben/sitzung.h"

#include <utility>

std::string Fehlername(TFehlerart fehler)
{
    switch (fehler) {
    case TFehlerart::Keiner:
        return "Kein Fehler";
    case TFehlerart::Ordnung:
        return "Ordnung verletzt";
    case TFehlerart::Balance:
        return "Balance verletzt";
    }
    return {};
}

namespace {

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

// Why the node counts were moved: the largest count the height allows, the fewest the
// kind needs, or "von" above "bis".
std::string Knotengrund(const TZufallsEinstellungen& e, const TZufallsEinstellungen& b)
{
    if (e.knotenBis > b.knotenBis) {
        if (b.knotenBis == MaxZufallsKnoten) return "mehr als " + Zahl(MaxZufallsKnoten) + " Knoten hat kein Baum hier";
        return "in " + Zahl(b.hoeheMax) + (b.hoeheMax == 1 ? " Ebene" : " Ebenen") + " passen höchstens "
            + Zahl(b.knotenBis) + " Knoten" + (b.fehler == TFehlerart::Balance ? " mit verletzter Balance" : "");
    }
    if (e.knotenVon > e.knotenBis) return "„von“ war größer als „bis“";
    return "ein Baum dieser Art hat mindestens " + Zahl(b.knotenVon) + " Knoten";
}

} // namespace

std::string Korrekturen(const TZufallsEinstellungen& gewuenscht)
{
    const TZufallsEinstellungen& e = gewuenscht;
    const TZufallsEinstellungen b = Begrenze(e);
    std::string saetze;
    const auto satz = [&saetze](const std::string& text) { saetze += (saetze.empty() ? "" : " ") + text + "."; };
    if (b.suchbaum != e.suchbaum) satz("„Ordnung verletzt“ gibt es nur in Suchbäumen: es werden Suchbäume");
    if (b.hoeheMax != e.hoeheMax) {
        satz(
            "Größte Höhe " + Zahl(e.hoeheMax) + " wird " + Zahl(b.hoeheMax)
            + (b.hoeheMax > e.hoeheMax ? ": so viele Ebenen braucht ein Baum dieser Art" : ": höher wird kein Baum"));
    }
    if (b.knotenVon != e.knotenVon || b.knotenBis != e.knotenBis) {
        satz(
            "Knoten von " + Zahl(e.knotenVon) + " bis " + Zahl(e.knotenBis) + " werden " + Zahl(b.knotenVon) + " bis "
            + Zahl(b.knotenBis) + ": " + Knotengrund(e, b));
    }
    return saetze;
}

TUebung::TUebung(std::uint64_t startsaat, const TUebungsEinstellungen& einstellungen) : FNaechste(startsaat)
{
    SetzeEinstellungen(einstellungen);
}

void TUebung::SetzeEinstellungen(const TUebungsEinstellungen& einstellungen)
{
    FEinstellungen = einstellungen;
    FEinstellungen.baum = Begrenze(einstellungen.baum);
}

const TAufgabe& TUebung::NeueAufgabe()
{
    FSaat = FNaechste++;
    FAufgabe = ZufallsAufgabe(FSaat, FEinstellungen.baum, FEinstellungen.frage, FEinstellungen.auswahl);
    FLetzte.reset();
    FErklaerstelle.reset();
    FGezaehlt = false;
    FGeloest = false;
    return *FAufgabe;
}

TPruefung TUebung::Antworte(const std::string& antwort)
{
    if (!FAufgabe) return {false, false, "Wähle zuerst „Neue Aufgabe“.", std::nullopt};
    TPruefung pruefung = Pruefe(*FAufgabe, antwort);
    if (pruefung.beantwortet && !FGezaehlt) {
        FPunkte.Zaehle(pruefung);
        FGezaehlt = true;
    }
    if (pruefung.richtig) FGeloest = true;
    if (pruefung.erklaerung) FErklaerstelle = pruefung.erklaerung;
    FLetzte = pruefung;
    return pruefung;
}
