#include <benchmark/benchmark.h>

#include "baeume.h"
#include "erklaerung/schritte.h"
#include "erklaerung/spur.h"

namespace {

void DurchlaufSchritte(benchmark::State& state, TFrage frage)
{
    const auto baum = baeume::Lies(baeume::Linkskette());
    for (auto _ : state) benchmark::DoNotOptimize(Erklaere(frage, baum.get()));
}

// What --json does on the deepest tree: the steps and the trace written out.
void DurchlaufSpur(benchmark::State& state, TFrage frage)
{
    const auto baum = baeume::Lies(baeume::Linkskette());
    std::size_t laenge = 0;
    for (auto _ : state) {
        const std::string spur = AlsJson(Erklaere(frage, baum.get()), Schluessel(frage));
        laenge = spur.size();
        benchmark::DoNotOptimize(spur.data());
    }
    state.counters["Bytes"] = static_cast<double>(laenge);
}

BENCHMARK_CAPTURE(DurchlaufSchritte, PreOrder_Linkskette, TFrage::PreOrder);
BENCHMARK_CAPTURE(DurchlaufSchritte, InOrder_Linkskette, TFrage::InOrder);
BENCHMARK_CAPTURE(DurchlaufSchritte, PostOrder_Linkskette, TFrage::PostOrder);
BENCHMARK_CAPTURE(DurchlaufSchritte, LevelOrder_Linkskette, TFrage::LevelOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, PreOrder_Linkskette, TFrage::PreOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, InOrder_Linkskette, TFrage::InOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, PostOrder_Linkskette, TFrage::PostOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, LevelOrder_Linkskette, TFrage::LevelOrder);

} // namespace
