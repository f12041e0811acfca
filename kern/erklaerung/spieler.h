#pragma once

// The explanation's player: which step is shown, playing and its speed, the zoom, what is
// kept in view, what each button may do and where the focus goes when its button is
// disabled, and the student's foreseeing of steps ("Mitdenken"). The window and the page
// drive one of these and only paint what it says.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erklaerung/anordnung.h"
#include "erklaerung/bild.h"
#include "erklaerung/schritte.h"

// The buttons, in the order they stand.
enum class TKnopf { Anfang, Zurueck, Weiter, Ende, Abspielen };
inline constexpr std::array<TKnopf, 5> AlleKnoepfe{
    TKnopf::Anfang, TKnopf::Zurueck, TKnopf::Weiter, TKnopf::Ende, TKnopf::Abspielen};

// A button's tooltip with its key: "Weiter (→)".
std::string Knopfhinweis(TKnopf knopf);
// "Ganzer Baum" fits the whole tree into the view, also by its key.
inline constexpr char GanzerBaumTaste = 'G';
inline constexpr std::string_view GanzerBaumHinweis = "Ganzer Baum (G)";

// The sizes zooming in and out steps through: whole and half sizes keep lines crisp.
inline constexpr std::array<double, 9> Zoomstufen{0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};
// The next size up or down from zoom; at the end of the steps it stays (below the
// smallest, where "Ganzer Baum" may go, it stays too when shrinking).
double GroessererZoom(double zoom);
double KleinererZoom(double zoom);

// Room kept around the tree when it is fitted to the view, and around the step's node
// and its note when they are kept in view.
inline constexpr int Sichtrand = 40;
// A small tree fills the view up to this size at the start.
inline constexpr double GroesserStart = 2;
// "Ganzer Baum" shrinks a large tree at most this far.
inline constexpr double KleinsterZoom = 0.01;

// The zoom at which a drawing of breite×hoehe fills the view (Sichtrand kept free):
// at least 1, so a large tree keeps its own size and scrolls, at most GroesserStart.
double Startzoom(int breite, int hoehe, int sichtBreite, int sichtHoehe);
// The zoom that shows the whole drawing in the view, at most GroesserStart.
double GanzerBaumZoom(int breite, int hoehe, int sichtBreite, int sichtHoehe);

struct TPunkt {
    int x = 0;
    int y = 0;
    bool operator==(const TPunkt&) const = default;
};

// Where the view (sicht: its scroll position and size) must scroll so that ziel (in the
// zoomed drawing of breite×hoehe) stays in it with Sichtrand around: none while it does.
// Once it leaves, into the middle: the drawing then moves now and then by much, not at
// every step by a little.
std::optional<TPunkt> Sichtziel(const TRechteck& sicht, const TRechteck& ziel, int breite, int hoehe);

// The speeds of playing, in milliseconds per step.
inline constexpr std::array<int, 3> Abspieltakte{500, 1000, 2000};
inline constexpr int Vorgabetakt = 1000;
// "0,5 s", "1 s", "2 s": a speed as the choice shows it.
std::string Taktname(int takt);

class TSpieler {
public:
    // Starts over on erklaerung laid out as anordnung: at step 0 (its question open with
    // Mitdenken), not playing, the zoom kept, nothing foreseen. The player keeps what it needs; neither is referred to
    // later.
    void Beginne(const TErklaerung& erklaerung, const TAnordnung& anordnung);

    std::size_t Schritt() const { return FSchritt; }
    std::size_t Schrittzahl() const { return FSchritte.size(); }
    // The step to draw: while a step's question is open, the one before it.
    std::size_t Bildschritt() const;
    // While the first step's question is open: the tree is drawn alone, without marks.
    bool NurBaum() const { return FFrageOffen && FSchritt == 0; }
    // "Schritt 3 von 12".
    std::string Zaehler() const;

    // A button's press: by hand, the steps stop playing. A disabled button does nothing.
    void Druecke(TKnopf knopf);
    // To step schritt (past the last: the last), as from the practice: asks nothing.
    void GeheZu(std::size_t schritt);
    bool Frei(TKnopf knopf) const;
    // "Abspielen", or "Anhalten" while playing.
    std::string Knopftext(TKnopf knopf) const;
    // Where the focus goes when it was on knopf and knopf is not free: the nearest useful
    // button (at the end "Anfang", at the start "Weiter"), none when no button is free.
    std::optional<TKnopf> Fokusersatz(TKnopf knopf) const;

    bool Spielt() const { return FSpielt; }
    // One step of playing; at the end, or at a question, playing stops.
    void Takt();
    int Taktdauer() const { return FTakt; }
    void SetzeTakt(int millisekunden);

    double Zoom() const { return FZoom; }
    // +1 the next size up, -1 down, 0 the drawing's own size.
    void Zoome(int richtung);
    void PasseEin(int sichtBreite, int sichtHoehe); // the start's zoom
    void GanzerBaum(int sichtBreite, int sichtHoehe);
    // The drawing's size at the zoom, in whole pixels.
    int Breite() const;
    int Hoehe() const;
    // Where the view must scroll to keep the drawn step's node and its note in view.
    std::optional<TPunkt> Sichtziel(const TRechteck& sicht) const;

    // Mitdenken: each step that can be foreseen asks first, when stepping on to it.
    bool Mitdenken() const { return FMitdenken; }
    void SetzeMitdenken(bool an);
    // The open question, or none.
    const TVorhersage* Frage() const;
    // Answers the open question; an error message when the answer cannot be read (then
    // the question stays open).
    std::optional<std::string> Antworte(std::string_view antwort);
    // "Richtig: 3." or "Nicht ganz: 3 (du hattest 4)." for a step foreseen, else "".
    std::string Urteil() const;
    // "4 von 5 vorhergesagt": the answers right of those given.
    std::string Bilanz() const;

private:
    struct TEintrag {
        std::optional<TVorhersage> vorhersage;
        std::optional<TRechteck> sichtbar;  // the node's ring and note, in the layout
        std::optional<std::string> antwort; // what the student foresaw
        bool richtig = false;
    };
    void Gehe(std::size_t schritt, bool fragen);
    bool AmEnde() const { return FSchritt + 1 >= FSchritte.size(); }

    std::vector<TEintrag> FSchritte{TEintrag{}};
    std::size_t FSchritt = 0;
    bool FFrageOffen = false;
    bool FSpielt = false;
    int FTakt = Vorgabetakt;
    double FZoom = 1;
    int FBreite = 0; // the layout's size
    int FHoehe = 0;
    bool FMitdenken = false;
};

// The line under the drawing: the open question, or the step's sentence after the verdict
// on its foreseeing ("Richtig: 3. Knoten 5: …").
std::string Anzeigesatz(const TSpieler& spieler, const TErklaerung& erklaerung);

// The drawing's description in words, of what is drawn: no marks yet before the first
// step is foreseen.
std::string Anzeigebeschreibung(const TSpieler& spieler, const TErklaerung& erklaerung);
