// One step of an explanation shown: from the key press to the painted window, offscreen.
// Timings are read by hand (see README).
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
#include "tests/ui/dialogantwort.h"
#include "ui/erklaerung/erklaerfeld.h"
#include "ui/erklaerung/f_erklaerung.h"
#include "ui/tf_baum.h"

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

void Schritt(benchmark::State& stand, const std::string& text, TFrage frage)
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
    for (auto _ : stand) {
        if (feld.Schritt() + 1 >= schritte) {
            stand.PauseTiming();
            QTest::keyClick(fenster, Qt::Key_Home);
            QCoreApplication::processEvents();
            stand.ResumeTiming();
        }
        QTest::keyClick(fenster, Qt::Key_Right);
        QCoreApplication::sendPostedEvents(); // the layout's requests
        if (!qEnvironmentVariableIsSet("EF_OHNE")) benchmark::DoNotOptimize(fenster->grab());
    }
    stand.counters["Schritte"] = static_cast<double>(schritte);
}

void BM_SchrittLinkskette(benchmark::State& stand)
{
    Schritt(stand, baeume::Linkskette(), static_cast<TFrage>(stand.range(0)));
}

void BM_SchrittVollerBaum(benchmark::State& stand)
{
    Schritt(stand, VollerBaum63(), static_cast<TFrage>(stand.range(0)));
}

// Each question by its number: Höhe, Knotenanzahl, Blattanzahl, Suchbaum, AVL-Baum.
BENCHMARK(BM_SchrittLinkskette)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchrittVollerBaum)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
