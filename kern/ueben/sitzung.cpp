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

TUebung::TUebung(std::uint64_t startsaat, TUebungsEinstellungen einstellungen) : FNaechste(startsaat)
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
    FAufgabe = ZufallsAufgabe(FSaat, FEinstellungen.baum, FEinstellungen.frage);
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
