#include "views/beschreibung.h"

#include "tree/masse.h"

namespace {

void BeschreibeKnoten(const TBinBaum* baum, std::string& text)
{
    if (IstLeer(baum)) return;
    const TBinBaum* links = Links(*baum);
    const TBinBaum* rechts = Rechts(*baum);
    text += ' ';
    text += baum->AlsText();
    if (IstBlatt(*baum)) {
        text += " ist ein Blatt.";
    } else if (IstLeer(rechts)) {
        text += " hat nur links " + links->AlsText() + '.';
    } else if (IstLeer(links)) {
        text += " hat nur rechts " + rechts->AlsText() + '.';
    } else {
        text += " hat links " + links->AlsText() + " und rechts " + rechts->AlsText() + '.';
    }
    BeschreibeKnoten(links, text);
    BeschreibeKnoten(rechts, text);
}

} // namespace

std::string Knotenbeschreibung(const TBinBaum* baum)
{
    if (IstLeer(baum)) return "Kein Baum.";
    std::string text = "Wurzel " + baum->AlsText() + '.';
    BeschreibeKnoten(baum, text);
    return text;
}

std::string Baumbeschreibung(const TBinBaum* baum)
{
    if (IstLeer(baum)) return "Kein Baum.";
    return "Baum mit " + std::to_string(Knotenanzahl(baum)) + " Knoten, Höhe " + std::to_string(Hoehe(baum)) + ". "
        + Knotenbeschreibung(baum);
}

std::string Zeichenansage(const TBinBaum* baum)
{
    if (IstLeer(baum)) return "Kein Baum.";
    return "Baum mit " + std::to_string(Knotenanzahl(baum)) + " Knoten gezeichnet.";
}
