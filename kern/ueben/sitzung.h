#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ueben/aufgabe.h"
#include "ueben/pruefung.h"
#include "zufall/zufallsbaum.h"

// What a practice session asks for: the trees' settings and the question; no question
// means one is drawn for each task, from auswahl (a link's tasks) or, when that is
// empty, from "Gemischt".
struct TUebungsEinstellungen {
    TZufallsEinstellungen baum;
    std::optional<TUebungsfrage> frage;
    std::vector<TUebungsfrage> auswahl = {};

    bool operator==(const TUebungsEinstellungen&) const = default;
};

// The names of the faults' choices in the settings, the same in every front end: "Kein
// Fehler", "Ordnung verletzt", "Balance verletzt". The questions' are Uebungsname's.
std::string Fehlername(TFehlerart fehler);

// What Begrenze corrects in the trees' settings asked for, in the settings' own words, so
// that nothing is changed without a word: "Knoten von 9 bis 3 werden 3 bis 3: in 2 Ebenen
// passen höchstens 3 Knoten."; empty where the settings stand as asked.
std::string Korrekturen(const TZufallsEinstellungen& gewuenscht);

// A practice session: task after task from one start seed (task n has seed start + n, so a
// session can be told and made again), the score of the first answer given to each task,
// and nothing stored. A wrong answer may be tried again, but counts only once.
class TUebung {
public:
    explicit TUebung(std::uint64_t startsaat, const TUebungsEinstellungen& einstellungen = {});

    // The settings take effect with the next task; they are held as Begrenze leaves them.
    void SetzeEinstellungen(const TUebungsEinstellungen& einstellungen);
    const TUebungsEinstellungen& Einstellungen() const { return FEinstellungen; }

    // The next task is saat's, and the tasks after it follow from there; the score stays.
    void SetzeNaechsteSaat(std::uint64_t saat) { FNaechste = saat; }
    std::uint64_t NaechsteSaat() const { return FNaechste; }

    // Draws the next task and makes it the current one.
    const TAufgabe& NeueAufgabe();
    // The current task; none before the first.
    const TAufgabe* Aufgabe() const { return FAufgabe ? &*FAufgabe : nullptr; }
    // The current task's seed.
    std::uint64_t Saat() const { return FSaat; }

    // Checks antwort against the current task (Pruefe) and counts it, if it is the first
    // real answer to this task. Without a task it is no answer.
    TPruefung Antworte(const std::string& antwort);
    // What was said of the last answer to the current task; none before one.
    const std::optional<TPruefung>& LetztePruefung() const { return FLetzte; }
    // Whether the current task has been answered rightly, at any try.
    bool Geloest() const { return FGeloest; }
    const TPunktestand& Punkte() const { return FPunkte; }

    // Where "Erklärung zeigen" opens: the explanation of the last wrong answer to the
    // current task. What was no answer (empty, unreadable) and a right answer after it
    // leave it at hand, so the mistake can still be looked at; a new task has none.
    const std::optional<TErklaerstelle>& Erklaerstelle() const { return FErklaerstelle; }
    // "Erklärung zeigen" is enabled just when there is one.
    bool ErklaerungMoeglich() const { return FErklaerstelle.has_value(); }

private:
    std::uint64_t FNaechste;
    std::uint64_t FSaat = 0;
    TUebungsEinstellungen FEinstellungen;
    std::optional<TAufgabe> FAufgabe;
    std::optional<TPruefung> FLetzte;
    std::optional<TErklaerstelle> FErklaerstelle;
    bool FGezaehlt = false;
    bool FGeloest = false;
    TPunktestand FPunkte;
};
