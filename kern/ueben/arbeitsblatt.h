#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "erklaerung/schritte.h"
#include "fragen/fragen.h"
#include "ueben/adresse.h"

// A worksheet for paper: random trees with the five questions of "Teste" about each, and
// its answer key. What it holds follows from its settings alone (no date, no version), so
// that the seed printed on it makes the same sheet again.

// The questions a sheet asks unless told otherwise: those of "Teste".
std::vector<TFrage> StandardBlattfragen();

struct TBlattEinstellungen {
    std::uint64_t saat = 0;
    int aufgaben = 4;
    int knotenVon = 5;
    int knotenBis = 9;
    int varianten = 1; // a class set: as many sheets, each with trees of its own
    // What a tree's task asks, in the table's order: the five of "Teste" unless --questions
    // names others; with rekonstruktion, tasks to rebuild a tree from two orders too.
    std::vector<TFrage> fragen = StandardBlattfragen();
    bool rekonstruktion = false;
    // --link: the page's address the sheet names for practice at home; empty for none.
    std::string seite = {};

    bool operator==(const TBlattEinstellungen&) const = default;
};

// The most tasks a sheet has: two to a page, more would be a booklet.
inline constexpr int MaxBlattAufgaben = 50;

// The most variants of a class set: one for each student of a large class.
inline constexpr int MaxBlattVarianten = 40;

// The settings as written on the command line; none where the option was not given.
struct TBlattAngaben {
    std::optional<std::string> saat;                     // decimal, 0 to 2^64 - 1
    std::optional<std::string> aufgaben;                 // 1 to MaxBlattAufgaben
    std::optional<std::string> knoten;                   // "VON-BIS", each 1 to MaxZufallsKnoten, VON <= BIS
    std::optional<std::string> varianten = std::nullopt; // 1 to MaxBlattVarianten
    std::optional<std::string> fragen = std::nullopt;    // "hoehe,inorder,rekonstruktion": keys of rows
    std::optional<std::string> seite = std::nullopt;     // "https://schule.example/astorama/"
};

// The settings, with zufallssaat where no seed is given; or the German sentence that says
// what is wrong with the first bad one.
std::variant<TBlattEinstellungen, std::string>
LiesBlattEinstellungen(const TBlattAngaben& angaben, std::uint64_t zufallssaat);

// One question about a tree, and its answer as the answer box gives it.
struct TBlattFrage {
    TFrage frage = TFrage::Hoehe;
    std::string text;    // „Wie hoch ist dieser Baum?“
    bool jaNein = false; // answered by JA or NEIN, otherwise by a count
    bool folge = false;  // answered by a sequence, so its room runs to the line's end
    std::string loesung; // the line of --print: "Höhe: 4", "NEIN, ist kein Suchbaum"
};

struct TBlattAufgabe {
    std::string ueberschrift; // "Aufgabe 1"
    std::string text;         // the tree's text, without spaces; for a rebuilding task in the key only
    // A rebuilding task: what it says and the two orders given (the tree is not shown);
    // empty for a tree's questions.
    std::string rekonstruktion;
    std::vector<std::string> folgen; // "PreOrder: 5, 3, 1", "InOrder: 1, 3, 5"
    std::vector<TBlattFrage> fragen;
    // The explanations whose last step the key shows, the fault (if any) marked.
    TErklaerung suchbaum;
    TErklaerung avl;
};

// The students' pages show neither the seed nor the command that makes the sheet: with
// the program either would make the key. Both stand in the key only.
struct TArbeitsblatt {
    TBlattEinstellungen einstellungen;
    std::string titel;        // "Arbeitsblatt: Binäre Bäume"
    std::string variante;     // "Variante 2 von 3" in a class set, empty for one sheet
    std::string namenszeile;  // "Name: ____  Datum: ____", for the student
    std::string saatzeile;    // "Saat: 17 – 4 Aufgaben mit 5 bis 9 Knoten", for the key
    std::string wiederholung; // the command that makes the same sheets and key again
    std::string anleitung;    // what to do, one sentence
    // With --link: what the address is for, and the address of the set's practice
    // (Blattlink), the same for every variant; both empty without.
    std::string uebungszeile;
    std::string uebungsadresse;
    std::vector<TBlattAufgabe> aufgaben;
    std::string loesungstitel; // "Lösungen"
    std::string loesungszeile; // "zum Arbeitsblatt mit der Saat 17"
};

// The practice seed a sheet's link carries for the sheet's seed: 32 bits of the seed mixed,
// so that each stands for 2^32 sheets' seeds and the link does not give away the one that
// would make the key.
std::uint64_t Uebungssaat(std::uint64_t blattsaat);

// Where a worksheet's class practises its kind of tasks: the practice seed of the sheet's
// seed, the tasks of its questions and, with rekonstruktion, the rebuilding one, on trees
// of the sheet's node counts and height.
TUebungslink Blattlink(const TBlattEinstellungen& blatt);

// The most characters of the page's address given for a sheet (--link): with the link's
// seed and tasks it still makes a QR code that a phone reads from paper.
inline constexpr std::size_t MaxSeitenadresse = 200;

// Why text is not a page's address to print on a sheet, or none: http:// or https:// with
// a host, printable ASCII only (no space, no control character), at most MaxSeitenadresse
// characters.
std::optional<std::string> FehlerDerSeitenadresse(std::string_view text);

// The sheet for einstellungen, which LiesBlattEinstellungen has let through. Task after
// task takes a tree's seed and its kind (a search tree, one with a node out of order, one
// with a node out of balance, or none) from one TZufall(saat), so that sheets of
// neighbouring seeds share no tree.
TArbeitsblatt ErstelleArbeitsblatt(const TBlattEinstellungen& einstellungen);

// The last step of an explanation as the key shows it: alone, as Schrittansicht gives it.
// Knapp, for a tree too large for the whole picture: with the notes only of the step's own
// node and of the nodes marked as fault or cause; the step's sentence says the rest.
TErklaerung Schlussbild(const TErklaerung& erklaerung, bool knapp);

// The class set: einstellungen.varianten sheets, the first that of the seed itself, each
// other of a seed derived from it, none with the same trees in the same order as another.
std::vector<TArbeitsblatt> ErstelleKlassensatz(const TBlattEinstellungen& einstellungen);
