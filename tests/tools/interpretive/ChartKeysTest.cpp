// The keys the chart window writes for real charts all find their text: two
// centuries of the engine's positions, Ascendants and Midheavens from every
// sidereal time at latitudes up to the polar circles, the aspects coded by
// the analysis with the widest orbs the orb window accepts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <set>

#include "Ephemeris.h"
#include "PositionKeys.h"
#include "WindowLookup.h"

namespace {

struct Sweep {
  std::set<std::string> keys;
  double sunMercury = 0, sunVenus = 0, mercuryVenus = 0;  // largest separations seen
};

// A small fixed generator, so that every run draws the same charts.
struct Lcg {
  std::uint64_t state = 20240611;
  double next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(state >> 11) / double(1ULL << 53);
  }
};

Sweep sweepCharts() {
  Sweep sweep;
  qx::OrbTable widest;
  for (int i = 0; i < qx::kAspectCount; ++i) widest[i] = 15;
  const qx::OrbTable setA = qx::OrbTable::setA();
  const qx::EphemerisSettings settings;
  Lcg random;
  for (double jd = 2415020.5; jd < 2488070.0; jd += 9.13) {
    qx::PositionArray raw{}, lat{};
    qx::Ephemeris::evaluateSeries(0, 0, jd, settings, raw, lat);
    qx::HouseState houses;
    const double ramc = 360.0 * random.next();
    const double latitude = -66.0 + 132.0 * random.next();
    qx::computeCuspsFromRamc(qx::kEqualFromAscendant, ramc, 23.44, latitude, houses);
    qx::PositionArray lon{};
    for (int p = 1; p <= 7; ++p) lon[p] = std::fabs(double(raw[p]));
    lon[8] = std::fabs(double(raw[11]));
    lon[9] = qxtest::reduced(double(lon[8]) + 180.0);
    lon[10] = houses.cusp[1];
    lon[11] = qxtest::reduced(double(houses.mcRadians) * 180.0 / std::numbers::pi);
    for (const qx::OrbTable* orbs : {static_cast<const qx::OrbTable*>(&widest), &setA})
      for (const bool dodecatemoria : {false, true})
        for (const std::string& key : qxtest::chartKeys(lon, houses.cusp, *orbs, dodecatemoria)) sweep.keys.insert(key);
    auto apart = [&](int a, int b) { return double(qx::separation(lon[a], lon[b])); };
    sweep.sunMercury = std::max(sweep.sunMercury, apart(1, 3));
    sweep.sunVenus = std::max(sweep.sunVenus, apart(1, 4));
    sweep.mercuryVenus = std::max(sweep.mercuryVenus, apart(3, 4));
  }
  return sweep;
}

const Sweep& sweptCharts() {
  static const Sweep sweep = sweepCharts();
  return sweep;
}

TEST(ChartKeys, EveryKeyOfTwoCenturiesOfChartsFindsItsText) {
  const Sweep& sweep = sweptCharts();
  const std::vector<std::string> lines = qxtest::installedLines("OpzioneT/SpgPianSpe.Txt");
  for (const std::string& key : sweep.keys) {
    SCOPED_TRACE(key);
    const auto found = qxtest::lookUp(lines, key);
    ASSERT_TRUE(found) << "no text";
    EXPECT_EQ(qxtest::trimmedRight(lines[found->line].substr(0, 21)), key);
    EXPECT_FALSE(found->text.empty());
    EXPECT_LE(found->text.size(), 60u);
  }
  // The sweep reaches most of the corpus: every sign, house, term, decan and
  // decade of every point but the Ascendant's houses.
  EXPECT_GT(sweep.keys.size(), 2000u);
  std::printf("%zu distinct keys; largest separations Sun-Mercury %.2f, Sun-Venus %.2f, Mercury-Venus %.2f\n",
              sweep.keys.size(), sweep.sunMercury, sweep.sunVenus, sweep.mercuryVenus);
}

TEST(ChartKeys, TheAspectsLeftWithoutTextCannotForm) {
  // The corpus has no text for Sun-Mercury beyond the conjunction, for
  // Sun-Venus beyond the sextile, for Mercury-Venus beyond the square: the
  // sextile needs more than 45 degrees with a 15-degree orb, the square more
  // than 75, the trine more than 105.
  const Sweep& sweep = sweptCharts();
  EXPECT_LT(sweep.sunMercury, 29.0);
  EXPECT_LT(sweep.sunVenus, 48.5);
  EXPECT_LT(sweep.mercuryVenus, 77.0);
  EXPECT_GT(sweep.sunMercury, 27.0);
  EXPECT_GT(sweep.sunVenus, 46.0);
}

TEST(ChartKeys, TheSpecimenChartOfTheKeyRules) {
  // The Sun at 15 degrees Aries with the Ascendant at 0 degrees Aries: term
  // 6, decan and decade 2, antiscion in Pisces, contra-antiscion in Virgo.
  qx::PositionArray lon{};
  const double place[] = {0, 15, 100, 20, 40, 200, 250, 300, 80, 260, 0, 270};
  for (int p = 1; p <= 11; ++p) lon[p] = place[p];
  std::array<qx::Extended, 13> cusps{};
  for (int h = 1; h <= 12; ++h) cusps[h] = 30.0 * (h - 1);
  const std::vector<std::string> keys = qxtest::chartKeys(lon, cusps, qx::OrbTable::setA());
  for (const char* expected : {"SoleArie", "Sole06", "SolDec02", "SO02", "SolAnPes", "SolCaVer", "AscePrim"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), expected), keys.end()) << expected;
  const std::vector<std::string> lines = qxtest::installedLines("OpzioneT/SpgPianSpe.Txt");
  for (const std::string& key : keys) EXPECT_TRUE(qxtest::lookUp(lines, key)) << key;
}

}  // namespace

// The analysis that writes the key files and the corpus that answers them are
// built apart; these two tests tie them together.
namespace {

TEST(ChartKeys, EveryKeyTheAnalysisCanWriteHasItsText) {
  const std::vector<std::string> specific = qxtest::installedLines("OpzioneT/SpgPianSpe.Txt");
  const std::vector<std::string> sheetTerms = qxtest::installedLines("OpzioneT/SpgPianCan.Txt");
  for (const qx::KeySpec& key : qx::allPointKeys()) {
    SCOPED_TRACE(key.key);
    EXPECT_TRUE(qxtest::lookUp(specific, key.key)) << "no text in SpgPianSpe.Txt";
    if (key.kind == qx::KeyKind::Term) {
      EXPECT_TRUE(qxtest::lookUp(sheetTerms, key.key)) << "no sheet term text";
    }
  }
  const std::vector<std::string> signTexts = qxtest::installedLines("OpzioneT/SpgSegnSpe.txt");
  const std::vector<std::string> expectedSignKeys = qxtest::signMirrorKeys();
  std::vector<std::string> signKeys;
  for (const qx::KeySpec& key : qx::allSignKeys()) {
    signKeys.push_back(key.key);
    const bool found = std::any_of(signTexts.begin(), signTexts.end(),
                                   [&](const std::string& line) { return line.compare(0, key.key.size(), key.key) == 0; });
    EXPECT_TRUE(found) << key.key;
  }
  EXPECT_EQ(signKeys, expectedSignKeys);
}

TEST(ChartKeys, TheAnalysisWritesTheKeysTheCorpusExpects) {
  // Charts of the same sweep, in the program's record: the analysis' key
  // writer and the corpus' own reading of the key rules give the same keys.
  const qx::OrbTable setA = qx::OrbTable::setA();
  const qx::EphemerisSettings settings;
  Lcg random;
  int charts = 0;
  for (double jd = 2415020.5; jd < 2488070.0; jd += 91.3, ++charts) {
    qx::PositionArray raw{}, lat{};
    qx::Ephemeris::evaluateSeries(0, 0, jd, settings, raw, lat);
    qx::HouseState houses;
    const double ramc = 360.0 * random.next();
    const double latitude = -66.0 + 132.0 * random.next();
    qx::computeCuspsFromRamc(qx::kEqualFromAscendant, ramc, 23.44, latitude, houses);
    qx::ChartRecord chart;
    for (int p = 1; p <= 7; ++p) chart.Lon[p] = std::fabs(double(raw[p]));
    chart.Lon[8] = std::fabs(double(raw[11]));
    chart.Lon[9] = qxtest::reduced(double(chart.Lon[8]) + 180.0);
    chart.Lon[10] = houses.cusp[1];
    chart.Lon[11] = qxtest::reduced(double(houses.mcRadians) * 180.0 / std::numbers::pi);
    chart.Cusp = houses.cusp;
    SCOPED_TRACE(jd);
    EXPECT_EQ(qx::chartKeys(chart, setA).pointKeys, qxtest::chartKeys(chart.Lon, chart.Cusp, setA));
  }
  EXPECT_GT(charts, 700);
}

}  // namespace
