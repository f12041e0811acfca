#pragma once

// The questions the program answers, one row each: how the menus, the answer box, the
// command line, the explanation and the practice name and answer it. A front end builds
// its menus by going through the rows; adding a question means adding a row (and the
// routine it names), nothing else:
//   - a member of TFrage, in the place of its row;
//   - a function Zeile…() in fragen.cpp returning the row, listed in ErzeugeTabelle;
//   - for each practice task it names, a member of TUebungsfrage and a checker in the
//     table of ueben/pruefung.cpp;
//   - its answers in the table of tests/fragen/fragen_test.cpp, which checks every row.
// The window's and the page's items (object name, id, text, access key) and the
// command line's key follow from the row; the window shows no menu without rows, the
// page fills the list "<menu's object>_Liste" that index.html holds for the menu's head.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tree/binbaum.h"
#include "tree/durchlauf.h"
#include "tree/masse.h"

// The questions, in the order of their rows (TFrage's value is its row's place).
enum class TFrage { Hoehe, Knotenanzahl, Blattanzahl, Suchbaum, AVLBaum, PreOrder, InOrder, PostOrder, LevelOrder };

// What a practice task asks, in the order the settings list them and a seed draws them:
// the five of "Teste", the node that breaks the order, the tree's own text written back, the
// four traversals' sequences, a tree rebuilt from two of them, and the operations of
// "Bearbeiten": the tree after an insert or a delete, plain or AVL, and the rotation an AVL
// insert needs.
enum class TUebungsfrage {
    Hoehe,
    Knotenanzahl,
    Blattanzahl,
    Suchbaum,
    AVLBaum,
    Ordnungsknoten,
    PreOrder,
    PreOrderFolge,
    InOrderFolge,
    PostOrderFolge,
    LevelOrderFolge,
    Rekonstruktion,
    Einfuegen,
    Loeschen,
    AVLEinfuegen,
    AVLLoeschen,
    Rotation
};

// The menu a row's item stands in; "Erklären" holds every row that has an explanation.
enum class TMenue { Teste, Durchlaufen, Bearbeiten };

// How a task is answered: a count typed in digits, JA or NEIN, a node chosen, a tree text
// typed, one of a few given answers chosen (ueben/anzeige.h's Wahlantworten).
enum class TAntwortart { Zahl, JaNein, Knoten, Text, Wahl };

// One of the tasks the practice makes of a question.
struct TUebungsform {
    TUebungsfrage frage = TUebungsfrage::Hoehe;
    std::string_view name{};    // in the settings: "Höhe", "Ordnungsknoten"
    std::string_view aufgabe{}; // as the learner reads it: "Wie hoch ist dieser Baum?"
    TAntwortart art = TAntwortart::Zahl;
    // In a practice's address: the row's key for its first task, else one of its own
    // ("ordnungsknoten"), so that a worksheet's keys name tasks as they are.
    std::string_view schluessel{};
    // An operation's task: the key of its operation's row in kern/bearbeiten ("einfuegen")
    // and whether it rebalances. Its aufgabe stands "…" where the task's value goes: "Füge … ein: …".
    std::string_view operation{};
    bool avl = false;
};

// How the explanation tells the recursion in words.
struct TErklaerworte {
    std::string_view leer{};             // the one step of the empty tree
    std::string_view zeichen{};          // a count's letter, as in "h = 3"
    std::string_view beginn{};           // a call entering a node: "Knoten 5: Der Aufruf Hoehe(5) beginnt; " and this
    std::string_view beginnEinKind{};    // the same for a node with one child, where it differs
    std::string_view beginnOhneKinder{}; // and for a node without children
    std::string (*rechnung)(int links, int rechts) = nullptr; // a count's sum: "max(1, 2) + 1"
    bool blaetter = false;                                    // a leaf returns as a leaf ("ist ein Blatt, also b = 1")
    bool laengsterPfad = false;                               // the last step shows one longest path from the root
};

struct TFragenzeile {
    TFrage frage = TFrage::Hoehe;
    TMenue menue = TMenue::Teste;
    std::string_view menuetext{};     // with the access key after '&': "&Höhe" ("Höhe" in "Teste")
    std::string_view objekt{};        // the item's object name in the window and id on the page: "Hhe1"
    std::string_view erklaerobjekt{}; // the same for its item in "Erklären": "ErHoehe"
    std::string_view schluessel{};    // on the command line: "hoehe"
    std::string_view routine{};       // in the call stack: "Hoehe", as in "Hoehe(10)"
    bool zahl = false;                // the answer is a count, its line "Höhe: 4"; else a sentence alone
    std::string (*antwort)(const TBinBaum* baum) = nullptr; // the box's text: "4", "JA, ist ein Suchbaum"
    // The routine the explanation follows, telling each of its steps.
    void (*beobachte)(const TBinBaum* baum, TMassBeobachter& beobachter) = nullptr;
    TErklaerworte erklaerung;
    // A traversal: the order whose sequence answers ("5, 3, 1", "leer"), its line
    // "PreOrder: 5, 3, 1", which the box shows whole; its explanation follows that
    // traversal instead of beobachte.
    std::optional<TOrdnung> durchlauf{};
    std::span<const TUebungsform> uebungen{}; // the tasks the practice makes of it
};

// Every row's question, and every row, in TFrage's order.
std::vector<TFrage> AlleFragen();
std::span<const TFragenzeile> Fragentabelle();
const TFragenzeile& Zeile(TFrage frage);
// The rows of one menu, in their order.
std::vector<const TFragenzeile*> Fragen(TMenue menue);

// A menu's own title and object name ("Teste", "Teste1"); id on the page is the same.
struct TMenuezeile {
    TMenue menue = TMenue::Teste;
    std::string_view text{};
    std::string_view objekt{};
};
std::span<const TMenuezeile> Menuetabelle();

// The menu text without its '&': "Höhe". It names the question in its "Teste" item, in the
// answer box's description and in the explanation's title.
std::string Name(TFrage frage);
// The text of the row's item in its menu, with '&' before an access key; "Teste" has always
// shown its items without one ("Höhe").
std::string Menueeintrag(const TFragenzeile& zeile);
// The object name of a menu's head ("Teste1").
std::string_view Menueobjekt(TMenue menue);
// The access key of a menu text, lower case ("h" for "&Höhe"), "" for none.
std::string Kuerzel(std::string_view menuetext);
std::string OhneKuerzel(std::string_view menuetext);

// The command line's key ("hoehe", "suchbaum", "avl") and back; none for another word.
std::string_view Schluessel(TFrage frage);
std::optional<TFrage> FrageAusSchluessel(std::string_view schluessel);
// Every row's key, as a sentence lists them: "hoehe, knotenanzahl, … oder avl"; weitere
// (keys of the command line beside the rows') after them.
std::string Schluesselliste(const std::vector<std::string_view>& weitere = {});

// What the message box answers for the tree: a count in decimal, or a fixed sentence
// ("JA, ist ein Suchbaum", "NEIN, ist kein AVL-Baum"), UTF-8.
std::string Antwort(TFrage frage, const TBinBaum* baum);

// Whether the answer is a count (Höhe, Knotenanzahl, Blattanzahl) rather than a sentence.
bool IstZahl(TFrage frage);

// What the answer box shows: the answer, or a traversal's whole line ("InOrder: 1, 2, 3").
std::string Kastentext(TFrage frage, const std::string& antwort);

// One line of a written answer sheet: "Höhe: 4" for a count, "PreOrder: 5, 3, 1" for a
// traversal, the sentence alone otherwise.
// The second form takes the answer as Antwort gave it.
std::string Antwortzeile(TFrage frage, const TBinBaum* baum);
std::string Antwortzeile(TFrage frage, const std::string& antwort);

// What an answer box tells a screen reader beside its text: the question with the
// answer, „Höhe: 4“, „Suchbaum: JA, ist ein Suchbaum“. The second form takes the answer
// as Antwort gave it.
std::string Antwortbeschreibung(TFrage frage, const TBinBaum* baum);
std::string Antwortbeschreibung(TFrage frage, const std::string& antwort);

// The practice's tasks, in TUebungsfrage's order, and the row each belongs to.
const std::vector<TUebungsfrage>& AlleUebungsfragen();
// The operations' tasks, a table of their own: an operation is no question's row.
std::span<const TUebungsform> Operationsuebungen();
bool IstOperationsuebung(TUebungsfrage frage);
// The operations' tasks a worksheet asks, those answered by a tree, by their keys
// ("einfuegen", "avl_loeschen").
std::optional<TUebungsfrage> UebungAusBlattschluessel(std::string_view schluessel);
std::vector<std::string_view> Blattschluessel();
// What "Gemischt" draws from: the tasks of the questions of "Teste"; the traversals' tasks
// come when the settings choose one of them.
const std::vector<TUebungsfrage>& GemischteUebungsfragen();
const TUebungsform& Uebungsform(TUebungsfrage frage);
// The question's row of a task; an operation's task has none (std::out_of_range).
const TFragenzeile& ZeileVon(TUebungsfrage frage);
// The first practice form of a question: the task a worksheet writes for it.
TUebungsfrage AlsUebungsfrage(TFrage frage);

// The task as the learner reads it: „Wie hoch ist dieser Baum?“, …, UTF-8.
std::string Aufgabentext(TUebungsfrage frage);
TAntwortart Antwortart(TUebungsfrage frage);
// The choice in the practice's settings: "Gemischt" for none, else the task's name.
std::string Uebungsname(std::optional<TUebungsfrage> frage);
// A practice task's key ("hoehe", "ordnungsknoten") and back; none for another word.
std::string_view Uebungsschluessel(TUebungsfrage frage);
std::optional<TUebungsfrage> UebungsfrageAusSchluessel(std::string_view schluessel);
