#include <benchmark/benchmark.h>

#include "baeume.h"
#include "erklaerung/schritte.h"
#include "erklaerung/spur.h"

namespace {

// The full tree of 63 nodes: six full levels, the largest full tree in 255 characters.
std::string VollerBaum63()
{
    std::string text;
    baeume::detail::Vollstaendig(1, 63, text);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "#,") == 0) text.resize(text.size() - 2);
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

void Schritte(benchmark::State& state, const std::string& vorlage, TFrage frage)
{
    const auto baum = baeume::Lies(vorlage);
    for (auto _ : state) benchmark::DoNotOptimize(Erklaere(frage, baum.get()));
}

// What --json does: the steps and the trace written out.
void Spur(benchmark::State& state, const std::string& vorlage, TFrage frage)
{
    const auto baum = baeume::Lies(vorlage);
    std::size_t laenge = 0;
    for (auto _ : state) {
        const std::string spur = AlsJson(Erklaere(frage, baum.get()), Schluessel(frage));
        laenge = spur.size();
        benchmark::DoNotOptimize(spur.data());
    }
    state.counters["Bytes"] = static_cast<double>(laenge);
}

#define ERKLAER_BENCHMARKS(Name, Vorlage)                                                                              \
    BENCHMARK_CAPTURE(Schritte, Hoehe_##Name, Vorlage, TFrage::Hoehe);                                                 \
    BENCHMARK_CAPTURE(Schritte, Knotenanzahl_##Name, Vorlage, TFrage::Knotenanzahl);                                   \
    BENCHMARK_CAPTURE(Schritte, Blattanzahl_##Name, Vorlage, TFrage::Blattanzahl);                                     \
    BENCHMARK_CAPTURE(Schritte, Suchbaum_##Name, Vorlage, TFrage::Suchbaum);                                           \
    BENCHMARK_CAPTURE(Schritte, AVLBaum_##Name, Vorlage, TFrage::AVLBaum);                                             \
    BENCHMARK_CAPTURE(Spur, Hoehe_##Name, Vorlage, TFrage::Hoehe);                                                     \
    BENCHMARK_CAPTURE(Spur, Knotenanzahl_##Name, Vorlage, TFrage::Knotenanzahl);                                       \
    BENCHMARK_CAPTURE(Spur, Blattanzahl_##Name, Vorlage, TFrage::Blattanzahl);                                         \
    BENCHMARK_CAPTURE(Spur, Suchbaum_##Name, Vorlage, TFrage::Suchbaum);                                               \
    BENCHMARK_CAPTURE(Spur, AVLBaum_##Name, Vorlage, TFrage::AVLBaum)

ERKLAER_BENCHMARKS(Linkskette, baeume::Linkskette());
ERKLAER_BENCHMARKS(VollerBaum63, VollerBaum63());

} // namespace
