// The chart window on the installation's current subject at 1920 x 1080:
// from showing the window to its first painted wheel, a press of a page
// button, and a click on a glyph, each with the repaint it causes. The
// window writes the key files and the scoring files into a copy of the
// installation tree.

#include "ChartWindowModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <random>

#include "BenchApplication.h"
#include "OrbFiles.h"
#include "TFgrMorva.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The window on a copy of the installation tree, made once.
struct ChartWindowSample {
  fs::path work;
  std::unique_ptr<qx::WorkFolder> folder;
  std::unique_ptr<qx::ChartEngine> engine;
  qx::OrbSettings orbs;
  qx::DrawingState drawing;
  std::unique_ptr<qx::TFgrMorva> window;

  ChartWindowSample() {
    qxbench::ensureGuiApplication();
    std::random_device rd;
    work = fs::temp_directory_path() / ("qxmorva-bench-" + std::to_string(rd()));
    fs::copy(QX_DATA_DIR, work, fs::copy_options::recursive);
    folder = std::make_unique<qx::WorkFolder>(work);
    engine = std::make_unique<qx::ChartEngine>(*folder);
    orbs = qx::loadOrbSettings(*folder);
    engine->chart().HouseSystem = "CASE_MEDIE";
    engine->chart().NodeKind = orbs.nodeKind;
    engine->chart().ApogeeKind = orbs.apogeeKind;
    engine->computeChart();
    drawing.setScreenSize(kWidth, kHeight);
    window = std::make_unique<qx::TFgrMorva>(*engine, orbs, drawing, false);
    window->setGeometry(0, 0, kWidth, kHeight);
  }
  ~ChartWindowSample() {
    window.reset();
    std::error_code ec;
    fs::remove_all(work, ec);
  }

  void showAndWaitForFirstPaint() {
    window->show();
    while (!window->firstPaintDone()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }

  static ChartWindowSample& get() {
    static ChartWindowSample sample;
    return sample;
  }
};

void BM_ChartWindowOpeningToFirstPaint(benchmark::State& state) {
  ChartWindowSample& s = ChartWindowSample::get();
  for (auto _ : state) {
    state.PauseTiming();
    s.window->hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    s.showAndWaitForFirstPaint();
  }
}
BENCHMARK(BM_ChartWindowOpeningToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartWindowPageSwitch(benchmark::State& state) {
  ChartWindowSample& s = ChartWindowSample::get();
  if (!s.window->isVisible()) s.showAndWaitForFirstPaint();
  const char* buttons[] = {"BBcoordi", "BBstoffa", "BBarchetip", "BBaspetti", "BBEnergi",
                           "BBantisce", "BBdodecate", "BBvolguine", "BBmaestri"};
  std::vector<QPushButton*> pressable;
  for (const char* name : buttons) pressable.push_back(s.window->findChild<QPushButton*>(QString::fromLatin1(name)));
  std::size_t next = 0;
  for (auto _ : state) {
    pressable[next++ % pressable.size()]->click();
    // The repaint the press asked for.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ChartWindowPageSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChartWindowClickOnAGlyph(benchmark::State& state) {
  ChartWindowSample& s = ChartWindowSample::get();
  if (!s.window->isVisible()) s.showAndWaitForFirstPaint();
  s.window->findChild<QPushButton*>(QStringLiteral("BBaspetti"))->click();
  QCoreApplication::processEvents();
  QWidget* canvas = s.window->findChild<QWidget*>(QStringLiteral("ChartCanvas"));
  // The Sun and Aries in turn, each through its cycle: texts, remedies, panel
  // closed, mirror lines.
  const auto pixelOf = [&](qx::HitKind kind, int number) {
    const auto& areas = s.window->model().hitAreas();
    const std::vector<qx::DevicePoint> pixels = s.window->model().hitPixels();
    for (std::size_t k = 0; k < areas.size(); ++k)
      if (areas[k].kind == kind && areas[k].number == number) return QPointF(pixels[k].x, pixels[k].y);
    return QPointF();
  };
  int clicks = 0;
  for (auto _ : state) {
    const bool sun = (clicks++ / 4) % 2 == 0;
    const QPointF at = pixelOf(sun ? qx::HitKind::WheelPoint : qx::HitKind::Sign, 1);
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at), Qt::LeftButton, {}, {});
    QApplication::sendEvent(canvas, &release);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ChartWindowClickOnAGlyph)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
