#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Angles.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "IoError.h"
#include "PlanetaryHours.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace qxtest {
namespace {

using qx::Extended;

// Zeller's congruence, an independent weekday (0 = Sunday).
int zeller(int gregorian, int year, int month, int day) {
  if (month < 3) {
    month += 12;
    --year;
  }
  const int k = ((year % 100) + 100) % 100;
  const int j = year / 100;
  int h = gregorian ? (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7
                    : (day + 13 * (month + 1) / 5 + k + k / 4 + 5 + 6 * j) % 7;
  return (h + 6) % 7;  // Zeller counts 0 = Saturday
}

TEST(PlanetaryHours, WeekdaysByWholeDays) {
  EXPECT_EQ(qx::weekdayOf(1, 2000, 1, 1), 6);     // a Saturday
  EXPECT_EQ(qx::weekdayOf(1, 1968, 6, 15), 6);    // a Saturday
  EXPECT_EQ(qx::weekdayOf(0, 1582, 10, 4), 4);    // Thursday, the last Julian day in Rome
  EXPECT_EQ(qx::weekdayOf(1, 1582, 10, 15), 5);   // Friday, the first Gregorian one
  for (int year : {1600, 1700, 1899, 1900, 1968, 2000, 2024, 2100, 2400}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; ++day) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day));
        ASSERT_EQ(qx::weekdayOf(1, year, month, day), zeller(1, year, month, day));
        ASSERT_EQ(qx::weekdayOf(0, year, month, day), zeller(0, year, month, day));
      }
    }
  }
}

TEST(PlanetaryHours, HourRulers) {
  // The first hour of each day is ruled by the day's planet.
  const int dayPlanets[7] = {qx::kSun, qx::kMoon, qx::kMars, qx::kMercury, qx::kJupiter, qx::kVenus, qx::kSaturn};
  for (int d = 0; d < 7; ++d) EXPECT_EQ(qx::hourRuler(d, 1), dayPlanets[d]) << d;
  // Sunday: Sun, Venus, Mercury, Moon, Saturn, Jupiter, Mars, Sun ...; the
  // last hour of Sunday is Mercury's, so Monday's first is the Moon's.
  EXPECT_EQ(qx::hourRuler(0, 2), qx::kVenus);
  EXPECT_EQ(qx::hourRuler(0, 7), qx::kMars);
  EXPECT_EQ(qx::hourRuler(0, 24), qx::kMercury);
  for (int d = 0; d < 7; ++d) {
    for (int h = 1; h < 24; ++h) {
      // Each hour's ruler is the next in the Chaldean order after the one
      // before it, across the end of the day as well.
      const int chaldean[7] = {qx::kSaturn, qx::kJupiter, qx::kMars, qx::kSun, qx::kVenus, qx::kMercury, qx::kMoon};
      const int at = int(std::find(chaldean, chaldean + 7, qx::hourRuler(d, h)) - chaldean);
      EXPECT_EQ(qx::hourRuler(d, h + 1), chaldean[(at + 1) % 7]);
    }
    const int chaldean[7] = {qx::kSaturn, qx::kJupiter, qx::kMars, qx::kSun, qx::kVenus, qx::kMercury, qx::kMoon};
    const int at = int(std::find(chaldean, chaldean + 7, qx::hourRuler(d, 24)) - chaldean);
    EXPECT_EQ(qx::hourRuler((d + 1) % 7, 1), chaldean[(at + 1) % 7]);
  }
}

qx::GeoPosition rome() {
  qx::GeoPosition p;
  p.latitudeDegrees = 41;
  p.latitudeMinutes = 54;
  p.latitudeLetter = 'N';
  p.longitudeDegrees = 12;
  p.longitudeMinutes = 30;
  p.longitudeLetter = 'E';
  return p;
}

TEST(PlanetaryHours, HourBoundariesAndTheSunOnThem) {
  const Extended jd = qx::julianDay(1, 1968, 6, 15, 12, 30);
  const qx::HourLines e = qx::hourLinesAt(jd, rome());
  // The rising and culminating points are the angles; the lines go down
  // round the circle, one hour after another.
  EXPECT_NEAR(double(e[1]), double(qx::ascendantAt(jd, rome())), 1e-12);
  Extended turn = 0;
  for (int i = 1; i <= 24; ++i) {
    const Extended step = qx::normalize360(e[std::size_t(i)] - e[std::size_t(i + 1)]);
    EXPECT_GT(step, 0) << i;
    EXPECT_LT(step, 60) << i;
    turn += step;
  }
  EXPECT_NEAR(double(turn), 360, 1e-9);
  // A Sun on a boundary belongs to the earlier hour: at the Midheaven, hour
  // 6; at the rising point, hour 1.
  EXPECT_EQ(qx::hourOfSun(e, e[7]), 6);
  EXPECT_EQ(qx::hourOfSun(e, e[1]), 1);
  EXPECT_EQ(qx::hourOfSun(e, qx::normalize360(e[1] + 0.001L)), 24);
  // Boundaries that do not go round the circle hold no Sun.
  qx::HourLines flat{};
  EXPECT_EQ(qx::hourOfSun(flat, 100), 0);
}

// A Monday birth a minute before sunrise in Rome: Sunday's last hour,
// Mercury's.
TEST(PlanetaryHours, MondayOneMinuteBeforeSunrise) {
  qx::BirthMoment b;
  b.year = 2024;
  b.month = 6;
  b.day = 17;  // a Monday
  b.corr = -2;
  b.place = rome();
  b.hour = 12;
  const qx::PlanetaryHourInfo noon = qx::computePlanetaryHour(b);
  EXPECT_EQ(noon.weekday, 1);
  const Extended local = (noon.sunrise - qx::julianDay(1, 2024, 6, 17, 0, 0) - b.corr / 24) * 1440;
  const int minute = int(std::floor(local)) - 1;
  b.hour = minute / 60;
  b.minute = minute % 60;
  const qx::PlanetaryHourInfo before = qx::computePlanetaryHour(b);
  EXPECT_EQ(before.weekday, 0);
  EXPECT_EQ(before.weekdayName, "Domenica");
  EXPECT_EQ(before.hour, 24);
  EXPECT_EQ(before.ruler, qx::kMercury);
  EXPECT_FALSE(before.diurnal());
  EXPECT_EQ(before.hourInHalf(), 12);
}

// Beyond the polar circle the Sun may not rise, and the boundaries need not
// go round the circle: the hour is still one of the 24.
TEST(PlanetaryHours, AlwaysAnHourBeyondThePolarCircle) {
  qx::BirthMoment b;
  b.place.latitudeDegrees = 78;
  b.place.longitudeDegrees = 15;
  b.corr = -1;
  for (int month : {1, 3, 6, 9, 12}) {
    for (int hour = 0; hour < 24; hour += 3) {
      b.year = 1990;
      b.month = month;
      b.day = 21;
      b.hour = hour;
      const qx::PlanetaryHourInfo info = qx::computePlanetaryHour(b);
      EXPECT_GE(info.hour, 1);
      EXPECT_LE(info.hour, 24);
      EXPECT_GE(info.ruler, 1);
      EXPECT_LE(info.ruler, 7);
    }
  }
}

TEST(PlanetaryHours, AngleRulers) {
  const qx::AngleRulers r = qx::angleRulers(15, 275.5);
  EXPECT_EQ(r.ascendantText, "15Ari00");
  EXPECT_EQ(r.ascendantRuler, qx::kMars);
  EXPECT_EQ(r.midheavenText, "05Cap30");
  EXPECT_EQ(r.midheavenRuler, qx::kSaturn);
  // A degree a breath short of the next sign keeps its own sign's ruler.
  EXPECT_EQ(qx::angleRulers(119.9999L, 0).ascendantRuler, qx::kMoon);
}

TEST(PlanetaryHours, AstrologicalAndTableYears) {
  EXPECT_EQ(qx::tableYear(1700), 1952);
  EXPECT_EQ(qx::tableYear(2020), 1768);
  EXPECT_EQ(qx::tableYear(1500), 2004);
  EXPECT_EQ(qx::tableYear(1765), 1765);
  EXPECT_EQ(qx::tableYear(2016), 2016);
  EXPECT_EQ(qx::tableYear(2300), 1796);  // two periods of 252 years on
  EXPECT_EQ(qx::tableYear(1), 1765);
  // A birth on 5 January belongs to the year before; one on 25 March to its
  // own; one on 31 December to its own whatever its zone.
  EXPECT_EQ(qx::astrologicalYear(1990, 1, 284.5L), 1989);
  EXPECT_EQ(qx::astrologicalYear(1990, 3, 359.9L), 1989);
  EXPECT_EQ(qx::astrologicalYear(1990, 3, 4.2L), 1990);
  EXPECT_EQ(qx::astrologicalYear(1990, 12, 280.5L), 1990);
}

TEST(PlanetaryHours, YearAndCycleFromTheInstalledTable) {
  const qx::WorkFolder installed(QX_DATA_DIR);
  qx::YearAndCycle y = qx::yearAndCycleRulers(installed, 1981, 6, 85);
  EXPECT_EQ(y.yearRuler, qx::kSun);
  EXPECT_EQ(y.cycleRuler, qx::kSun);
  EXPECT_EQ(qx::yearPageLines(y), (std::vector<std::string>{"Anno del Sole", "nel Ciclo del Sole"}));
  y = qx::yearAndCycleRulers(installed, 1982, 1, 290);  // still 1981
  EXPECT_EQ(y.astrologicalYear, 1981);
  EXPECT_EQ(y.yearRuler, qx::kSun);
  y = qx::yearAndCycleRulers(installed, 1700, 7, 110);  // read as 1952: the Moon's year in the Moon's cycle
  EXPECT_EQ(y.tableYear, 1952);
  EXPECT_EQ(qx::yearPageLines(y), (std::vector<std::string>{"Anno della Luna", "nel Ciclo della Luna"}));
}

TEST(PlanetaryHours, YearTableFaults) {
  TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  EXPECT_THROW(qx::yearAndCycleRulers(folder, 1981, 6, 85), qx::IoError);
  qx::writeTextLines(folder.pathForWrite("Appoggio\\GoverAnno.txt"), {"19000305", "19010407"});
  const qx::YearAndCycle y = qx::yearAndCycleRulers(folder, 1981, 6, 85);  // absent: the last line
  EXPECT_EQ(y.yearRuler, 4);
  EXPECT_EQ(y.cycleRuler, 7);
  qx::writeTextLines(folder.pathForWrite("Appoggio\\GoverAnno.txt"), {});
  EXPECT_THROW(qx::yearAndCycleRulers(folder, 1981, 6, 85), qx::IoError);
}

// The installation's subject: Rome, Saturday 15 June 1968, 14:30 summer
// time. Sunrise (the Sun's centre on the horizon, no refraction) at 05:39 on
// the clock (05:39.3 by the Swiss Ephemeris); the birth falls in the eighth
// day hour (7.06 twelfths of the day by the reference), ruled by Saturn.
TEST(PlanetaryHours, PageLinesOfTheInstalledSubject) {
  TempFolder temp;
  temp.copyInstallation();
  qx::ChartEngine engine{qx::WorkFolder(temp.path())};
  engine.chart().NodeKind = "VERO";
  engine.computeChart();
  const qx::ChartRecord before = engine.chart();
  const qx::MasterRulers r = qx::computeMasterRulers(engine.folder(), engine.chart());
  const std::vector<std::string> lines = qx::masterPageLines(r, qx::birthMomentOf(engine.chart()));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Il Sole sorge alle ore: 05:39");
  EXPECT_EQ(lines[1], "Giorno Planetario: Sabato");
  EXPECT_EQ(lines[2], "Ora Planetaria: 8 Diurna");
  EXPECT_EQ(lines[3], "Governata da Saturno");
  // The angles as the reference has them: 10 52' Libra, 12 45' Cancer.
  EXPECT_EQ(lines[4], "Ascendente 10Bil52");
  EXPECT_EQ(lines[5], "Governato da Venere");
  EXPECT_EQ(lines[6], "Mediocielo 12Can45");
  EXPECT_EQ(lines[7], "Governato dalla Luna");
  EXPECT_EQ(r.year.tableYear, 1968);
  EXPECT_EQ(engine.chart().Lon, before.Lon);
}

}  // namespace
}  // namespace qxtest
