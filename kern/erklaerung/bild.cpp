/*
 * Turns one step of an explanation into drawing calls and into a sentence, and does the same for
 * the legend of its marks. The step supplies marks, focus, notes and sequence, the layout the
 * rectangles; both are joined by node number, so the layout must belong to the same nodes. One
 * mapping from mark to frame style serves the tree's nodes and the legend's samples, so a changed
 * style shows in both, while the legend's words stand in a table of their own and have to be
 * changed with it. Each drawing clears the surface first and keeps nothing for the next.
 */
#include "erklaerung/bild.h"

#include <algorithm>

#include <vector>

namespace {

// How a node's frame shows its mark: each mark has its own shape and line, so that it
// is told apart without its colour.
struct TAussehen {
    TRolle rolle;
    TLinie linie;
    // Also gives the focus ring around the node its shape.
    bool rund;
    bool gefuellt;
};

// A node without an entry in marken gets the plain thin frame, which the legend relies on for its
// row without a mark.
TAussehen Aussehen(const TKnotenTabelle<TMarke>& marken, int knoten)
{
    const auto marke = marken.find(knoten);
    if (marke == marken.end()) return {TRolle::Knoten, TLinie::Duenn, false, false};
    switch (marke->second) {
    case TMarke::Aktiv:
        return {TRolle::Aktiv, TLinie::Dick, false, false};
    case TMarke::Fertig:
        return {TRolle::Fertig, TLinie::Duenn, false, true};
    case TMarke::Blatt:
        return {TRolle::Blatt, TLinie::Duenn, true, true};
    case TMarke::Pfad:
        return {TRolle::Pfad, TLinie::Doppelt, false, true};
    case TMarke::Fehler:
        return {TRolle::Fehler, TLinie::Gestrichelt, false, false};
    case TMarke::Ursache:
        return {TRolle::Ursache, TLinie::Gepunktet, true, false};
    }
    // Reached only by a value that none of the cases names; it then looks like an unmarked node.
    return {TRolle::Knoten, TLinie::Duenn, false, false};
}

// Splits the note with the same Notizzeilen the layout measured with, so the lines fit the room
// kept for them.
void ZeichneNotiz(const TKnotenPlatz& platz, const std::string& notiz, int zeilenhoehe, Erklaerflaeche& flaeche)
{
    int y = platz.notiz.y;
    for (const std::string& zeile : Notizzeilen(notiz)) {
        flaeche.Text(platz.notiz.x, y, zeile, TRolle::Notiz);
        y += zeilenhoehe;
    }
}

// The sequence written so far; the value this step wrote in the thick ring of the step's
// own node, as the node itself has it.
void ZeichneFolge(
    const TErklaerung& erklaerung, const TAnordnung& anordnung, std::size_t schritt, Erklaerflaeche& flaeche)
{
    const TSchritt& bild = erklaerung.schritte.at(schritt);
    // The layout takes its places from the last step's sequence; a title of width 0 means it kept
    // no room for one.
    if (!bild.folge || anordnung.folgentitel.breite == 0) return;
    flaeche.Text(anordnung.folgentitel.x, anordnung.folgentitel.y + RahmenRandY, Folgentitel, TRolle::Text);
    // Length of the sequence one step earlier, 0 for the first step. If that step had two values
    // and this one has three, only index 2 gets the ring below.
    const std::size_t vorher =
        schritt > 0 && erklaerung.schritte[schritt - 1].folge ? erklaerung.schritte[schritt - 1].folge->size() : 0;
    const std::vector<int>& folge = *bild.folge;
    // The second bound keeps the index inside the places the layout made.
    for (std::size_t i = 0; i < folge.size() && i < anordnung.folge.size(); ++i) {
        const TRechteck& platz = anordnung.folge[i];
        const std::string wert = std::to_string(erklaerung.knoten.at(static_cast<std::size_t>(folge[i])).wert);
        flaeche.Text(platz.x + RahmenRandX, platz.y + RahmenRandY, wert, TRolle::Text);
        // No comma follows the newest value until a later step writes another one after it.
        if (i + 1 < folge.size()) flaeche.Text(platz.x + platz.breite, platz.y + RahmenRandY, ",", TRolle::Text);
        if (i >= vorher) flaeche.Rahmen(platz, false, TRolle::Fokus, TLinie::Dick, false);
    }
}

} // namespace

void ZeichneSchritt(
    const TErklaerung& erklaerung, const TAnordnung& anordnung, std::size_t schritt, Erklaerflaeche& flaeche)
{
    // at() throws for a step out of range before the surface is cleared.
    const TSchritt& bild = erklaerung.schritte.at(schritt);
    flaeche.Leere(anordnung.breite, anordnung.hoehe);
    const auto platz = [&](int k) -> const TKnotenPlatz& { return anordnung.plaetze.at(static_cast<std::size_t>(k)); };
    // Edges first, so that the frames lie over their ends.
    for (std::size_t i = 0; i < erklaerung.knoten.size(); ++i) {
        const TErklaerKnoten& knoten = erklaerung.knoten[i];
        for (const int kind : {knoten.links, knoten.rechts}) {
            if (kind < 0) continue;
            // The focus is passed on because edges at that node end at its ring, FokusRand pixels
            // short of the frame.
            const TKante kante = Kante(anordnung, static_cast<int>(i), kind, bild.fokus);
            flaeche.Linie(kante.x1, kante.y1, kante.x2, kante.y2, TRolle::Kante, TLinie::Duenn);
        }
    }
    for (std::size_t i = 0; i < erklaerung.knoten.size(); ++i) {
        const int k = static_cast<int>(i);
        const TKnotenPlatz& hier = platz(k);
        const TAussehen aussehen = Aussehen(bild.marken, k);
        // Frame before value, since a filled frame drawn later would cover the number.
        flaeche.Rahmen(hier.rahmen, aussehen.rund, aussehen.rolle, aussehen.linie, aussehen.gefuellt);
        flaeche.Text(
            hier.rahmen.x + RahmenRandX,
            hier.rahmen.y + RahmenRandY,
            std::to_string(erklaerung.knoten[i].wert),
            TRolle::Text);
    }
    if (bild.fokus) {
        // The ring follows the frame's shape, so the gap between them is even all round
        // (a round ring would cut a square frame's corners).
        flaeche.Rahmen(
            Fokusring(platz(*bild.fokus).rahmen),
            Aussehen(bild.marken, *bild.fokus).rund,
            TRolle::Fokus,
            TLinie::Dick,
            false);
    }
    // Nodes without a note have no entry here, so nothing is written beside them.
    for (const auto& [k, notiz] : bild.notizen) ZeichneNotiz(platz(k), notiz, anordnung.zeilenhoehe, flaeche);
    ZeichneFolge(erklaerung, anordnung, schritt, flaeche);
}

namespace {

// How the description tells a group of marks; the fault and its cause are told one by one.
std::string Markenwort(TMarke marke, std::size_t anzahl)
{
    // Only the four groups listed in Bildbeschreibung are passed in, so the default stands for
    // Fertig; a new mark added to that list needs its own case, or it would be told as finished.
    switch (marke) {
    case TMarke::Pfad:
        return "längster Weg: ";
    case TMarke::Aktiv:
        return "offen: ";
    case TMarke::Blatt:
        return anzahl == 1 ? "Blatt: " : "Blätter: ";
    default:
        return "fertig: ";
    }
}

std::string Verbinde(const std::vector<std::string>& teile, const std::string& zwischen)
{
    std::string aus;
    // The separator goes in front of a part once aus holds text, so none trails: "5" and "3" with
    // ", " give "5, 3".
    for (const std::string& teil : teile) aus += (aus.empty() ? "" : zwischen) + teil;
    return aus;
}

} // namespace

// Builds the sentence from parts in a fixed order: faults, causes, ring, groups of marks, notes.
// Parts are joined by semicolons because the commas already separate nodes and note lines within a
// part.
std::string Bildbeschreibung(const TErklaerung& erklaerung, std::size_t schritt)
{
    const TSchritt& bild = erklaerung.schritte.at(schritt);
    // An operation's step shows the tree as it stands after that step.
    const std::vector<TErklaerKnoten>& baum = bild.baum ? *bild.baum : erklaerung.knoten;
    if (baum.empty()) return "Der Baum ist leer.";
    const std::vector<std::string> namen = Knotennamen(baum);
    const auto name = [&](int k) { return namen.at(static_cast<std::size_t>(k)); };
    std::vector<std::string> teile;
    for (const auto& [k, marke] : bild.marken) {
        if (marke == TMarke::Fehler) teile.push_back("Fehler bei " + name(k));
    }
    for (const auto& [k, marke] : bild.marken) {
        if (marke == TMarke::Ursache) teile.push_back("Ursache " + name(k) + ", " + Knotenort(baum, k));
    }
    if (bild.fokus) teile.push_back("Ring um " + name(*bild.fokus));
    // This order is the order in the sentence, and a group without nodes is left out.
    for (const TMarke gruppe : {TMarke::Pfad, TMarke::Aktiv, TMarke::Blatt, TMarke::Fertig}) {
        std::vector<std::string> knoten;
        for (const auto& [k, marke] : bild.marken) {
            if (marke == gruppe) knoten.push_back(name(k));
        }
        if (!knoten.empty()) teile.push_back(Markenwort(gruppe, knoten.size()) + Verbinde(knoten, ", "));
    }
    for (const auto& [k, notiz] : bild.notizen) {
        teile.push_back("Notiz bei " + name(k) + ": " + Verbinde(Notizzeilen(notiz), ", "));
    }
    if (teile.empty()) return "Keine Markierungen.";
    return Verbinde(teile, "; ") + ".";
}

// Gives the line width and the dash pattern. Doppelt gets the same stroke as Duenn, so whoever
// draws a double frame must look at the TLinie itself.
TStrich Strich(TLinie art)
{
    switch (art) {
    case TLinie::Dick:
        return {3, {}};
    case TLinie::Gestrichelt:
        return {2, {8, 4}}; // thin dashes and dots would fade beside the numbers
    case TLinie::Gepunktet:
        return {2, {2, 4}};
    case TLinie::Duenn:
    case TLinie::Doppelt:
        break;
    }
    return {1, {}};
}

// Built once and shared by the drawn legend and its text, so the order here is the row order of
// both. The entry without a mark stands for the focus ring.
const std::vector<TLegendenzeile>& Legendenzeilen()
{
    static const std::vector<TLegendenzeile> zeilen{
        {TMarke::Aktiv, "offener Aufruf", "dicker Rahmen"},
        {TMarke::Fertig, "fertig", "gefüllter Rahmen"},
        {TMarke::Blatt, "Blatt", "runder gefüllter Rahmen"},
        {TMarke::Pfad, "längster Weg", "doppelter gefüllter Rahmen"},
        {TMarke::Fehler, "Fehler", "gestrichelter Rahmen"},
        {TMarke::Ursache, "Ursache des Fehlers", "runder gepunkteter Rahmen"},
        {std::nullopt, "Knoten dieses Schritts", "dicker Ring"},
    };
    return zeilen;
}

namespace {

// Where row i of the legend puts its sample frame; its meaning stands to the right.
constexpr int LegendenProbe = 3; // "12" as a sample value
// Rows are spaced so that the rings of neighbours would stay 4 pixels apart. At a text height of
// 13 a frame is 19 high and abstand is 35: row 0 starts at y = 10, row 1 at 45, and their rings
// would span 4 to 35 and 39 to 70.
TRechteck Legendenprobe(const TTextmass& mass, std::size_t zeile)
{
    // The string is two digits long, as wide as the sample value needs.
    const int breite = mass.breite(std::string(LegendenProbe - 1, '8')) + 2 * RahmenRandX;
    const int hoehe = mass.hoehe + 2 * RahmenRandY;
    const int abstand = hoehe + 2 * FokusRand + 4;
    return {FokusRand + 4, FokusRand + 4 + static_cast<int>(zeile) * abstand, breite, hoehe};
}

} // namespace

// The size follows from the last row's frame and the widest meaning. The offset FokusRand + 12
// must match the one ZeichneLegende uses for its text, or the meanings would run past the edge.
TRechteck Legendengroesse(const TTextmass& mass)
{
    int breite = 0;
    for (const TLegendenzeile& zeile : Legendenzeilen()) breite = std::max(breite, mass.breite(zeile.bedeutung));
    const TRechteck letzte = Legendenprobe(mass, Legendenzeilen().size() - 1);
    return {0, 0, letzte.x + letzte.breite + FokusRand + 12 + breite + 4, letzte.y + letzte.hoehe + FokusRand + 4};
}

void ZeichneLegende(const TTextmass& mass, Erklaerflaeche& flaeche)
{
    const TRechteck groesse = Legendengroesse(mass);
    flaeche.Leere(groesse.breite, groesse.hoehe);
    for (std::size_t i = 0; i < Legendenzeilen().size(); ++i) {
        const TLegendenzeile& zeile = Legendenzeilen()[i];
        const TRechteck probe = Legendenprobe(mass, i);
        TKnotenTabelle<TMarke> marken;
        // Without a mark the table stays empty, Aussehen returns the plain frame, and the ring
        // added below marks the row.
        if (zeile.marke) marken[0] = *zeile.marke;
        const TAussehen aussehen = Aussehen(marken, 0);
        flaeche.Rahmen(probe, aussehen.rund, aussehen.rolle, aussehen.linie, aussehen.gefuellt);
        if (!zeile.marke) flaeche.Rahmen(Fokusring(probe), false, TRolle::Fokus, TLinie::Dick, false);
        flaeche.Text(probe.x + RahmenRandX, probe.y + RahmenRandY, "12", TRolle::Text);
        flaeche.Text(probe.x + probe.breite + FokusRand + 12, probe.y + RahmenRandY, zeile.bedeutung, TRolle::Text);
    }
}

// Words the same rows as form and meaning, for example "dicker Rahmen: offener Aufruf; gefüllter
// Rahmen: fertig".
std::string Legendentext()
{
    std::string text;
    for (const TLegendenzeile& zeile : Legendenzeilen())
        text += (text.empty() ? "" : "; ") + zeile.form + ": " + zeile.bedeutung;
    return text + ".";
}

// Draws the tree without any step's marks by handing ZeichneSchritt a copy that holds the nodes
// and one default step. That step must exist, because ZeichneSchritt looks up step 0 with at().
// The layout passed in still sets the size, including room it kept for notes or a sequence.
void ZeichneBaum(const TErklaerung& erklaerung, const TAnordnung& anordnung, Erklaerflaeche& flaeche)
{
    TErklaerung baum;
    baum.knoten = erklaerung.knoten;
    baum.schritte.resize(1);
    ZeichneSchritt(baum, anordnung, 0, flaeche);
}
