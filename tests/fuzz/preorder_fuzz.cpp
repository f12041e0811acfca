// Any text: a tree or EConvertError up to 255 characters, std::length_error beyond;
// every measure and both views then run on the tree without fault.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tree/masse.h"
#include "tree/preorder.h"
#include "views/memo.h"
#include "views/zeichnung.h"

namespace {

class Zeilenzaehler : public Zeilenziel {
public:
    void Add(const std::string& zeile) override
    {
        if (ZeichenAnzahl(zeile) > 255) std::abort();
        ++anzahl;
    }
    int anzahl = 0;
};

class StummeFlaeche : public Zeichenflaeche {
public:
    int Width() const override { return 193; }
    int Height() const override { return 145; }
    void Refresh() override {}
    void MoveTo(int, int) override {}
    void LineTo(int x, int y) override { Pruefe(x, y); }
    void TextOut(int, int y, const std::string&) override { Pruefe(96, y); }
    int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 13; }

private:
    static void Pruefe(int x, int y)
    {
        if (x < 0 || x >= 193 || y < 0 || y >= 145) std::abort();
    }
};

void Pruefe(bool bedingung)
{
    if (!bedingung) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    std::string text = eingabe;
    std::unique_ptr<TIntBinBaum> baum;
    try {
        baum = BaumAusPreOrder(text);
    } catch (const EConvertError&) {
        Pruefe(ZeichenAnzahl(eingabe) <= 255);
        return 0;
    } catch (const std::length_error&) {
        Pruefe(ZeichenAnzahl(eingabe) > 255);
        return 0;
    }
    Pruefe(ZeichenAnzahl(eingabe) <= 255);
    // What is left must be the unread end of the input.
    Pruefe(text.size() <= eingabe.size() && eingabe.compare(eingabe.size() - text.size(), text.size(), text) == 0);

    const int hoehe = Hoehe(baum.get());
    const int knoten = Knotenanzahl(baum.get());
    const int blaetter = Blattanzahl(baum.get());
    Pruefe(knoten <= 128 && hoehe <= knoten && blaetter <= knoten && (knoten == 0) == (blaetter == 0));
    const bool suchbaum = IstSuchbaum(baum.get());
    const bool avl = IstAVLBaum(baum.get());
    Pruefe(knoten > 1 || (suchbaum && avl));

    Zeilenzaehler memo;
    ZeigeImMemo(baum.get(), memo);
    Pruefe(memo.anzahl == knoten);
    StummeFlaeche box;
    ZeichneBaum(baum.get(), box);
    return 0;
}
