/*
 * Turns caught errors into German sentences by testing the dynamic type, most specific wording
 * first; errors of other types fall through to their what().
 */
#include "befehle/fehler.h"

#include "befehle/memoplatz.h"
#include "tree/preorder.h"

std::string Fehlersatz(const std::exception& fehler)
{
    if (const auto* wert = dynamic_cast<const EConvertError*>(&fehler)) {
        return "'" + wert->Token() + "' ist kein gültiger Integerwert.";
    }
    if (const auto* laenge = dynamic_cast<const ETextZuLang*>(&fehler)) {
        return "Text länger als " + std::to_string(laenge->Grenze()) + " Zeichen.";
    }
    // The explicit std::string picks the overload that adds the period, so the advice follows a
    // finished sentence.
    if (dynamic_cast<const EOutOfResources*>(&fehler) != nullptr) {
        // What to do, too: both memos take Ctrl+A and Delete, and nothing else frees them.
        return Fehlersatz(std::string(KannZeileNichtEinfuegen))
            + " Das Memo ist voll: markiere darin alles (Strg+A) und lösche es (Entf), dann ist wieder Platz.";
    }
    return Fehlersatz(std::string(fehler.what()));
}

std::string UnbekannterFehlersatz()
{
    return "Unbekannter Fehler.";
}

std::string Fehlersatz(const std::string& meldung)
{
    // The empty() test guards back(); an empty message becomes a lone period.
    return !meldung.empty() && meldung.back() == '.' ? meldung : meldung + '.';
}
