#pragma once
// The subject's constitution from the signs of the seven traditional
// planets: the elementary table (element by triplicity against the three
// principles Sale, Zolfo, Mercurio), the seasonal table (element by season
// against the three modalities), the humoral attribution of each (the
// qualities hot, wet, cold, dry), and the sign pairs of the energetic
// affinities. Each table counts every planet Sun..Saturn once, so it sums to
// 7; the nodes, the angles and the modern planets are never counted.

#include <array>
#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "PointCodes.h"

namespace qx {

// Elements in the order of the element symbols: 1 fire, 2 earth, 3 air,
// 4 water (index 0 unused).
enum Element : int { kElementFire = 1, kElementEarth = 2, kElementAir = 3, kElementWater = 4 };
extern const std::array<std::string_view, 5> kElementNames;  // "Fuoco", "Terra", "Aria", "Acqua"

// The element of a sign by triplicity (elementary tables) and by season
// (seasonal tables: spring air, summer fire, autumn earth, winter water).
int triplicityElement(int sign);
int seasonElement(int sign);
// Columns: the principle of a sign by thirds of the zodiac (1 Sale, 2 Zolfo,
// 3 Mercurio) and its modality (1 cardinal, 2 fixed, 3 mutable).
int principleOf(int sign);
int modalityOf(int sign);

enum class ElementAssignment { Elementary, Seasonal };

// One constitution table: count[element][column], element 1..4, column 1..3.
struct ConstitutionTable {
  ElementAssignment assignment = ElementAssignment::Elementary;
  std::array<std::array<int, 4>, 5> count{};
  std::array<int, 5> elementTotal{};  // the "Tot" column
  std::array<int, 4> columnTotal{};   // the "Tot" row
  int total = 0;                      // always 7
  // The rows in the order the table shows them: fire, earth, air, water
  // (elementary) or air, fire, earth, water (seasonal).
  std::array<int, 4> rowOrder{};
};

// The quality totals of a humoral table: C hot = air + fire, U wet = air +
// water, F cold = earth + water, S dry = fire + earth.
struct Humours {
  int hot = 0;
  int wet = 0;
  int cold = 0;
  int dry = 0;
};
Humours humoursOf(const ConstitutionTable& table);

struct Constitution {
  std::array<int, kTraditionalPlanets + 1> signs{};
  ConstitutionTable elementary;
  ConstitutionTable seasonal;
  Humours elementaryHumours;
  Humours seasonalHumours;
};

// Counts the planets 1..7 of a longitude list in the display layout.
Constitution computeConstitution(const PositionArray& lon);

// The texts of the tables, as the page and the sheets write them.
struct ConstitutionTexts {
  std::string_view title;
  std::string_view subtitle;
  std::string_view tag;
  std::array<std::string_view, 4> rowLabels;   // left of the table, in row order
  std::array<std::string_view, 4> rowWords;    // right of the table
  std::array<std::string_view, 4> topLabels;   // column labels above (the seasonal table also "Totali")
  std::array<std::string_view, 3> bottomLabels;
};
extern const ConstitutionTexts kElementaryTexts;
extern const ConstitutionTexts kSeasonalTexts;

// The humoral table's rows (air, fire, earth, water): the element, its two
// quality letters and its temperament word; the right block's quality
// letters "C", "U", "F", "S".
struct HumourRow {
  int element = 0;
  std::string_view firstQuality;
  std::string_view secondQuality;
  std::string_view temperament;
  std::string_view totalQuality;
};
extern const std::array<HumourRow, 4> kHumourRows;
inline constexpr std::string_view kHumourTitle = "ATTRIBUZIONE UMORALE";
std::string_view humourSubtitle(ElementAssignment assignment);  // "(Elementare)" / "(Stagionale)"
// The quality total of the right block of row i (0..3: C, U, F, S).
int humourTotal(const Humours& h, int row);

// The chords of the energetic-affinities page: sign pairs, pens, and the
// line style.
struct AffinityChord {
  int from = 0;
  int to = 0;
  int pen = 0;
  bool dotted = false;  // soli-lunar chords are dotted, magnetic ones solid
};
// Magnetic: 7-1, 8-2 (77); 12-6, 5-3 (22); 11-9, 10-4 (33).
extern const std::array<AffinityChord, 6> kMagneticChords;
// Soli-lunar: 2-1, 8-7 (77); 12-3, 6-5 (22); 11-4, 10-9 (33).
extern const std::array<AffinityChord, 6> kSoliLunarChords;
// Position 0 the magnetic chords, 1 the soli-lunar ones, 2 both; and the
// word shown ("Magnetiche", "Solilunari", none).
std::vector<AffinityChord> affinityChords(int position);
std::string_view affinityWord(int position);

}  // namespace qx
