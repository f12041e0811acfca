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

// An empty subtree has no extreme, so it sets no bound for the search-tree test.
// Kept whole: split up to be inlined into the checks' two instances, they ran slower.
[[gnu::noinline]] std::optional<std::int16_t> Maximum(const TIntBinBaum* baum)
{
    if (IstLeer(baum)) return std::nullopt;
    std::int16_t ergebnis = baum->FWert;
    if (const auto links = Maximum(AlsInt(Links(*baum)))) ergebnis = std::max(ergebnis, *links);
    if (const auto rechts = Maximum(AlsInt(Rechts(*baum)))) ergebnis = std::max(ergebnis, *rechts);
    return ergebnis;
}

[[gnu::noinline]] std::optional<std::int16_t> Minimum(const TIntBinBaum* baum)
{
    if (IstLeer(baum)) return std::nullopt;
    std::int16_t ergebnis = baum->FWert;
    if (const auto links = Minimum(AlsInt(Links(*baum)))) ergebnis = std::min(ergebnis, *links);
    if (const auto rechts = Minimum(AlsInt(Rechts(*baum)))) ergebnis = std::min(ergebnis, *rechts);
    return ergebnis;
}

// The plain measures tell nobody; its empty calls vanish when inlined, so they stay as
// fast as without an observer.
struct TStumm {
    void Betreten(const TBinBaum& /*knoten*/) {}
    void Zurueck(const TBinBaum& /*knoten*/, std::int16_t /*links*/, std::int16_t /*rechts*/, std::int16_t /*wert*/) {}
    void Suchbaumregel(const TIntBinBaum& /*knoten*/, const TSuchbaumVergleich& /*vergleich*/) {}
    void AVLRegel(const TBinBaum& /*knoten*/, std::int16_t /*links*/, std::int16_t /*rechts*/, bool /*haelt*/) {}
};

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
    vergleich.maxLinks = Maximum(links);
    if (!vergleich.maxLinks || *vergleich.maxLinks < knoten->FWert) {
        vergleich.rechtsVerglichen = true;
        vergleich.minRechts = Minimum(rechts);
        vergleich.haelt = !vergleich.minRechts || *vergleich.minRechts > knoten->FWert;
    }
    beobachter.Suchbaumregel(*knoten, vergleich);
    if (!vergleich.haelt) return false;
    return IstSuchbaumMit(links, beobachter) && IstSuchbaumMit(rechts, beobachter);
}

template <typename Beobachter> bool IstAVLBaumMit(const TBinBaum* baum, Beobachter& beobachter)
{
    if (IstLeer(baum)) return true;
    const std::int16_t links = Hoehe(Links(*baum));
    const std::int16_t rechts = Hoehe(Rechts(*baum));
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
