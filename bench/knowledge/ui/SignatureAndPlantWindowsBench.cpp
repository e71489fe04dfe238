// Opening the signature, plant, synthesis and plant-database windows on a
// base ten times the shipped one (BigKnowledgeBase.h), on the offscreen
// platform: the window shown, its lists read and filled (and for the remedy
// windows "FileDum\\Prdts.dum" written), the events of the showing processed.
// Target: under 100 ms each. The program's main (offscreen application) is
// RemedyWindowsBench.cpp's.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "BigKnowledgeBase.h"
#include "TFoPiante.h"
#include "TFoSegnat.h"
#include "TFoSintesi.h"
#include "TFoSintom2.h"
#include "TFoSintom3.h"

namespace {

template <class Window>
void BM_OpenWindow(benchmark::State& state) {
  const qx::WorkFolder work(qxbench::bigBase().root);
  Window window(work);
  for (auto _ : state) {
    window.show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK_TEMPLATE(BM_OpenWindow, qx::TFoSegnat)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, qx::TFoPiante)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, qx::TFoSintesi)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, qx::TFoSintom3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, qx::TFoSintom2)->Unit(benchmark::kMillisecond);

// Creating a window (at the program's start) and its first opening.
template <class Window>
void BM_CreateAndOpenWindow(benchmark::State& state) {
  const qx::WorkFolder work(qxbench::bigBase().root);
  for (auto _ : state) {
    auto window = std::make_unique<Window>(work);
    window->show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK_TEMPLATE(BM_CreateAndOpenWindow, qx::TFoSegnat)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CreateAndOpenWindow, qx::TFoSintom2)->Unit(benchmark::kMillisecond);

}  // namespace
