#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Angles.h"
#include "ArchiveRecords.h"
#include "ChartEngine.h"
#include "IoError.h"
#include "MasterScores.h"
#include "PlanetaryPowers.h"
#include "RecordFile.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace qxtest {
namespace {

using qx::Extended;

TEST(MasterScores, AscendantAffinityAtTheEndOfASign) {
  // Taurus row for the Sun is 0, Gemini row 1; Pisces row 0, Aries row 8.
  EXPECT_EQ(qx::ascendantAffinity(30 + 27.5L, qx::kSun), 0 + 1);  // 27 30' Taurus: Taurus and Gemini
  EXPECT_EQ(qx::ascendantAffinity(30 + 27, qx::kSun), 0);          // exactly 27 00': Taurus only
  EXPECT_EQ(qx::ascendantAffinity(330 + 28, qx::kSun), 0 + 8);     // 28 Pisces: Pisces and Aries
  EXPECT_EQ(qx::ascendantAffinity(330 + 28, qx::kMars), 6 + 11);
}

TEST(MasterScores, TraditionalSegments) {
  struct Case {
    int planet;
    Extended longitude;
    int bonus;
  } cases[] = {
      {qx::kSun, 12.8572L, 0},        // on the bound
      {qx::kSun, 12.8L, 5},
      {qx::kSun, 90 + 6, 5},          // the Sun's segment of the second quadrant
      {qx::kSun, 0, 0},               // a bound too
      {qx::kMoon, 25.7145L, 0},       // in the gap between the Moon and Mars
      {qx::kMars, 25.7145L, 0},
      {qx::kMars, 25.7148L, 5},
      {qx::kSaturn, 359.9L, 5},
      {qx::kSaturn, 89.99L, 5},
      {qx::kJupiter, 51.429L, 0},     // the gap between Mercury and Jupiter
      {qx::kUranus, 100, 0},
      {qx::kPluto, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qx::traditionalBonus(c.planet, c.longitude), c.bonus) << c.planet << " " << double(c.longitude);
  }
}

TEST(MasterScores, Speeds) {
  struct Case {
    int planet;
    Extended speed;
    int score;
  } cases[] = {
      {qx::kMoon, 13.2L, 3},   {qx::kMoon, 14.5L, 5},   {qx::kMoon, 12.0L, 1},     {qx::kMoon, 14.0L, 3},
      {qx::kMercury, -0.6L, -3}, {qx::kMercury, -0.2L, -1}, {qx::kMercury, -1.0L, -5}, {qx::kSun, 0.98L, 3},
      {qx::kPluto, 0.0L, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qx::speedScore(c.planet, c.speed), c.score) << c.planet << " " << double(c.speed);
  }
}

TEST(MasterScores, HousePositions) {
  std::array<Extended, 14> cusps{};
  for (int h = 1; h <= 13; ++h) cusps[std::size_t(h)] = qx::normalize360(100 + 30 * (h - 1));
  // On the cusp: the first value of the row.
  EXPECT_EQ(qx::housePositionScore(1, 100, cusps), 11);
  // House 2 (five subdivisions of 6 degrees): the third holds 4.
  EXPECT_EQ(qx::housePositionScore(2, 130 + 14, cusps), 4);
  // House 12 from 70 to 100 (six of 5 degrees), its last: 8.
  EXPECT_EQ(qx::housePositionScore(12, 99, cusps), 8);
  // A house of 30.6 degrees in three subdivisions of 10.2: a planet 30.55
  // degrees in counts 31, beyond the third subdivision, and gets the first
  // value of the next house's row; in the twelfth house the last of its own.
  cusps[5] = cusps[4] + 30.6L;
  EXPECT_EQ(qx::housePositionScore(4, cusps[4] + 30.55L, cusps), 7);
  cusps[1] = qx::normalize360(cusps[12] + 30.6L);
  cusps[13] = cusps[1];
  EXPECT_EQ(qx::housePositionScore(12, cusps[12] + 30.55L, cusps), 8);
}

TEST(MasterScores, ElementSums) {
  std::array<int, 11> totals{};
  std::array<int, 11> signs{};
  // Ten planets: fire and air signs only.
  const int s[11] = {0, 1, 5, 9, 3, 7, 11, 1, 5, 3, 7};
  for (int p = 1; p <= 10; ++p) {
    signs[std::size_t(p)] = s[p];
    totals[std::size_t(p)] = 10 * p;
  }
  const std::array<int, 4> e = qx::elementSums(totals, signs);
  // Sign sums: Aries 10 + 70, Leo 20 + 80, Sagittarius 30, Gemini 40 + 90,
  // Libra 50 + 100, Aquarius 60; the largest (Libra, 150) is 50.
  EXPECT_EQ(e[qx::kFire], int(std::nearbyint((80 + 100 + 30) / 150.0 * 50)));
  EXPECT_EQ(e[qx::kEarth], 3);  // three empty signs count 1 each
  EXPECT_EQ(e[qx::kAir], int(std::nearbyint((130 + 150 + 60) / 150.0 * 50)));
  EXPECT_EQ(e[qx::kWater], 3);
  // No sign above 0: every sign counts 1.
  for (int p = 1; p <= 10; ++p) totals[std::size_t(p)] = -p;
  EXPECT_EQ(qx::elementSums(totals, signs), (std::array<int, 4>{3, 3, 3, 3}));
}

TEST(MasterScores, PolarityAndTables) {
  EXPECT_EQ(qx::polarityAffinity(qx::kSun, 1), 3);
  EXPECT_EQ(qx::polarityAffinity(qx::kSun, 2), -3);
  EXPECT_EQ(qx::polarityAffinity(qx::kVenus, 2), 3);
  EXPECT_EQ(qx::polarityAffinity(qx::kMercury, 5), 0);
  EXPECT_EQ(qx::polarityAffinity(qx::kSaturn, 10), 3);
  EXPECT_EQ(qx::polarityAffinity(qx::kSaturn, 11), 3);
  EXPECT_EQ(qx::polarityAffinity(qx::kSaturn, 1), 0);
  // The house-position list holds 52 values.
  int values = 0;
  for (int h = 1; h <= 12; ++h) values += qx::houseSubdivisions(h);
  EXPECT_EQ(values, 52);
  EXPECT_EQ(qx::housePositionValue(12, 6), 8);
  EXPECT_EQ(qx::signScore(6, qx::kMercury), 13);
  EXPECT_EQ(qx::houseAffinity(qx::kMars, 10), 3);
}

// A working folder with the installation and a current subject.
class SubjectFolder {
 public:
  SubjectFolder() { temp_.copyInstallation(); }

  void setSubject(const std::string& dateKey, const std::string& placeField, const std::string& calendar) {
    const qx::IndexRecord index(qx::makeIndexText("BIANCHI LUCA", 0));
    qx::BirthRecord birth;
    birth.setDateKey(dateKey);
    birth.setPlaceField(placeField);
    birth.setCalendarCode(calendar);
    birth.setAnnotationIndex("00000");
    qx::RecordFile(temp_.path() / "TMPR.ST1", 44, qx::RecordFile::Mode::Create).writeRecord(0, index);
    qx::RecordFile(temp_.path() / "TMPR.ST2", 385, qx::RecordFile::Mode::Create).writeRecord(0, birth);
  }

  qx::ChartEngine& engine() {
    engine_.chart().NodeKind = "VERO";
    engine_.chart().ApogeeKind = "VERA";
    return engine_;
  }
  const std::filesystem::path& path() const { return temp_.path(); }

 private:
  TempFolder temp_;
  qx::ChartEngine engine_{qx::WorkFolder(temp_.path())};
};

// The scoring reads the date in the subject's own calendar: a Julian-calendar
// birth of 1700 is scored at the positions of its own chart, not twelve days
// off.
TEST(MasterScores, TheSubjectsCalendar) {
  for (const char* calendar : {"GI", "GR"}) {
    SCOPED_TRACE(calendar);
    SubjectFolder f;
    f.setSubject("170003011200-1", "45N28-009E11MILANO *MI*", calendar);
    qx::ChartEngine& e = f.engine();
    e.computeChart();
    const qx::PlanetaryPowers powers = qx::computePlanetaryPowers(e);
    for (int p = 1; p <= 7; ++p) {
      EXPECT_NEAR(double(powers.scores.longitude[std::size_t(p)]), double(e.chart().Lon[std::size_t(p)]), 1e-9) << p;
    }
    EXPECT_NEAR(double(powers.scores.cusps[1]), double(e.chart().Cusp[1]), 1e-9);
  }
}

TEST(MasterScores, MissingTransferFile) {
  TempFolder temp;
  qx::Ephemeris ephemeris{qx::WorkFolder(QX_DATA_DIR)};
  EXPECT_THROW(qx::computeMasterScores(qx::WorkFolder(temp.path()), ephemeris, 1), qx::IoError);
}

// A planet crossing 0 Aries in the two hours keeps a small speed of the
// right sign.
TEST(MasterScores, SpeedAcrossZeroAries) {
  SubjectFolder f;
  // The Sun enters Aries on 20 March 2000 at about 7:35 UT; the birth is at
  // 6:00 UT.
  f.setSubject("200003200700-1", "41N54-012E30ROMA *RM*", "GR");
  qx::ChartEngine& e = f.engine();
  e.computeChart();
  const qx::PlanetaryPowers powers = qx::computePlanetaryPowers(e);
  EXPECT_GT(powers.scores.longitude[1], 359);
  EXPECT_NEAR(double(powers.scores.speed[1]), 0.99, 0.02);
  EXPECT_EQ(powers.scores.category[6][1], 3);
}

}  // namespace
}  // namespace qxtest
