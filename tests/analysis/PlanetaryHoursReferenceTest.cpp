// Sunrise and the planetary hours checked against the Swiss Ephemeris: the
// rising of the Sun's centre without refraction for 200 places between 65
// degrees south and 65 degrees north (where the Ascendant can race through a
// sign in minutes) and dates of 1900-2050, and the unequal hours as the
// reference's sunrise and sunset divide day and night.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "Calendar.h"
#include "PlanetaryHours.h"

extern "C" {
#include <swephexp.h>
}

namespace qxtest {
namespace {

using qx::BirthMoment;
using qx::Extended;

struct Place {
  int latitudeMinutes;   // signed, whole arc-minutes as the subject records hold them
  int longitudeMinutes;  // signed, east positive
  double latitude() const { return latitudeMinutes / 60.0; }
  double longitude() const { return longitudeMinutes / 60.0; }
};

qx::GeoPosition geoPosition(const Place& p) {
  qx::GeoPosition g;
  const int lat = std::abs(p.latitudeMinutes);
  const int lon = std::abs(p.longitudeMinutes);
  g.latitudeDegrees = lat / 60;
  g.latitudeMinutes = lat % 60;
  g.latitudeLetter = p.latitudeMinutes < 0 ? 'S' : 'N';
  g.longitudeDegrees = lon / 60;
  g.longitudeMinutes = lon % 60;
  g.longitudeLetter = p.longitudeMinutes < 0 ? 'O' : 'E';
  return g;
}

struct Case {
  Place place;
  int year, month, day;
  Extended corr;  // the zone of the place's meridian: UT = local + corr
};

std::string describe(const Case& c) {
  return "lat " + std::to_string(c.place.latitude()) + " lon " + std::to_string(c.place.longitude()) + " " +
         std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

std::vector<Case> cases() {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> latitude(-65 * 60, 65 * 60);
  std::uniform_int_distribution<int> longitude(-180 * 60, 180 * 60);
  std::uniform_int_distribution<int> year(1900, 2050), month(1, 12), day(1, 28);
  std::vector<Case> out;
  for (int i = 0; i < 200; ++i) {
    Case c;
    c.place = {latitude(random), longitude(random)};
    c.year = year(random);
    c.month = month(random);
    c.day = day(random);
    c.corr = -std::nearbyint(c.place.longitude() / 15);
    out.push_back(c);
  }
  return out;
}

class ReferenceSun {
 public:
  ReferenceSun() { swe_set_ephe_path(const_cast<char*>(QX_SWE_EPHE_DIR)); }

  // The next rising or setting of the Sun's centre without refraction after
  // `jd`, or NaN when there is none.
  double next(double jd, const Place& p, int event) const {
    double geopos[3] = {p.longitude(), p.latitude(), 0};
    double when = 0;
    char error[256] = {};
    const int flags = event | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
    if (swe_rise_trans(jd, SE_SUN, nullptr, SEFLG_SWIEPH, flags, geopos, 0, 0, &when, error) != 0) return NAN;
    return when;
  }
};

BirthMoment birthAt(const Case& c, int hour, int minute, Extended corr) {
  BirthMoment b;
  b.gregorian = 1;
  b.year = c.year;
  b.month = c.month;
  b.day = c.day;
  b.hour = hour;
  b.minute = minute;
  b.corr = corr;
  b.place = geoPosition(c.place);
  return b;
}

// Sunday's planet is the Sun, Monday's the Moon ...; the hours follow the
// Chaldean order from the day's planet.
int expectedRuler(int weekday, int hour) {
  constexpr int kDayPlanet[7] = {qx::kSun, qx::kMoon, qx::kMars, qx::kMercury, qx::kJupiter, qx::kVenus, qx::kSaturn};
  constexpr int kChaldean[7] = {qx::kSaturn, qx::kJupiter, qx::kMars, qx::kSun, qx::kVenus, qx::kMercury, qx::kMoon};
  int start = 0;
  while (kChaldean[start] != kDayPlanet[weekday]) ++start;
  return kChaldean[(start + hour - 1) % 7];
}

// The reference's weekday of a civil date, 0 = Sunday.
int referenceWeekday(const Case& c) {
  const double jd = swe_julday(c.year, c.month, c.day, 12.0, SE_GREG_CAL);
  return (swe_day_of_week(jd) + 1) % 7;
}

TEST(PlanetaryHoursReference, SunriseWithinAMinuteOfTheReference) {
  const ReferenceSun reference;
  double worst = 0;
  for (const Case& c : cases()) {
    SCOPED_TRACE(describe(c));
    const BirthMoment birth = birthAt(c, 12, 0, c.corr);
    const qx::PlanetaryHourInfo info = qx::computePlanetaryHour(birth);
    const double midnight = double(qx::julianDay(1, c.year, c.month, c.day, 0, 0) + c.corr / 24);
    const double rise = reference.next(midnight, c.place, SE_CALC_RISE);
    ASSERT_FALSE(std::isnan(rise));
    ASSERT_TRUE(info.sunriseFound);
    const double minutes = std::fabs(double(info.sunrise) - rise) * 1440;
    worst = std::max(worst, minutes);
    EXPECT_LT(minutes, 1.0);
  }
  RecordProperty("worst_sunrise_minutes", std::to_string(worst));
  std::printf("worst sunrise difference: %.3f minutes\n", worst);
}

// A birth one to two minutes before sunrise belongs to the night's last hour
// of the day before; one to two minutes after, to the first hour of the
// birth date's own day.
TEST(PlanetaryHoursReference, BirthsAroundSunrise) {
  const ReferenceSun reference;
  for (const Case& c : cases()) {
    SCOPED_TRACE(describe(c));
    const double midnight = double(qx::julianDay(1, c.year, c.month, c.day, 0, 0) + c.corr / 24);
    const double rise = reference.next(midnight, c.place, SE_CALC_RISE);
    const double localMinutes = (rise - midnight) * 1440;  // after local midnight
    const int first = int(std::floor(localMinutes));
    const int weekday = referenceWeekday(c);
    {
      const BirthMoment before = birthAt(c, (first - 1) / 60, (first - 1) % 60, c.corr);
      const qx::PlanetaryHourInfo info = qx::computePlanetaryHour(before);
      EXPECT_EQ(info.hour, 24);
      EXPECT_EQ(info.weekday, (weekday + 6) % 7);
      EXPECT_EQ(info.ruler, expectedRuler((weekday + 6) % 7, 24));
    }
    {
      const BirthMoment after = birthAt(c, (first + 2) / 60, (first + 2) % 60, c.corr);
      const qx::PlanetaryHourInfo info = qx::computePlanetaryHour(after);
      EXPECT_EQ(info.hour, 1);
      EXPECT_EQ(info.weekday, weekday);
      EXPECT_EQ(info.ruler, expectedRuler(weekday, 1));
    }
  }
}

// Births a hundredth of a second and a second either side of the program's
// own sunrise: the day and the hour always agree.
TEST(PlanetaryHoursReference, SunriseAndTheFirstHourAgree) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(describe(c));
    const qx::PlanetaryHourInfo noon = qx::computePlanetaryHour(birthAt(c, 12, 0, c.corr));
    const int weekday = qx::weekdayOf(1, c.year, c.month, c.day);
    const Extended clock = qx::julianDay(1, c.year, c.month, c.day, 6, 0);
    for (Extended seconds : {-1.0L, -0.01L, 0.01L, 1.0L}) {
      SCOPED_TRACE(double(seconds));
      // The birth's correction is moved so that the birth at 06:00 on the
      // clock falls that far from sunrise; local midnight moves with it by
      // less than the distance of sunrise from midnight.
      const Extended corr = (noon.sunrise + seconds / 86400 - clock) * 24;
      const qx::PlanetaryHourInfo info = qx::computePlanetaryHour(birthAt(c, 6, 0, corr));
      ASSERT_NEAR(double(info.sunrise), double(noon.sunrise), 1e-6);
      if (seconds > 0) {
        EXPECT_EQ(info.hour, 1);
        EXPECT_EQ(info.weekday, weekday);
      } else {
        EXPECT_EQ(info.hour, 24);
        EXPECT_EQ(info.weekday, (weekday + 6) % 7);
      }
    }
  }
}

// The hour of births through the day and the night against the unequal
// hours of the reference's sunrise and sunset (twelve equal parts of the day
// and of the night). The hour lines divide the Sun's semi-arc as it is at the
// birth, so near a boundary the two can differ by a little: births within
// three minutes of a reference boundary are not compared.
TEST(PlanetaryHoursReference, UnequalHoursOfTheReference) {
  const ReferenceSun reference;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> minuteOfDay(0, 24 * 60 - 1);
  int compared = 0;
  for (const Case& c : cases()) {
    for (int k = 0; k < 3; ++k) {
      const int m = minuteOfDay(random);
      SCOPED_TRACE(describe(c) + " at " + std::to_string(m / 60) + ":" + std::to_string(m % 60));
      const BirthMoment birth = birthAt(c, m / 60, m % 60, c.corr);
      const double jd = double(birth.julianDayUt());
      const double midnight = double(qx::julianDay(1, c.year, c.month, c.day, 0, 0) + c.corr / 24);
      const double rise = reference.next(midnight, c.place, SE_CALC_RISE);
      int weekday = referenceWeekday(c);
      double from = 0, to = 0;
      int firstHour = 0;
      if (jd >= rise) {
        const double set = reference.next(rise, c.place, SE_CALC_SET);
        const double nextRise = reference.next(set, c.place, SE_CALC_RISE);
        if (jd < set) {
          from = rise, to = set, firstHour = 1;
        } else {
          from = set, to = nextRise, firstHour = 13;
        }
      } else {
        const double previousRise = reference.next(midnight - 1, c.place, SE_CALC_RISE);
        from = reference.next(previousRise, c.place, SE_CALC_SET);
        to = rise;
        firstHour = 13;
        weekday = (weekday + 6) % 7;
      }
      const double twelfths = (jd - from) / (to - from) * 12;
      const double hourMinutes = (to - from) * 1440 / 12;
      const double fromBoundary = std::fabs(twelfths - std::nearbyint(twelfths)) * hourMinutes;
      if (fromBoundary < 3 || twelfths < 0 || twelfths >= 12) continue;
      const int hour = firstHour + int(std::floor(twelfths));
      const qx::PlanetaryHourInfo info = qx::computePlanetaryHour(birth);
      EXPECT_EQ(info.hour, hour);
      EXPECT_EQ(info.weekday, weekday);
      EXPECT_EQ(info.ruler, expectedRuler(weekday, hour));
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace qxtest
