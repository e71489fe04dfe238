// The analyses of one chart: dignities and receptions, the key files with
// antiscia, terms, decans and decades, the planetary hour with the rulers of
// the angles, the year and the cycle, the planetary powers (the Placidus
// chart again, the scoring and its files, the dominant planet) and the
// constitution. Run from the project root: the installation tree data/ is
// copied into a temporary working folder, since the analyses write their
// hand-off files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "ChartEngine.h"
#include "Constitution.h"
#include "Dignities.h"
#include "OrbTable.h"
#include "PlanetaryHours.h"
#include "PlanetaryPowers.h"
#include "PositionKeys.h"

namespace {

// A copy of the installation tree for the run, removed at the end.
class WorkingCopy {
 public:
  WorkingCopy() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("qxmorva-bench-" + std::to_string(rd()));
    std::filesystem::copy("data", path_, std::filesystem::copy_options::recursive);
  }
  ~WorkingCopy() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Fixture {
  WorkingCopy copy;
  qx::ChartEngine engine{qx::WorkFolder(copy.path())};
  Fixture() {
    engine.chart().NodeKind = "VERO";
    engine.chart().ApogeeKind = "VERA";
    engine.computeChart();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_AllAnalysesOfOneChart(benchmark::State& state) {
  Fixture& f = fixture();
  const qx::WorkFolder& folder = f.engine.folder();
  const qx::OrbTable orbs = qx::OrbTable::setA();
  for (auto _ : state) {
    const qx::ChartRecord& chart = f.engine.chart();
    const qx::DignityAnalysis dignities = qx::computeDignities(chart.Lon, folder);
    const qx::ChartKeys keys = qx::chartKeys(chart, orbs);
    qx::writeKeyFiles(folder, keys);
    const qx::MasterRulers rulers = qx::computeMasterRulers(folder, chart);
    const qx::PlanetaryPowers powers = qx::computePlanetaryPowers(f.engine);
    qx::writeDominantPlanetFile(folder, powers);
    const qx::Constitution constitution = qx::computeConstitution(chart.Lon);
    benchmark::DoNotOptimize(dignities.rows.data());
    benchmark::DoNotOptimize(rulers.hour.hour);
    benchmark::DoNotOptimize(constitution.elementary.total);
  }
}
BENCHMARK(BM_AllAnalysesOfOneChart)->Unit(benchmark::kMicrosecond);

void BM_Dignities(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    benchmark::DoNotOptimize(qx::computeDignities(f.engine.chart().Lon, f.engine.folder()).rows.size());
  }
}
BENCHMARK(BM_Dignities)->Unit(benchmark::kMicrosecond);

void BM_KeyFiles(benchmark::State& state) {
  Fixture& f = fixture();
  const qx::OrbTable orbs = qx::OrbTable::setA();
  for (auto _ : state) qx::writeKeyFiles(f.engine.folder(), qx::chartKeys(f.engine.chart(), orbs));
}
BENCHMARK(BM_KeyFiles)->Unit(benchmark::kMicrosecond);

void BM_PlanetaryHourAndRulers(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(qx::computeMasterRulers(f.engine.folder(), f.engine.chart()).hour.hour);
}
BENCHMARK(BM_PlanetaryHourAndRulers)->Unit(benchmark::kMicrosecond);

void BM_PlanetaryPowers(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(qx::computePlanetaryPowers(f.engine).dominant);
}
BENCHMARK(BM_PlanetaryPowers)->Unit(benchmark::kMicrosecond);

void BM_Constitution(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(qx::computeConstitution(f.engine.chart().Lon).elementary.total);
}
BENCHMARK(BM_Constitution);

}  // namespace
