#include "bearbeiten/aenderung.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "bearbeiten/operationen.h"
#include "tree/masse.h"

namespace {

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

std::string SeitenWort(TSeite seite, const char* links, const char* rechts)
{
    return seite == TSeite::Links ? links : rechts;
}

// The marks by node, sorted by the node's address: a step's picture looks up every node of
// the tree in them.
class TMarkenOrt {
    // Defined first: the lookups below deduce their type from it.
    using TEintrag = std::pair<const void*, TMarke>;
    std::vector<TEintrag> FMarken;

    static bool Vor(const TEintrag& eintrag, const void* knoten)
    {
        return std::less<const void*>()(eintrag.first, knoten);
    }

    template <typename Ort> static auto* FindeIn(Ort& ort, const void* knoten)
    {
        const auto stelle = std::lower_bound(ort.FMarken.begin(), ort.FMarken.end(), knoten, Vor);
        return stelle != ort.FMarken.end() && stelle->first == knoten ? &stelle->second : nullptr;
    }

public:
    TMarke* Finde(const void* knoten) { return FindeIn(*this, knoten); }
    const TMarke* Finde(const void* knoten) const { return FindeIn(*this, knoten); }

    void Setze(const void* knoten, TMarke marke)
    {
        if (TMarke* alt = Finde(knoten)) {
            *alt = marke;
        } else {
            FMarken.insert(std::lower_bound(FMarken.begin(), FMarken.end(), knoten, Vor), {knoten, marke});
        }
    }

    void Entferne(const void* knoten)
    {
        const auto stelle = std::lower_bound(FMarken.begin(), FMarken.end(), knoten, Vor);
        if (stelle != FMarken.end() && stelle->first == knoten) FMarken.erase(stelle);
    }

    auto begin() { return FMarken.begin(); }
    auto end() { return FMarken.end(); }
};

// What a step's picture is made of: the tree numbered in pre-order, its balances, and
// the numbers the marked nodes and the focus have in it.
struct TAufnahme {
    const TMarkenOrt* markiert = nullptr;
    const void* fokus = nullptr;
    std::vector<TErklaerKnoten> knoten;
    std::vector<int> balancen;
    TKnotenTabelle<TMarke> marken;
    std::optional<int> fokusNummer;
};

int Nimm(const TBinBaum* baum, TAufnahme& aufnahme, int& hoehe)
{
    hoehe = 0;
    if (IstLeer(baum)) return -1;
    const int nummer = static_cast<int>(aufnahme.knoten.size());
    if (baum == aufnahme.fokus) aufnahme.fokusNummer = nummer;
    if (aufnahme.markiert != nullptr) {
        // Numbers grow in pre-order: each mark goes to the end of the table.
        if (const TMarke* marke = aufnahme.markiert->Finde(baum)) aufnahme.marken[nummer] = *marke;
    }
    aufnahme.knoten.push_back({WertVon(*baum), -1, -1});
    aufnahme.balancen.push_back(0);
    int links = 0;
    int rechts = 0;
    const int l = Nimm(Links(*baum), aufnahme, links);
    const int r = Nimm(Rechts(*baum), aufnahme, rechts);
    const auto i = static_cast<std::size_t>(nummer);
    aufnahme.knoten[i].links = l;
    aufnahme.knoten[i].rechts = r;
    aufnahme.balancen[i] = rechts - links;
    hoehe = 1 + std::max(links, rechts);
    return nummer;
}

const std::vector<std::string> Richtungen{"links", "rechts", "gefunden"};
const std::vector<std::string> Rotationen{"Links", "Rechts", "Links-Rechts", "Rechts-Links"};

std::string Rotationsname(TAusgleich ausgleich)
{
    switch (ausgleich) {
    case TAusgleich::Links:
        return "Links";
    case TAusgleich::Rechts:
        return "Rechts";
    case TAusgleich::LinksRechts:
        return "Links-Rechts";
    case TAusgleich::RechtsLinks:
        return "Rechts-Links";
    }
    return {};
}

// Watches the operation and writes down each of its steps with the tree as it stands.
// Marks follow the nodes themselves, since a rotation renumbers them.
class TAenderungsprotokoll : public TBearbeitBeobachter {
public:
    TAenderungsprotokoll(TErklaerung& erklaerung, const std::unique_ptr<TBinBaum>& wurzel)
        : FErklaerung(erklaerung), FWurzel(wurzel)
    {
    }

    void Vergleich(const TIntBinBaum& knoten, std::int16_t wert, TSeite seite) override
    {
        Markiere(&knoten, TMarke::Aktiv);
        const std::string w = Zahl(knoten.FWert);
        Schreibe(
            &knoten,
            "vergleichen",
            "Knoten " + w + ": " + Zahl(wert) + SeitenWort(seite, " < ", " > ") + w + ", also weiter im "
                + SeitenWort(seite, "linken", "rechten") + " Teilbaum.",
            Weg(knoten, SeitenWort(seite, "links", "rechts")));
    }

    void Gefunden(const TIntBinBaum& knoten) override
    {
        Markiere(&knoten, TMarke::Fertig);
        const std::string w = Zahl(knoten.FWert);
        Schreibe(&knoten, "gefunden", "Knoten " + w + ": " + w + " = " + w + " – gefunden.", Weg(knoten, "gefunden"));
    }

    void NichtGefunden(const TIntBinBaum* eltern, TSeite seite, std::int16_t wert) override
    {
        const std::string nicht = Zahl(wert) + " ist nicht im Baum.";
        if (eltern == nullptr) {
            Schreibe(nullptr, "nicht_gefunden", "Der Baum ist leer – " + nicht);
            return;
        }
        Schreibe(
            eltern,
            "nicht_gefunden",
            SeitenWort(seite, "Links", "Rechts") + " von " + Zahl(eltern->FWert) + " ist der Baum leer – " + nicht);
    }

    void Eingefuegt(const TIntBinBaum& knoten, const TIntBinBaum* eltern, TSeite seite) override
    {
        Markiere(&knoten, TMarke::Aktiv);
        const std::string w = Zahl(knoten.FWert);
        if (eltern == nullptr) {
            Schreibe(&knoten, "einfuegen", "Der Baum ist leer: " + w + " wird die Wurzel.");
            return;
        }
        const std::string e = Zahl(eltern->FWert);
        Schreibe(
            &knoten,
            "einfuegen",
            SeitenWort(seite, "Links", "Rechts") + " von " + e + " ist frei: " + w + " wird als "
                + SeitenWort(seite, "linkes", "rechtes") + " Kind von " + e + " eingefügt.");
    }

    void Ersatz(const TIntBinBaum& knoten, const TIntBinBaum& ersatz, bool vorgaenger) override
    {
        Markiere(&ersatz, TMarke::Aktiv, false);
        const std::string anfang = "Knoten " + Zahl(knoten.FWert) + " hat zwei Kinder: ";
        const std::string w = Zahl(ersatz.FWert);
        if (vorgaenger) {
            Schreibe(
                &ersatz, "vorgaenger", anfang + "sein Vorgänger ist der größte Wert im linken Teilbaum, " + w + ".");
        } else {
            Schreibe(
                &ersatz,
                "nachfolger",
                anfang + "sein Nachfolger ist der kleinste Wert im rechten Teilbaum, " + w + ".");
        }
    }

    void Kopiert(const TIntBinBaum& knoten, std::int16_t alterWert) override
    {
        FErsetzt = true;
        const std::string w = Zahl(knoten.FWert);
        Schreibe(
            &knoten,
            "ersetzen",
            "Der Wert " + w + " ersetzt " + Zahl(alterWert) + " in dessen Knoten; der alte Knoten von " + w
                + " wird als Nächstes entfernt.");
    }

    void Entfernt(const void* entfernt, std::int16_t wert, const TBinBaum* nachruecker, const TBinBaum* eltern) override
    {
        FMarken.Entferne(entfernt);
        const std::string w = Zahl(wert);
        std::string satz = FErsetzt ? "Der alte Knoten von " + w : "Knoten " + w;
        if (IstLeer(nachruecker)) {
            satz += " ist ein Blatt und wird entfernt.";
        } else {
            satz += " hat nur ein Kind: er wird entfernt, " + Zahl(WertVon(*nachruecker))
                + " rückt mit seinem Teilbaum an seine Stelle.";
        }
        Schreibe(IstLeer(nachruecker) ? eltern : nachruecker, "entfernen", std::move(satz));
    }

    void
    Balance(const TIntBinBaum& knoten, int hoeheLinks, int hoeheRechts, std::optional<TAusgleich> ausgleich) override;
    void Rotation(const TIntBinBaum& unten, const TIntBinBaum& oben, TSeite richtung) override;

private:
    TErklaerung& FErklaerung;
    const std::unique_ptr<TBinBaum>& FWurzel;
    TMarkenOrt FMarken;
    std::size_t FKnoten = 0; // of the last step's tree, to reserve the next
    bool FBalancen = false;  // from the first look on the way up, each node's balance is noted
    bool FErsetzt = false;

    // The node of the step gets its mark; the one before it is passed.
    void Markiere(const void* knoten, TMarke marke, bool weiter = true)
    {
        if (weiter) {
            for (auto& [k, m] : FMarken) {
                if (m == TMarke::Aktiv) m = FBalancen ? TMarke::Fertig : TMarke::Pfad;
            }
        }
        FMarken.Setze(knoten, marke);
    }

    TVorhersage Weg(const TIntBinBaum& knoten, std::string antwort) const
    {
        return {"Wohin geht es bei Knoten " + Zahl(knoten.FWert) + " weiter?", std::move(antwort), Richtungen};
    }

    void Schreibe(
        const void* fokus, std::string aktion, std::string satz, std::optional<TVorhersage> vorhersage = std::nullopt);
};

void TAenderungsprotokoll::Schreibe(
    const void* fokus, std::string aktion, std::string satz, std::optional<TVorhersage> vorhersage)
{
    TAufnahme aufnahme;
    aufnahme.markiert = &FMarken;
    aufnahme.fokus = fokus;
    aufnahme.knoten.reserve(FKnoten + 1);
    aufnahme.balancen.reserve(FKnoten + 1);
    int hoehe = 0;
    Nimm(FWurzel.get(), aufnahme, hoehe);
    FKnoten = aufnahme.knoten.size();
    TSchritt& schritt = FErklaerung.schritte.emplace_back();
    // No open calls: their numbers would name nodes of the explanation's first tree,
    // which a step of its own renumbers.
    schritt.fokus = aufnahme.fokusNummer;
    schritt.marken = std::move(aufnahme.marken);
    if (FBalancen) {
        for (std::size_t k = 0; k < aufnahme.balancen.size(); ++k) {
            schritt.notizen[static_cast<int>(k)] = BalanceText(aufnahme.balancen[k]);
        }
    }
    schritt.satz = std::move(satz);
    schritt.vorhersage = std::move(vorhersage);
    schritt.baum = std::move(aufnahme.knoten);
    schritt.aktion = std::move(aktion);
}

std::string Ausgleichssatz(const TIntBinBaum& knoten, int balance, TAusgleich ausgleich)
{
    const bool rechts = balance > 0;
    const TBinBaum& kind = *(rechts ? Rechts(knoten) : Links(knoten));
    const int kindBalance = Hoehe(Rechts(kind)) - Hoehe(Links(kind));
    const std::string w = Zahl(knoten.FWert);
    const std::string k = Zahl(WertVon(kind));
    std::string satz = std::string(rechts ? "sein rechtes" : "sein linkes") + " Kind " + k + " hat die Balance "
        + BalanceText(kindBalance);
    switch (ausgleich) {
    case TAusgleich::Links:
        return satz + " ≥ 0, also eine Linksrotation um " + w + ".";
    case TAusgleich::Rechts:
        return satz + " ≤ 0, also eine Rechtsrotation um " + w + ".";
    case TAusgleich::RechtsLinks:
        return satz + " < 0, also erst eine Rechtsrotation um " + k + ", dann eine Linksrotation um " + w + ".";
    case TAusgleich::LinksRechts:
        return satz + " > 0, also erst eine Linksrotation um " + k + ", dann eine Rechtsrotation um " + w + ".";
    }
    return satz;
}

void TAenderungsprotokoll::Balance(
    const TIntBinBaum& knoten, int hoeheLinks, int hoeheRechts, std::optional<TAusgleich> ausgleich)
{
    FBalancen = true;
    Markiere(&knoten, ausgleich ? TMarke::Fehler : TMarke::Aktiv);
    const int balance = hoeheRechts - hoeheLinks;
    const std::string w = Zahl(knoten.FWert);
    std::string satz = "Knoten " + w + ": Höhe links " + Zahl(hoeheLinks) + ", rechts " + Zahl(hoeheRechts)
        + ", Balance " + Zahl(hoeheRechts) + " - " + Zahl(hoeheLinks) + " = " + BalanceText(balance);
    if (!ausgleich) {
        Schreibe(
            &knoten,
            "hoehe",
            satz + " – ausgeglichen.",
            TVorhersage{"Welche Balance hat Knoten " + w + "?", Zahl(balance), {}});
        return;
    }
    Schreibe(
        &knoten,
        "hoehe",
        satz + " – nicht ausgeglichen: " + Ausgleichssatz(knoten, balance, *ausgleich),
        TVorhersage{"Welche Rotation stellt die Balance her?", Rotationsname(*ausgleich), Rotationen});
}

void TAenderungsprotokoll::Rotation(const TIntBinBaum& unten, const TIntBinBaum& oben, TSeite richtung)
{
    if (TMarke* marke = FMarken.Finde(&unten); marke != nullptr && *marke == TMarke::Fehler) *marke = TMarke::Fertig;
    const bool links = richtung == TSeite::Links;
    const std::string u = Zahl(unten.FWert);
    const std::string o = Zahl(oben.FWert);
    std::string satz = std::string(links ? "Linksrotation" : "Rechtsrotation") + " um " + u + ": " + o
        + " rückt an seine Stelle, " + u + " wird " + (links ? "linkes" : "rechtes") + " Kind von " + o;
    const TBinBaum* gewandert = links ? Rechts(unten) : Links(unten);
    if (!IstLeer(gewandert)) {
        satz += "; " + Zahl(WertVon(*gewandert)) + " wechselt von " + o + " zu " + u;
    }
    Schreibe(&unten, links ? "rotation_links" : "rotation_rechts", satz + ".");
}

std::unique_ptr<TBinBaum> KopieVon(const TBinBaum* baum)
{
    if (IstLeer(baum)) return nullptr;
    auto knoten = std::make_unique<TIntBinBaum>(static_cast<std::int16_t>(WertVon(*baum)));
    SetzeLinks(*knoten, KopieVon(Links(*baum)));
    SetzeRechts(*knoten, KopieVon(Rechts(*baum)));
    return knoten;
}

} // namespace

std::unique_ptr<TBinBaum> Kopie(const TBinBaum* baum)
{
    return KopieVon(baum);
}

std::string BalanceText(int balance)
{
    return balance > 0 ? "+" + Zahl(balance) : Zahl(balance);
}

TAenderung Aendere(const TAuftrag& auftrag, const TBinBaum* baum)
{
    TAenderung aenderung;
    aenderung.baum = Kopie(baum);
    TErklaerung& erklaerung = aenderung.erklaerung;
    erklaerung.routine = std::string(Zeile(auftrag.operation).routine);
    int hoehe = 0;
    TAufnahme vorher;
    Nimm(aenderung.baum.get(), vorher, hoehe);
    erklaerung.knoten = std::move(vorher.knoten);
    TAenderungsprotokoll protokoll(erklaerung, aenderung.baum);
    switch (auftrag.operation) {
    case TOperation::Suchen:
        aenderung.erfolg = Suche(aenderung.baum.get(), auftrag.wert, protokoll);
        break;
    case TOperation::Einfuegen:
        aenderung.erfolg = FuegeEin(aenderung.baum, auftrag.wert, auftrag.avl, protokoll);
        break;
    case TOperation::Loeschen:
        aenderung.erfolg = Loesche(aenderung.baum, auftrag.wert, auftrag.avl, auftrag.vorgaenger, protokoll);
        break;
    }
    return aenderung;
}

std::span<const TOperationszeile> Operationstabelle()
{
    static constexpr std::array<TOperationszeile, 3> zeilen{{
        {TOperation::Suchen, "&Suchen…", "BeSuchen", "Suchen", "suchen", "Suche"},
        {TOperation::Einfuegen, "&Einfügen…", "BeEinfuegen", "Einfügen", "einfuegen", "FuegeEin"},
        {TOperation::Loeschen, "&Löschen…", "BeLoeschen", "Löschen", "loeschen", "Loesche"},
    }};
    return zeilen;
}

const TOperationszeile& Zeile(TOperation operation)
{
    return Operationstabelle()[static_cast<std::size_t>(operation)];
}

std::string_view OperationsName(TOperation operation)
{
    return Zeile(operation).schluessel;
}

std::optional<TOperation> OperationAusName(std::string_view name)
{
    for (const TOperationszeile& zeile : Operationstabelle()) {
        if (zeile.schluessel == name) return zeile.operation;
    }
    return std::nullopt;
}
