// The four printable sheets of the installation's current subject, as the
// sheet window makes them: recorded as an enhanced metafile (< 50 ms),
// printed into a PDF file (< 200 ms), painted on a 1920 x 1080 screen
// (< 50 ms), and one step of zoom or drag, each a whole redraw of the screen
// (< 16 ms). The argument is the sheet's code (5, 16, 17, 18).
//
// Run from the project root (the data are read from data/ copied into a
// temporary folder, since a sheet rewrites its subject's key files).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <random>

#include "BenchApplication.h"
#include "CurrentSubjectView.h"
#include "Drawing.h"
#include "EmfWriter.h"
#include "IoError.h"
#include "MainWindowModel.h"
#include "Metafile.h"
#include "PainterTarget.h"
#include "PrintJob.h"
#include "SheetWindowModel.h"
#include "Sheets.h"
#include "ShellState.h"
#include "StartUpSteps.h"
#include "WorkFolder.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A copy of the installation tree, removed at exit.
struct Work {
  std::filesystem::path path;
  Work() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("qxmorva-bench-" + std::to_string(rd()));
    std::filesystem::copy(QX_DATA_DIR, path, std::filesystem::copy_options::recursive);
  }
  ~Work() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

Work& work() {
  static Work w;
  return w;
}

// The shell as the main window leaves it for a sheet command, with the sheet
// window's model opened on it.
struct Window {
  qx::ShellState shell{qx::WorkFolder(work().path), {}};
  qx::MainWindowModel mainWindow{shell};
  qx::SheetWindowModel model{shell};
  explicit Window(int code) {
    qx::startUpState(shell, kWidth, kHeight);
    qx::takePrinter(shell, 4960);
    qx::ActivationView view;
    mainWindow.activate(636, 456, view);
    qx::CurrentSubjectView subject;
    mainWindow.prepareSummarySheet(code, qx::isLandscapeSheet(code) ? 'L' : 'P', subject);
    model.open(kWidth, kHeight);
  }
};

void drawOnScreen(Window& window, QImage& image) {
  QPainter painter(&image);
  qx::PainterTarget screen(painter, qx::TargetKind::Screen);
  window.model.drawScreen(screen);
}

void BM_SheetAsMetafile(benchmark::State& state) {
  qxbench::ensureGuiApplication();
  std::size_t bytes = 0;
  try {
    Window window(int(state.range(0)));
    for (auto _ : state) {
      const std::vector<std::uint8_t> file = qx::recordSheetMetafile(
          window.shell.drawing(), kWidth, kHeight, !qx::isLandscapeSheet(int(state.range(0))), 96 / 25.4,
          [&] { window.model.drawSheetOnTarget(); });
      bytes = file.size();
      benchmark::DoNotOptimize(file.data());
    }
  } catch (const qx::IoError& e) {
    state.SkipWithError(("missing or bad file " + e.file()).c_str());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SheetAsMetafile)->Arg(5)->Arg(16)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond);

void BM_SheetToPdf(benchmark::State& state) {
  qxbench::ensureGuiApplication();
  const std::string file = (work().path / "foglio.pdf").string();
  try {
    Window window(int(state.range(0)));
    for (auto _ : state) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(file));
      printer.setPageSize(QPageSize(QPageSize::A4));
      qx::setPrinterOrientation(printer, qx::isLandscapeSheet(int(state.range(0))));
      qx::printDrawing(printer, window.shell.drawing(), [&] { window.model.drawSheetOnTarget(); });
    }
  } catch (const qx::IoError& e) {
    state.SkipWithError(("missing or bad file " + e.file()).c_str());
  }
  state.counters["bytes"] = double(std::filesystem::file_size(file));
}
BENCHMARK(BM_SheetToPdf)->Arg(5)->Arg(16)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond);

void BM_SheetOnScreen(benchmark::State& state) {
  qxbench::ensureGuiApplication();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  try {
    Window window(int(state.range(0)));
    // The whole sheet at zoom 1, as after "Larghezza".
    window.model.wholeWidth();
    for (auto _ : state) {
      drawOnScreen(window, image);
      benchmark::DoNotOptimize(image.constBits());
    }
  } catch (const qx::IoError& e) {
    state.SkipWithError(("missing or bad file " + e.file()).c_str());
  }
}
BENCHMARK(BM_SheetOnScreen)->Arg(5)->Arg(16)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond);

// One press of "+" and the redraw it brings (the zoom goes up and down so
// that every step redraws a sheet of about the same size).
void BM_ZoomStep(benchmark::State& state) {
  qxbench::ensureGuiApplication();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  try {
    Window window(int(state.range(0)));
    bool in = true;
    for (auto _ : state) {
      if (in)
        window.model.zoomIn();
      else
        window.model.zoomOut();
      in = !in;
      drawOnScreen(window, image);
      benchmark::DoNotOptimize(image.constBits());
    }
  } catch (const qx::IoError& e) {
    state.SkipWithError(("missing or bad file " + e.file()).c_str());
  }
}
BENCHMARK(BM_ZoomStep)->Arg(5)->Arg(16)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond);

// One mouse move of a drag and the redraw of the shifted sheet.
void BM_DragStep(benchmark::State& state) {
  qxbench::ensureGuiApplication();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  try {
    Window window(int(state.range(0)));
    window.model.pressMouse(900, 500);
    int x = 900;
    for (auto _ : state) {
      x = x == 900 ? 940 : 900;
      window.model.moveMouse(x, 520);
      drawOnScreen(window, image);
      benchmark::DoNotOptimize(image.constBits());
    }
    window.model.releaseMouse(x, 520);
  } catch (const qx::IoError& e) {
    state.SkipWithError(("missing or bad file " + e.file()).c_str());
  }
}
BENCHMARK(BM_DragStep)->Arg(5)->Arg(16)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace
