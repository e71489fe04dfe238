// The editors' commands on large bases. Targets: the commit of a new order of
// 10,000 remedy records under 1 s; "Ricostruisci File" on a base ten times the
// shipped one (BigKnowledgeBase.h) under 2 s. Each writes whole files and
// forces them to the disk, so the times follow the disk.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BigKnowledgeBase.h"
#include "KnowledgeUpdate.h"
#include "RecordEditor.h"

namespace {

namespace fs = std::filesystem;
using qxbench::bigBase;

// 10,000 remedy records with texts of realistic length, in a folder of their own.
struct TenThousand {
  fs::path root = fs::temp_directory_path() / ("qxmorva-maintbench-" + std::to_string(::getpid()));
  static constexpr int kRecords = 10000;
  TenThousand() {
    fs::create_directories(root);
    qxbench::Words w(7);
    std::vector<qx::RemedyRecord> records(1);
    records[0].setRimedio("Errore - Record Riservato");
    for (int i = 1; i <= kRecords; ++i) {
      qx::RemedyRecord r;
      r.setRimedio(qxbench::productName(w, i));
      r.setJoinedText(qx::RemedyText::Indicazioni, w.text(40 + w.next() % 260));
      r.setJoinedText(qx::RemedyText::Posologia, w.text(200 + w.next() % 700));
      r.setJoinedText(qx::RemedyText::Sintesi, w.text(300 + w.next() % 1200));
      r.setJoinedText(qx::RemedyText::Note, w.text(100 + w.next() % 650));
      records.push_back(r);
    }
    qx::writeRemedyRecords(qx::WorkFolder(root), records);
  }
  ~TenThousand() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

const TenThousand& tenThousand() {
  static const TenThousand base;
  return base;
}

// The records of the file in reverse order, as the user would have moved them.
std::vector<qx::ListEntry> reversed(const qx::WorkFolder& work) {
  qx::RecordEditor editor(work, qx::remedyEditorKind());
  editor.beginReorder();
  std::vector<qx::ListEntry> order = editor.entries();
  std::reverse(order.begin(), order.end());
  return order;
}

// The commit itself: the list checked against the file, the records checked,
// the file replaced and read back.
void BM_ReorderCommit(benchmark::State& state) {
  const qx::WorkFolder work(tenThousand().root);
  state.SetLabel(std::to_string(TenThousand::kRecords) + " remedy records, 48 MB");
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<qx::ListEntry> order = reversed(work);
    state.ResumeTiming();
    if (qx::commitRecordOrder(work, qx::remedyEditorKind(), order) != qx::CommitResult::Done)
      state.SkipWithError("the commit refused the list");
  }
}
BENCHMARK(BM_ReorderCommit)->Unit(benchmark::kMillisecond)->Iterations(8);

// "Definitivo" as the window runs it: the commit, then the list by name again.
void BM_ReorderCommitInEditor(benchmark::State& state) {
  const qx::WorkFolder work(tenThousand().root);
  qx::RecordEditor editor(work, qx::remedyEditorKind());
  editor.activate();
  for (auto _ : state) {
    state.PauseTiming();
    editor.beginReorder();
    editor.doubleClick(editor.entries().size() - 1);
    editor.doubleClick(0);
    state.ResumeTiming();
    if (editor.commitReorder() != qx::CommitResult::Done) state.SkipWithError("the commit refused the list");
  }
}
BENCHMARK(BM_ReorderCommitInEditor)->Unit(benchmark::kMillisecond)->Iterations(8);

// "Ricostruisci File" of the two editors on the tenfold base: the derived
// lists written, then the list of the window by the second order.
void BM_RebuildInEditor(benchmark::State& state) {
  const qxbench::BigBase& base = bigBase();
  const bool remedies = state.range(0) == 0;
  qx::RecordEditor editor(qx::WorkFolder(base.root), remedies ? qx::remedyEditorKind() : qx::repertoryEditorKind());
  editor.activate();
  state.SetLabel(remedies ? std::to_string(base.remedyCount) + " remedy records, 24 lists"
                          : std::to_string(base.pairCount) + " repertory pairs, Patolog.txt");
  for (auto _ : state) editor.rebuild();
}
BENCHMARK(BM_RebuildInEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Salva" of one record: the whole file is replaced in one step.
void BM_SaveRecord(benchmark::State& state) {
  const qx::WorkFolder work(state.range(0) ? tenThousand().root : bigBase().root);
  qx::RecordEditor editor(work, qx::remedyEditorKind());
  editor.activate();
  editor.load(editor.entries().size() / 2);
  state.SetLabel(std::to_string(editor.total()) + " remedy records");
  int n = 0;
  for (auto _ : state) {
    editor.edit(qx::remedyform::MemoPoso, "Posologia " + std::to_string(++n));
    if (editor.save() != qx::SaveResult::Saved) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_SaveRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Installing the tenfold base as an update: the copy of the installed base and
// every file copied and verified.
void BM_InstallUpdate(benchmark::State& state) {
  const qxbench::BigBase& update = bigBase();
  const fs::path root = fs::temp_directory_path() / ("qxmorva-maintbench-work-" + std::to_string(::getpid()));
  fs::create_directories(root / "OpzioneH");
  fs::copy(update.root / "OpzioneH", root / "OpzioneH", fs::copy_options::overwrite_existing);
  for (auto _ : state) {
    qx::KnowledgeUpdate model(qx::WorkFolder(root), [&] { return std::vector<fs::path>{update.root}; });
    model.readInstalledDate();
    model.scanVolumes();
    if (model.install(0).kind != qx::UpdateOutcome::Kind::Done) state.SkipWithError("the update failed");
    state.PauseTiming();
    fs::remove_all(root / "CopieBase");
    state.ResumeTiming();
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_InstallUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
