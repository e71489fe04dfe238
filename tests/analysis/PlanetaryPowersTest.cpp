#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Angles.h"
#include "ChartEngine.h"
#include "IoError.h"
#include "PlanetaryPowers.h"
#include "RealText.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace qxtest {
namespace {

using qx::Extended;

// Every field of two chart records, compared.
void expectSameRecord(const qx::ChartRecord& a, const qx::ChartRecord& b) {
  EXPECT_EQ(a.Lon, b.Lon);
  EXPECT_EQ(a.Lat, b.Lat);
  EXPECT_EQ(a.Cusp, b.Cusp);
  EXPECT_EQ(a.RetroMark, b.RetroMark);
  EXPECT_EQ(a.SignOf, b.SignOf);
  EXPECT_EQ(a.LocalSiderealTime, b.LocalSiderealTime);
  EXPECT_EQ(a.McRadians, b.McRadians);
  EXPECT_EQ(a.AscRadians, b.AscRadians);
  EXPECT_EQ(a.JdUt, b.JdUt);
  EXPECT_EQ(a.Corr, b.Corr);
  EXPECT_EQ(a.CorrText, b.CorrText);
  EXPECT_EQ(a.JdText, b.JdText);
  EXPECT_EQ(a.DateTimeText, b.DateTimeText);
  EXPECT_EQ(a.CoordText, b.CoordText);
  EXPECT_EQ(a.PlaceText, b.PlaceText);
  EXPECT_EQ(a.Gregorian, b.Gregorian);
  EXPECT_EQ(a.HouseSystem, b.HouseSystem);
  EXPECT_EQ(a.NodeKind, b.NodeKind);
  EXPECT_EQ(a.ApogeeKind, b.ApogeeKind);
  EXPECT_EQ(a.AuxLon, b.AuxLon);
}

// The installation's working tree with its current subject, the chart
// computed.
class InstalledChart {
 public:
  InstalledChart() {
    temp_.copyInstallation();
    engine_.chart().NodeKind = "VERO";
    engine_.chart().ApogeeKind = "VERA";
    engine_.computeChart();
  }
  qx::ChartEngine& engine() { return engine_; }
  const std::filesystem::path& path() const { return temp_.path(); }

 private:
  TempFolder temp_;
  qx::ChartEngine engine_{qx::WorkFolder(temp_.path())};
};

TEST(PlanetaryPowers, FourteenPointsWithPlacidusHouses) {
  InstalledChart f;
  const qx::ChartRecord& chart = f.engine().chart();
  const qx::PlanetaryPowers p = qx::computePlanetaryPowers(f.engine());
  const qx::FourteenPointChart& c = p.chart;
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(c.lon[std::size_t(i)], chart.Lon[std::size_t(i)]) << i;
  EXPECT_EQ(c.lon[11], chart.Lon[qx::kNorthNode]);      // the node itself
  EXPECT_NE(c.lon[8], chart.Lon[qx::kNorthNode]);       // Uranus, not the node
  EXPECT_NEAR(double(c.lon[13]), double(chart.Lon[qx::kAscendant]), 1e-12);
  EXPECT_NEAR(double(c.lon[14]), double(chart.Lon[qx::kMidheaven]), 1e-12);
  EXPECT_EQ(c.lon[13], c.cusp[1]);
  EXPECT_EQ(c.lon[14], c.cusp[10]);
  EXPECT_GT(std::fabs(double(c.cusp[2] - chart.Cusp[2])), 1);  // Placidus, not the equal houses
  for (int i = 1; i <= 22; ++i) EXPECT_TRUE(c.marks[std::size_t(i)] == "r" || c.marks[std::size_t(i)] == " ");
  EXPECT_EQ(c.marks[11], "r");  // the true node in June 1968 moved backwards
  // The key files are never written from the fourteen points.
  EXPECT_FALSE(std::filesystem::exists(f.path() / "OpzioneT" / "PosiPian.txt"));
}

TEST(PlanetaryPowers, TheTransferFile) {
  InstalledChart f;
  const qx::PlanetaryPowers p = qx::computePlanetaryPowers(f.engine());
  const std::vector<std::string> lines = qx::readTextLines(f.path() / "FileTmp" / "DatiNasc.Tmp");
  ASSERT_EQ(lines.size(), 85u);
  EXPECT_EQ(lines[0], "ROSSI MARIA");
  EXPECT_EQ(lines[1], f.engine().currentBirth().DateKey());
  EXPECT_EQ(lines[2], f.engine().currentBirth().PlaceField());
  EXPECT_EQ(lines[3], "PLACIDO");
  EXPECT_EQ(lines[4], qx::formatRealText(f.engine().chart().JdUt));
  EXPECT_EQ(lines[5], qx::formatRealText(p.chart.lon[1]));
  EXPECT_EQ(lines[27], qx::formatRealText(p.chart.cusp[1]));
  EXPECT_EQ(lines[39], "LATITUDINI");
  EXPECT_EQ(lines[52], "RETROGRADI");
  EXPECT_EQ(lines[53 + 10], "r");  // the node, index 11
  EXPECT_EQ(lines[84], qx::formatRealText(p.chart.lat[22]));
}

// The scoring log of the installation's subject, line by line. Its
// positions, signs and houses were checked against the Swiss Ephemeris
// (Placidus houses at the same instant) when the file was made; every other
// line follows from the scoring tables.
TEST(PlanetaryPowers, ScoringLogOfTheInstalledSubject) {
  InstalledChart f;
  const qx::PlanetaryPowers p = qx::computePlanetaryPowers(f.engine());
  const std::vector<std::string> log = qx::readTextLines(f.path() / "FileDum" / "MMMaitre.dum");
  const std::vector<std::string> expected =
      qx::readTextLines(std::filesystem::path(QX_TEST_DIR) / "analysis" / "data" / "MMMaitre-sample.dum");
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(log, p.scores.logLines);
  const std::vector<std::string> result = qx::readTextLines(f.path() / "FileDum" / "MMMaitr2.dum");
  ASSERT_EQ(result.size(), 18u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(result[std::size_t(i)], log[log.size() - 14 + std::size_t(i)]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(result[10 + std::size_t(i)], log[log.size() - 4 + std::size_t(i)]);
  const std::vector<std::string> scratch = qx::readTextLines(f.path() / "FileDum" / "Dati.dum");
  ASSERT_EQ(scratch.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scratch[std::size_t(i)], log[4 + 3 * 11 + 1 + std::size_t(i)]);
}

TEST(PlanetaryPowers, TheChartRecordIsKeptOnEveryPath) {
  InstalledChart f;
  const qx::ChartRecord before = f.engine().chart();
  qx::computePlanetaryPowers(f.engine());
  expectSameRecord(f.engine().chart(), before);
  // "FileDum" cannot be written (a file stands in its place): the scoring
  // stops with the file error after the transfer file, the record as it was.
  std::filesystem::remove_all(f.path() / "FileDum");
  std::ofstream(f.path() / "FileDum") << "x";
  EXPECT_THROW(qx::computePlanetaryPowers(f.engine()), qx::IoError);
  expectSameRecord(f.engine().chart(), before);
  // Nor the transfer file's folder.
  std::filesystem::remove_all(f.path() / "FileTmp");
  std::ofstream(f.path() / "FileTmp") << "x";
  EXPECT_THROW(qx::computePlanetaryPowers(f.engine()), qx::IoError);
  expectSameRecord(f.engine().chart(), before);
}

TEST(PlanetaryPowers, BarsAndTheDominantPlanet) {
  std::array<Extended, 11> totals{0, 30, 15, 0, -3, 10, 2, 1, 30, -40, 5};
  EXPECT_EQ(qx::dominantPlanet(totals), qx::kSun);  // equal highest totals: the lower number
  const std::vector<qx::PowerBar> bars = qx::powerBars(totals);
  ASSERT_EQ(bars.size(), 10u);
  EXPECT_EQ(bars[0].length, 30);
  EXPECT_EQ(bars[1].length, 15);
  EXPECT_EQ(bars[2].length, 3);  // the least length
  EXPECT_EQ(bars[3].length, 3);
  EXPECT_TRUE(bars[3].negative);
  EXPECT_EQ(bars[3].valueText, "-3");
  EXPECT_FALSE(bars[2].negative);
  EXPECT_EQ(bars[8].length, 40);
  EXPECT_EQ(bars[8].valueText, "-40");
  EXPECT_NEAR(double(bars[0].left), 69.7, 1e-12);
  EXPECT_NEAR(double(bars[9].left), 123.7, 1e-12);
  EXPECT_EQ(qx::dominantPlanetLines(15, 100, qx::kSun),
            (std::vector<std::string>{"ARIETE    ", "CANCRO    ", "SOLE     "}));

  // No total above 0: no dominant planet, bars in proportion to the largest.
  totals = {0, -10, -20, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(qx::dominantPlanet(totals), 0);
  EXPECT_EQ(qx::powerBars(totals)[1].length, 30);
  EXPECT_EQ(qx::powerBars(totals)[0].length, 15);
  EXPECT_EQ(qx::dominantPlanetLines(15, 100, 0)[2], "NESSUNO  ");
  totals = {};
  for (const auto& bar : qx::powerBars(totals)) EXPECT_EQ(bar.length, 3);
}

TEST(PlanetaryPowers, DominantFileAndTotalsReadBack) {
  InstalledChart f;
  const qx::PlanetaryPowers p = qx::computePlanetaryPowers(f.engine());
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(p.totals[std::size_t(i)], p.scores.total[std::size_t(i)]);
  qx::writeDominantPlanetFile(f.engine().folder(), p);
  const std::vector<std::string> lines = qx::readTextLines(f.path() / "FileDum" / "Dati3.dum");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "GEMELLI   ");  // the Sun on 15 June
  EXPECT_EQ(lines[2], std::string(qx::kDominantNames[std::size_t(p.dominant)]) +
                          std::string(9 - qx::kDominantNames[std::size_t(p.dominant)].size(), ' '));
  std::filesystem::remove(f.path() / "FileDum" / "MMMaitr2.dum");
  EXPECT_THROW(qx::readMasterTotals(f.engine().folder()), qx::IoError);
}

}  // namespace
}  // namespace qxtest
