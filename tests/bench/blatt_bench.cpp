// A worksheet made and written to memory as a PDF: its time, and its size in bytes as the
// counter "Bytes" (a mail and a school's printer take a few megabytes at most).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "ausgabe/arbeitsblatt.h"
#include "ueben/arbeitsblatt.h"

namespace {

void Blatt(benchmark::State& stand, int aufgaben, int von, int bis)
{
    TBlattEinstellungen einstellungen;
    einstellungen.saat = 1;
    einstellungen.aufgaben = aufgaben;
    einstellungen.knotenVon = von;
    einstellungen.knotenBis = bis;
    qsizetype bytes = 0;
    for (auto _ : stand) {
        const QByteArray pdf = ArbeitsblattAlsPdf(ErstelleArbeitsblatt(einstellungen));
        if (pdf.isEmpty()) stand.SkipWithError("kein PDF");
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    stand.counters["Bytes"] = static_cast<double>(bytes);
}

// The default sheet, and the largest: 50 tasks of 30 to 40 nodes.
BENCHMARK_CAPTURE(Blatt, vier_Aufgaben_5_bis_9_Knoten, 4, 5, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Blatt, fuenfzig_Aufgaben_30_bis_40_Knoten, 50, 30, 40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
