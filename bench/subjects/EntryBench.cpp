// The birth-data entry on the atlas of the installation tree (run from the
// project root: it reads data/). What one keystroke in the locality field
// costs until the list and the result panel are refreshed, on the 47,053
// places of ESTERO.LOC: the search, the seven lines, and the idle
// recomputation; and a place chosen, whose correction is then derived from
// the combined calendar. Target: each under 5 ms.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BirthEntry.h"
#include "Regimes.h"

namespace {

const qx::WorkFolder& installation() {
  static const qx::WorkFolder folder("data");
  return folder;
}

// An entry on the foreign archive with its date and time filled in.
struct AbroadEntry {
  qx::RegimeSource regimes{installation()};
  qx::BirthEntryModel entry{installation(), regimes};
  std::vector<std::string> names;

  AbroadEntry() {
    entry.activate(1);
    entry.openArchive(qx::LocalityArchive::Abroad);
    entry.setName("SMITH JOHN");
    entry.setDateAndTime(4, 7, 1976, 12, 0);
    entry.recompute();
    std::mt19937 random(4701);
    const qx::LocalityFile& file = entry.list()->file();
    for (int i = 0; i < 256; ++i) names.push_back(file.record(1 + random() % file.count()).name());
  }
};

// Each iteration types one more letter of a place's name (and starts the
// next name after eight letters): the key searched, the list's lines, the
// recomputation the keystroke makes due.
void BM_EntryKeystrokeAbroad(benchmark::State& state) {
  AbroadEntry abroad;
  std::size_t name = 0, letters = 1;
  for (auto _ : state) {
    abroad.entry.typeLocality(abroad.names[name].substr(0, letters));
    benchmark::DoNotOptimize(abroad.entry.listLines());
    benchmark::DoNotOptimize(abroad.entry.recompute());
    if (++letters > 8) {
      letters = 1;
      name = (name + 1) % abroad.names.size();
    }
  }
}
BENCHMARK(BM_EntryKeystrokeAbroad)->Unit(benchmark::kMicrosecond);

// Enter on a place typed in full: the record chosen, then the recomputation
// with the derivation of its calendar and correction into the result panel.
void BM_EntryChoosePlaceAbroad(benchmark::State& state) {
  AbroadEntry abroad;
  std::size_t name = 0;
  for (auto _ : state) {
    abroad.entry.typeLocality(abroad.names[name]);
    abroad.entry.enterLocality();
    benchmark::DoNotOptimize(abroad.entry.recompute());
    name = (name + 1) % abroad.names.size();
  }
}
BENCHMARK(BM_EntryChoosePlaceAbroad)->Unit(benchmark::kMicrosecond);

}  // namespace
