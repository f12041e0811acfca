#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A node of a binary tree; the null pointer is the empty tree.
// Each node owns its two subtrees, so releasing the root releases the tree.
class TBinBaum {
public:
    TBinBaum();          // both subtrees empty
    virtual ~TBinBaum(); // releases both subtrees
    virtual std::string AlsText() const = 0;

    TBinBaum(const TBinBaum&) = delete;
    TBinBaum& operator=(const TBinBaum&) = delete;

private:
    std::unique_ptr<TBinBaum> FLinks;
    std::unique_ptr<TBinBaum> FRechts;

    friend const TBinBaum* Links(const TBinBaum& knoten);
    friend const TBinBaum* Rechts(const TBinBaum& knoten);
    friend void SetzeLinks(TBinBaum& knoten, std::unique_ptr<TBinBaum> baum);
    friend void SetzeRechts(TBinBaum& knoten, std::unique_ptr<TBinBaum> baum);
    friend std::unique_ptr<TBinBaum>& LinkerPlatz(TBinBaum& knoten);
    friend std::unique_ptr<TBinBaum>& RechterPlatz(TBinBaum& knoten);
};

class TIntBinBaum : public TBinBaum {
public:
    explicit TIntBinBaum(std::int16_t wert);
    std::string AlsText() const override;
    std::int16_t FWert;
};

bool IstLeer(const TBinBaum* baum);
const TBinBaum* Links(const TBinBaum& knoten);
const TBinBaum* Rechts(const TBinBaum& knoten);
// Replaces (and releases) the subtree held so far.
void SetzeLinks(TBinBaum& knoten, std::unique_ptr<TBinBaum> baum);
void SetzeRechts(TBinBaum& knoten, std::unique_ptr<TBinBaum> baum);
bool IstBlatt(const TBinBaum& knoten);
// A node's value. Throws std::bad_cast for a node of another kind, which the reader never builds.
std::int16_t WertVon(const TBinBaum& knoten);
// Where a subtree is held, so that an operation can move nodes within the tree (a
// rotation) while the rest of it stays whole.
std::unique_ptr<TBinBaum>& LinkerPlatz(TBinBaum& knoten);
std::unique_ptr<TBinBaum>& RechterPlatz(TBinBaum& knoten);
