#include "tree/binbaum.h"

TBinBaum::TBinBaum() = default;

TBinBaum::~TBinBaum() = default;

TIntBinBaum::TIntBinBaum(std::int16_t wert) : FWert(wert) {}

std::string TIntBinBaum::AlsText() const
{
    return std::to_string(FWert);
}

bool IstLeer(const TBinBaum* baum)
{
    return baum == nullptr;
}

const TBinBaum* Links(const TBinBaum& knoten)
{
    return knoten.FLinks.get();
}

const TBinBaum* Rechts(const TBinBaum& knoten)
{
    return knoten.FRechts.get();
}

void SetzeLinks(TBinBaum& knoten, std::unique_ptr<TBinBaum> baum)
{
    knoten.FLinks = std::move(baum);
}

void SetzeRechts(TBinBaum& knoten, std::unique_ptr<TBinBaum> baum)
{
    knoten.FRechts = std::move(baum);
}

bool IstBlatt(const TBinBaum& knoten)
{
    return IstLeer(Rechts(knoten)) && IstLeer(Links(knoten));
}

std::unique_ptr<TBinBaum>& LinkerPlatz(TBinBaum& knoten)
{
    return knoten.FLinks;
}

std::unique_ptr<TBinBaum>& RechterPlatz(TBinBaum& knoten)
{
    return knoten.FRechts;
}

std::int16_t WertVon(const TBinBaum& knoten)
{
    return dynamic_cast<const TIntBinBaum&>(knoten).FWert;
}
