// The entry window on the offscreen platform, run from the project root (it
// reads data/): one keystroke in `EditLocal` on the foreign archive, from the
// key event to the list's seven lines shown and the idle recomputation done.
// Target: under 5 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <random>
#include <string>
#include <vector>

#include "Localities.h"
#include "TFoInputMorva.h"

namespace {

void BM_EntryWindowKeystrokeAbroad(benchmark::State& state) {
  const qx::WorkFolder folder("data");
  qx::TFoInputMorva window(folder, [] { return 1; });
  window.show();
  QCoreApplication::processEvents();
  window.findChild<QPushButton*>("BBperson")->click();
  auto* locality = window.findChild<QLineEdit*>("EditLocal");
  // The letters of places drawn from the archive.
  const qx::LocalityFile file(folder, qx::LocalityArchive::Abroad);
  std::mt19937 random(4702);
  std::string letters;
  for (int i = 0; i < 64; ++i) letters += file.record(1 + random() % file.count()).name().substr(0, 6);
  std::size_t i = 0;
  for (auto _ : state) {
    const char c = letters[i++ % letters.size()];
    if (locality->text().size() >= 6) locality->clear();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(locality, &press);
    while (window.model().recomputationDue()) QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_EntryWindowKeystrokeAbroad)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  char program[] = "subjects_ui_bench";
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
