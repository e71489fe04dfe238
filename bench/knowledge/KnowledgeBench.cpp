// The knowledge base at ten times the size of the shipped one
// (BigKnowledgeBase.h). Targets: deriving every list (the three rebuilds,
// files read and written) under 2 s; FindRemedyByName under 5 ms; reading any
// list under 5 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BigKnowledgeBase.h"
#include "Collation.h"
#include "DerivedLists.h"
#include "HandOffLists.h"
#include "KnowledgeFiles.h"

namespace {

using qxbench::BigBase;
using qxbench::bigBase;
using qxbench::Words;

void BM_DeriveAllLists(benchmark::State& state) {
  const BigBase& base = bigBase();
  state.SetLabel(std::to_string(base.remedyCount) + " remedies, " + std::to_string(base.pairCount) + " pairs, " +
                 std::to_string(base.plantCount) + " plant records");
  for (auto _ : state) base.rebuildAll();
}
BENCHMARK(BM_DeriveAllLists)->Unit(benchmark::kMillisecond);

// The remedy lists alone from records already read: the work of the derivation
// without the file reads and the disk syncs of the 24 replacements.
void BM_DeriveRemedyListsInMemory(benchmark::State& state) {
  const auto records = qx::readRemedyRecords(qx::WorkFolder(bigBase().root));
  for (auto _ : state) benchmark::DoNotOptimize(qx::deriveRemedyLists(records));
}
BENCHMARK(BM_DeriveRemedyListsInMemory)->Unit(benchmark::kMillisecond);

// The worst cases: the last name of the database, and a name it does not hold.
void BM_FindRemedyByName(benchmark::State& state) {
  const BigBase& base = bigBase();
  const qx::WorkFolder work(base.root);
  const std::string name = state.range(0) ? base.remedyNames.back() : "Rimedio che non esiste";
  for (auto _ : state) benchmark::DoNotOptimize(qx::FindRemedyByName(work, name));
}
BENCHMARK(BM_FindRemedyByName)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReadTextList(benchmark::State& state) {
  const qx::WorkFolder work(bigBase().root);
  const std::string_view files[] = {qx::kSymptomListFile, qx::kRemedyAliasListFile, qx::kPathologyListFile};
  const std::string_view file = files[state.range(0)];
  state.SetLabel(std::string(file));
  for (auto _ : state) benchmark::DoNotOptimize(qx::readTextList(work, file));
}
BENCHMARK(BM_ReadTextList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ReadNameList(benchmark::State& state) {
  const qx::WorkFolder work(bigBase().root);
  const qx::NameListFile lists[] = {qx::kRemedyBodyLists[0], qx::kRemedySignLists[0], qx::kPlantNameList,
                                    qx::kPlantSymptomList, qx::kPlantSignLists[0]};
  const qx::NameListFile& list = lists[state.range(0)];
  state.SetLabel(std::string(list.file));
  for (auto _ : state) benchmark::DoNotOptimize(qx::readNameList(work, list));
}
BENCHMARK(BM_ReadNameList)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// What a signature, plant or synthesis window does when it opens: the names
// read, their index built and "FileDum\\Prdts.dum" written.
void BM_WriteRemedyNameIndex(benchmark::State& state) {
  const qx::WorkFolder work(bigBase().root);
  for (auto _ : state) benchmark::DoNotOptimize(qx::writeRemedyNameIndex(work));
}
BENCHMARK(BM_WriteRemedyNameIndex)->Unit(benchmark::kMillisecond);

void BM_PositionForPrefix(benchmark::State& state) {
  const auto lines = qx::readTextList(qx::WorkFolder(bigBase().root), qx::kRemedyAliasListFile);
  Words w(7);
  for (auto _ : state) benchmark::DoNotOptimize(qx::positionForPrefix(lines, w.word().substr(0, 3)));
}
BENCHMARK(BM_PositionForPrefix)->Unit(benchmark::kMicrosecond);

}  // namespace
