#include "ueben/pruefung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

#include "erklaerung/durchlauf.h"
#include "erklaerung/schritte.h"
#include "tree/masse.h"
#include "ueben/antwortbaum.h"
#include "ueben/folgen.h"
#include "ueben/operationsaufgabe.h"
#include "zufall/zufallsbaum.h"

namespace {

std::string Zahl(int wert)
{
    return std::to_string(wert);
}

std::string_view OhneRand(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    const std::size_t ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

std::optional<int> ZahlAus(std::string_view text)
{
    int wert = 0;
    const char* ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, wert);
    if (fehler != std::errc() || stelle != ende) return std::nullopt;
    return wert;
}

std::string Zitat(std::string_view text)
{
    return "„" + std::string(text) + "“";
}

// The text in small ASCII letters, as answers are compared.
std::string Klein(std::string_view text)
{
    std::string klein(text);
    std::transform(klein.begin(), klein.end(), klein.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return klein;
}

std::optional<bool> JaNeinAus(std::string_view text)
{
    const std::string klein = Klein(text);
    if (klein == "ja") return true;
    if (klein == "nein") return false;
    return std::nullopt;
}

TPruefung KeineAntwort(std::string satz)
{
    return {false, false, std::move(satz), std::nullopt};
}

// A tree answer the reader refuses, with its reason.
TPruefung KeinBaum(const std::string& fehler)
{
    return KeineAntwort("Das ist kein Baum in PreOrder: " + fehler);
}

TPruefung Richtig(std::string satz)
{
    return {true, true, "Richtig! " + std::move(satz), std::nullopt};
}

TPruefung Falsch(std::string satz, TFrage frage, std::size_t schritt)
{
    return {true, false, std::move(satz), TErklaerstelle{frage, schritt}};
}

// The explanation's nodes and steps, read as the checker needs them.
class TLeser {
public:
    explicit TLeser(TErklaerung erklaerung) : FE(std::move(erklaerung)) {}

    const TErklaerKnoten& Knoten(int k) const { return FE.knoten.at(static_cast<std::size_t>(k)); }
    std::string Wert(int k) const { return Zahl(Knoten(k).wert); }
    int Anzahl() const { return static_cast<int>(FE.knoten.size()); }

    std::size_t Letzter() const { return FE.schritte.size() - 1; }

    std::size_t Eintritt(int k) const
    {
        for (std::size_t i = 0; i < FE.schritte.size(); ++i) {
            if (FE.schritte[i].fokus == k) return i;
        }
        return Letzter();
    }

    std::size_t Rueckgabe(int k) const
    {
        for (std::size_t i = FE.schritte.size(); i-- > 0;) {
            if (FE.schritte[i].fokus == k) return i;
        }
        return Letzter();
    }

    // The step where a check's rule fails at its focus: that node and the step's index.
    std::optional<std::pair<int, std::size_t>> Fehler() const
    {
        for (std::size_t i = 0; i < FE.schritte.size(); ++i) {
            const TSchritt& schritt = FE.schritte[i];
            if (!schritt.fokus) continue;
            const auto marke = schritt.marken.find(*schritt.fokus);
            if (marke != schritt.marken.end() && marke->second == TMarke::Fehler) return std::pair(*schritt.fokus, i);
        }
        return std::nullopt;
    }

    // The node the step marks as the cause of the broken order.
    std::optional<int> Ursache(std::size_t schritt) const
    {
        for (const auto& [k, marke] : FE.schritte[schritt].marken) {
            if (marke == TMarke::Ursache) return k;
        }
        return std::nullopt;
    }

    // The nodes of k's subtree, k with them; 0 for an empty one.
    int Groesse(int k) const { return k < 0 ? 0 : 1 + Groesse(Knoten(k).links) + Groesse(Knoten(k).rechts); }

    const TErklaerung& Erklaerung() const { return FE; }

    int Hoehe(int k) const { return k < 0 ? 0 : std::max(Hoehe(Knoten(k).links), Hoehe(Knoten(k).rechts)) + 1; }

    int Maximum(int k) const
    {
        int ergebnis = Knoten(k).wert;
        if (Knoten(k).links >= 0) ergebnis = std::max(ergebnis, Maximum(Knoten(k).links));
        if (Knoten(k).rechts >= 0) ergebnis = std::max(ergebnis, Maximum(Knoten(k).rechts));
        return ergebnis;
    }

    int Minimum(int k) const
    {
        int ergebnis = Knoten(k).wert;
        if (Knoten(k).links >= 0) ergebnis = std::min(ergebnis, Minimum(Knoten(k).links));
        if (Knoten(k).rechts >= 0) ergebnis = std::min(ergebnis, Minimum(Knoten(k).rechts));
        return ergebnis;
    }

    // What IstSuchbaum found at k, the left side compared first as it does:
    // "der Wert 6 in seinem rechten Teilbaum ist nicht größer als 10".
    std::string Verletzung(int k) const
    {
        const TErklaerKnoten& knoten = Knoten(k);
        if (knoten.links >= 0 && Maximum(knoten.links) >= knoten.wert) {
            return "der Wert " + Zahl(Maximum(knoten.links)) + " in seinem linken Teilbaum ist nicht kleiner als "
                + Zahl(knoten.wert);
        }
        return "der Wert " + Zahl(Minimum(knoten.rechts)) + " in seinem rechten Teilbaum ist nicht größer als "
            + Zahl(knoten.wert);
    }

    // Whether every node is in order with its own children: the check that misses a value
    // further down on the wrong side.
    bool NurKinderGeordnet() const
    {
        return std::all_of(FE.knoten.begin(), FE.knoten.end(), [this](const TErklaerKnoten& k) {
            return (k.links < 0 || Knoten(k.links).wert < k.wert) && (k.rechts < 0 || Knoten(k.rechts).wert > k.wert);
        });
    }

private:
    TErklaerung FE;
};

std::string Blaetter(int anzahl)
{
    return anzahl == 1 ? "1 Blatt" : Zahl(anzahl) + " Blätter";
}

TPruefung PruefeHoehe(const TBinBaum* baum, int zahl)
{
    const int hoehe = Hoehe(baum);
    const std::string h = Zahl(hoehe);
    if (zahl == hoehe) return Richtig("Die Höhe ist " + h + ".");
    const TLeser e(Erklaere(TFrage::Hoehe, baum));
    return Falsch(
        "Die Höhe ist " + h + ", nicht " + Zahl(zahl) + ": der längste Weg von der Wurzel zu einem Blatt hat " + h
            + " Knoten.",
        TFrage::Hoehe,
        e.Letzter());
}

TPruefung PruefeKnotenanzahl(const TBinBaum* baum, int zahl)
{
    const int anzahl = Knotenanzahl(baum);
    const std::string n = Zahl(anzahl);
    if (zahl == anzahl) return Richtig("Der Baum hat " + n + " Knoten.");
    const TLeser e(Erklaere(TFrage::Knotenanzahl, baum));
    return Falsch(
        "Der Baum hat " + n + " Knoten, nicht " + Zahl(zahl)
            + ": jeder Knoten zählt einmal, die Wurzel und die Blätter mit.",
        TFrage::Knotenanzahl,
        e.Letzter());
}

TPruefung PruefeBlattanzahl(const TBinBaum* baum, int zahl)
{
    const int b = Blattanzahl(baum);
    if (zahl == b) return Richtig("Der Baum hat " + Blaetter(b) + ".");
    const TLeser e(Erklaere(TFrage::Blattanzahl, baum));
    const std::string kopf = "Der Baum hat " + Blaetter(b) + ", nicht " + Zahl(zahl) + ": ";
    if (zahl < b)
        return Falsch(kopf + "jeder Knoten ohne Kinder ist ein Blatt und zählt.", TFrage::Blattanzahl, e.Letzter());
    // Too many: most likely a node with a single child was taken for a leaf.
    for (int k = 0; k < e.Anzahl(); ++k) {
        if ((e.Knoten(k).links < 0) != (e.Knoten(k).rechts < 0)) {
            return Falsch(
                kopf + "Knoten " + e.Wert(k) + " hat ein Kind und ist darum kein Blatt – ein Blatt hat keine Kinder.",
                TFrage::Blattanzahl,
                e.Rueckgabe(k));
        }
    }
    return Falsch(kopf + "nur ein Knoten ohne Kinder ist ein Blatt.", TFrage::Blattanzahl, e.Letzter());
}

TPruefung PruefeSuchbaum(const TAufgabe& aufgabe, bool ja)
{
    const TLeser e(Erklaere(TFrage::Suchbaum, aufgabe.Baum()));
    const auto fehler = e.Fehler();
    if (!fehler) {
        if (ja) return Richtig("Der Baum ist ein Suchbaum.");
        return Falsch(
            "Der Baum ist ein Suchbaum: bei jedem Knoten sind alle Werte im linken Teilbaum kleiner und alle im "
            "rechten "
            "größer.",
            TFrage::Suchbaum,
            e.Letzter());
    }
    const auto [k, schritt] = *fehler;
    if (!ja) return Richtig("Der Baum ist kein Suchbaum: bei Knoten " + e.Wert(k) + " ist die Ordnung verletzt.");
    std::string satz =
        "Der Baum ist kein Suchbaum: bei Knoten " + e.Wert(k) + " ist die Ordnung verletzt, " + e.Verletzung(k) + ".";
    if (e.NurKinderGeordnet()) {
        satz += " Es genügt nicht, jeden Knoten nur mit seinen Kindern zu vergleichen: alle Werte im linken Teilbaum "
                "müssen kleiner sein, alle im rechten größer.";
    }
    return Falsch(std::move(satz), TFrage::Suchbaum, schritt);
}

TPruefung PruefeAVL(const TAufgabe& aufgabe, bool ja)
{
    const TLeser e(Erklaere(TFrage::AVLBaum, aufgabe.Baum()));
    const auto fehler = e.Fehler();
    if (!fehler) {
        if (ja) return Richtig("Der Baum ist ein AVL-Baum.");
        return Falsch(
            "Der Baum ist ein AVL-Baum: bei jedem Knoten unterscheiden sich die Höhen der beiden Teilbäume um "
            "höchstens "
            "1.",
            TFrage::AVLBaum,
            e.Letzter());
    }
    const auto [k, schritt] = *fehler;
    const int links = e.Hoehe(e.Knoten(k).links);
    const int rechts = e.Hoehe(e.Knoten(k).rechts);
    if (!ja) {
        return Richtig(
            "Der Baum ist kein AVL-Baum: bei Knoten " + e.Wert(k) + " unterscheiden sich die Höhen der Teilbäume um "
            + Zahl(std::abs(links - rechts)) + ".");
    }
    return Falsch(
        "Der Baum ist kein AVL-Baum: bei Knoten " + e.Wert(k) + " hat der linke Teilbaum die Höhe " + Zahl(links)
            + ", der rechte die Höhe " + Zahl(rechts) + " – sie unterscheiden sich um mehr als 1.",
        TFrage::AVLBaum,
        schritt);
}

TPruefung PruefeOrdnungsknoten(const TAufgabe& aufgabe, std::string_view antwort)
{
    const TLeser e(Erklaere(TFrage::Suchbaum, aufgabe.Baum()));
    const std::optional<int> gewaehlt = ZahlAus(antwort);
    if (!gewaehlt || *gewaehlt < 0 || *gewaehlt >= e.Anzahl()) return KeineAntwort("Wähle einen Knoten des Baums.");
    // The task holds a tree where only one node breaks the order, and IstSuchbaum, going
    // in pre-order, stops at that one.
    const auto [k, schritt] = *e.Fehler();
    const std::string grund = e.Verletzung(k) + ".";
    if (*gewaehlt == k) return Richtig("Bei Knoten " + e.Wert(k) + " ist die Ordnung verletzt: " + grund);
    if (*gewaehlt == e.Ursache(schritt)) {
        return Falsch(
            "Nicht ganz: der Wert " + e.Wert(*gewaehlt) + " steht falsch, aber verletzt ist die Ordnung bei Knoten "
                + e.Wert(k) + " – " + grund,
            TFrage::Suchbaum,
            schritt);
    }
    return Falsch(
        "Bei Knoten " + e.Wert(*gewaehlt) + " stimmt die Ordnung; verletzt ist sie bei Knoten " + e.Wert(k) + ": "
            + grund,
        TFrage::Suchbaum,
        schritt);
}

// The first place, in pre-order, where the written tree leaves the task's one; its
// explanation is the traversal's, at the step that writes the value standing there.
class TVergleich {
public:
    explicit TVergleich(const TLeser& e) : FE(e) {}

    std::optional<TPruefung> Ergebnis;

    void Vergleiche(int k, const TBinBaum* geschrieben, int eltern, bool links)
    {
        if (Ergebnis) return;
        if (k < 0) {
            if (IstLeer(geschrieben)) return;
            // Where the text adds a child, the task's sequence goes on with the node after
            // the empty side: the right child's place, or what follows the parent's subtree.
            const int stelle = links ? eltern + 1 : eltern + FE.Groesse(eltern);
            Falsch(
                "Knoten " + FE.Wert(eltern) + " hat " + (links ? "links" : "rechts")
                    + " kein Kind, dein Text hängt dort " + geschrieben->AlsText() + " an.",
                stelle);
            return;
        }
        const std::string stelle = Zahl(k + 1) + ". Knoten";
        if (IstLeer(geschrieben)) {
            Falsch(
                "Knoten " + FE.Wert(k) + " fehlt: er kommt in PreOrder als " + stelle
                    + ", dein Text hat dort einen leeren Teilbaum.",
                k);
            return;
        }
        if (geschrieben->AlsText() != FE.Wert(k)) {
            Falsch("Der " + stelle + " in PreOrder ist " + FE.Wert(k) + ", nicht " + geschrieben->AlsText() + ".", k);
            return;
        }
        Vergleiche(FE.Knoten(k).links, Links(*geschrieben), k, true);
        Vergleiche(FE.Knoten(k).rechts, Rechts(*geschrieben), k, false);
    }

private:
    const TLeser& FE;

    void Falsch(std::string satz, int stelle)
    {
        Ergebnis = ::Falsch(
            std::move(satz), TFrage::PreOrder, SchrittDerStelle(FE.Erklaerung(), static_cast<std::size_t>(stelle)));
    }
};

TPruefung PruefePreOrder(const TAufgabe& aufgabe, std::string_view antwort)
{
    const TAntwortbaum geschrieben = LiesAntwortbaum(antwort);
    if (geschrieben.fehler) return KeinBaum(*geschrieben.fehler);
    const TLeser e(Erklaere(TFrage::PreOrder, aufgabe.Baum()));
    TVergleich vergleich(e);
    vergleich.Vergleiche(0, geschrieben.baum.get(), -1, false);
    if (vergleich.Ergebnis) return *vergleich.Ergebnis;
    return Richtig("Das ist der Baum in PreOrder.");
}

// A traversal's sequence, compared value by value; a wrong one opens the explanation where
// the first wrong place is written.
TPruefung PruefeFolge(const TAufgabe& aufgabe, std::string_view antwort)
{
    const TFrage frage = ZeileVon(aufgabe.Frage()).frage;
    const TOrdnung ordnung = *Zeile(frage).durchlauf;
    const std::optional<std::vector<std::int16_t>> geschrieben = LiesWerteliste(antwort);
    if (!geschrieben) {
        return KeineAntwort(
            Zitat(antwort)
            + " ist keine Folge von Werten. Bitte schreibe die Werte mit Kommas oder Leerzeichen dazwischen.");
    }
    const std::optional<TFolgenfehler> fehler = FolgenFehler(ordnung, Durchlauf(ordnung, aufgabe.Baum()), *geschrieben);
    if (!fehler) return Richtig("Das ist die " + Name(frage) + "-Folge.");
    return Falsch(fehler->satz, frage, SchrittDerStelle(Erklaere(frage, aufgabe.Baum()), fehler->stelle));
}

// The tree rebuilt from two orders, compared with the task's; a wrong one is shown where
// the root of the first subtree that went wrong splits the in-order, in the explanation of
// the in-order at the step that writes that root.
TPruefung PruefeRekonstruktion(const TAufgabe& aufgabe, std::string_view antwort)
{
    const TAntwortbaum geschrieben = LiesAntwortbaum(antwort);
    if (geschrieben.fehler) return KeinBaum(*geschrieben.fehler);
    const TBinBaum* teilbaum = ErsteAbweichung(aufgabe.Baum(), geschrieben.baum.get());
    if (teilbaum == nullptr) return Richtig("Das ist der Baum zu den beiden Folgen.");
    const std::vector<std::int16_t> inorder = Durchlauf(TOrdnung::InOrder, aufgabe.Baum());
    const auto stelle =
        static_cast<std::size_t>(std::find(inorder.begin(), inorder.end(), WertVon(*teilbaum)) - inorder.begin());
    return Falsch(
        "Das ist nicht der Baum zu den beiden Folgen. " + Teilungssatz(aufgabe.Baum(), teilbaum),
        TFrage::InOrder,
        SchrittDerStelle(Erklaere(TFrage::InOrder, aufgabe.Baum()), stelle));
}

// The operation as the feedback names it: "nach dem Einfügen von 7 als AVL-Baum".
std::string Operationswort(const TAuftrag& auftrag)
{
    const bool einfuegen = auftrag.operation == TOperation::Einfuegen;
    return std::string(einfuegen ? "nach dem Einfügen von " : "nach dem Löschen von ") + Zahl(auftrag.wert)
        + (auftrag.avl ? " als AVL-Baum" : "");
}

// A step's sentence for the feedback, without the new tree the last step ends with.
std::string Schrittsatz(const TAuftrag& auftrag, const TBearbeitung& bearbeitung, std::size_t schritt)
{
    std::string satz = bearbeitung.erklaerung->schritte.at(schritt).satz;
    const std::string danach = Schlusszusatz(auftrag, bearbeitung);
    if (satz.ends_with(danach)) satz.resize(satz.size() - danach.size());
    return satz;
}

// The tree after the operation, written as the pre-order task reads a tree.
TPruefung PruefeOperation(const TAufgabe& aufgabe, std::string_view antwort)
{
    const TAntwortbaum gelesen = LiesAntwortbaum(antwort);
    if (gelesen.fehler) return KeinBaum(*gelesen.fehler);
    const TIntBinBaum* geschrieben = gelesen.baum.get();
    const TAuftrag auftrag = *AuftragVon(aufgabe.Frage(), *aufgabe.Wert());
    const TBearbeitung bearbeitung = Bearbeite(auftrag, aufgabe.Baum());
    if (PreOrderText(geschrieben) == bearbeitung.text) {
        return Richtig("Das ist der Baum " + Operationswort(auftrag) + ".");
    }
    const std::size_t schritt = Abweichung(*bearbeitung.erklaerung, auftrag, geschrieben);
    return {
        true,
        false,
        "Das ist nicht der Baum " + Operationswort(auftrag) + ". Bei Schritt " + Zahl(static_cast<int>(schritt) + 1)
            + " geht es anders weiter: " + Schrittsatz(auftrag, bearbeitung, schritt),
        TErklaerstelle{TFrage::Hoehe, schritt, auftrag}};
}

// The rotation an AVL insert needs, named as the explanation names it; a wrong one opens the
// explanation at the first rotation.
TPruefung PruefeRotation(const TAufgabe& aufgabe, std::string_view antwort)
{
    const std::vector<std::string>& namen = Rotationsnamen();
    const std::string klein = Klein(antwort);
    const auto gewaehlt =
        std::find_if(namen.begin(), namen.end(), [&klein](const std::string& name) { return Klein(name) == klein; });
    if (gewaehlt == namen.end()) {
        return KeineAntwort(
            Zitat(antwort) + " ist keine der Rotationen. Bitte wähle Links, Rechts, Links-Rechts oder Rechts-Links.");
    }
    const TAuftrag auftrag = *AuftragVon(aufgabe.Frage(), *aufgabe.Wert());
    const TBearbeitung bearbeitung = Bearbeite(auftrag, aufgabe.Baum());
    const std::size_t ausgleich = *Ausgleichsschritt(*bearbeitung.erklaerung);
    const std::string& richtig = bearbeitung.erklaerung->schritte[ausgleich].vorhersage->antwort;
    const std::string grund = Schrittsatz(auftrag, bearbeitung, ausgleich);
    if (*gewaehlt == richtig) return Richtig(grund);
    return {
        true,
        false,
        "Nicht " + *gewaehlt + ", sondern " + richtig + ". " + grund,
        TErklaerstelle{TFrage::Hoehe, *Rotationsschritt(*bearbeitung.erklaerung), auftrag}};
}

// A count's checkers take the number read, the checks' JA or NEIN.
template <TPruefung (*Pruefe)(const TBinBaum*, int)> TPruefung MitZahl(const TAufgabe& aufgabe, std::string_view text)
{
    const std::variant<int, std::string> gelesen = LiesAnzahl(text);
    if (const auto* satz = std::get_if<std::string>(&gelesen)) return KeineAntwort(*satz);
    return Pruefe(aufgabe.Baum(), std::get<int>(gelesen));
}

template <TPruefung (*Pruefe)(const TAufgabe&, bool)>
TPruefung MitJaNein(const TAufgabe& aufgabe, std::string_view text)
{
    const std::optional<bool> ja = JaNeinAus(text);
    if (!ja) return KeineAntwort(Zitat(text) + " ist weder JA noch NEIN. Bitte antworte mit JA oder NEIN.");
    return Pruefe(aufgabe, *ja);
}

// The checker of each task of the practice (the rows of the questions name the tasks).
struct TPruefer {
    TUebungsfrage frage;
    TPruefung (*pruefe)(const TAufgabe& aufgabe, std::string_view antwort);
};

constexpr std::array<TPruefer, 17> Pruefer{{
    {TUebungsfrage::Hoehe, MitZahl<PruefeHoehe>},
    {TUebungsfrage::Knotenanzahl, MitZahl<PruefeKnotenanzahl>},
    {TUebungsfrage::Blattanzahl, MitZahl<PruefeBlattanzahl>},
    {TUebungsfrage::Suchbaum, MitJaNein<PruefeSuchbaum>},
    {TUebungsfrage::AVLBaum, MitJaNein<PruefeAVL>},
    {TUebungsfrage::Ordnungsknoten, PruefeOrdnungsknoten},
    {TUebungsfrage::PreOrder, PruefePreOrder},
    {TUebungsfrage::PreOrderFolge, PruefeFolge},
    {TUebungsfrage::InOrderFolge, PruefeFolge},
    {TUebungsfrage::PostOrderFolge, PruefeFolge},
    {TUebungsfrage::LevelOrderFolge, PruefeFolge},
    {TUebungsfrage::Rekonstruktion, PruefeRekonstruktion},
    {TUebungsfrage::Einfuegen, PruefeOperation},
    {TUebungsfrage::Loeschen, PruefeOperation},
    {TUebungsfrage::AVLEinfuegen, PruefeOperation},
    {TUebungsfrage::AVLLoeschen, PruefeOperation},
    {TUebungsfrage::Rotation, PruefeRotation},
}};

} // namespace

std::variant<int, std::string> LiesAnzahl(std::string_view antwort)
{
    std::string_view text = OhneRand(antwort);
    const std::string zitat = Zitat(text);
    const bool negativ = text.starts_with('-');
    if (negativ || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return zitat + " ist keine Zahl. Bitte gib eine Zahl ein.";
    }
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (text.size() > MaxAnzahlZiffern) {
        return zitat + " ist zu groß für eine Anzahl. Bitte gib eine kleinere Zahl ein.";
    }
    const int wert = *ZahlAus(text);
    if (negativ && wert != 0) return zitat + " ist negativ, eine Anzahl nie. Bitte gib eine Zahl ab 0 ein.";
    return wert;
}

TPruefung Pruefe(const TAufgabe& aufgabe, const std::string& antwort)
{
    const std::string_view text = OhneRand(antwort);
    if (text.empty()) return KeineAntwort("Bitte gib eine Antwort ein.");
    for (const TPruefer& pruefer : Pruefer) {
        if (pruefer.frage == aufgabe.Frage()) return pruefer.pruefe(aufgabe, text);
    }
    throw std::logic_error("Für diese Aufgabe gibt es keinen Prüfer.");
}

TErklaerung Erklaerung(const TErklaerstelle& stelle, const TAufgabe& aufgabe)
{
    if (stelle.auftrag) return *Bearbeite(*stelle.auftrag, aufgabe.Baum()).erklaerung;
    return Erklaere(stelle.frage, aufgabe.Baum());
}

std::string Erklaername(const TErklaerstelle& stelle)
{
    if (!stelle.auftrag) return Name(stelle.frage);
    return (stelle.auftrag->avl ? "AVL-" : "") + std::string(Zeile(stelle.auftrag->operation).titel);
}

std::string Erklaerschluessel(const TErklaerstelle& stelle)
{
    if (stelle.auftrag) return std::string(OperationsName(stelle.auftrag->operation));
    return std::string(Schluessel(stelle.frage));
}

void TPunktestand::Zaehle(const TPruefung& pruefung)
{
    if (!pruefung.beantwortet) return;
    ++gesamt;
    if (pruefung.richtig) ++richtig;
}

std::string TPunktestand::Text() const
{
    return Zahl(richtig) + " von " + Zahl(gesamt) + " richtig";
}
