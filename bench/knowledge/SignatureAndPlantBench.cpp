// The steps of the signature, plant, synthesis and plant-database windows on a
// base ten times the shipped one (BigKnowledgeBase.h), with their file reads
// and writes. Targets: every search and every page turn under 50 ms; the
// opening of a window (its model's part) under 100 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "BigKnowledgeBase.h"
#include "PlantSheetsByPlant.h"
#include "PlantSheetsBySymptom.h"
#include "RemedyTextSearch.h"
#include "SignatureSearch.h"

namespace {

using qxbench::bigBase;

qx::WorkFolder work() { return qx::WorkFolder(bigBase().root); }

// Opening the signature window: every name read, the index built and
// "FileDum\\Prdts.dum" written (the plant and synthesis windows do the same).
void BM_SignatureWindowOpen(benchmark::State& state) {
  qx::SignatureSearch model(work());
  for (auto _ : state) model.open();
  state.SetLabel(std::to_string(model.names().size()) + " names");
}
BENCHMARK(BM_SignatureWindowOpen)->Unit(benchmark::kMillisecond);

// The largest search ("Qualsiasi" twice: every remedy, written to
// "FileDum\\Segnat.dum"), and a narrow one; each shows its page 1.
void BM_SignatureSearch(benchmark::State& state) {
  qx::SignatureSearch model(work());
  model.open();
  if (state.range(0) == 0) {
    model.choosePlanet("Marte");
    model.chooseSign("Ariete");
  }
  for (auto _ : state) model.search();
  state.SetLabel(std::to_string(model.resultCount()) + " results");
}
BENCHMARK(BM_SignatureSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A page turn of the largest search: the page read from "FileDum\\Segnat.dum".
void BM_SignaturePageTurn(benchmark::State& state) {
  qx::SignatureSearch model(work());
  model.open();
  model.search();
  for (auto _ : state)
    if (!model.nextPage())
      while (model.previousPage()) {
      }
  state.SetLabel(std::to_string(model.pageCount()) + " pages");
}
BENCHMARK(BM_SignaturePageTurn)->Unit(benchmark::kMillisecond);

// A click on the last remedy of the list.
void BM_SignatureShowRemedy(benchmark::State& state) {
  qx::SignatureSearch model(work());
  model.open();
  for (auto _ : state) {
    model.clearSlots();
    model.showRemedy(model.names().size() - 1);
  }
}
BENCHMARK(BM_SignatureShowRemedy)->Unit(benchmark::kMillisecond);

// The composition and the synthesis searches: a frequent syllable, and a term
// found nowhere (every text read and compared, nothing listed).
void BM_RemedyTextSearch(benchmark::State& state) {
  const auto kind = state.range(0) ? qx::RemedyTextKind::Synthesis : qx::RemedyTextKind::Composition;
  qx::RemedyTextSearch model(work(), kind);
  model.open();
  const std::string term = state.range(1) ? "sal" : "nessuna parola cosi";
  for (auto _ : state) model.search(term);
  state.SetLabel(std::string(kind == qx::RemedyTextKind::Synthesis ? "synthesis" : "composition") + ", " +
                 std::to_string(model.results().size()) + " results");
}
BENCHMARK(BM_RemedyTextSearch)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);

void BM_RemedyTextShowResult(benchmark::State& state) {
  qx::RemedyTextSearch model(work(), qx::RemedyTextKind::Synthesis);
  model.open();
  model.search("sal");
  for (auto _ : state) model.showResult(model.results().size() - 1);
}
BENCHMARK(BM_RemedyTextShowResult)->Unit(benchmark::kMillisecond);

// A plant clicked in the by-plant window: the whole plant database read.
void BM_PlantShowPlant(benchmark::State& state) {
  qx::PlantSheetsByPlant model(work());
  model.open();
  for (auto _ : state) model.showPlant(model.plants().size() / 2);
}
BENCHMARK(BM_PlantShowPlant)->Unit(benchmark::kMillisecond);

// A symptom chosen in the by-symptom window, and a plant line clicked there.
void BM_SymptomShowSymptom(benchmark::State& state) {
  qx::PlantSheetsBySymptom model(work());
  model.open();
  for (auto _ : state) model.showSymptom(model.symptoms().size() / 2);
}
BENCHMARK(BM_SymptomShowSymptom)->Unit(benchmark::kMillisecond);

void BM_SymptomShowPlantLine(benchmark::State& state) {
  qx::PlantSheetsBySymptom model(work());
  model.open();
  model.showSymptom(model.symptoms().size() / 2);
  for (auto _ : state) model.showPlantLine(model.plantLines().size() - 1);
}
BENCHMARK(BM_SymptomShowPlantLine)->Unit(benchmark::kMicrosecond);

// Three letters typed into the "Cerca" box of the by-symptom window.
void BM_SymptomTypedLetters(benchmark::State& state) {
  qx::PlantSheetsBySymptom model(work());
  model.open();
  for (auto _ : state) {
    model.clearSearch();
    for (char c : std::string("sal")) benchmark::DoNotOptimize(model.typeInSearch(c));
  }
}
BENCHMARK(BM_SymptomTypedLetters)->Unit(benchmark::kMicrosecond);

}  // namespace
