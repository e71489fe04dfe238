/*
 * Derives a subject's constitution from the signs of planets 1..7. computeConstitution reads each
 * sign once, then countTable files every planet into an element row and a column, once by
 * triplicity and principle, and once by season and modality. humoursOf then folds each table's
 * element totals into four quality totals. The text tables and the affinity chord sets are fixed
 * data the page reads alongside these results.
 */
#include "Constitution.h"

namespace qx {

const std::array<std::string_view, 5> kElementNames = {"", "Fuoco", "Terra", "Aria", "Acqua"};

int triplicityElement(int sign) {
  // Aries fire, Taurus earth, Gemini air, Cancer water, and so round.
  constexpr std::array<int, 4> kCycle = {kElementFire, kElementEarth, kElementAir, kElementWater};
  // Expects a sign 1..12; the cycle repeats every four signs, so sign 9 gives (9-1)%4 = 0, fire.
  return kCycle[std::size_t((sign - 1) % 4)];
}

int seasonElement(int sign) {
  // Spring (Aries-Gemini) air, summer fire, autumn earth, winter water.
  constexpr std::array<int, 4> kSeasons = {kElementAir, kElementFire, kElementEarth, kElementWater};
  // Three signs per season: sign 12 gives 11/3 = 3, water.
  return kSeasons[std::size_t((sign - 1) / 3)];
}

// Signs 1..4 give 1, 5..8 give 2, and 9..12 give 3.
int principleOf(int sign) { return (sign - 1) / 4 + 1; }

int modalityOf(int sign) { return (sign - 1) % 3 + 1; }

namespace {

ConstitutionTable countTable(ElementAssignment assignment, const std::array<int, kTraditionalPlanets + 1>& signs) {
  ConstitutionTable t;
  t.assignment = assignment;
  const bool elementary = assignment == ElementAssignment::Elementary;
  // rowOrder only sets the display order; the counts stay indexed by element number.
  t.rowOrder = elementary ? std::array<int, 4>{kElementFire, kElementEarth, kElementAir, kElementWater}
                          : std::array<int, 4>{kElementAir, kElementFire, kElementEarth, kElementWater};
  for (int p = 1; p <= kTraditionalPlanets; ++p) {
    const int sign = signs[std::size_t(p)];
    const int element = elementary ? triplicityElement(sign) : seasonElement(sign);
    const int column = elementary ? principleOf(sign) : modalityOf(sign);
    // Column index 0 of count stays 0, because both column functions return 1..3.
    ++t.count[std::size_t(element)][std::size_t(column)];
    ++t.elementTotal[std::size_t(element)];
    ++t.columnTotal[std::size_t(column)];
    // Each of the seven planets lands in exactly one cell, so total is 7, and so are the sums of
    // elementTotal and of columnTotal.
    ++t.total;
  }
  return t;
}

}  // namespace

Humours humoursOf(const ConstitutionTable& t) {
  const int air = t.elementTotal[kElementAir];
  const int fire = t.elementTotal[kElementFire];
  const int earth = t.elementTotal[kElementEarth];
  const int water = t.elementTotal[kElementWater];
  // Each element feeds two qualities, so hot + cold and wet + dry each equal the table's total.
  return {air + fire, air + water, earth + water, fire + earth};
}

Constitution computeConstitution(const PositionArray& lon) {
  Constitution c;
  for (int p = 1; p <= kTraditionalPlanets; ++p) c.signs[std::size_t(p)] = signOf(lon[std::size_t(p)]);
  c.elementary = countTable(ElementAssignment::Elementary, c.signs);
  c.seasonal = countTable(ElementAssignment::Seasonal, c.signs);
  c.elementaryHumours = humoursOf(c.elementary);
  c.seasonalHumours = humoursOf(c.seasonal);
  return c;
}

const ConstitutionTexts kElementaryTexts = {
    "STOFFA ELEMENTARE",
    "(Livello psicosomatico)",
    "[Elementare]",
    {"Fuoco", "Terra", "Aria", "Acqua"},
    {"Volont\xE0", "Corpo", "Pensiero", "Sentimento"},
    {"Sale", "Zolfo", "Mercurio", ""},
    {"Istinto", "Persona", "Collettivit\xE0"},
};

const ConstitutionTexts kSeasonalTexts = {
    "STOFFA STAGIONALE",
    "(Livello somatopsichico)",
    "[Stagionale]",
    {"Aria", "Fuoco", "Terra", "Acqua"},
    {"Primavera", "Estate", "Autunno", "Inverno"},
    {"Tropici", "Solidi", "Bicorporei", "Totali"},
    {"(cardinali)", "(fissi)", "(mutevoli)"},
};

// The last field follows humourTotal's row order (hot, wet, cold, dry), so row i's letter names
// the value of humourTotal(h, i).
const std::array<HumourRow, 4> kHumourRows = {{
    {kElementAir, "C", "U", "Estroverso", "C"},
    {kElementFire, "C", "S", "Eteronomo", "U"},
    {kElementEarth, "F", "S", "Introverso", "F"},
    {kElementWater, "F", "U", "Autonomo", "S"},
}};

std::string_view humourSubtitle(ElementAssignment assignment) {
  return assignment == ElementAssignment::Elementary ? "(Elementare)" : "(Stagionale)";
}

int humourTotal(const Humours& h, int row) {
  switch (row) {
    case 0: return h.hot;
    case 1: return h.wet;
    case 2: return h.cold;
    // Any row other than 0..2 gives dry.
    default: return h.dry;
  }
}

const std::array<AffinityChord, 6> kMagneticChords = {{
    {7, 1, 77, false}, {8, 2, 77, false}, {12, 6, 22, false},
    {5, 3, 22, false}, {11, 9, 33, false}, {10, 4, 33, false},
}};

const std::array<AffinityChord, 6> kSoliLunarChords = {{
    {2, 1, 77, true}, {8, 7, 77, true}, {12, 3, 22, true},
    {6, 5, 22, true}, {11, 4, 33, true}, {10, 9, 33, true},
}};

std::vector<AffinityChord> affinityChords(int position) {
  std::vector<AffinityChord> chords;
  // Position 2 gives twelve chords, the magnetic ones first; any position outside 0..2 gives none.
  if (position == 0 || position == 2) chords.insert(chords.end(), kMagneticChords.begin(), kMagneticChords.end());
  if (position == 1 || position == 2) chords.insert(chords.end(), kSoliLunarChords.begin(), kSoliLunarChords.end());
  return chords;
}

std::string_view affinityWord(int position) {
  if (position == 0) return "Magnetiche";
  if (position == 1) return "Solilunari";
  // Position 2 (both sets) shows no word, like any other value.
  return {};
}

}  // namespace qx
