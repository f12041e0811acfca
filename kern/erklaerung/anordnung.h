#pragma once

// Where the explanation's drawing puts each node: a layout made for reading. No two
// nodes and no node and note overlap, and no edge crosses a note; a lone child stands to
// its parent's side; a parent stands above the middle of its children. The layout is the
// same for every step of one explanation (room is kept for the widest note a node ever
// gets), so nothing jumps.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "erklaerung/schritte.h"

struct TRechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

struct TKnotenPlatz {
    int mitteX = 0;   // centre of the node's value
    int obenY = 0;    // top of the node's frame
    TRechteck rahmen; // the node's frame around its value
    // Room for its notes beside the frame, away from the parent (a left child's on the left,
    // the root's and a right child's on the right), its last line level with the frame's
    // foot: the edge in comes from the other side, the edges out leave below it.
    TRechteck notiz; // breite 0 when it has none
};

// The space between a node's frame and its value: left and right, above and below.
inline constexpr int RahmenRandX = 6;
inline constexpr int RahmenRandY = 3;

// Room kept free around every frame for the ring that shows the step's own node: a thick
// line a little apart from the frame, so it stays clear beside any mark's line.
inline constexpr int FokusRand = 6;

// Where that ring lies: the frame grown by FokusRand on every side.
TRechteck Fokusring(const TRechteck& rahmen);

// The lines of a note, as the drawing writes them and the layout keeps room for them.
std::vector<std::string> Notizzeilen(const std::string& notiz);

struct TAnordnung {
    int breite = 0; // what the whole drawing needs at the given text metrics
    int hoehe = 0;
    int zeilenhoehe = 0;               // of one line of text: a note's lines stand this far apart
    std::vector<TKnotenPlatz> plaetze; // by node number
    // A traversal's sequence under the tree: where its title and each value written stand,
    // by place in the sequence, wrapped to the tree's width; empty for other explanations.
    TRechteck folgentitel;
    std::vector<TRechteck> folge;
};

// The title before a traversal's sequence.
inline constexpr const char* Folgentitel = "Folge:";

// Text metrics of the front end's font, in pixels.
struct TTextmass {
    std::function<int(const std::string&)> breite;
    int hoehe = 13;
};

TAnordnung OrdneAn(const TErklaerung& erklaerung, const TTextmass& mass);

struct TKante {
    int x1 = 0; // on the parent's frame
    int y1 = 0;
    int x2 = 0; // on the child's frame
    int y2 = 0;
};

// The edge from a parent to its child: from the middle of the parent's frame's foot to
// the middle of the child's frame's top, or of the focus ring where either is the step's
// own node, so that no edge runs through the ring.
TKante Kante(const TAnordnung& anordnung, int eltern, int kind, std::optional<int> fokus);
