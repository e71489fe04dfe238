#pragma once
// The planetary powers: the chart again with Placidus houses in the
// fourteen-point list (Sun to Pluto, lunar node, lunar apogee, Ascendant,
// Midheaven), the master-planet scoring of that birth, the dominant planet
// (the highest total) and the bar chart of the ten totals.
//
// All of it is computed on a copy: the program's chart record keeps its
// display layout and its equal houses on every path, also when a file
// cannot be written, so no other page ever reads Uranus where the north node
// belongs. The interpretive-text key files are never written from the
// fourteen points.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChartEngine.h"
#include "ChartRecord.h"
#include "Extended.h"
#include "MasterScores.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr std::string_view kDominantPlanetFile = "FileDum\\Dati3.dum";
inline constexpr int kFourteenPoints = 14;

// "Sole", "Luna", .. "Plutone", "Nodo Nord", "Luna Nera": the longitude
// column, bodies 1..12.
extern const std::array<std::string_view, 13> kPowersBodyNames;
// "SOLE", "LUNA", .. "PLUTONE": the dominant planet in "FileDum\\Dati3.dum".
extern const std::array<std::string_view, kScoredPlanets + 1> kDominantNames;

// The chart in the fourteen-point layout with its Placidus houses.
struct FourteenPointChart {
  PositionArray lon{};  // 1..10 Sun..Pluto, 11 node, 12 apogee, 13 Ascendant, 14 Midheaven; absolute values
  PositionArray lat{};
  std::array<Extended, 13> cusp{};           // Placidus, index 1..12
  std::array<std::string, kMarkCount + 1> marks{};  // the wheel's own marks: "r" where the body moved backwards
  Extended localSiderealTime = 0;
};

// Placidus houses and every body with its motion for the chart's birth
// (its Julian day, correction, clock time and coordinates), on a copy of the
// record.
FourteenPointChart fourteenPointChart(const ChartRecord& chart, Ephemeris& ephemeris);

// The transfer file "FileTmp\\DatiNasc.Tmp" of the scoring: the subject's
// name, date field and place field as stored, the house system, the Julian
// day, the 22 longitudes and 12 cusps of the fourteen-point chart, the word
// "LATITUDINI", latitudes 1..12, "RETROGRADI", the 22 marks of the chart
// record, latitudes 13..22. Reals in the 23-character real text form.
std::vector<std::string> birthTransferLines(const ChartRecord& chart, const FourteenPointChart& fourteen,
                                            const IndexRecord& index, const BirthRecord& birth);

// The ten totals of "FileDum\\MMMaitr2.dum" (lines 1..10, read as reals).
// A missing file or a short one raises IoError.
std::array<Extended, kScoredPlanets + 1> readMasterTotals(const WorkFolder& folder);

// The planet with the largest total (on equal totals the lower number), or
// 0 when no total is above 0.
int dominantPlanet(const std::array<Extended, kScoredPlanets + 1>& totals);

// One bar of the bar chart (planet p = 1..10).
struct PowerBar {
  int planet = 0;
  Extended total = 0;
  int length = 0;          // whole drawing units, drawn upward from y 108
  bool negative = false;   // the value text begins with "-": red, else blue
  std::string valueText;   // the first 4 characters of the total's general form
  Extended left = 0;       // the column's left edge: 63.7 + 6 p
};

// The bars: each total over (Tmax / 30) so the dominant planet's bar is 30
// units, at least 3 units, rounded. When no total is above 0 the scale is the
// largest absolute total (the bars stay in proportion); when every total is
// 0, every bar is 3 units.
std::vector<PowerBar> powerBars(const std::array<Extended, kScoredPlanets + 1>& totals);

// "FileDum\\Dati3.dum": the Sun's sign name (padded to 10), the Ascendant's
// sign name (10), the dominant planet's name (9), or "NESSUNO" when there is
// none.
std::vector<std::string> dominantPlanetLines(Extended sun, Extended ascendant, int dominant);

// Everything the powers page shows.
struct PlanetaryPowers {
  FourteenPointChart chart;
  MasterScores scores;
  std::array<Extended, kScoredPlanets + 1> totals{};  // as read back from the result file
  int dominant = 0;
  std::vector<PowerBar> bars;
  std::vector<std::string> dominantLines;
};

// The powers page's computation: the fourteen-point chart, the transfer
// file, the scoring (its log, scratch and result files), the totals read
// back, the dominant planet and the bars. The chart record and the current
// subject's records are those of `engine`; the record is only read.
PlanetaryPowers computePlanetaryPowers(ChartEngine& engine);

// Writes "FileDum\\Dati3.dum" (the page does so each time it draws the bar
// chart).
void writeDominantPlanetFile(const WorkFolder& folder, const PlanetaryPowers& powers);

}  // namespace qx
