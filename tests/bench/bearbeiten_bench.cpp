#include <memory>

#include <benchmark/benchmark.h>

#include "bearbeiten/aenderung.h"
#include "erklaerung/spur.h"

namespace {

// The values von..bis as a search tree of least height: the AVL tree of 128 nodes.
std::unique_ptr<TBinBaum> Ausgewogen(int von, int bis)
{
    if (von > bis) return nullptr;
    const int mitte = von + (bis - von) / 2;
    auto knoten = std::make_unique<TIntBinBaum>(static_cast<std::int16_t>(mitte));
    SetzeLinks(*knoten, Ausgewogen(von, mitte - 1));
    SetzeRechts(*knoten, Ausgewogen(mitte + 1, bis));
    return knoten;
}

// 1..128, each the right child of the one before: the longest way down.
std::unique_ptr<TBinBaum> Rechtskette()
{
    std::unique_ptr<TBinBaum> baum;
    for (int wert = 128; wert >= 1; --wert) {
        auto knoten = std::make_unique<TIntBinBaum>(static_cast<std::int16_t>(wert));
        SetzeRechts(*knoten, std::move(baum));
        baum = std::move(knoten);
    }
    return baum;
}

// The operation with its steps, each holding the tree after it; with json the trace too.
void Operation(benchmark::State& state, std::unique_ptr<TBinBaum> (*baum)(), TAuftrag auftrag, bool json)
{
    const std::unique_ptr<TBinBaum> vorlage = baum();
    std::size_t schritte = 0;
    for (auto _ : state) {
        const TAenderung aenderung = Aendere(auftrag, vorlage.get());
        schritte = aenderung.erklaerung.schritte.size();
        if (json) benchmark::DoNotOptimize(AlsJson(aenderung.erklaerung, "einfuegen"));
        benchmark::DoNotOptimize(aenderung.baum.get());
    }
    state.counters["Schritte"] = static_cast<double>(schritte);
}

std::unique_ptr<TBinBaum> Ausgewogen128()
{
    return Ausgewogen(1, 128);
}

const TAuftrag AVLEinfuegen{TOperation::Einfuegen, 129, true, false};
// The root has two children: its successor, then every node up to the root looked at.
const TAuftrag AVLLoeschen{TOperation::Loeschen, 64, true, false};
const TAuftrag AmEndeEinfuegen{TOperation::Einfuegen, 129, false, false};

BENCHMARK_CAPTURE(Operation, AVLEinfuegen_128, Ausgewogen128, AVLEinfuegen, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operation, AVLEinfuegen_128_Json, Ausgewogen128, AVLEinfuegen, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operation, AVLLoeschen_128, Ausgewogen128, AVLLoeschen, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operation, AVLLoeschen_128_Json, Ausgewogen128, AVLLoeschen, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operation, Einfuegen_Rechtskette_128, Rechtskette, AmEndeEinfuegen, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Operation, Einfuegen_Rechtskette_128_Json, Rechtskette, AmEndeEinfuegen, true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
