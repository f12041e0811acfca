#include <benchmark/benchmark.h>

#include "baeume.h"
#include "erklaerung/durchlauf.h"
#include "erklaerung/spur.h"

namespace {

void DurchlaufSchritte(benchmark::State& state, TOrdnung ordnung)
{
    const auto baum = baeume::Lies(baeume::Linkskette());
    for (auto _ : state) benchmark::DoNotOptimize(ErklaereDurchlauf(ordnung, baum.get()));
}

// What --json does on the deepest tree: the steps and the trace written out.
void DurchlaufSpur(benchmark::State& state, TOrdnung ordnung)
{
    const auto baum = baeume::Lies(baeume::Linkskette());
    std::size_t laenge = 0;
    for (auto _ : state) {
        const std::string spur = AlsJson(ErklaereDurchlauf(ordnung, baum.get()), Ordnungsname(ordnung));
        laenge = spur.size();
        benchmark::DoNotOptimize(spur.data());
    }
    state.counters["Bytes"] = static_cast<double>(laenge);
}

BENCHMARK_CAPTURE(DurchlaufSchritte, PreOrder_Linkskette, TOrdnung::PreOrder);
BENCHMARK_CAPTURE(DurchlaufSchritte, InOrder_Linkskette, TOrdnung::InOrder);
BENCHMARK_CAPTURE(DurchlaufSchritte, PostOrder_Linkskette, TOrdnung::PostOrder);
BENCHMARK_CAPTURE(DurchlaufSchritte, LevelOrder_Linkskette, TOrdnung::LevelOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, PreOrder_Linkskette, TOrdnung::PreOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, InOrder_Linkskette, TOrdnung::InOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, PostOrder_Linkskette, TOrdnung::PostOrder);
BENCHMARK_CAPTURE(DurchlaufSpur, LevelOrder_Linkskette, TOrdnung::LevelOrder);

} // namespace
