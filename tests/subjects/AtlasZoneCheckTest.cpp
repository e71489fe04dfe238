// The installed atlas against the system's time zone database (Debian tzdata,
// installed by the test command), independently of the generator: places of
// both archives and local clock times from 1850 to 2080 are drawn, the
// correction is derived from the installed files by deriveTimeCorrection, and
// the C library, with TZ set to the place's zone, says which offsets that
// local clock time can have.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "Localities.h"
#include "Regimes.h"
#include "TextFile.h"
#include "TimeCorrection.h"

namespace {

using qx::LocalityArchive;

constexpr const char* kZoneFolder = "/usr/share/zoneinfo/";
// An instant in 1811, before any zone left its local mean time.
constexpr long long kLongAgo = -5000000000LL;

// The zone database through the C library: local time at an instant.
class ZoneClock {
 public:
  ~ZoneClock() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

  void use(const std::string& zone) {
    if (zone == zone_) return;
    if (!saved_ && std::getenv("TZ")) saved_ = std::string(std::getenv("TZ"));
    ::setenv("TZ", (":" + zone).c_str(), 1);
    ::tzset();
    zone_ = zone;
  }
  long offsetAt(long long t) const { return at(t).tm_gmtoff; }
  std::string abbreviationAt(long long t) const { return at(t).tm_zone; }

  // The first instant after the zone's initial local mean time, or after the
  // years the database calls uninhabited ("-00"), when the birth place's own
  // mean time applies as well. (A zone may call a later legal time "LMT":
  // Lagos kept its mean time 1908-1914.)
  long long meanTimeEnd(long long from) const {
    const auto meanTime = [this](long long t) {
      const std::string a = abbreviationAt(t);
      return a == "LMT" || a == "-00";
    };
    if (!meanTime(from)) return from;
    constexpr long long kStep = 30 * 86400LL;
    long long t = from;
    while (meanTime(t)) t += kStep;
    long long lo = t - kStep, hi = t;  // mean time at lo, not at hi
    while (hi - lo > 1) {
      const long long mid = lo + (hi - lo) / 2;
      (meanTime(mid) ? lo : hi) = mid;
    }
    return hi;
  }

 private:
  static std::tm at(long long t) {
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm out{};
    ::localtime_r(&time, &out);
    return out;
  }

  std::string zone_;
  std::optional<std::string> saved_;
};

// Days from 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// The zone of each calendar: for a foreign one as its index line names it
// (columns 22 on: nation and zone); every Italian comune has Italy's calendar.
std::map<std::string, std::string> calendarZones(const qx::WorkFolder& installation) {
  std::map<std::string, std::string> zoneOf{{"00390000.CAL", "Europe/Rome"}};
  for (const std::string& line : qx::readTextLines(installation.resolve(qx::kCalendarIndexFile))) {
    std::istringstream fields(line.substr(21));
    std::string nation, zone;
    fields >> nation >> zone;
    zoneOf[line.substr(0, 12)] = zone;
  }
  for (const auto& [name, zone] : zoneOf)
    EXPECT_TRUE(std::filesystem::exists(kZoneFolder + zone)) << zone << " is missing: is tzdata installed?";
  return zoneOf;
}

qx::BirthDateTime birthAt(long long localSeconds) {
  qx::BirthDateTime birth;
  const long long day = localSeconds >= 0 ? localSeconds / 86400 : (localSeconds - 86399) / 86400;
  civilFromDays(day, birth.year, birth.month, birth.day);
  const long long second = localSeconds - day * 86400;
  birth.hour = int(second / 3600);
  birth.minute = int(second / 60 % 60);
  return birth;
}

TEST(AtlasZoneCheck, CorrectionsAgreeWithTheZoneDatabase) {
  const qx::WorkFolder installation(QX_DATA_DIR);
  const std::map<std::string, std::string> zoneOf = calendarZones(installation);
  if (::testing::Test::HasFailure()) return;

  const qx::LocalityFile files[] = {{installation, LocalityArchive::Italy}, {installation, LocalityArchive::Abroad}};
  qx::RegimeSource source(installation);
  ZoneClock clock;
  std::mt19937_64 random(20250613);
  const long long firstDay = daysFromCivil(1850, 1, 1), lastDay = daysFromCivil(2080, 12, 31);

  constexpr int kPlaces = 2000, kInstantsPerPlace = 4;
  int checked = 0, localMeanTime = 0, repeated = 0, skipped = 0, atChange = 0;
  for (int p = 0; p < kPlaces; ++p) {
    const qx::LocalityFile& file = files[p % 2];
    const std::size_t index = 1 + random() % file.count();
    const qx::Locality place = file.locality(index);
    const std::string zone = zoneOf.at(qx::regimeFileName(place.calendarCode));
    clock.use(zone);
    const long long meanTimeEnd = clock.meanTimeEnd(kLongAgo);
    for (int k = 0; k < kInstantsPerPlace; ++k) {
      const long long day = firstDay + static_cast<long long>(random() % std::uint64_t(lastDay - firstDay + 1));
      const int minuteOfDay = int(random() % 1440);
      qx::BirthDateTime birth;
      civilFromDays(day, birth.year, birth.month, birth.day);
      birth.hour = minuteOfDay / 60;
      birth.minute = minuteOfDay % 60;
      const qx::TimeCorrectionResult r = qx::deriveTimeCorrection(source, place, birth, 1);
      SCOPED_TRACE(place.name + " (" + zone + ") " + std::to_string(birth.year) + "-" + std::to_string(birth.month) +
                   "-" + std::to_string(birth.day) + " " + std::to_string(birth.hour) + ":" +
                   std::to_string(birth.minute) + " gives " + r.correctionText);
      ASSERT_TRUE(r.gregorian);

      // The offsets (seconds east, as the C library gives them) that the
      // zone has around this local time, and those the local time can
      // really have: o such that the instant local - o has offset o.
      const long long local = day * 86400 + minuteOfDay * 60LL;
      std::set<long> around, valid;
      for (int h = -36; h <= 36; ++h) around.insert(clock.offsetAt(local + h * 3600LL));
      for (const long o : around)
        if (clock.offsetAt(local - o) == o) valid.insert(o);
      const long ours = std::lround(double(-r.correction) * 3600);

      if (valid.size() != 1) {
        // The repeated hour at the end of summer time (either offset is a
        // reading of it), or an hour the clocks skipped.
        ++(valid.empty() ? skipped : repeated);
        EXPECT_TRUE(valid.empty() ? around.count(ours) || r.localMeanTime : valid.count(ours) > 0);
        continue;
      }
      const long offset = *valid.begin();
      const long long instant = local - offset;
      if (instant < meanTimeEnd) {
        // Local mean time: the birth place's own longitude, not the zone's.
        ++localMeanTime;
        EXPECT_TRUE(r.localMeanTime);
        EXPECT_NEAR(double(r.correction), -double(place.longitude) * 4 / 60, 1e-6);
        continue;
      }
      if (r.localMeanTime || ours != offset) {
        // A birth at the very minute of a change keeps the regime before it:
        // the local time is the end of that regime, in its own clock.
        const long before = r.localMeanTime ? clock.offsetAt(meanTimeEnd - 1) : ours;
        const long long end = local - before;
        const bool atItsChange = r.localMeanTime ? end == meanTimeEnd
                                                 : clock.offsetAt(end - 1) == ours && clock.offsetAt(end) != ours;
        EXPECT_TRUE(atItsChange) << "zone offset " << offset << " s, derived " << ours << " s";
        ++atChange;
        continue;
      }
      ++checked;
    }
  }
  std::cout << "checked " << checked << " local times against the zone database, " << localMeanTime
            << " in local mean time, " << repeated << " in a repeated hour, " << skipped << " in a skipped hour, "
            << atChange << " at the minute of a change\n";
  EXPECT_GT(checked, kPlaces * kInstantsPerPlace * 8 / 10);
  EXPECT_GT(localMeanTime, 0);
}

TEST(AtlasZoneCheck, ChangesOfLegalTimeKeepTheOldRegimeAtTheirMinute) {
  // Real changes of the zone database, found through the C library: the local
  // time of the change in the old clock keeps the old offset, as does the
  // minute before it; past the change (and past a skipped hour) the new one.
  const qx::WorkFolder installation(QX_DATA_DIR);
  const std::map<std::string, std::string> zoneOf = calendarZones(installation);
  if (::testing::Test::HasFailure()) return;
  const qx::LocalityFile files[] = {{installation, LocalityArchive::Italy}, {installation, LocalityArchive::Abroad}};
  qx::RegimeSource source(installation);
  ZoneClock clock;
  std::mt19937_64 random(19160604);

  int changes = 0, summer = 0, winter = 0;
  for (int p = 0; p < 400; ++p) {
    const qx::LocalityFile& file = files[p % 2];
    const qx::Locality place = file.locality(1 + random() % file.count());
    const std::string zone = zoneOf.at(qx::regimeFileName(place.calendarCode));
    clock.use(zone);
    const long long meanTimeEnd = clock.meanTimeEnd(kLongAgo);
    const long long start = daysFromCivil(1900, 1, 1) + static_cast<long long>(random() % (180 * 365));
    const long long from = std::max(start * 86400, meanTimeEnd);
    const long long to = from + 365 * 86400LL;
    // The first change of offset in the year from a random day, to the second.
    long long lo = from, hi = 0;
    for (long long t = from + 6 * 3600; t < to && !hi; t += 6 * 3600) {
      if (clock.offsetAt(t) != clock.offsetAt(lo)) hi = t;
      else lo = t;
    }
    if (!hi) continue;
    while (hi - lo > 1) {
      const long long mid = lo + (hi - lo) / 2;
      (clock.offsetAt(mid) == clock.offsetAt(lo) ? lo : hi) = mid;
    }
    const long oldOffset = clock.offsetAt(hi - 1), newOffset = clock.offsetAt(hi);
    const long long changeLocal = hi + oldOffset;  // in the old clock
    if (changeLocal % 60 != 0) continue;           // not on a whole minute: no birth time falls on it
    ++changes;
    ++(newOffset > oldOffset ? summer : winter);
    const auto derived = [&](long long local) {
      const qx::TimeCorrectionResult r = qx::deriveTimeCorrection(source, place, birthAt(local), 1);
      return std::lround(double(-r.correction) * 3600);
    };
    SCOPED_TRACE(place.name + " (" + zone + ") change at " + std::to_string(changeLocal) + " from " +
                 std::to_string(oldOffset) + " to " + std::to_string(newOffset));
    EXPECT_EQ(derived(changeLocal - 60), oldOffset);
    EXPECT_EQ(derived(changeLocal), oldOffset);
    EXPECT_EQ(derived(changeLocal + std::max(0L, newOffset - oldOffset) + 60), newOffset);
  }
  std::cout << changes << " changes checked at their minute: " << summer << " forward, " << winter << " back\n";
  EXPECT_GT(changes, 100);
}

}  // namespace
