#include "befehle/antworten.h"

#include "tree/masse.h"
#include "tree/preorder.h"
#include "views/memo.h"

namespace {

std::string JaNein(bool ja, const std::string& was)
{
    return ja ? "JA, ist ein " + was : "NEIN, ist kein " + was;
}

} // namespace

bool IstZahl(TFrage frage)
{
    return frage == TFrage::Hoehe || frage == TFrage::Knotenanzahl || frage == TFrage::Blattanzahl;
}

std::string Fragetext(TFrage frage)
{
    switch (frage) {
    case TFrage::Hoehe:
        return "Höhe";
    case TFrage::Knotenanzahl:
        return "Knotenanzahl";
    case TFrage::Blattanzahl:
        return "Blattanzahl";
    case TFrage::Suchbaum:
        return "Suchbaum";
    case TFrage::AVLBaum:
        return "AVL-Baum";
    }
    return {};
}

std::string Antwort(TFrage frage, const TBinBaum* baum)
{
    switch (frage) {
    case TFrage::Hoehe:
        return std::to_string(Hoehe(baum));
    case TFrage::Knotenanzahl:
        return std::to_string(Knotenanzahl(baum));
    case TFrage::Blattanzahl:
        return std::to_string(Blattanzahl(baum));
    case TFrage::Suchbaum:
        return JaNein(IstSuchbaum(baum), "Suchbaum");
    case TFrage::AVLBaum:
        return JaNein(IstAVLBaum(baum), "AVL-Baum");
    }
    return {};
}

std::string Antwortzeile(TFrage frage, const TBinBaum* baum)
{
    return Antwortzeile(frage, Antwort(frage, baum));
}

std::string Antwortzeile(TFrage frage, const std::string& antwort)
{
    return IstZahl(frage) ? Antwortbeschreibung(frage, antwort) : antwort;
}

std::string Antwortbeschreibung(TFrage frage, const TBinBaum* baum)
{
    return Antwortbeschreibung(frage, Antwort(frage, baum));
}

std::string Antwortbeschreibung(TFrage frage, const std::string& antwort)
{
    return Fragetext(frage) + ": " + antwort;
}

namespace {

class TBlatt : public Zeilenziel {
public:
    void Add(const std::string& zeile) override
    {
        FText += zeile;
        FText += '\n';
    }
    std::string FText;
};

} // namespace

std::string Antwortblatt(const std::string& text)
{
    std::string rest = text;
    const auto baum = BaumAusPreOrder(rest);
    TBlatt blatt;
    ZeigeImMemo(baum.get(), blatt);
    for (const TFrage frage : AlleFragen) blatt.Add(Antwortzeile(frage, baum.get()));
    return blatt.FText;
}
