#pragma once

// Search, insert and delete in a strict search tree, and the AVL rebalancing after an
// insert or a delete, told step by step to an observer so that an explanation follows
// the very routine that changes the tree. The tree is changed in place; the observer
// sees it whole between any two calls.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tree/binbaum.h"

enum class TSeite { Links, Rechts };

// How a node of balance ±2 is mended: one rotation, or two (the first at its child).
enum class TAusgleich { Links, Rechts, LinksRechts, RechtsLinks };

class TBearbeitBeobachter {
public:
    virtual ~TBearbeitBeobachter() = default;
    // The search: wert compared at knoten (and not equal), going on at seite.
    virtual void Vergleich(const TIntBinBaum& knoten, std::int16_t wert, TSeite seite) = 0;
    virtual void Gefunden(const TIntBinBaum& knoten) = 0;
    // The subtree at seite of eltern is empty; eltern is null for the empty tree.
    virtual void NichtGefunden(const TIntBinBaum* eltern, TSeite seite, std::int16_t wert) = 0;
    // Insert: knoten is the new leaf at seite of eltern (null: it is the root).
    virtual void Eingefuegt(const TIntBinBaum& knoten, const TIntBinBaum* eltern, TSeite seite) = 0;
    // Delete of a node with two children: ersatz is its successor or predecessor, then
    // its value is copied into knoten.
    virtual void Ersatz(const TIntBinBaum& knoten, const TIntBinBaum& ersatz, bool vorgaenger) = 0;
    virtual void Kopiert(const TIntBinBaum& knoten, std::int16_t alterWert) = 0;
    // A node of value wert with at most one child was removed; nachruecker took its place
    // (null for a leaf) below eltern (null: at the root).
    virtual void
    Entfernt(const void* entfernt, std::int16_t wert, const TBinBaum* nachruecker, const TBinBaum* eltern) = 0;
    // AVL: the node's heights on the way up, and how it is mended when out of balance.
    virtual void
    Balance(const TIntBinBaum& knoten, int hoeheLinks, int hoeheRechts, std::optional<TAusgleich> ausgleich) = 0;
    // A rotation at unten (it moves down), oben took its place.
    virtual void Rotation(const TIntBinBaum& unten, const TIntBinBaum& oben, TSeite richtung) = 0;

protected:
    TBearbeitBeobachter() = default;
    TBearbeitBeobachter(const TBearbeitBeobachter&) = default;
    TBearbeitBeobachter(TBearbeitBeobachter&&) = default;
    TBearbeitBeobachter& operator=(const TBearbeitBeobachter&) = default;
    TBearbeitBeobachter& operator=(TBearbeitBeobachter&&) = default;
};

// Each works on a search tree of TIntBinBaum nodes; the caller has checked that.
// Search: whether wert is in the tree.
bool Suche(const TBinBaum* baum, std::int16_t wert, TBearbeitBeobachter& beobachter);
// The nodes a search for wert compares with, from the root, the one holding it last.
std::vector<const TBinBaum*> Suchweg(const TBinBaum* baum, std::int16_t wert);
// Insert: false (tree unchanged) when wert is in the tree already. With avl, the nodes
// on the way up are looked at, the lowest first, until one rotation has mended the tree.
bool FuegeEin(std::unique_ptr<TBinBaum>& baum, std::int16_t wert, bool avl, TBearbeitBeobachter& beobachter);
// Delete: false (tree unchanged) when wert is not in the tree. A node with two children
// takes its successor's value, or its predecessor's; with avl every node up to the root
// is looked at.
bool Loesche(
    std::unique_ptr<TBinBaum>& baum, std::int16_t wert, bool avl, bool vorgaenger, TBearbeitBeobachter& beobachter);
