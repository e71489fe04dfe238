#pragma once
// The master-planet scoring: the ten planets Sun to Pluto weighed in seven
// categories (affinity with the Ascendant's sign, value in their own sign, the
// traditional planets in their own segment of a quadrant, position inside
// their house, affinity with their house, polarity of planet and sign, speed),
// their totals and the element sums of the totals.
//
// The scoring reads the birth from the transfer file "FileTmp\\DatiNasc.Tmp"
// (written by the planetary-powers page), computes its own positions, houses
// and speeds, and writes the log "FileDum\\MMMaitre.dum", the scratch file
// "FileDum\\Dati.dum" and the result file "FileDum\\MMMaitr2.dum". It never
// touches the program's chart record.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Ephemeris.h"
#include "Extended.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr std::string_view kBirthTransferFile = "FileTmp\\DatiNasc.Tmp";
inline constexpr std::string_view kScoringLogFile = "FileDum\\MMMaitre.dum";
inline constexpr std::string_view kScoringResultFile = "FileDum\\MMMaitr2.dum";
inline constexpr std::string_view kScoringScratchFile = "FileDum\\Dati.dum";

inline constexpr int kScoredPlanets = 10;
inline constexpr int kScoreCategories = 7;

// Element order of the sums: fire, earth, air, water.
enum ScoreElement : int { kFire = 0, kEarth = 1, kAir = 2, kWater = 3 };

// The tables of the scoring, by planet 1..10 (index 0 unused).
int signScore(int sign, int planet);
int houseAffinity(int planet, int house);
int polarityAffinity(int planet, int sign);
// The value of subdivision k (1..n) of house h, and n.
int housePositionValue(int house, int subdivision);
int houseSubdivisions(int house);
// The ordinary ranges of speed, degrees per day: direct T1..T2, retrograde
// T3..T4 (absolute values).
std::array<Extended, 4> speedBands(int planet);

// The first category: the planet's score in the Ascendant's sign, plus its
// score in the next sign when the Ascendant lies beyond 27 degrees of its
// own (Pisces being followed by Aries).
int ascendantAffinity(Extended ascendant, int planet);
// 5 when a planet 1..7 lies strictly inside one of its four segments of the
// quadrants (the bounds themselves and the small gaps belong to nobody),
// else 0.
int traditionalBonus(int planet, Extended longitude);
// 1, 3 or 5 for direct motion below, within or above T1..T2; -1, -3 or -5
// for retrograde motion likewise against T3..T4.
int speedScore(int planet, Extended speed);

// The value of the house-position category: the house divided into n equal
// subdivisions from its cusp, the distance from the cusp taken to the
// nearest whole degree. A planet in the last half degree of a house whose
// width is not a whole number of degrees can reach subdivision n + 1: in
// houses 1 to 11 it gets the first value of the next house's row, in the
// twelfth the last value of its own row.
int housePositionScore(int house, Extended longitude, const std::array<Extended, 14>& cusps);

// Four element sums from the ten totals and the ten signs: each sign's sum
// of totals, scaled so that the largest is 50, a sum not above 0 counting 1,
// added by triplicity and rounded. When no sign's sum is above 0 every sign
// counts 1 (each element 3).
std::array<int, 4> elementSums(const std::array<int, kScoredPlanets + 1>& totals,
                               const std::array<int, kScoredPlanets + 1>& signs);

// One run of the scoring, and everything it wrote.
struct MasterScores {
  std::array<Extended, kScoredPlanets + 1> longitude{};
  std::array<Extended, kScoredPlanets + 1> speed{};  // degrees per day, negative when retrograde
  std::array<int, kScoredPlanets + 1> sign{};
  std::array<int, kScoredPlanets + 1> house{};
  std::array<Extended, 14> cusps{};  // 1..12, 13 = cusp 1
  // category[c][p]: the value of category c (0..6, in log order) for planet p.
  std::array<std::array<int, kScoredPlanets + 1>, kScoreCategories> category{};
  std::array<int, kScoredPlanets + 1> total{};
  std::array<int, 4> elementsAll{};    // all ten planets
  std::array<int, 4> elementsSeven{};  // Sun to Saturn only
  std::vector<std::string> logLines;
  std::vector<std::string> resultLines;
};

// The category titles of the log, in order, with the trailing blanks two of
// them carry.
extern const std::array<std::string_view, kScoreCategories + 1> kScoreTitles;

// The scoring. `gregorian` is the subject's own calendar (1 Gregorian, 0
// Julian): the birth date is read in it, as the chart computation reads it.
// A missing transfer file, a malformed line or a folder that cannot be
// written raises IoError; files written before the failure keep their new
// contents.
MasterScores computeMasterScores(const WorkFolder& folder, Ephemeris& ephemeris, int gregorian);

}  // namespace qx
