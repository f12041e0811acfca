// One step of an explanation shown, offscreen: from the key press until the window has
// painted what changed into its backing store, as it would on a screen; and, for
// comparison, with the whole window painted anew into a picture. Timings are read by hand.
#include <string>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "baeume.h"
#include "befehle/antworten.h"
#include "fenster/erklaerung/erklaerfeld.h"
#include "fenster/erklaerung/f_erklaerung.h"
#include "fenster/haupt/tf_baum.h"
#include "tests/ui/dialogantwort.h"

namespace {

// The full tree of 63 nodes, six levels: the largest full tree a text of 255 characters holds.
std::string VollerBaum63()
{
    std::string text;
    baeume::detail::Vollstaendig(1, 63, text);
    text.pop_back(); // the last comma
    return text;
}

const char* Aktion(TFrage frage)
{
    switch (frage) {
    case TFrage::Hoehe:
        return "ErHoehe";
    case TFrage::Knotenanzahl:
        return "ErKnotenanzahl";
    case TFrage::Blattanzahl:
        return "ErBlattanzahl";
    case TFrage::Suchbaum:
        return "ErSuchbaum";
    case TFrage::AVLBaum:
        return "ErAVLBaum";
    }
    return "";
}

// How much is painted after the key.
enum class TMalen { Geaendertes, GanzesFenster };

void Schritt(benchmark::State& stand, const std::string& text, TFrage frage, TMalen malen)
{
    TF_Baum haupt;
    haupt.show();
    if (!QTest::qWaitForWindowExposed(&haupt)) stand.SkipWithError("kein Fenster");
    {
        DialogAntwort<QInputDialog> dialog([&](QInputDialog& d) {
            d.findChild<QLineEdit*>()->setText(QString::fromStdString(text));
            d.accept();
        });
        haupt.findChild<QAction*>(QStringLiteral("MI_Neu"))->trigger();
    }
    haupt.findChild<QAction*>(QString::fromLatin1(Aktion(frage)))->trigger();
    auto* fenster = haupt.findChild<TF_Erklaerung*>(QStringLiteral("F_Erklaerung"));
    if (fenster == nullptr || !QTest::qWaitForWindowExposed(fenster)) {
        stand.SkipWithError("keine Erklärung");
        return;
    }
    const auto& feld = *fenster->findChild<TErklaerfeld*>(QStringLiteral("PB_Erklaerung"));
    const std::size_t schritte = feld.Erklaerung().schritte.size();
    if (schritte < 2) {
        stand.SkipWithError("nur ein Schritt"); // the check ends at the root
        return;
    }
    QCoreApplication::processEvents();
    for (auto _ : stand) {
        if (feld.Schritt() + 1 >= schritte) {
            stand.PauseTiming();
            QTest::keyClick(fenster, Qt::Key_Home);
            QCoreApplication::processEvents();
            stand.ResumeTiming();
        }
        QTest::keyClick(fenster, Qt::Key_Right);
        // The layout's requests and the window's update request: what changed is painted.
        QCoreApplication::sendPostedEvents();
        if (malen == TMalen::GanzesFenster) benchmark::DoNotOptimize(fenster->grab());
    }
    stand.counters["Schritte"] = static_cast<double>(schritte);
}

void BM_SchrittLinkskette(benchmark::State& stand)
{
    Schritt(stand, baeume::Linkskette(), static_cast<TFrage>(stand.range(0)), TMalen::Geaendertes);
}

void BM_SchrittVollerBaum(benchmark::State& stand)
{
    Schritt(stand, VollerBaum63(), static_cast<TFrage>(stand.range(0)), TMalen::Geaendertes);
}

void BM_SchrittLinkskette_GanzesFenster(benchmark::State& stand)
{
    Schritt(stand, baeume::Linkskette(), static_cast<TFrage>(stand.range(0)), TMalen::GanzesFenster);
}

void BM_SchrittVollerBaum_GanzesFenster(benchmark::State& stand)
{
    Schritt(stand, VollerBaum63(), static_cast<TFrage>(stand.range(0)), TMalen::GanzesFenster);
}

// Each question by its number: Höhe, Knotenanzahl, Blattanzahl, Suchbaum, AVL-Baum. On
// trees of ones the search-tree check ends at the root, and on the chain the AVL check too.
BENCHMARK(BM_SchrittLinkskette)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittVollerBaum)->DenseRange(0, 2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittLinkskette_GanzesFenster)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittVollerBaum_GanzesFenster)->DenseRange(0, 2)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
