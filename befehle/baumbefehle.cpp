#include "befehle/baumbefehle.h"

#include <exception>

#include "tree/preorder.h"
#include "tree/textgrenze.h"
#include "views/beschreibung.h"
#include "views/memo.h"

namespace {

// Runs one step of a command; an error that leaves it goes to the default error display.
template <typename Schritt> void MitFehleranzeige(Fehlerbox& fehler, Schritt&& schritt)
{
    try {
        schritt();
    } catch (const std::exception& ausnahme) {
        fehler.ZeigeFehler(Fehlersatz(ausnahme.what()));
    }
}

} // namespace

TBaumBefehle::TBaumBefehle(
    Zeichenflaeche& box, Zeilenziel& memo, Eingabedialog& eingabe, Meldungsbox& meldung, Fehlerbox& fehler)
    : FBox(box), FMemo(memo), FEingabe(eingabe), FMeldung(meldung), FFehler(fehler)
{
}

void TBaumBefehle::Neu()
{
    FBaum.reset();
    FEingabe.Frage(
        "PreOrder-Eingabe",
        "Baum in PreOrder-Notation eingeben. Leere Teilbäume mit # kennzeichnen",
        std::string(VorgabePreOrder),
        MaxTextZeichen);
}

void TBaumBefehle::NeuBeenden(const std::optional<std::string>& text)
{
    MitFehleranzeige(FFehler, [&] {
        FBaum.reset();
        if (text) {
            std::string rest = *text;
            // Erased first: after a failed reading the old drawing would show a tree
            // the window no longer holds.
            Zeichne(nullptr);
            FBaum = BaumAusPreOrder(rest);
        }
        ZeigeBaum();
    });
}

void TBaumBefehle::Zeichne(const TBinBaum* baum)
{
    ZeichneBaum(baum, FBox);
    FBeschreibung = Baumbeschreibung(baum);
    FAnsage = ::Zeichenansage(baum);
    ++FZeichnungen;
}

void TBaumBefehle::ZeigeBaum()
{
    Zeichne(FBaum.get());
    ZeigeImMemo(FBaum.get(), FMemo);
}

void TBaumBefehle::Beantworte(TFrage frage)
{
    MitFehleranzeige(
        FFehler, [&] { FMeldung.ZeigeAntwort(Antwort(frage, FBaum.get()), Antwortbeschreibung(frage, FBaum.get())); });
}

void TBaumBefehle::Schliesse()
{
    FBaum.reset();
}

void PruefeMemoPlatz(std::size_t belegt, const std::string& zeile)
{
    const std::size_t danach = belegt + Utf16Laenge(zeile) + (belegt <= 1 ? 0 : 1);
    if (danach > MaxMemoZeichen) throw EOutOfResources("Kann Zeile nicht einfügen");
}

std::string Fehlersatz(const std::string& meldung)
{
    return !meldung.empty() && meldung.back() == '.' ? meldung : meldung + '.';
}

std::size_t Utf16Laenge(const std::string& text)
{
    std::size_t laenge = 0;
    for (const char zeichen : text) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte & 0xC0) == 0x80) continue; // continuation bytes
        laenge += byte >= 0xF0 ? 2 : 1;      // beyond the BMP: a surrogate pair
    }
    return laenge;
}
