#include "tree/masse.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace {

// Throws std::bad_cast for a node of another kind, which the reader never builds.
const TIntBinBaum* AlsInt(const TBinBaum* baum)
{
    if (IstLeer(baum)) return nullptr;
    return &dynamic_cast<const TIntBinBaum&>(*baum);
}

// An empty subtree has no extreme, so it sets no bound for the search-tree test. The node
// is kept, not only its value, so that an explanation can show where the extreme sits; on
// a tie the first in pre-order stays.
// Kept whole: split up to be inlined into the checks' two instances, they ran slower.
[[gnu::noinline]] const TIntBinBaum* Maximum(const TIntBinBaum* baum)
{
    if (IstLeer(baum)) return nullptr;
    const TIntBinBaum* ergebnis = baum;
    const TIntBinBaum* links = Maximum(AlsInt(Links(*baum)));
    if (links != nullptr && links->FWert > ergebnis->FWert) ergebnis = links;
    const TIntBinBaum* rechts = Maximum(AlsInt(Rechts(*baum)));
    if (rechts != nullptr && rechts->FWert > ergebnis->FWert) ergebnis = rechts;
    return ergebnis;
}

[[gnu::noinline]] const TIntBinBaum* Minimum(const TIntBinBaum* baum)
{
    if (IstLeer(baum)) return nullptr;
    const TIntBinBaum* ergebnis = baum;
    const TIntBinBaum* links = Minimum(AlsInt(Links(*baum)));
    if (links != nullptr && links->FWert < ergebnis->FWert) ergebnis = links;
    const TIntBinBaum* rechts = Minimum(AlsInt(Rechts(*baum)));
    if (rechts != nullptr && rechts->FWert < ergebnis->FWert) ergebnis = rechts;
    return ergebnis;
}

std::optional<std::int16_t> WertVon(const TIntBinBaum* knoten)
{
    if (knoten == nullptr) return std::nullopt;
    return knoten->FWert;
}

// The plain measures tell nobody; its empty calls vanish when inlined, so they stay as
// fast as without an observer.
struct TStumm {
    void Betreten(const TBinBaum& /*knoten*/) {}
    void Zurueck(const TBinBaum& /*knoten*/, std::int16_t /*links*/, std::int16_t /*rechts*/, std::int16_t /*wert*/) {}
    void Suchbaumregel(const TIntBinBaum& /*knoten*/, const TSuchbaumVergleich& /*vergleich*/) {}
    void AVLRegel(const TBinBaum& /*knoten*/, std::int16_t /*links*/, std::int16_t /*rechts*/, bool /*haelt*/) {}
};

// The heights inside IstAVLBaum: told nobody by the plain measure, told as Teilhoehe to an
// observer.
TStumm& Hoehenbeobachter(TStumm& stumm)
{
    return stumm;
}

struct THoehenbote {
    TMassBeobachter& beobachter;
    void Betreten(const TBinBaum& /*knoten*/) {}
    void Zurueck(const TBinBaum& knoten, std::int16_t /*links*/, std::int16_t /*rechts*/, std::int16_t wert)
    {
        beobachter.Teilhoehe(knoten, wert);
    }
};

THoehenbote Hoehenbeobachter(TMassBeobachter& beobachter)
{
    return {beobachter};
}

// Subtrees are asked left first, so an observer sees the calls in pre-order.
template <typename Beobachter> std::int16_t HoeheMit(const TBinBaum* baum, Beobachter& beobachter)
{
    if (IstLeer(baum)) return 0;
    beobachter.Betreten(*baum);
    const std::int16_t links = HoeheMit(Links(*baum), beobachter);
    const std::int16_t rechts = HoeheMit(Rechts(*baum), beobachter);
    const auto wert = static_cast<std::int16_t>(std::max(links, rechts) + 1);
    beobachter.Zurueck(*baum, links, rechts, wert);
    return wert;
}

template <typename Beobachter> std::int16_t KnotenanzahlMit(const TBinBaum* baum, Beobachter& beobachter)
{
    if (IstLeer(baum)) return 0;
    beobachter.Betreten(*baum);
    const std::int16_t links = KnotenanzahlMit(Links(*baum), beobachter);
    const std::int16_t rechts = KnotenanzahlMit(Rechts(*baum), beobachter);
    const auto wert = static_cast<std::int16_t>(links + rechts + 1);
    beobachter.Zurueck(*baum, links, rechts, wert);
    return wert;
}

template <typename Beobachter> std::int16_t BlattanzahlMit(const TBinBaum* baum, Beobachter& beobachter)
{
    if (IstLeer(baum)) return 0;
    beobachter.Betreten(*baum);
    if (IstBlatt(*baum)) {
        beobachter.Zurueck(*baum, 0, 0, 1);
        return 1;
    }
    const std::int16_t links = BlattanzahlMit(Links(*baum), beobachter);
    const std::int16_t rechts = BlattanzahlMit(Rechts(*baum), beobachter);
    const auto wert = static_cast<std::int16_t>(links + rechts);
    beobachter.Zurueck(*baum, links, rechts, wert);
    return wert;
}

template <typename Beobachter> bool IstSuchbaumMit(const TBinBaum* baum, Beobachter& beobachter)
{
    const TIntBinBaum* knoten = AlsInt(baum);
    if (IstLeer(knoten)) return true;
    const TIntBinBaum* links = AlsInt(Links(*knoten));
    const TIntBinBaum* rechts = AlsInt(Rechts(*knoten));
    TSuchbaumVergleich vergleich;
    vergleich.maxKnoten = Maximum(links);
    vergleich.maxLinks = WertVon(vergleich.maxKnoten);
    if (!vergleich.maxLinks || *vergleich.maxLinks < knoten->FWert) {
        vergleich.rechtsVerglichen = true;
        vergleich.minKnoten = Minimum(rechts);
        vergleich.minRechts = WertVon(vergleich.minKnoten);
        vergleich.haelt = !vergleich.minRechts || *vergleich.minRechts > knoten->FWert;
    }
    beobachter.Suchbaumregel(*knoten, vergleich);
    if (!vergleich.haelt) return false;
    return IstSuchbaumMit(links, beobachter) && IstSuchbaumMit(rechts, beobachter);
}

template <typename Beobachter> bool IstAVLBaumMit(const TBinBaum* baum, Beobachter& beobachter)
{
    if (IstLeer(baum)) return true;
    auto&& hoehen = Hoehenbeobachter(beobachter);
    const std::int16_t links = HoeheMit(Links(*baum), hoehen);
    const std::int16_t rechts = HoeheMit(Rechts(*baum), hoehen);
    const int differenz = links - rechts;
    const bool haelt = differenz <= 1 && differenz >= -1;
    beobachter.AVLRegel(*baum, links, rechts, haelt);
    if (!haelt) return false;
    return IstAVLBaumMit(Links(*baum), beobachter) && IstAVLBaumMit(Rechts(*baum), beobachter);
}

} // namespace

std::int16_t Hoehe(const TBinBaum* baum)
{
    TStumm stumm;
    return HoeheMit(baum, stumm);
}

std::int16_t Knotenanzahl(const TBinBaum* baum)
{
    TStumm stumm;
    return KnotenanzahlMit(baum, stumm);
}

std::int16_t Blattanzahl(const TBinBaum* baum)
{
    TStumm stumm;
    return BlattanzahlMit(baum, stumm);
}

bool IstSuchbaum(const TBinBaum* baum)
{
    TStumm stumm;
    return IstSuchbaumMit(baum, stumm);
}

bool IstAVLBaum(const TBinBaum* baum)
{
    TStumm stumm;
    return IstAVLBaumMit(baum, stumm);
}

std::int16_t Hoehe(const TBinBaum* baum, TMassBeobachter& beobachter)
{
    return HoeheMit(baum, beobachter);
}

std::int16_t Knotenanzahl(const TBinBaum* baum, TMassBeobachter& beobachter)
{
    return KnotenanzahlMit(baum, beobachter);
}

std::int16_t Blattanzahl(const TBinBaum* baum, TMassBeobachter& beobachter)
{
    return BlattanzahlMit(baum, beobachter);
}

bool IstSuchbaum(const TBinBaum* baum, TMassBeobachter& beobachter)
{
    return IstSuchbaumMit(baum, beobachter);
}

bool IstAVLBaum(const TBinBaum* baum, TMassBeobachter& beobachter)
{
    return IstAVLBaumMit(baum, beobachter);
}
