#include "PlanetaryHours.h"

#include <cmath>

#include "Angles.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "Dignities.h"
#include "IoError.h"
#include "PositionFormats.h"
#include "RealText.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {

const std::array<std::string_view, 7> kWeekdayNames = {
    "Domenica", "Luned\xEC", "Marted\xEC", "Mercoled\xEC", "Gioved\xEC", "Venerd\xEC", "Sabato",
};

namespace {

// The Sun's longitude at an instant. The Sun has no correction file, so the
// series alone give the same value as the chart's evaluation.
Extended sunAt(Extended jdUt) {
  PositionArray lon{}, lat{};
  Ephemeris::evaluateSeries(kSun, 0, jdUt, EphemerisSettings{}, lon, lat);
  return lon[kSun];
}

// The hours of the day (UT) of an instant.
Extended utHoursOfDay(Extended jdUt) {
  const Extended x = jdUt + 0.5L;
  return (x - std::floor(x)) * 24;
}

// Sidereal time, Ascendant and Midheaven at an instant, through the house
// computation itself: its clock-time argument set to the hours of the day in
// UT and the correction to 0 give the same sidereal time as a birth's clock
// time and correction.
HouseState anglesAt(Extended jdUt, const GeoPosition& place) {
  HouseState houses;
  computeHouses("", jdUt, utHoursOfDay(jdUt), 0, 0, place, houses);
  return houses;
}

// The longitude of the ecliptic point whose right ascension is alpha: the
// Midheaven of the sidereal time alpha.
Extended longitudeOfRightAscension(Extended alpha, Extended obliquity) {
  HouseState houses;
  computeCuspsFromRamc("", alpha, obliquity, 0, houses);
  return houses.cusp[10];
}

// How far the Ascendant still has to go to reach the Sun, 0..360.
Extended gapToSun(Extended jdUt, const GeoPosition& place) {
  return normalize360(sunAt(jdUt) - ascendantAt(jdUt, place));
}

constexpr int kSunriseSteps = 2000;
constexpr Extended kSunriseTolerance = 1e-10L;  // days, about 9 microseconds
// A birth closer to sunrise than this takes its day from its hour, so the
// two can never disagree within the solver's tolerance.
constexpr Extended kSunriseNear = 1e-6L;

struct Sunrise {
  Extended jd = 0;
  bool found = false;
};

// The crossing inside [a, b], where the Ascendant is still `gapA` degrees
// short of the Sun at a and has passed it at b: regula falsi (Illinois) on
// the gap, taken below zero once the Ascendant has passed the Sun, to
// 1e-10 days. The result is the first moment found with the Ascendant at or
// past the Sun.
Sunrise closeIn(Extended a, Extended gapA, Extended b, const GeoPosition& place) {
  // The Ascendant never moves backwards below the polar circles, so a gap
  // larger than at a means it has passed the Sun.
  auto signedGap = [&](Extended t) {
    const Extended g = gapToSun(t, place);
    return g > gapA ? g - 360 : g;
  };
  Extended fa = gapA;
  Extended fb = signedGap(b);
  int side = 0;
  while (b - a > kSunriseTolerance) {
    Extended m = b - fb * (b - a) / (fb - fa);
    if (!(m > a && m < b)) m = (a + b) / 2;
    const Extended fm = signedGap(m);
    if (fm <= 0) {
      b = m;
      fb = fm;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = m;
      fa = fm;
      if (side == 1) fb /= 2;
      side = 1;
    }
  }
  Sunrise result;
  result.jd = b;
  // A jump of the Ascendant past the Sun (beyond the polar circles, where
  // the Sun's degree may not rise at all) is no sunrise.
  const Extended gap = gapToSun(b, place);
  result.found = gap > 359 || gap < 1;
  return result;
}

// The first time after `start` at which the Ascendant reaches the Sun. The
// Ascendant is brought up to the Sun in steps of 0.0008 days per degree of
// half the gap, until it is within 0.4 degrees or a step carries it past the
// Sun (where the Ascendant moves fast, at higher latitudes); the crossing is
// then bracketed and closed in.
Sunrise sunriseAfter(Extended start, const GeoPosition& place) {
  Extended t = start;
  Extended gap = gapToSun(t, place);
  if (gap == 0) return {t, true};
  for (int step = 0; step < kSunriseSteps; ++step) {
    if (gap / 2 <= 0.2L) {
      // Near: step forward until the Ascendant has passed the Sun.
      for (Extended h = 0.0005L; h <= 0.5L; h *= 2) {
        const Extended b = t + h;
        const Extended g = gapToSun(b, place);
        if (g > gap) return closeIn(t, gap, b, place);
        t = b;
        gap = g;
        if (gap == 0) return {t, true};
      }
      return {t, false};
    }
    const Extended next = t + gap / 2 * 0.0008L;
    const Extended nextGap = gapToSun(next, place);
    if (nextGap > gap) return closeIn(t, gap, next, place);
    t = next;
    gap = nextGap;
  }
  // No crossing within the steps: the last moment reached.
  return {t, false};
}

// The semi-arc x of the ecliptic point standing at fraction f of its
// semi-arc: cos x = c sin(f x + ramc), by the secant method from the two ends
// of the half turn. Five steps, and more while a step still moves x by more
// than 1e-9 degrees (five steps do not converge at higher latitudes).
Extended semiArc(Extended f, Extended c, Extended ramc) {
  auto equation = [&](Extended x) { return c * sinDeg(f * x + ramc) - cosDeg(x); };
  Extended previous = 1e-9L;
  Extended current = 180.0001L;
  Extended previousValue = equation(previous);
  Extended currentValue = equation(current);
  for (int step = 0; step < 100; ++step) {
    Extended denominator = currentValue - previousValue;
    if (denominator == 0) denominator = 1e-6L;
    const Extended next = current - (current - previous) * currentValue / denominator;
    const Extended change = std::fabs(next - current);
    previous = current;
    previousValue = currentValue;
    current = next;
    currentValue = equation(current);
    if (step >= 4 && !(change > 1e-9L)) break;
  }
  return current;
}

}  // namespace

Extended BirthMoment::julianDayUt() const { return julianDay(gregorian, year, month, day, hour, minute) + corr / 24; }

BirthMoment birthMomentOf(const ChartRecord& chart) {
  BirthMoment b;
  const std::string& t = chart.DateTimeText;  // "dd/mm/yyyy hh:mm"
  auto number = [&t](std::size_t first, std::size_t count) {
    const auto value = parseInteger(first < t.size() ? std::string_view(t).substr(first, count) : std::string_view());
    return value ? int(*value) : 0;
  };
  b.day = number(0, 2);
  b.month = number(3, 2);
  b.year = number(6, 4);
  b.hour = number(11, 2);
  b.minute = number(14, 2);
  b.corr = chart.Corr;
  b.gregorian = chart.Gregorian;
  b.place = geoPositionOfCoordinates(chart.CoordText);
  return b;
}

int weekdayOf(int gregorian, int year, int month, int day) {
  // The Julian day of a date at 0h is a whole number and a half.
  const long long dayNumber = static_cast<long long>(std::floor(julianDay(gregorian, year, month, day, 0, 0) + 0.5L));
  return int(((dayNumber + 1) % 7 + 7) % 7);
}

int hourRuler(int weekday, int hour) {
  constexpr std::array<int, 7> kSequence = {kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter, kMars};
  constexpr std::array<int, 7> kOffset = {0, 3, 6, 2, 5, 1, 4};  // Sunday .. Saturday
  const int position = hour + kOffset[std::size_t(((weekday % 7) + 7) % 7)];
  return kSequence[std::size_t((position - 1) % 7)];
}

Extended ascendantAt(Extended jdUt, const GeoPosition& place) { return anglesAt(jdUt, place).cusp[1]; }

HourLines hourLinesAt(Extended jdUt, const GeoPosition& place) {
  const HouseState angles = anglesAt(jdUt, place);
  const Extended t = (jdUt - 2415020) / 36525;
  const Extended obliquity = 23.4522944L - 0.0130125L * t;
  const Extended ramc = 15 * angles.localSiderealTime;
  Extended latitude = place.latitudeDegrees + Extended(place.latitudeMinutes) / 60;
  if (place.latitudeLetter == 'S') latitude = -latitude;
  const Extended c = -tanDeg(latitude) * tanDeg(obliquity);

  auto line = [&](Extended f) {
    const Extended alpha = normalize360(f * semiArc(f, c, ramc) + ramc);
    return longitudeOfRightAscension(alpha, obliquity);
  };

  HourLines e{};
  // The rising and the culminating point are the Ascendant and the Midheaven
  // themselves, so that sunrise and the first hour meet exactly.
  e[1] = angles.cusp[1];
  for (int i = 2; i <= 6; ++i) e[std::size_t(i)] = line(Extended(7 - i) / 6);
  e[7] = angles.cusp[10];
  for (int i = 20; i <= 24; ++i) e[std::size_t(i)] = normalize360(line(-Extended(i - 19) / 6) + 180);
  for (int i = 8; i <= 12; ++i) e[std::size_t(i)] = normalize360(e[std::size_t(i + 12)] + 180);
  for (int i = 13; i <= 19; ++i) e[std::size_t(i)] = normalize360(e[std::size_t(i - 12)] + 180);
  e[25] = e[1];
  e[0] = e[24];
  return e;
}

int hourOfSun(const HourLines& e, Extended sun) {
  for (int i = 1; i <= 24; ++i) {
    const Extended span = normalize360(e[std::size_t(i)] - e[std::size_t(i + 1)]);
    const Extended reach = normalize360(e[std::size_t(i)] - sun);
    if (span >= reach) return i;
  }
  return 0;
}

PlanetaryHourInfo computePlanetaryHour(const BirthMoment& birth) {
  PlanetaryHourInfo info;
  const Extended jd = birth.julianDayUt();
  const Extended localMidnight = julianDay(birth.gregorian, birth.year, birth.month, birth.day, 0, 0) + birth.corr / 24;
  const Sunrise sunrise = sunriseAfter(localMidnight, birth.place);
  info.sunrise = sunrise.jd;
  info.sunriseFound = sunrise.found;

  info.lines = hourLinesAt(jd, birth.place);
  info.sunLongitude = sunAt(jd);
  int hour = hourOfSun(info.lines, info.sunLongitude);
  if (hour == 0) {
    // Boundaries that do not divide the circle (beyond the polar circles):
    // the hour is counted in equal hours from sunrise.
    const Extended elapsed = (jd - info.sunrise) * 24;
    hour = int(((static_cast<long long>(std::floor(elapsed)) % 24) + 24) % 24) + 1;
  }
  info.hour = hour;

  bool afterSunrise = jd >= info.sunrise;
  if (std::fabs(jd - info.sunrise) < kSunriseNear && (hour == 1 || hour == 24)) afterSunrise = hour == 1;
  const int weekday = weekdayOf(birth.gregorian, birth.year, birth.month, birth.day);
  info.weekday = afterSunrise ? weekday : (weekday + 6) % 7;
  info.weekdayName = std::string(kWeekdayNames[std::size_t(info.weekday)]);
  info.ruler = hourRuler(info.weekday, info.hour);
  return info;
}

AngleRulers angleRulers(Extended ascendant, Extended midheaven) {
  AngleRulers r;
  r.ascendantText = formatInSign(ascendant, 0);
  r.midheavenText = formatInSign(midheaven, 0);
  r.ascendantRuler = rulerOfSign(signOfCode(std::string_view(r.ascendantText).substr(2, 3)));
  r.midheavenRuler = rulerOfSign(signOfCode(std::string_view(r.midheavenText).substr(2, 3)));
  return r;
}

int astrologicalYear(int year, int month, Extended sunLongitude) {
  return month <= 3 && sunLongitude >= 270 ? year - 1 : year;
}

int tableYear(int year) {
  constexpr int kFirst = 1765;
  constexpr int kSpan = 252;
  return ((year - kFirst) % kSpan + kSpan) % kSpan + kFirst;
}

YearAndCycle yearAndCycleRulers(const WorkFolder& folder, int year, int month, Extended sunLongitude) {
  YearAndCycle result;
  result.astrologicalYear = astrologicalYear(year, month, sunLongitude);
  result.tableYear = tableYear(result.astrologicalYear);
  const std::filesystem::path path = folder.resolve(kYearRulerFile);
  const std::vector<std::string> lines = readTextLines(path);
  if (lines.empty()) throw IoError(IoErrorCode::ReadPastEnd, path.string());
  const std::string wanted = padZeros(result.tableYear, 4);
  const std::string* chosen = &lines.back();
  for (const std::string& line : lines) {
    if (line.compare(0, 4, wanted) == 0) {
      chosen = &line;
      break;
    }
  }
  auto field = [chosen, &path](std::size_t first) {
    const auto value = chosen->size() >= first + 2 ? parseInteger(chosen->substr(first, 2)) : std::nullopt;
    if (!value) throw IoError(IoErrorCode::InvalidNumber, path.string());
    return int(*value);
  };
  result.yearRuler = field(4);
  result.cycleRuler = field(6);
  return result;
}

MasterRulers computeMasterRulers(const WorkFolder& folder, const ChartRecord& chart) {
  MasterRulers rulers;
  const BirthMoment birth = birthMomentOf(chart);
  rulers.hour = computePlanetaryHour(birth);
  rulers.angles = angleRulers(chart.Lon[kAscendant], chart.Lon[kMidheaven]);
  rulers.year = yearAndCycleRulers(folder, birth.year, birth.month, rulers.hour.sunLongitude);
  return rulers;
}

namespace {

std::string_view phraseBy(int planet) {
  return planet >= 1 && planet <= kTraditionalPlanets ? kRulerByPhrases[std::size_t(planet)] : std::string_view();
}

std::string_view phraseOf(int planet) {
  return planet >= 1 && planet <= kTraditionalPlanets ? kRulerOfPhrases[std::size_t(planet)] : std::string_view();
}

}  // namespace

std::vector<std::string> masterPageLines(const MasterRulers& r, const BirthMoment& birth) {
  // Sunrise in the clock time of the birth's zone, as the birth time itself.
  const std::string sunriseText = jdToText(r.hour.sunrise - birth.corr / 24, birth.gregorian == 1);
  std::vector<std::string> lines;
  lines.push_back("Il Sole sorge alle ore: " + sunriseText.substr(std::min<std::size_t>(11, sunriseText.size()), 5));
  lines.push_back("Giorno Planetario: " + r.hour.weekdayName);
  lines.push_back("Ora Planetaria: " + std::to_string(r.hour.hourInHalf()) +
                  (r.hour.diurnal() ? " Diurna" : " Notturna"));
  lines.push_back("Governata " + std::string(phraseBy(r.hour.ruler)));
  lines.push_back("Ascendente " + r.angles.ascendantText);
  lines.push_back("Governato " + std::string(phraseBy(r.angles.ascendantRuler)));
  lines.push_back("Mediocielo " + r.angles.midheavenText);
  lines.push_back("Governato " + std::string(phraseBy(r.angles.midheavenRuler)));
  return lines;
}

std::vector<std::string> yearPageLines(const YearAndCycle& year) {
  return {"Anno " + std::string(phraseOf(year.yearRuler)), "nel Ciclo " + std::string(phraseOf(year.cycleRuler))};
}

}  // namespace qx
