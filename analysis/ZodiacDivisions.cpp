/*
 * Computes the mirror points of a longitude (360 − x and 180 − x), its dodecatemorion and its
 * term, decan and decade numbers, and gathers them for the eleven display points. It also holds
 * the sign chords and quadrilaterals that the mirror drawing uses, and the wheel coordinates of a
 * point.
 */
#include "ZodiacDivisions.h"

#include <cmath>

#include "Angles.h"

namespace qx {

Extended antiscion(Extended longitude) { return normalize360(360 - longitude); }

Extended contraAntiscion(Extended longitude) { return normalize360(180 - longitude); }

Extended dodecatemorion(Extended longitude) {
  const Extended x = normalize360(longitude);
  // Adds twelve times the degree within the sign: 10 degrees Aries gives 10 + 120 = 130, in Leo.
  return normalize360(x + 12 * normalize30(x));
}

int termNumber(Extended longitude, Extended ascendant) {
  // Counted in 6-degree steps from 15 degrees before the Ascendant: a point 20 degrees past the
  // Ascendant gives u = 35, term 6. The caps at 60 here and at 36 below hold the number in range
  // should the normalized value reach 360.
  const Extended u = normalize360(longitude - ascendant + 15);
  const int term = int(truncate(u / 6)) + 1;
  return term > 60 ? 60 : term;
}

int decadeNumber(Extended longitude) {
  const int decade = int(truncate(normalize360(longitude) / 10)) + 1;
  return decade > 36 ? 36 : decade;
}

// Decans share the decade numbering: 1..36 in 10-degree steps from 0 Aries.
int decanNumber(Extended longitude) { return decadeNumber(longitude); }

int decanRuler(int decan) {
  // Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter: the Chaldean order of
  // the planets from Mars, the ruler of Aries, on.
  constexpr std::array<int, 7> kSequence = {kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter};
  // The double modulo keeps the index in 0..6 for any decan: decan 8 gives 0, Mars again, and
  // decan 0 gives 6, Jupiter.
  return kSequence[std::size_t(((decan - 1) % 7 + 7) % 7)];
}

// Aries gives 15, Pisces 345.
Extended midSignAngle(int sign) { return 30 * Extended(sign) - 15; }

PositionArray ElevenPointDivisions::dodecatemoria() const {
  PositionArray d{};
  for (int p = 1; p <= kElevenPoints; ++p) d[std::size_t(p)] = points[std::size_t(p)].dodecatemorion;
  return d;
}

ElevenPointDivisions elevenPointDivisions(const PositionArray& lon) {
  ElevenPointDivisions result;
  const Extended ascendant = lon[kAscendant];
  for (int p = 1; p <= kElevenPoints; ++p) {
    PointDivisions& d = result.points[std::size_t(p)];
    d.longitude = lon[std::size_t(p)];
    d.antiscion = antiscion(d.longitude);
    d.contraAntiscion = contraAntiscion(d.longitude);
    d.dodecatemorion = dodecatemorion(d.longitude);
    d.sign = signOf(d.longitude);
    d.term = termNumber(d.longitude, ascendant);
    d.decan = decanNumber(d.longitude);
    d.decade = decadeNumber(d.longitude);
    d.dodecatemorionSign = signOf(d.dodecatemorion);
  }
  return result;
}

// Each pair joins signs whose numbers add to 13, the signs that 360 − x carries into each other.
const std::array<SignChord, 6> kAntisciaChords = {{
    {12, 1, 33}, {11, 2, 33}, {10, 3, 33}, {9, 4, 33}, {8, 5, 33}, {7, 6, 33},
}};

// Each pair joins signs whose numbers add to 7 or 19, the signs that 180 − x carries into each
// other.
const std::array<SignChord, 6> kContraAntisciaChords = {{
    {4, 3, 22}, {5, 2, 22}, {6, 1, 22}, {7, 12, 22}, {8, 11, 22}, {9, 10, 22},
}};

const std::array<SignQuadrilateral, 3> kMirrorQuadrilaterals = {{
    {{1, 12, 7, 6}, 77},
    {{3, 4, 9, 10}, 33},
    {{2, 5, 8, 11}, 22},
}};

// Position 0 gives the six antiscion chords, 1 the six contra-antiscion chords and 2 all twelve;
// any other value gives an empty list.
std::vector<SignChord> mirrorChords(int position) {
  std::vector<SignChord> chords;
  if (position == 0 || position == 2) chords.insert(chords.end(), kAntisciaChords.begin(), kAntisciaChords.end());
  if (position == 1 || position == 2) {
    chords.insert(chords.end(), kContraAntisciaChords.begin(), kContraAntisciaChords.end());
  }
  return chords;
}

std::string_view mirrorLabel(int position) {
  if (position == 0) return "Antisce";
  if (position == 1) return "Contrantisce";
  return {};
}

MirrorLines mirrorLines(Extended x) {
  MirrorLines lines;
  lines.point = x;
  lines.antiscion = antiscion(x);
  lines.contraAntiscion = contraAntiscion(x);
  // Lines are drawn only for 0 < x < 360, so a point at exactly 0 gets none.
  lines.drawn = x > 0 && x < 360;
  return lines;
}

WheelPoint mirrorWheelPoint(Extended ascendant, Extended x, Extended radius) {
  // Both positions are rounded to whole degrees before the angle is taken. When x equals the
  // Ascendant, theta is 360, giving (100 − radius, 100) around the centre (100, 100).
  const Extended theta = std::nearbyint(ascendant) + 360 - std::nearbyint(x);
  const SinCos sc = sinCosDegrees(theta);
  return {std::nearbyint(100 - radius * sc.cos), std::nearbyint(100 - radius * sc.sin)};
}

}  // namespace qx
