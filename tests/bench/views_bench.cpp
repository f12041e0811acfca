#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "baeume.h"
#include "tree/masse.h"
#include "tree/preorder.h"
#include "tree/textgrenze.h"
#include "views/memo.h"
#include "views/zeichnung.h"

namespace {

// Keeps the lines like the memo would; emptied between runs so it never grows.
class Zeilenspeicher : public Zeilenziel {
public:
    void Add(const std::string& zeile) override { FZeilen.push_back(zeile); }
    void Leeren() { FZeilen.clear(); }
    std::size_t Anzahl() const { return FZeilen.size(); }

private:
    std::vector<std::string> FZeilen;
};

// The box of the main window with fixed metrics; only sums what it is given.
class Zaehlflaeche : public Zeichenflaeche {
public:
    int Width() const override { return 193; }
    int Height() const override { return 145; }
    void Refresh() override { ++summe; }
    void MoveTo(int x, int y) override { summe += x + y; }
    void LineTo(int x, int y) override { summe += x - y; }
    void TextOut(int x, int y, const std::string& text) override
    {
        summe += x + y + static_cast<long long>(text.size());
    }
    int TextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
    int TextHeight(const std::string& /*text*/) const override { return 13; }

    long long summe = 0;
};

// Reads the template and checks it is the tree the benchmark claims to measure.
std::unique_ptr<TIntBinBaum> Vorbereiten(benchmark::State& state, const std::string& vorlage, int knoten)
{
    if (ZeichenAnzahl(vorlage) > MaxTextZeichen) {
        state.SkipWithError("Text länger als 255 Zeichen");
        return nullptr;
    }
    auto baum = baeume::Lies(vorlage);
    if (Knotenanzahl(baum.get()) != knoten) {
        state.SkipWithError("unerwartete Knotenanzahl");
        return nullptr;
    }
    return baum;
}

void Listen(benchmark::State& state, const std::string& vorlage, int knoten)
{
    const auto baum = Vorbereiten(state, vorlage, knoten);
    if (!baum) return;
    Zeilenspeicher memo;
    for (auto _ : state) {
        memo.Leeren();
        ZeigeImMemo(baum.get(), memo);
        benchmark::DoNotOptimize(memo.Anzahl());
    }
    state.counters["Zeilen"] = static_cast<double>(memo.Anzahl());
}

void Zeichnen(benchmark::State& state, const std::string& vorlage, int knoten)
{
    const auto baum = Vorbereiten(state, vorlage, knoten);
    if (!baum) return;
    Zaehlflaeche box;
    for (auto _ : state) {
        ZeichneBaum(baum.get(), box);
        benchmark::DoNotOptimize(box.summe);
    }
}

BENCHMARK_CAPTURE(Listen, Linkskette, baeume::Linkskette(), baeume::LinkskettenKnoten);
BENCHMARK_CAPTURE(Listen, VollerBaum, baeume::VollerBaum(), baeume::VollerBaumKnoten);
BENCHMARK_CAPTURE(Zeichnen, Linkskette, baeume::Linkskette(), baeume::LinkskettenKnoten);
BENCHMARK_CAPTURE(Zeichnen, VollerBaum, baeume::VollerBaum(), baeume::VollerBaumKnoten);

} // namespace
