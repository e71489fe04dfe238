// The atlas of the installation tree (run from the project root: it reads
// data/): the search by first letters over the 47,000 places abroad and the
// derivation of the time correction of a place abroad from the combined
// calendar file, kept in memory and checked for change at every derivation.
// Targets: both under 1 ms.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Localities.h"
#include "Regimes.h"
#include "TimeCorrection.h"

namespace {

const qx::WorkFolder& installation() {
  static const qx::WorkFolder folder("data");
  return folder;
}

// Typed beginnings of real names: the first 1 to 8 letters of places drawn
// from the archive.
std::vector<std::string> typedKeys(const qx::LocalityFile& file) {
  std::mt19937 random(4700);
  std::vector<std::string> keys;
  for (int i = 0; i < 256; ++i) {
    const std::string name = file.record(1 + random() % file.count()).name();
    keys.push_back(name.substr(0, 1 + random() % 8));
  }
  return keys;
}

void BM_LocalitySearchAbroad(benchmark::State& state) {
  const qx::LocalityFile file(installation(), qx::LocalityArchive::Abroad);
  const std::vector<std::string> keys = typedKeys(file);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(file.search(keys[i++ % keys.size()]));
  state.counters["places"] = double(file.count());
}
BENCHMARK(BM_LocalitySearchAbroad)->Unit(benchmark::kMicrosecond);

// What the entry window does for each typed letter: the search and the seven
// lines of the list around the record found.
void BM_LocalityListAfterTyping(benchmark::State& state) {
  qx::LocalityList list(installation(), qx::LocalityArchive::Abroad);
  const std::vector<std::string> keys = typedKeys(list.file());
  std::size_t i = 0;
  for (auto _ : state) {
    list.search(keys[i++ % keys.size()]);
    benchmark::DoNotOptimize(list.lines());
  }
}
BENCHMARK(BM_LocalityListAfterTyping)->Unit(benchmark::kMicrosecond);

void deriveFor(benchmark::State& state, qx::LocalityArchive archive, const char* typed) {
  const qx::LocalityFile file(installation(), archive);
  const qx::Locality place = file.locality(file.search(typed));
  qx::RegimeSource source(installation());
  std::mt19937 random(1968);
  for (auto _ : state) {
    const qx::BirthDateTime birth{1850 + int(random() % 230), 1 + int(random() % 12), 1 + int(random() % 28),
                                  int(random() % 24), int(random() % 60)};
    benchmark::DoNotOptimize(qx::deriveTimeCorrection(source, place, birth, 1));
  }
  state.SetLabel(place.name);
}

void BM_DeriveTimeCorrectionAbroad(benchmark::State& state) {
  deriveFor(state, qx::LocalityArchive::Abroad, "NEW YORK CITY");
}
BENCHMARK(BM_DeriveTimeCorrectionAbroad)->Unit(benchmark::kMicrosecond);

void BM_DeriveTimeCorrectionItaly(benchmark::State& state) {
  deriveFor(state, qx::LocalityArchive::Italy, "ROMA");
}
BENCHMARK(BM_DeriveTimeCorrectionItaly)->Unit(benchmark::kMicrosecond);

}  // namespace
