// The subject text editor opened on a text of 100 kB, as a subject window or
// "Apri Testo" opens it: the window shown, the name read from
// "FileDum\\DatModif.dum", the Windows-1252 lines read and put in the editor,
// the status bar and the font shown. Target: under 50 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "HandOffFiles.h"
#include "TFoReMaiH.h"
#include "TextFile.h"

namespace {

namespace fs = std::filesystem;

void BM_OpenEditorOn100kBText(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("qxmorva-editor-bench-" + std::to_string(::getpid()));
  fs::create_directories(root);
  const qx::WorkFolder folder(root);
  // About 1,700 lines of 60 characters, accented letters among them.
  std::vector<std::string> lines;
  std::size_t bytes = 0;
  for (int i = 0; bytes < 100 * 1024; ++i) {
    std::string line = "Riga " + std::to_string(i) + ": costituzione sanguigna, citt\xE0 natale, sintomi e rimedi.";
    line.resize(60, '.');
    bytes += line.size() + 2;
    lines.push_back(line);
  }
  qx::writeTextLines(folder.pathForWrite("BASEtxt\\00001.txt"), lines);
  qx::writeTextToEdit(folder, "BASEtxt\\00001.txt");

  qx::TFoReMaiH editor(folder);
  for (auto _ : state) {
    editor.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(editor.editor()->document()->blockCount());
    state.PauseTiming();
    editor.hide();
    state.ResumeTiming();
  }
  state.counters["bytes"] = double(bytes);
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_OpenEditorOn100kBText)->Unit(benchmark::kMillisecond);

}  // namespace
