#include <benchmark/benchmark.h>

#include <stdexcept>

#include "baeume.h"
#include "tree/masse.h"
#include "tree/preorder.h"

namespace {

void Lesen(benchmark::State& state, const std::string& vorlage)
{
    for (auto _ : state) {
        std::string text = vorlage;
        benchmark::DoNotOptimize(BaumAusPreOrder(text));
    }
}

// A plain pointer picks the measure without an observer out of its overloads.
template <typename Ergebnis>
void Messen(benchmark::State& state, const std::string& vorlage, Ergebnis (*mass)(const TBinBaum*))
{
    const auto baum = baeume::Lies(vorlage);
    for (auto _ : state) benchmark::DoNotOptimize(mass(baum.get()));
}

#define MASS_BENCHMARKS(Name, Vorlage)                                                                                 \
    BENCHMARK_CAPTURE(Lesen, Name, Vorlage);                                                                           \
    BENCHMARK_CAPTURE(Messen, Hoehe_##Name, Vorlage, &Hoehe);                                                          \
    BENCHMARK_CAPTURE(Messen, Knotenanzahl_##Name, Vorlage, &Knotenanzahl);                                            \
    BENCHMARK_CAPTURE(Messen, Blattanzahl_##Name, Vorlage, &Blattanzahl);                                              \
    BENCHMARK_CAPTURE(Messen, IstSuchbaum_##Name, Vorlage, &IstSuchbaum);                                              \
    BENCHMARK_CAPTURE(Messen, IstAVLBaum_##Name, Vorlage, &IstAVLBaum)

MASS_BENCHMARKS(Linkskette, baeume::Linkskette());
MASS_BENCHMARKS(VollerBaum, baeume::VollerBaum());

} // namespace
