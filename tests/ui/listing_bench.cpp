// "Neu von PreOrder" after OK on the deepest tree: reading, drawing and the listing,
// most of it laying out the memo. Timings are read by hand (see README).
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "baeume.h"
#include "fenster/haupt/memozeilen.h"
#include "fenster/haupt/tf_baum.h"
#include "fenster/haupt/zeichenfeld.h"
#include "tree/preorder.h"
#include "views/memo.h"
#include "views/zeichnung.h"

namespace {

// What the handler does once the dialog has returned the text.
void NeuNachOk(benchmark::State& stand, const std::string& text)
{
    TF_Baum fenster;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) stand.SkipWithError("kein Fenster");
    auto& box = *fenster.findChild<TZeichenfeld*>(QStringLiteral("PB_Baum"));
    auto& memo = *fenster.findChild<QPlainTextEdit*>(QStringLiteral("M_Ausgabe"));
    TMemoZeilen zeilen(memo);
    for (auto _ : stand) {
        stand.PauseTiming();
        memo.clear();
        QCoreApplication::processEvents();
        stand.ResumeTiming();

        std::string eingabe = text;
        const auto baum = BaumAusPreOrder(eingabe);
        ZeichneBaum(baum.get(), box);
        {
            const TMemoZeilen::Stapel stapel(zeilen);
            ZeigeImMemo(baum.get(), zeilen);
        }
        benchmark::DoNotOptimize(memo.document());
    }
}

void BM_NeuLinkskette(benchmark::State& stand)
{
    NeuNachOk(stand, baeume::Linkskette());
}
BENCHMARK(BM_NeuLinkskette)->Unit(benchmark::kMicrosecond);

void BM_NeuVorgabe(benchmark::State& stand)
{
    NeuNachOk(stand, TF_Baum::VorgabePreOrder.toStdString());
}
BENCHMARK(BM_NeuVorgabe)->Unit(benchmark::kMicrosecond);

} // namespace
