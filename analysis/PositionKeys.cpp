/*
 * Builds the keys of a chart's interpretive texts by joining the point, sign and house codes of
 * PointCodes.h with the division numbers of ZodiacDivisions, and writes them to the two key files.
 * It also lists every key a chart can produce and looks up the term, decan and decade texts.
 * chartKeys and allPointKeys spell their non-aspect keys with the same builders, and the list
 * drops the keys that the house and term counting or the reachable separations rule out.
 * divisionTexts reads the specific-text file once and matches keys as line prefixes.
 */
#include "PositionKeys.h"

#include "Angles.h"
#include "Aspetti.h"
#include "Houses.h"
#include "PositionFormats.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {
namespace {

// None of the three checks its range: callers pass point numbers 1..11. code3 indexes the coded
// aspects' point table.
std::string_view code4(int point) { return kPointCodes4[std::size_t(point)]; }
std::string_view code3(int point) { return kAspectPointCodes[std::size_t(point)]; }
std::string_view code2(int point) { return kPointCodes2[std::size_t(point)]; }

// Reserving the summed length first builds each key in one allocation. The third part defaults to
// empty, so the two-part keys use the same helper.
std::string join(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s += a;
  s += b;
  s += c;
  return s;
}

// The coded aspects' codes by major index, and the angles they test.
constexpr std::array<std::string_view, 5> kAspectCodes = {"Co", "Se", "Qu", "Tr", "Op"};

// The widest orb any set can hold (the orb window refuses more).
constexpr Extended kWidestOrb = 15;

// The separations a coded pair can reach: the greatest elongations of
// Mercury and Venus from the Sun, their sum, and the node axis.
struct SeparationRange {
  Extended least = 0;
  Extended most = 180;
};
// Only these pairs, with the lower point number first, are narrowed; every other pair may reach
// any separation from 0 to 180. For Sun and Venus (0..48), a trine at 120 is refused: 0 is below
// 135, but 48 is not above 105.
SeparationRange reachableSeparation(int i, int j) {
  if (i == kSun && j == kMercury) return {0, 28};
  if (i == kSun && j == kVenus) return {0, 48};
  if (i == kMercury && j == kVenus) return {0, 76};
  if (i == kNorthNode && j == kSouthNode) return {180, 180};
  return {};
}

// For the node pair (180..180) only the opposition passes (180 < 195 and 180 > 165); the trine
// fails because 180 is not below 135.
bool aspectReachable(int aspect, SeparationRange range) {
  const Extended angle = kAspectKinds[std::size_t(aspect)].angle;
  if (aspect == kConjunction) return range.least < kWidestOrb;
  return range.least < angle + kWidestOrb && range.most > angle - kWidestOrb;
}

}  // namespace

int keyWidth(KeyKind kind) {
  switch (kind) {
    case KeyKind::Term: return 6;
    case KeyKind::Decade: return 4;
    case KeyKind::SignAntiscion:
    case KeyKind::SignContraAntiscion: return 7;
    // Point in sign, point in house, decan, antiscion, contra-antiscion and aspect keys all take
    // this 8-character width.
    default: return 8;
  }
}

std::string pointInSignKey(int point, int sign) { return join(code4(point), kSignCodes4[std::size_t(sign)]); }

std::string pointInHouseKey(int point, int house) { return join(code4(point), kHouseCodes[std::size_t(house)]); }

std::string termKey(int point, int term) { return join(code4(point), padZeros(term, 2)); }

std::string decanKey(int point, int decan) { return join(code3(point), "Dec", padZeros(decan, 2)); }

std::string decadeKey(int point, int decade) { return join(code2(point), padZeros(decade, 2)); }

// The sign is that of the mirrored longitude, not of the point itself. The Sun at 10 degrees
// mirrors to 350, in Pisces, giving "SolAnPes"; at 320 the contra-antiscion is 180 − 10 = 170,
// Virgo, "SolCaVer".
std::string antiscionKey(int point, Extended longitude) {
  return join(code3(point), "An", signCode(signOf(antiscion(longitude))));
}

std::string contraAntiscionKey(int point, Extended longitude) {
  return join(code3(point), "Ca", signCode(signOf(contraAntiscion(longitude))));
}

// Each sign is mirrored through its middle degree, so the result lies well inside one sign: Aries
// (15) mirrors to 345, Pisces, giving "ArAnPes", and to 165, Virgo, giving "ArCaVer".
std::string signAntiscionKey(int sign) {
  return join(kSignCodes2[std::size_t(sign)], "An", signCode(signOf(antiscion(midSignAngle(sign)))));
}

std::string signContraAntiscionKey(int sign) {
  return join(kSignCodes2[std::size_t(sign)], "Ca", signCode(signOf(contraAntiscion(midSignAngle(sign)))));
}

// Moving every cusp back 15 degrees makes each house begin 15 degrees before its cusp. With a cusp
// 1 at 100, house 1 starts at 85, and the Ascendant at 100 lies in it. A cusp at 10 wraps round to
// 355.
std::array<int, kElevenPoints + 1> keyHouses(const PositionArray& lon, const std::array<Extended, 13>& cusps) {
  std::array<Extended, 13> moved{};
  for (int i = 1; i <= 12; ++i) moved[std::size_t(i)] = normalize360(cusps[std::size_t(i)] - 15);
  const std::vector<std::uint8_t> houses = houseOfPoint(kElevenPoints, lon.data(), moved);
  std::array<int, kElevenPoints + 1> result{};
  for (int p = 1; p <= kElevenPoints; ++p) result[std::size_t(p)] = houses[std::size_t(p)];
  return result;
}

ChartKeys chartKeys(const ChartRecord& chart, const OrbTable& orbs) {
  ChartKeys keys;
  PositionArray lon{};
  // Only points 1..11 are copied and the rest of lon stays 0, so the divisions and houses see the
  // eleven-point layout alone.
  for (int p = 1; p <= kElevenPoints; ++p) lon[std::size_t(p)] = chart.Lon[std::size_t(p)];
  keys.divisions = elevenPointDivisions(lon);
  const auto& d = keys.divisions.points;
  const std::array<int, kElevenPoints + 1> houses = keyHouses(lon, chart.Cusp);

  std::vector<std::string>& out = keys.pointKeys;
  // Seven lists of eleven keys plus room for the aspects; this is only a capacity hint.
  out.reserve(7 * kElevenPoints + 60);
  for (int p = 1; p <= kElevenPoints; ++p) out.push_back(pointInSignKey(p, d[std::size_t(p)].sign));
  for (int p = 1; p <= kElevenPoints; ++p) {
    // A house of 0 (no cusp brackets the point: cusps that are not a
    // division of the circle) has no key word; such a point gets no key.
    const int house = houses[std::size_t(p)];
    if (house >= 1 && house <= 12) out.push_back(pointInHouseKey(p, house));
  }
  for (int p = 1; p <= kElevenPoints; ++p) out.push_back(termKey(p, d[std::size_t(p)].term));
  for (int p = 1; p <= kElevenPoints; ++p) out.push_back(decanKey(p, d[std::size_t(p)].decan));
  for (int p = 1; p <= kElevenPoints; ++p) out.push_back(decadeKey(p, d[std::size_t(p)].decade));
  for (int p = 1; p <= kElevenPoints; ++p) {
    // A longitude of exactly 0 gives no antiscion or contra-antiscion key. These two lists can
    // therefore be shorter than eleven, and every line after them moves up in the file.
    if (lon[std::size_t(p)] != 0) out.push_back(antiscionKey(p, lon[std::size_t(p)]));
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    if (lon[std::size_t(p)] != 0) out.push_back(contraAntiscionKey(p, lon[std::size_t(p)]));
  }
  // The aspect keys come ready-made from codedAspects with the given orbs and are appended in the
  // order it returns.
  for (std::string& entry : codedAspects(lon, orbs)) out.push_back(std::move(entry));

  for (int s = 1; s <= kSignCount; ++s) keys.signKeys.push_back(signAntiscionKey(s));
  for (int s = 1; s <= kSignCount; ++s) keys.signKeys.push_back(signContraAntiscionKey(s));
  return keys;
}

void writeKeyFiles(const WorkFolder& folder, const ChartKeys& keys) {
  writeTextLines(folder.pathForWrite(kPointKeyFile), keys.pointKeys);
  writeTextLines(folder.pathForWrite(kSignKeyFile), keys.signKeys);
}

std::vector<KeySpec> allPointKeys() {
  std::vector<KeySpec> keys;
  for (int p = 1; p <= kElevenPoints; ++p) {
    for (int s = 1; s <= kSignCount; ++s) keys.push_back({pointInSignKey(p, s), KeyKind::PointInSign});
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    // With the houses counted from the Ascendant less 15 degrees, the
    // Ascendant always stands 15 degrees into house 1, 15 degrees (term 3)
    // into the terms.
    for (int h = 1; h <= 12; ++h) {
      if (p != kAscendant || h == 1) keys.push_back({pointInHouseKey(p, h), KeyKind::PointInHouse});
    }
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    for (int t = 1; t <= 60; ++t) {
      // termNumber(asc, asc) gives u = 15, so trunc(15 / 6) + 1 = 3.
      if (p != kAscendant || t == 3) keys.push_back({termKey(p, t), KeyKind::Term});
    }
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    for (int k = 1; k <= 36; ++k) keys.push_back({decanKey(p, k), KeyKind::Decan});
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    for (int k = 1; k <= 36; ++k) keys.push_back({decadeKey(p, k), KeyKind::Decade});
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    for (int s = 1; s <= kSignCount; ++s) {
      // antiscionKey mirrors its argument again, so the double mirror returns midSignAngle(s), and
      // the key names sign s itself. Over s = 1..12 each sign appears once; the same holds for the
      // contra-antiscion keys below.
      keys.push_back({antiscionKey(p, antiscion(midSignAngle(s))), KeyKind::Antiscion});
    }
  }
  for (int p = 1; p <= kElevenPoints; ++p) {
    for (int s = 1; s <= kSignCount; ++s) {
      keys.push_back({contraAntiscionKey(p, contraAntiscion(midSignAngle(s))), KeyKind::ContraAntiscion});
    }
  }
  // Each unordered pair appears once with the lower number first, the order reachableSeparation
  // tests. i stops at 9 while j reaches 11, so the pair 10–11 is not listed.
  for (int i = 1; i <= 9; ++i) {
    for (int j = i + 1; j <= kElevenPoints; ++j) {
      const SeparationRange range = reachableSeparation(i, j);
      for (int aspect : {kConjunction, kSextile, kSquare, kTrine, kOpposition}) {
        if (!aspectReachable(aspect, range)) continue;
        // kAspectCodes is indexed by the aspect constant, so the five constants must fall in 0..4.
        keys.push_back({join(code3(i), kAspectCodes[std::size_t(aspect)], code3(j)), KeyKind::Aspect});
      }
    }
  }
  return keys;
}

std::vector<KeySpec> allSignKeys() {
  std::vector<KeySpec> keys;
  for (int s = 1; s <= kSignCount; ++s) keys.push_back({signAntiscionKey(s), KeyKind::SignAntiscion});
  for (int s = 1; s <= kSignCount; ++s) keys.push_back({signContraAntiscionKey(s), KeyKind::SignContraAntiscion});
  return keys;
}

std::vector<std::string> divisionTexts(const WorkFolder& folder, DivisionSource source, const PositionArray& lon) {
  // The whole file is read once, before any key is looked up.
  const std::vector<std::string> lines = readTextLines(folder.resolve(kSpecificTextFile));
  // The text of a key: characters 22 to 91 of the first line that starts
  // with it.
  auto textOf = [&lines](const std::string& key, std::vector<std::string>& out) {
    for (const std::string& line : lines) {
      // Lines are scanned in file order and only the first prefix match counts; a line shorter
      // than the key cannot match.
      if (line.size() >= key.size() && line.compare(0, key.size(), key) == 0) {
        // A matching line of 21 characters or fewer still adds an entry, an empty string. Longer
        // lines give at most 70 characters from the 22nd on.
        out.push_back(line.size() > 21 ? line.substr(21, 70) : std::string());
        return;
      }
    }
  };

  const bool dodecatemoria = source == DivisionSource::Dodecatemoria;
  const Extended ascendant = lon[kAscendant];
  std::array<Extended, kElevenPoints + 1> x{};
  for (int p = 1; p <= kElevenPoints; ++p) {
    x[std::size_t(p)] = dodecatemoria ? dodecatemorion(lon[std::size_t(p)]) : lon[std::size_t(p)];
  }

  std::vector<std::string> out;
  out.emplace_back(dodecatemoria ? "DODECATEMORIE NEI TERMINI" : "PIANETI NEI TERMINI");
  // A key with no line adds nothing, so a section can hold fewer than eleven texts, and its lines
  // then no longer pair with point numbers by position.
  for (int p = 1; p <= kElevenPoints; ++p) textOf(termKey(p, termNumber(x[std::size_t(p)], ascendant)), out);
  out.emplace_back("  ");
  out.emplace_back(dodecatemoria ? "DODECATEMORIE NEI DECANI" : "PIANETI NEI DECANI");
  for (int p = 1; p <= kElevenPoints; ++p) textOf(decanKey(p, decanNumber(x[std::size_t(p)])), out);
  out.emplace_back("    ");
  out.emplace_back(dodecatemoria ? "DODECATEMORIE NELLE DECADI" : "PIANETI NELLE DECADI");
  for (int p = 1; p <= kElevenPoints; ++p) textOf(decadeKey(p, decadeNumber(x[std::size_t(p)])), out);
  return out;
}

}  // namespace qx
