/*
 * Scores the ten planets Sun to Pluto for a birth read from the transfer file. computeMasterScores
 * parses the birth and evaluates positions at the birth moment and two hours later, which gives
 * each planet's longitude, speed, sign and house. It then fills seven category rows through the
 * per-category functions, each backed by a constant table in the anonymous namespace. The
 * house-position row goes out to the scratch file and is read back before totals are summed, so
 * the log, the totals and the element sums all use the values as read. The log and result files
 * are written last, after every score is known.
 */
#include "MasterScores.h"

#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "Houses.h"
#include "IoError.h"
#include "RealText.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {
namespace {

// SignScore[sign][planet]: Aries .. Pisces by Sun .. Pluto.
constexpr std::array<std::array<int, kScoredPlanets>, 12> kSignScore = {{
    {8, 0, 2, -2, 11, 5, -2, 3, 0, -1},    // Aries
    {0, 9, 3, 10, -3, 2, 6, -2, 3, 2},     // Taurus
    {1, 0, 8, 2, 3, 1, 5, 5, 5, -1},       // Gemini
    {0, 9, 3, 6, 1, 8, -3, 6, 5, 1},       // Cancer
    {8, 0, 2, 2, 3, 6, 0, -5, 10, 5},      // Leo
    {1, 3, 13, 2, 2, -3, 5, 8, -5, 1},     // Virgo
    {-4, 1, 5, 8, -3, 6, 10, 6, 3, 8},     // Libra
    {1, -1, 2, 1, 10, 2, 2, 9, 6, 1},      // Scorpio
    {3, 1, -1, 2, 5, 10, 3, 3, 6, 8},      // Sagittarius
    {1, -2, 2, 5, 7, 1, 10, 6, 3, 1},      // Capricorn
    {-5, 1, 6, 3, 2, 5, 10, 9, -2, 3},     // Aquarius
    {0, 3, -3, 9, 6, 9, 2, 6, 8, 1},       // Pisces
}};

// HouseAffinity[planet][house]: Sun .. Pluto by houses 1 .. 12.
constexpr std::array<std::array<int, 12>, kScoredPlanets> kHouseAffinity = {{
    {4, 0, 0, 0, 4, 0, -3, 0, 0, 0, -2, 0},      // Sun
    {0, 4, 0, 4, 0, 0, 0, -1, 0, -3, 0, 0},      // Moon
    {0, 0, 2, 0, 0, 3, 0, 0, -1, 0, 0, -2},      // Mercury
    {-1, 3, 0, 0, 0, -1, 2, -1, 0, 0, 0, 2},     // Venus
    {4, -1, 0, -1, 1, 0, -1, 2, 0, 3, 0, 0},     // Mars
    {0, 0, -1, 2, 0, -1, 0, 0, 2, 0, 0, 2},      // Jupiter
    {-1, 0, 0, -2, -1, 0, 1, 0, 0, 3, 2, 0},     // Saturn
    {0, -1, 0, 0, -2, 1, 0, 2, 0, 0, 2, 0},      // Uranus
    {0, 0, 0, 0, 2, -1, 0, 0, 0, 0, -1, 2},      // Neptune
    {-1, 1, -1, 0, 0, 0, 2, 0, 2, 0, 0, 0},      // Pluto
}};

// The house-position values, house after house in one list of 52, with the
// number of subdivisions of each house.
constexpr std::array<int, 52> kHousePositionValues = {
    11, 10, 9, 8,        // 1
    7, 6, 4, 2, 2,       // 2
    2, 2, 2, 4, 6, 8,    // 3
    10, 9, 8,            // 4
    7, 6, 4, 3, 2,       // 5
    2, 2, 2, 4, 7,       // 6
    10, 10, 9, 8,        // 7
    7, 6, 4, 2, 4,       // 8
    5, 6, 8,             // 9
    10, 9, 8,            // 10
    8, 7, 6,             // 11
    4, 3, 2, 4, 6, 8,    // 12
};
// Indexed by house 1..12, with slot 0 as padding. The twelve counts sum to 52, so each house's row
// in kHousePositionValues is the next run of that many values.
constexpr std::array<int, 13> kHouseSubdivisions = {0, 4, 5, 6, 3, 5, 5, 4, 5, 3, 3, 3, 6};

// Finds the offset of a house's first value by summing the counts of the houses before it. For
// house 3 this is 4 + 5 = 9, and kHousePositionValues[9] is the 2 that opens row 3.
int houseRowStart(int house) {
  int start = 0;
  for (int h = 1; h < house; ++h) start += kHouseSubdivisions[std::size_t(h)];
  return start;
}

// Per planet, the edges returned by speedBands: direct T1 and T2, then retrograde T3 and T4. Sun
// and Moon carry 0 for both retrograde edges.
constexpr std::array<std::array<Extended, 4>, kScoredPlanets> kSpeedBands = {{
    {0.966L, 1.0L, 0, 0},                     // Sun
    {12.5L, 14.0L, 0, 0},                     // Moon
    {0.8333L, 1.6667L, 0.4167L, 0.8334L},     // Mercury
    {0.6L, 1.0L, 0.3L, 0.5L},                 // Venus
    {0.3333L, 0.6167L, 0.1667L, 0.3084L},     // Mars
    {0.0833L, 0.1667L, 0.0417L, 0.0834L},     // Jupiter
    {0.05L, 0.0917L, 0.025L, 0.0419L},        // Saturn
    {0.025L, 0.05L, 0.0125L, 0.025L},         // Uranus
    {0.0139L, 0.0278L, 0.007L, 0.0139L},      // Neptune
    {0.0083L, 0.0194L, 0.0042L, 0.0097L},     // Pluto
}};

// The seven segments of a quadrant, in order Sun, Moon, Mars, Mercury,
// Jupiter, Venus, Saturn, as offsets from the quadrant's start.
struct Segment {
  int planet;
  Extended from;
  Extended to;
};
// traditionalBonus adds 0, 90, 180 and 270 to both bounds of a planet's entry. Mars, for example,
// is tested in (25.7147, 38.5717), (115.7147, 128.5717) and so on. Planets 8..10 have no entry
// here.
constexpr std::array<Segment, 7> kSegments = {{
    {kSun, 0, 12.8572L},
    {kMoon, 12.8572L, 25.7144L},
    {kMars, 25.7147L, 38.5717L},
    {kMercury, 38.5717L, 51.4289L},
    {kJupiter, 51.4292L, 64.2861L},
    {kVenus, 64.2864L, 77.1433L},
    {kSaturn, 77.1436L, 90.0L},
}};

// Plain decimal text with no padding, with a leading minus for negative scores.
std::string integerText(long n) { return std::to_string(n); }

// At least three digits, zeros in front ("042").
std::string elementText(int n) { return padZeros(n, 3); }

// Characters [first, first + count) of a text, fewer where it is short.
std::string part(std::string_view s, std::size_t first, std::size_t count) {
  // Returns an empty text when first is at or past the end, and substr clips count at the end. A
  // date field that is too short therefore yields a short or empty part, which the callers then
  // parse.
  return first < s.size() ? std::string(s.substr(first, count)) : std::string();
}

// Parses one fixed-width field of a line and narrows the result to int. A field that parseInteger
// rejects raises IoError(InvalidNumber) naming the file.
int digitsOf(std::string_view s, std::size_t first, std::size_t count, const std::filesystem::path& file) {
  const auto value = parseInteger(part(s, first, count));
  if (!value) throw IoError(IoErrorCode::InvalidNumber, file.string());
  return int(*value);
}

}  // namespace

// Titles 0..6 follow the category rows in order, and index kScoreCategories is the total's title.
// The log writes each title before its ten values.
const std::array<std::string_view, kScoreCategories + 1> kScoreTitles = {
    "AFFINITA' CON SEGNO ASCEND ", "VALORE PIANETI NEI SEGNI", "MAGGIORAZ PIAN TRADIZION ",
    "VALORE PIANETI NELLE CASE",   "AFFINITA' PIANETA CON CASA", "AFFIN SESSO PIANETA/SEGNO",
    "VALORE PER VELOC PIANETA",    "TOTALE",
};

// Both arguments are 1-based (sign 1..12, planet 1..10) and are shifted to the table's 0-based
// rows.
int signScore(int sign, int planet) { return kSignScore[std::size_t(sign - 1)][std::size_t(planet - 1)]; }

int houseAffinity(int planet, int house) { return kHouseAffinity[std::size_t(planet - 1)][std::size_t(house - 1)]; }

// Odd signs give +3 to Sun, Mars, Jupiter, Uranus and Pluto and -3 to Moon, Venus and Neptune;
// even signs reverse this. Saturn scores 3 only in signs 10 and 11. Mercury, and any planet number
// not listed, scores 0.
int polarityAffinity(int planet, int sign) {
  const bool odd = sign % 2 == 1;
  switch (planet) {
    case kSun:
    case kMars:
    case kJupiter:
    case kUranus:
    case kPluto: return odd ? 3 : -3;
    case kMoon:
    case kVenus:
    case kNeptune: return odd ? -3 : 3;
    case kSaturn: return sign == 10 || sign == 11 ? 3 : 0;
    default: return 0;  // Mercury
  }
}

// Subdivision counts from 1 within the house's row. For house 2, subdivision 5 reads index 4 + 5 -
// 1 = 8, which is the last value (2) of row 2.
int housePositionValue(int house, int subdivision) {
  return kHousePositionValues[std::size_t(houseRowStart(house) + subdivision - 1)];
}

// Reads slot house directly, because slot 0 of the table is padding.
int houseSubdivisions(int house) { return kHouseSubdivisions[std::size_t(house)]; }

std::array<Extended, 4> speedBands(int planet) { return kSpeedBands[std::size_t(planet - 1)]; }

// Example: an Ascendant 28 degrees into sign 12 adds the planet's sign-12 score and its sign-1
// score, since 12 % 12 + 1 = 1. Exactly 27 degrees adds nothing.
int ascendantAffinity(Extended ascendant, int planet) {
  const int sign = signIndex(ascendant);
  int value = signScore(sign, planet);
  if (normalize30(ascendant) > 27) value += signScore(sign % 12 + 1, planet);
  return value;
}

int traditionalBonus(int planet, Extended longitude) {
  for (const Segment& s : kSegments) {
    if (s.planet != planet) continue;
    // Tries each quadrant start 0, 90, 180 and 270. A Sun longitude of 100 falls inside (90,
    // 102.8572) and earns 5.
    for (int q = 0; q < 360; q += 90) {
      if (longitude > q + s.from && longitude < q + s.to) return 5;
    }
  }
  return 0;
}

// Example for Mars (T1 0.3333, T2 0.6167): 0.2 gives 1, 0.5 gives 3 and 0.7 gives 5. A speed of
// exactly 0 counts as direct and, being below T1, gives 1.
int speedScore(int planet, Extended speed) {
  const std::array<Extended, 4> t = speedBands(planet);
  if (speed >= 0) {
    if (speed < t[0]) return 1;
    return speed <= t[1] ? 3 : 5;
  }
  // Retrograde motion is compared by magnitude against T3..T4. For Mars, -0.1 gives -1, -0.2 gives
  // -3 and -0.4 gives -5.
  const Extended v = -speed;
  if (v < t[2]) return -1;
  return v <= t[3] ? -3 : -5;
}

int housePositionScore(int house, Extended longitude, const std::array<Extended, 14>& cusps) {
  const int n = houseSubdivisions(house);
  // One subdivision's width is the wrapped arc from this cusp to the next, divided by n. cusps[13]
  // repeats cusp 1 so house 12 has a next cusp. A 30-degree house with n = 4 gives 7.5.
  const Extended width = normalize360(cusps[std::size_t(house + 1)] - cusps[std::size_t(house)]) / n;
  // The raw difference is rounded before the wrap, so the distance ends up a whole degree from 0
  // to 359. Example: longitude 5 from cusp 350 gives -345, which becomes 15.
  Extended distance = std::nearbyint(longitude - cusps[std::size_t(house)]);
  if (distance < 0) distance += 360;
  int k = 1;
  Extended bound = width;
  // Advances while the distance exceeds the bound. With width 7.5 and distance 16, bounds 7.5 and
  // 15 are passed and k stops at 3 (bound 22.5). The k <= n guard caps k at n + 1.
  while (distance > bound && k <= n) {
    bound += width;
    ++k;
  }
  if (k <= n) return housePositionValue(house, k);
  return house < 12 ? housePositionValue(house + 1, 1) : housePositionValue(12, n);
}

std::array<int, 4> elementSums(const std::array<int, kScoredPlanets + 1>& totals,
                               const std::array<int, kScoredPlanets + 1>& signs) {
  std::array<Extended, 13> sum{};
  // Accumulates each planet's total in the slot of its sign (1..12); slot 0 stays at zero.
  for (int p = 1; p <= kScoredPlanets; ++p) sum[std::size_t(signs[std::size_t(p)])] += totals[std::size_t(p)];
  Extended largest = 0;
  for (int s = 1; s <= 12; ++s) largest = std::max(largest, sum[std::size_t(s)]);
  for (int s = 1; s <= 12; ++s) {
    Extended& v = sum[std::size_t(s)];
    // Scales so the largest sign sum becomes 50; sums of 40 and 10 become 50 and 12.5. With no
    // positive sum every slot becomes 0, and the next line then turns zero, negative or NaN values
    // into 1.
    v = largest > 0 ? v / largest * 50 : 0;
    if (!(v > 0)) v = 1;
  }
  std::array<int, 4> elements{};
  for (int e = 0; e < 4; ++e) {
    // Element e takes signs e+1, e+5 and e+9, so fire is 1, 5, 9 and earth is 2, 6, 10, matching
    // the ScoreElement order. Each element is rounded once with std::nearbyint, after adding its
    // three signs.
    const Extended total = sum[std::size_t(e + 1)] + sum[std::size_t(e + 5)] + sum[std::size_t(e + 9)];
    elements[std::size_t(e)] = int(std::nearbyint(total));
  }
  return elements;
}

MasterScores computeMasterScores(const WorkFolder& folder, Ephemeris& ephemeris, int gregorian) {
  MasterScores m;

  // The birth: name, date field, place field and house system of the
  // transfer file (its Julian day is not used).
  const std::filesystem::path transfer = folder.resolve(kBirthTransferFile);
  const std::vector<std::string> input = readTextLines(transfer);
  const std::string& name = lineAt(input, 0, transfer);
  const std::string& dateField = lineAt(input, 1, transfer);
  const std::string& placeField = lineAt(input, 2, transfer);
  const std::string& houseSystem = lineAt(input, 3, transfer);
  // Requires a fifth line to exist, so a truncated transfer file fails before any output file is
  // written.
  lineAt(input, 4, transfer);

  // The date field is fixed width: year, month, day, hour and minute in columns 0..11, then a
  // six-character correction in hours from column 12.
  const int year = digitsOf(dateField, 0, 4, transfer);
  const int month = digitsOf(dateField, 4, 2, transfer);
  const int day = digitsOf(dateField, 6, 2, transfer);
  const int hour = digitsOf(dateField, 8, 2, transfer);
  const int minute = digitsOf(dateField, 10, 2, transfer);
  const std::string corrText = trimTrailingBlanks(part(dateField, 12, 6));
  const auto corr = parseReal(corrText);
  if (!corr) throw IoError(IoErrorCode::InvalidNumber, transfer.string());
  // The first 12 characters of the place field give the coordinates; the next 27 give the place
  // name used in the log.
  const GeoPosition where = geoPositionOfCoordinates(part(placeField, 0, 12));
  const std::string placeName = trimTrailingBlanks(part(placeField, 12, 27));

  // The correction in hours is turned into days; a correction of -1 moves the Julian day back by
  // 1/24.
  const Extended jd = julianDay(gregorian, year, month, day, hour, minute) + *corr / 24;

  // Positions, houses and speeds. Sun to Pluto are all that is scored.
  PositionArray lon{}, lat{};
  const EphemerisSettings settings;
  ephemeris.evaluate(20, 0, jd, settings, lon, lat);
  HouseState houses;
  computeHouses(houseSystem, jd, *corr, hour, minute, where, houses);
  PositionArray later{}, laterLat{};
  // A second evaluation 0.08333333 days (two hours) later supplies the motion used for speed.
  ephemeris.evaluate(20, 0, jd + 0.08333333L, settings, later, laterLat);

  for (int i = 1; i <= 12; ++i) m.cusps[std::size_t(i)] = houses.cusp[std::size_t(i)];
  // Slot 13 repeats cusp 1, so house 12's width can read cusps[h + 1] like every other house.
  m.cusps[13] = m.cusps[1];
  for (int p = 1; p <= kScoredPlanets; ++p) {
    const std::size_t i = std::size_t(p);
    m.longitude[i] = std::fabs(lon[i]);
    Extended d = std::fabs(later[i]) - m.longitude[i];
    // Wraps the two-hour change into -180..180 so that passing through 0 degrees counts as a small
    // step. Going from 359.9 to 0.1 gives 0.2, not -359.8.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    // Twelve two-hour steps make a day, so the speed is in degrees per day.
    m.speed[i] = 12 * d;
    m.sign[i] = signIndex(m.longitude[i]);
    // House 12 is the fallback when no house matches. Otherwise the first house whose wrapped
    // width the distance does not exceed wins, so a planet exactly on cusp h + 1 is placed in
    // house h.
    m.house[i] = 12;
    for (int h = 1; h <= 12; ++h) {
      const Extended distance = normalize360(m.longitude[i] - m.cusps[std::size_t(h)]);
      const Extended width = normalize360(m.cusps[std::size_t(h + 1)] - m.cusps[std::size_t(h)]);
      if (!(distance > width)) {
        m.house[i] = h;
        break;
      }
    }
  }

  // The log's head.
  std::vector<std::string>& log = m.logLines;
  log.push_back("*MaitreVolguine*" + name);
  log.push_back(name);
  std::string corrShown = corrText;
  // The correction is shown with its sign flipped, so -1 appears as GMT+1. A correction without a
  // leading sign is not shown at all.
  if (!corrShown.empty() && (corrShown[0] == '-' || corrShown[0] == '+')) {
    corrShown[0] = corrShown[0] == '-' ? '+' : '-';
  } else {
    corrShown.clear();
  }
  std::string birthLine = "Nascita a " + placeName + " il " + padZeros(day, 2) + "/" + padZeros(month, 2) + "/" +
                          padZeros(year, 4) + " " + padZeros(hour, 2) + ":" + padZeros(minute, 2) + "  GMT" +
                          corrShown;
  if (birthLine.size() > 80) birthLine.resize(80);
  log.push_back(birthLine);
  log.push_back("SOL  LUN  MER  VEN  MAR  GIO  SAT  URA  NET  PLU");

  // The seven categories.
  auto& c = m.category;
  for (int p = 1; p <= kScoredPlanets; ++p) {
    const std::size_t i = std::size_t(p);
    c[0][i] = ascendantAffinity(m.cusps[1], p);
    c[1][i] = signScore(m.sign[i], p);
    // Only planets 1..7 have segments; planets 8..10 score 0 in this row.
    c[2][i] = p <= 7 ? traditionalBonus(p, m.longitude[i]) : 0;
    c[3][i] = housePositionScore(m.house[i], m.longitude[i], m.cusps);
    c[4][i] = houseAffinity(p, m.house[i]);
    c[5][i] = polarityAffinity(p, m.sign[i]);
    c[6][i] = speedScore(p, m.speed[i]);
  }

  // The house-position values pass through the scratch file.
  {
    std::vector<std::string> scratch;
    // Writes the ten house-position values one per line, reads them back and replaces row 3 with
    // what parses. A line that fails to parse raises IoError after the scratch file has been
    // written.
    for (int p = 1; p <= kScoredPlanets; ++p) scratch.push_back(integerText(c[3][std::size_t(p)]));
    const std::filesystem::path scratchPath = folder.pathForWrite(kScoringScratchFile);
    writeTextLines(scratchPath, scratch);
    const std::vector<std::string> back = readTextLines(scratchPath);
    for (int p = 1; p <= kScoredPlanets; ++p) {
      const auto value = parseInteger(lineAt(back, std::size_t(p - 1), scratchPath));
      if (!value) throw IoError(IoErrorCode::InvalidNumber, scratchPath.string());
      c[3][std::size_t(p)] = int(*value);
    }
  }

  // Totals are summed category by category, and the log receives each title followed by its ten
  // values in planet order.
  for (int k = 0; k < kScoreCategories; ++k) {
    log.emplace_back(kScoreTitles[std::size_t(k)]);
    for (int p = 1; p <= kScoredPlanets; ++p) {
      m.total[std::size_t(p)] += c[std::size_t(k)][std::size_t(p)];
      log.push_back(integerText(c[std::size_t(k)][std::size_t(p)]));
    }
  }
  log.emplace_back(kScoreTitles[kScoreCategories]);
  for (int p = 1; p <= kScoredPlanets; ++p) log.push_back(integerText(m.total[std::size_t(p)]));

  // Element sums over all ten planets, then over Sun to Saturn.
  m.elementsAll = elementSums(m.total, m.sign);
  // A copy zeroes the totals of Uranus, Neptune and Pluto. Their signs still index the sums but
  // add nothing, so the second sums cover Sun to Saturn only.
  std::array<int, kScoredPlanets + 1> seven = m.total;
  for (int p = 8; p <= kScoredPlanets; ++p) seven[std::size_t(p)] = 0;
  m.elementsSeven = elementSums(seven, m.sign);
  // The log receives only the all-planet element sums, each as three-digit text.
  for (int e : m.elementsAll) log.push_back(elementText(e));

  std::vector<std::string>& result = m.resultLines;
  // The result file has 18 lines: ten totals, four all-planet element sums, then four
  // Sun-to-Saturn sums.
  for (int p = 1; p <= kScoredPlanets; ++p) result.push_back(integerText(m.total[std::size_t(p)]));
  for (int e : m.elementsAll) result.push_back(elementText(e));
  for (int e : m.elementsSeven) result.push_back(elementText(e));

  writeTextLines(folder.pathForWrite(kScoringLogFile), log);
  writeTextLines(folder.pathForWrite(kScoringResultFile), result);
  return m;
}

}  // namespace qx
