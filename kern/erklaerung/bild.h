#pragma once

// Draws one step of an explanation on a surface: marks told apart by shape and line,
// not by colour alone. The surface chooses the colours of each role from its palette.

#include <optional>
#include <string>
#include <vector>

#include "erklaerung/anordnung.h"
#include "erklaerung/schritte.h"

// The roles a stroke or a text plays; the surface maps each to a colour with at least
// 3:1 contrast against its background. Fokus is the ring around the step's own node.
enum class TRolle { Kante, Knoten, Text, Notiz, Aktiv, Fertig, Blatt, Pfad, Fehler, Ursache, Fokus };

enum class TLinie { Duenn, Dick, Gestrichelt, Gepunktet, Doppelt };

// The line kinds' pens, in the drawing's pixels: their width and, for dashes and dots,
// the lengths of stroke and gap.
struct TStrich {
    int breite = 1;
    std::vector<int> muster;
};
TStrich Strich(TLinie art);
// A double line's second line lies this far inside (or beside) the first.
inline constexpr int DoppelAbstand = 2;
// A filled frame is tinted this much with its role's colour over the background.
inline constexpr double Fuellanteil = 0.16;

class Erklaerflaeche {
public:
    virtual ~Erklaerflaeche() = default;
    virtual void Leere(int breite, int hoehe) = 0;
    virtual void Linie(int x1, int y1, int x2, int y2, TRolle rolle, TLinie art) = 0;
    virtual void Rahmen(const TRechteck& rechteck, bool rund, TRolle rolle, TLinie art, bool gefuellt) = 0;
    virtual void Text(int x, int y, const std::string& text, TRolle rolle) = 0; // (x, y) top-left

protected:
    Erklaerflaeche() = default;
    Erklaerflaeche(const Erklaerflaeche&) = default;
    Erklaerflaeche(Erklaerflaeche&&) = default;
    Erklaerflaeche& operator=(const Erklaerflaeche&) = default;
    Erklaerflaeche& operator=(Erklaerflaeche&&) = default;
};

// Draws step index schritt (0-based) at the layout's coordinates. The step's own node gets
// a second, thick ring around its frame (at Fokusring), whatever its mark: in the last
// step, when every node may be "fertig", it still shows which node the step is about.
void ZeichneSchritt(
    const TErklaerung& erklaerung, const TAnordnung& anordnung, std::size_t schritt, Erklaerflaeche& flaeche);

// The step's picture in words, for a screen reader, each node by its name: the fault and
// its cause with its place, the ring, the other marks, then the notes: "Fehler bei 50;
// Ursache 60, rechtes Kind von 30; Ring um 50; fertig: 40; Notiz bei 50: max links 60 ≥ 50."
std::string Bildbeschreibung(const TErklaerung& erklaerung, std::size_t schritt);

// The tree alone, without a step's marks, notes or ring: what a student sees before
// foreseeing the first step.
void ZeichneBaum(const TErklaerung& erklaerung, const TAnordnung& anordnung, Erklaerflaeche& flaeche);

// The legend ("Zeichenerklärung"): each mark and the step's ring in the very shape the
// drawing gives it, a sample value inside, its meaning beside; one row each.
struct TLegendenzeile {
    std::optional<TMarke> marke; // none: the ring around the step's own node
    std::string bedeutung;       // "offener Aufruf", …
    std::string form;            // its shape in words: "dicker Rahmen", …
};
const std::vector<TLegendenzeile>& Legendenzeilen();
// The legend's size at the text metrics, and its drawing.
TRechteck Legendengroesse(const TTextmass& mass);
void ZeichneLegende(const TTextmass& mass, Erklaerflaeche& flaeche);
// The legend in words, for a screen reader: "dicker Rahmen: offener Aufruf; …".
std::string Legendentext();
