// The searches and page turns of the symptom, remedy, therapy and debility
// consultations on the generated base ten times the shipped one, with one
// symptom and one pathology shared by one record in fifteen (about 150
// remedies, eleven pages). Target: every search and every page turn under
// 50 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BigKnowledgeBase.h"
#include "DebilitySearch.h"
#include "KnowledgeFiles.h"
#include "RemedySheet.h"
#include "SymptomSearch.h"
#include "TherapySearch.h"

namespace {

using qxbench::SharedTexts;
using qxbench::sharedBigBase;

qx::WorkFolder work() { return qx::WorkFolder(sharedBigBase().root); }

template <class List>
std::size_t lineOf(const List& lines, std::string_view wanted) {
  return std::size_t(std::find(lines.begin(), lines.end(), wanted) - lines.begin());
}

// The symptom window opening: the symptom list read.
void BM_SymptomListActivation(benchmark::State& state) {
  qx::SymptomSearch search(work());
  for (auto _ : state) search.activate();
  state.SetLabel(std::to_string(search.symptoms().size()) + " symptoms");
}
BENCHMARK(BM_SymptomListActivation)->Unit(benchmark::kMillisecond);

// A click on the shared symptom: the database read whole, every match kept.
void BM_SymptomSearch(benchmark::State& state) {
  qx::SymptomSearch search(work());
  search.activate();
  const std::size_t line = lineOf(search.symptoms(), SharedTexts::kSymptom);
  for (auto _ : state) search.search(line);
  state.SetLabel(std::to_string(search.results().size()) + " remedies, " +
                 std::to_string(search.pages().pageCount()) + " pages");
}
BENCHMARK(BM_SymptomSearch)->Unit(benchmark::kMillisecond);

// A page turn and a slot's text, forward to the last page and back.
void BM_SymptomPageTurn(benchmark::State& state) {
  qx::SymptomSearch search(work());
  search.activate();
  search.search(lineOf(search.symptoms(), SharedTexts::kSymptom));
  bool forward = true;
  for (auto _ : state) {
    const int before = search.pages().page();
    forward ? search.nextPage() : search.previousPage();
    if (search.pages().page() == before) forward = !forward;
    search.cycleSlot(0);
  }
}
BENCHMARK(BM_SymptomPageTurn)->Unit(benchmark::kMicrosecond);

void BM_RemedyListActivation(benchmark::State& state) {
  qx::RemedySheet sheet(work());
  for (auto _ : state) sheet.activate();
  state.SetLabel(std::to_string(sheet.lines().size()) + " lines");
}
BENCHMARK(BM_RemedyListActivation)->Unit(benchmark::kMillisecond);

// A click on the last line of the list (an alias line or a name).
void BM_RemedyLookUp(benchmark::State& state) {
  qx::RemedySheet sheet(work());
  sheet.activate();
  for (auto _ : state) sheet.lookUp(sheet.lines().size() - 1);
}
BENCHMARK(BM_RemedyLookUp)->Unit(benchmark::kMillisecond);

void BM_TherapySearch(benchmark::State& state) {
  qx::TherapySearch therapy(work());
  therapy.activate();
  const std::size_t line = lineOf(therapy.pathologies(), SharedTexts::kPathology);
  for (auto _ : state) therapy.search(line);
  state.SetLabel(std::to_string(therapy.results().size()) + " remedies");
}
BENCHMARK(BM_TherapySearch)->Unit(benchmark::kMillisecond);

// A slot button of the last page: the pair's note (the repertory read) and
// the remedy's warnings (the remedy found in the database), alternately.
void BM_TherapySlotTexts(benchmark::State& state) {
  qx::TherapySearch therapy(work());
  therapy.activate();
  therapy.search(lineOf(therapy.pathologies(), SharedTexts::kPathology));
  while (therapy.pages().page() < therapy.pages().pageCount()) therapy.nextPage();
  for (auto _ : state) therapy.cycleSlot(0);
}
BENCHMARK(BM_TherapySlotTexts)->Unit(benchmark::kMillisecond);

void BM_TherapyPageTurn(benchmark::State& state) {
  qx::TherapySearch therapy(work());
  therapy.activate();
  therapy.search(lineOf(therapy.pathologies(), SharedTexts::kPathology));
  bool forward = true;
  for (auto _ : state) {
    const int before = therapy.pages().page();
    forward ? therapy.nextPage() : therapy.previousPage();
    if (therapy.pages().page() == before) forward = !forward;
  }
}
BENCHMARK(BM_TherapyPageTurn)->Unit(benchmark::kMicrosecond);

// The widest search ("Qualsiasi" and "Qualsiasi": every remedy matches) and
// a narrow one; each reads both files once.
void BM_DebilitySearch(benchmark::State& state) {
  qx::DebilitySearch search(work());
  search.activate();
  if (state.range(0)) {
    search.choosePlanet(4);  // Marte
    search.chooseSign(6);    // the signature "Bilancia"
  }
  for (auto _ : state) search.search();
  state.SetLabel(search.planetTerm() + "/" + search.signTerm() + ": " + search.total() + " pathologies");
}
BENCHMARK(BM_DebilitySearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A click on the shared pathology: its remedies marked.
void BM_DebilityPathology(benchmark::State& state) {
  qx::DebilitySearch search(work());
  search.activate();
  search.search();
  const std::size_t line = lineOf(search.pathologies(), SharedTexts::kPathology);
  for (auto _ : state) search.choosePathology(line);
  state.SetLabel(std::to_string(search.remedies().size()) + " remedies");
}
BENCHMARK(BM_DebilityPathology)->Unit(benchmark::kMillisecond);

}  // namespace
