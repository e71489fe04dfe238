// The symptom, remedy, therapy and debility windows on the generated base ten
// times the shipped one, with the offscreen platform: opening a window (made,
// shown, its list read and filled), a search clicked in it and shown, and a
// page turn shown. Targets: opening under 100 ms; a search or a page turn
// under 50 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

#include "BigKnowledgeBase.h"
#include "Cp1252.h"
#include "TFoMali.h"
#include "TFoRimed.h"
#include "TFoSintom1.h"
#include "TFoTerapi.h"

namespace {

using qxbench::SharedTexts;
using qxbench::sharedBigBase;

qx::WorkFolder work() { return qx::WorkFolder(sharedBigBase().root); }

int rowOf(QListWidget* list, const char* text) {
  const auto found = list->findItems(QString::fromStdString(qx::cp1252ToUtf8(text)), Qt::MatchExactly);
  return found.isEmpty() ? -1 : list->row(found.front());
}

void clickRow(QListWidget* list, int row) { emit list->itemClicked(list->item(row)); }

template <class Window>
void BM_OpenWindow(benchmark::State& state) {
  const qx::WorkFolder folder = work();
  for (auto _ : state) {
    auto window = std::make_unique<Window>(folder);
    window->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
    window->hide();
  }
}
BENCHMARK(BM_OpenWindow<qx::TFoSintom1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow<qx::TFoRimed>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow<qx::TFoTerapi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow<qx::TFoMali>)->Unit(benchmark::kMillisecond);

// A click on the shared symptom or pathology, or on the remedy list's last
// line: the search and everything the window shows of it.
template <class Window>
void BM_SearchInWindow(benchmark::State& state) {
  Window window(work());
  window.show();
  auto* list = window.template findChild<QListWidget*>(QStringLiteral("ListBox1"));
  int row = list->count() - 1;
  if constexpr (std::is_same_v<Window, qx::TFoSintom1>) row = rowOf(list, SharedTexts::kSymptom);
  if constexpr (std::is_same_v<Window, qx::TFoTerapi>) row = rowOf(list, SharedTexts::kPathology);
  for (auto _ : state) {
    clickRow(list, row);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SearchInWindow<qx::TFoSintom1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchInWindow<qx::TFoRimed>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchInWindow<qx::TFoTerapi>)->Unit(benchmark::kMillisecond);

// "Avvia Ricerca Patologie..." with every remedy matching: both files read,
// list 1 filled.
void BM_DebilitySearchInWindow(benchmark::State& state) {
  qx::TFoMali window(work());
  window.show();
  auto* start = window.findChild<QPushButton*>(QStringLiteral("BBRicerca"));
  for (auto _ : state) {
    start->click();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_DebilitySearchInWindow)->Unit(benchmark::kMillisecond);

// Then a click on the shared pathology: its remedies marked in list 2.
void BM_DebilityPathologyInWindow(benchmark::State& state) {
  qx::TFoMali window(work());
  window.show();
  window.findChild<QPushButton*>(QStringLiteral("BBRicerca"))->click();
  auto* pathologies = window.findChild<QListWidget*>(QStringLiteral("ListBox2"));
  const int row = rowOf(pathologies, SharedTexts::kPathology);
  for (auto _ : state) {
    clickRow(pathologies, row);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_DebilityPathologyInWindow)->Unit(benchmark::kMillisecond);

// Forward to the last page and back, one page a turn.
template <class Window>
void BM_PageTurnInWindow(benchmark::State& state) {
  Window window(work());
  window.show();
  auto* list = window.template findChild<QListWidget*>(QStringLiteral("ListBox1"));
  clickRow(list, rowOf(list, std::is_same_v<Window, qx::TFoSintom1> ? SharedTexts::kSymptom : SharedTexts::kPathology));
  auto* next = window.template findChild<QPushButton*>(QStringLiteral("BBseguito"));
  auto* previous = window.template findChild<QPushButton*>(QStringLiteral("BBAnticipo"));
  const int pages = window.model().pages().pageCount();
  int page = 1;
  bool forward = true;
  for (auto _ : state) {
    if (forward && page == pages) forward = false;
    if (!forward && page == 1) forward = true;
    (forward ? next : previous)->click();
    page += forward ? 1 : -1;
    QCoreApplication::processEvents();
  }
  state.SetLabel(std::to_string(pages) + " pages");
}
BENCHMARK(BM_PageTurnInWindow<qx::TFoSintom1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageTurnInWindow<qx::TFoTerapi>)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  char program[] = "knowledge_ui_bench";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* qtArgv[] = {program, platformOption, platform, nullptr};
  int qtArgc = 3;
  QApplication app(qtArgc, qtArgv);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
