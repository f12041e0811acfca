#include "ueben/aufgabe.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "tree/masse.h"
#include "tree/preorder.h"
#include "tree/rekonstruktion.h"
#include "ueben/folgen.h"
#include "ueben/operationsaufgabe.h"
#include "zufall/zufall.h"

TAufgabe::TAufgabe(std::string text, TUebungsfrage frage, TOrdnung gegeben)
    : FText(std::move(text)), FFrage(frage), FGegeben(gegeben)
{
    if (IstOperationsuebung(frage)) throw std::invalid_argument("Diese Aufgabe braucht einen Wert.");
    std::string rest = FText;
    FBaum = BaumAusPreOrder(rest);
    if (IstLeer(FBaum.get())) throw std::invalid_argument("Eine Aufgabe braucht einen Baum mit Knoten.");
    if (frage == TUebungsfrage::Rekonstruktion && !HatVerschiedeneWerte(FBaum.get())) {
        throw std::invalid_argument("Aus zwei Folgen lässt sich nur ein Baum ohne gleiche Werte bauen.");
    }
    if (frage == TUebungsfrage::Ordnungsknoten) {
        const std::vector<int> verletzer = OrdnungsVerletzer(FBaum.get());
        if (verletzer.size() != 1) {
            throw std::invalid_argument("Bei dieser Aufgabe muss genau ein Knoten die Ordnung verletzen.");
        }
        FOrdnungsknoten = verletzer.front();
    }
}

TAufgabe::TAufgabe(std::string text, TUebungsfrage frage, std::int16_t wert)
    : TAufgabe(std::move(text), frage, wert, TGezogen{})
{
    if (IstLeer(FBaum.get())) throw std::invalid_argument("Eine Aufgabe braucht einen Baum mit Knoten.");
    if (std::optional<std::string> grund = Unpassend(frage, FBaum.get(), wert)) throw std::invalid_argument(*grund);
}

TAufgabe::TAufgabe(std::string text, TUebungsfrage frage, std::int16_t wert, TGezogen /*gezogen*/)
    : FText(std::move(text)), FFrage(frage), FGegeben(TOrdnung::PreOrder), FWert(wert)
{
    std::string rest = FText;
    FBaum = BaumAusPreOrder(rest);
}

namespace {

const TBinBaum* KnotenNummer(const TBinBaum* baum, int& bis)
{
    if (IstLeer(baum)) return nullptr;
    if (bis-- == 0) return baum;
    if (const TBinBaum* links = KnotenNummer(Links(*baum), bis)) return links;
    return KnotenNummer(Rechts(*baum), bis);
}

} // namespace

std::string TAufgabe::Loesung() const
{
    if (FOrdnungsknoten) {
        int bis = *FOrdnungsknoten;
        return "Knoten " + KnotenNummer(FBaum.get(), bis)->AlsText();
    }
    if (FWert) {
        const TBearbeitung bearbeitung = Bearbeite(*AuftragVon(FFrage, *FWert), FBaum.get());
        if (FFrage != TUebungsfrage::Rotation) return bearbeitung.text;
        const TErklaerung& erklaerung = *bearbeitung.erklaerung;
        return erklaerung.schritte.at(*Ausgleichsschritt(erklaerung)).vorhersage->antwort;
    }
    const TFragenzeile& zeile = ZeileVon(FFrage);
    if (zeile.durchlauf && FFrage != TUebungsfrage::Rekonstruktion) return Antwort(zeile.frage, FBaum.get());
    if (Antwortart(FFrage) == TAntwortart::Text) return FText;
    return Antwort(zeile.frage, FBaum.get());
}

std::string TAufgabe::Fragetext() const
{
    std::string text = Aufgabentext(FFrage);
    if (FWert) {
        // The words stand "…" where the value goes.
        const std::size_t stelle = text.find("…");
        return text.substr(0, stelle) + std::to_string(*FWert) + text.substr(stelle + std::string_view("…").size());
    }
    if (FFrage != TUebungsfrage::Rekonstruktion) return text;
    const auto folge = [&](TOrdnung ordnung) {
        return std::string(Ordnungsname(ordnung)) + ": " + Folgentext(Durchlauf(ordnung, FBaum.get()));
    };
    return text + " " + folge(FGegeben) + "; " + folge(TOrdnung::InOrder)
        + ". Schreibe ihn in PreOrder, mit # für einen leeren Teilbaum.";
}

namespace {

// The kind of tree whose answer to "Suchbaum?" is ja, as near the settings as it can be: a
// search tree for JA; for NEIN one node out of order where search trees are asked for (a
// near miss), values drawn freely where not, or where a fault of balance takes the fault.
TZufallsEinstellungen Suchbaumart(TZufallsEinstellungen e, bool ja)
{
    if (ja) {
        e.suchbaum = true;
        if (e.fehler == TFehlerart::Ordnung) e.fehler = TFehlerart::Keiner;
    } else if (e.fehler == TFehlerart::Balance || (!e.suchbaum && e.fehler == TFehlerart::Keiner)) {
        e.suchbaum = false;
    } else {
        e.fehler = TFehlerart::Ordnung;
    }
    return e;
}

// The same for "AVL-Baum?": balanced at every node for JA; for NEIN out of balance at one
// node only, a near miss.
TZufallsEinstellungen AVLArt(TZufallsEinstellungen e, bool ja)
{
    if (ja) {
        e.ausgeglichen = true;
        if (e.fehler == TFehlerart::Balance) e.fehler = TFehlerart::Keiner;
    } else {
        e.fehler = TFehlerart::Balance;
    }
    return e;
}

// Whether a kind keeps the sizes the settings allow: where it needs more nodes or levels
// than they give, the other answer is taken.
bool PasstIn(const TZufallsEinstellungen& art, const TZufallsEinstellungen& einstellungen)
{
    const TZufallsEinstellungen a = Begrenze(art);
    const TZufallsEinstellungen e = Begrenze(einstellungen);
    return a.knotenVon == e.knotenVon && a.knotenBis == e.knotenBis && a.hoeheMax == e.hoeheMax;
}

// The settings choose the kind of trees, the seed the answer: JA or NEIN, each half the
// time, for the two questions answered so.
TZufallsEinstellungen Baumart(TUebungsfrage frage, bool ja, const TZufallsEinstellungen& e)
{
    if (frage == TUebungsfrage::Ordnungsknoten) {
        TZufallsEinstellungen mitFehler = e;
        mitFehler.fehler = TFehlerart::Ordnung;
        return mitFehler;
    }
    if (frage != TUebungsfrage::Suchbaum && frage != TUebungsfrage::AVLBaum) return e;
    const auto art = [&](bool antwort) {
        return frage == TUebungsfrage::Suchbaum ? Suchbaumart(e, antwort) : AVLArt(e, antwort);
    };
    if (PasstIn(art(ja), e)) return art(ja);
    if (PasstIn(art(!ja), e)) return art(!ja);
    return e;
}

// A node count of the settings' range that no full tree has, with a level more to hold it:
// every AVL tree of that count has a node out of balance by one, below which an insert
// makes it rotate.
TZufallsEinstellungen OhneVollenBaum(TZufallsEinstellungen e)
{
    e = Begrenze(e);
    int n = e.knotenBis;
    const auto voll = [](int k) { return ((k + 1) & k) == 0; };
    if (voll(n)) n = n < MaxZufallsKnoten ? n + 1 : n - 1;
    e.knotenVon = n;
    e.knotenBis = n;
    e.hoeheMax += 1;
    return e;
}

// The tree's text and the value of an operation's task: the task's seed's tree where a
// value fits it, else the next tree from its numbers; the last try's tree always has one.
std::pair<std::string, std::int16_t>
Operationsaufgabe(std::uint64_t saat, TUebungsfrage frage, const TZufallsEinstellungen& art, TZufall& zufall)
{
    constexpr int Versuche = 8;
    for (int versuch = 0;; ++versuch) {
        const std::uint64_t baumsaat = versuch == 0 ? saat : zufall.Naechste();
        std::string text = ErzeugeZufallsbaum(baumsaat, versuch < Versuche ? art : OhneVollenBaum(art)).text;
        std::string rest = text;
        const std::unique_ptr<TIntBinBaum> baum = BaumAusPreOrder(rest);
        const std::optional<std::int16_t> wert = ZieheWert(frage, baum.get(), zufall);
        if (wert || versuch == Versuche) return {std::move(text), wert.value_or(0)};
    }
}

} // namespace

TAufgabe ZufallsAufgabe(
    std::uint64_t saat,
    const TZufallsEinstellungen& einstellungen,
    std::optional<TUebungsfrage> frage,
    const std::vector<TUebungsfrage>& auswahl)
{
    // Another stream than the tree's, so that the question says nothing of its size.
    TZufall zufall(~saat);
    const std::vector<TUebungsfrage>& fragen = auswahl.empty() ? GemischteUebungsfragen() : auswahl;
    const int gezogen = zufall.Zahl(0, static_cast<int>(fragen.size()) - 1);
    if (!frage) frage = fragen.at(static_cast<std::size_t>(gezogen));
    const bool ja = zufall.Zahl(0, 1) == 1;
    if (*frage == TUebungsfrage::Rekonstruktion) {
        const TRekonstruktion aufgabe = ZufallsRekonstruktion(saat, einstellungen);
        return TAufgabe(aufgabe.text, *frage, aufgabe.gegeben);
    }
    if (IstOperationsuebung(*frage)) {
        TZufallsEinstellungen suchbaum = einstellungen;
        suchbaum.suchbaum = true;
        suchbaum.fehler = TFehlerart::Keiner;
        suchbaum.ausgeglichen = Uebungsform(*frage).avl;
        auto [text, wert] = Operationsaufgabe(saat, *frage, suchbaum, zufall);
        return TAufgabe(std::move(text), *frage, wert, TAufgabe::TGezogen{});
    }
    return TAufgabe(ErzeugeZufallsbaum(saat, Baumart(*frage, ja, einstellungen)).text, *frage);
}
