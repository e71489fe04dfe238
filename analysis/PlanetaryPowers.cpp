/*
 * Builds the data of the planetary powers page. The chart is recomputed with Placidus houses and
 * retrograde marks and written to the birth transfer file; it is then scored, and the per-planet
 * totals are read back from the scoring result file. The totals choose the dominant planet and
 * size one bar per planet. The Sun's sign, the Ascendant's sign and the dominant planet's name
 * form the lines of the dominant planet file. computePlanetaryPowers runs these steps in that
 * order, and writeDominantPlanetFile saves its lines separately.
 */
#include "PlanetaryPowers.h"

#include <cmath>

#include "Angles.h"
#include "IoError.h"
#include "PlanetaryHours.h"
#include "PointCodes.h"
#include "RealText.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {

// Index 0 is empty so that body numbers index the names directly.
const std::array<std::string_view, 13> kPowersBodyNames = {
    "",      "Sole",    "Luna",    "Mercurio", "Venere",    "Marte",    "Giove",
    "Saturno", "Urano", "Nettuno", "Plutone",  "Nodo Nord", "Luna Nera",
};

const std::array<std::string_view, kScoredPlanets + 1> kDominantNames = {
    "", "SOLE", "LUNA", "MERCURIO", "VENERE", "MARTE", "GIOVE", "SATURNO", "URANO", "NETTUNO", "PLUTONE",
};

namespace {

// Pads on the right with spaces; a longer text is returned whole, not cut.
std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

}  // namespace

FourteenPointChart fourteenPointChart(const ChartRecord& chart, Ephemeris& ephemeris) {
  ChartRecord work = chart;
  const BirthMoment birth = birthMomentOf(chart);
  // The house state starts from the record's own cusps and angles and is then recomputed for
  // Placidus from the birth's clock hour and minute.
  HouseState houses{work.Cusp, work.LocalSiderealTime, work.McRadians, work.AscRadians};
  work.HouseSystem = std::string(kPlacidus);
  computeHouses(work.HouseSystem, work.JdUt, work.Corr, birth.hour, birth.minute, birth.place, houses);
  work.Cusp = houses.cusp;

  evaluateWithMotion(ephemeris, work, 0, work.JdUt);

  FourteenPointChart f;
  for (int i = 1; i <= kMarkCount; ++i) {
    const std::size_t k = std::size_t(i);
    // A negative longitude marks a retrograde body: it gets the mark 'r' and its longitude is
    // stored without the sign.
    f.marks[k].assign(1, work.Lon[k] < 0 ? 'r' : ' ');
    work.Lon[k] = std::fabs(work.Lon[k]);
  }
  // Slots 13 and 14 take the Placidus Ascendant and Midheaven.
  work.Lon[13] = work.Cusp[1];
  work.Lon[14] = work.Cusp[10];
  f.lon = work.Lon;
  f.lat = work.Lat;
  f.cusp = work.Cusp;
  f.localSiderealTime = houses.localSiderealTime;
  return f;
}

std::vector<std::string> birthTransferLines(const ChartRecord& chart, const FourteenPointChart& fourteen,
                                            const IndexRecord& index, const BirthRecord& birth) {
  // Lines in order: name, date key, place, house system, Julian day, 22 longitudes, 12 cusps, the
  // LATITUDINI heading with 12 latitudes, the RETROGRADI heading with 22 marks, then latitudes 13
  // to 22; 85 lines in all.
  std::vector<std::string> lines;
  lines.push_back(indexName(index.indexText()));
  lines.push_back(birth.DateKey());
  lines.push_back(birth.PlaceField());
  lines.emplace_back(kPlacidus);
  lines.push_back(formatRealText(chart.JdUt));
  for (int i = 1; i <= 22; ++i) lines.push_back(formatRealText(fourteen.lon[std::size_t(i)]));
  for (int i = 1; i <= 12; ++i) lines.push_back(formatRealText(fourteen.cusp[std::size_t(i)]));
  lines.emplace_back("LATITUDINI");
  for (int i = 1; i <= 12; ++i) lines.push_back(formatRealText(fourteen.lat[std::size_t(i)]));
  lines.emplace_back("RETROGRADI");
  // The marks of the bodies just written, index by index (the chart
  // record's own marks belong to its display layout).
  for (int i = 1; i <= 22; ++i) lines.push_back(fourteen.marks[std::size_t(i)]);
  for (int i = 13; i <= 22; ++i) lines.push_back(formatRealText(fourteen.lat[std::size_t(i)]));
  return lines;
}

std::array<Extended, kScoredPlanets + 1> readMasterTotals(const WorkFolder& folder) {
  const std::filesystem::path path = folder.resolve(kScoringResultFile);
  const std::vector<std::string> lines = readTextLines(path);
  std::array<Extended, kScoredPlanets + 1> totals{};
  for (int p = 1; p <= kScoredPlanets; ++p) {
    // Planet p's total is on line p - 1; a line that is not a number raises IoError.
    const auto value = parseReal(lineAt(lines, std::size_t(p - 1), path));
    if (!value) throw IoError(IoErrorCode::InvalidNumber, path.string());
    totals[std::size_t(p)] = *value;
  }
  return totals;
}

int dominantPlanet(const std::array<Extended, kScoredPlanets + 1>& totals) {
  // A total wins only when it is strictly above both 0 and the best so far, so ties keep the lower
  // planet and totals all at or below 0 give 0.
  int dominant = 0;
  Extended best = 0;
  for (int p = 1; p <= kScoredPlanets; ++p) {
    if (totals[std::size_t(p)] > best) {
      best = totals[std::size_t(p)];
      dominant = p;
    }
  }
  return dominant;
}

std::vector<PowerBar> powerBars(const std::array<Extended, kScoredPlanets + 1>& totals) {
  Extended largest = 0;
  Extended largestMagnitude = 0;
  for (int p = 1; p <= kScoredPlanets; ++p) {
    largest = std::max(largest, totals[std::size_t(p)]);
    largestMagnitude = std::max(largestMagnitude, std::fabs(totals[std::size_t(p)]));
  }
  // The largest positive total maps to 30 units; when no total is positive, the largest magnitude
  // does. For example, with a largest total of 60, a total of 20 gives 20 / (60 / 30) = 10.
  const Extended reference = largest > 0 ? largest : largestMagnitude;
  std::vector<PowerBar> bars;
  for (int p = 1; p <= kScoredPlanets; ++p) {
    PowerBar bar;
    bar.planet = p;
    bar.total = totals[std::size_t(p)];
    Extended length = reference > 0 ? bar.total / (reference / 30) : 0;
    // Short bars are lengthened to 3, and a small negative becomes +3; the stored length is always
    // the rounded magnitude, with the sign kept in negative, read from the value text.
    if (std::fabs(length) < 3) length = 3;
    bar.length = int(std::fabs(std::nearbyint(length)));
    // At most four characters of the total's text are shown.
    bar.valueText = generalFloatText(bar.total).substr(0, 4);
    bar.negative = !bar.valueText.empty() && bar.valueText[0] == '-';
    // Bars stand 6 units apart: planet 1 at 69.7, planet 2 at 75.7.
    bar.left = 63.7L + 6 * p;
    bars.push_back(std::move(bar));
  }
  return bars;
}

std::vector<std::string> dominantPlanetLines(Extended sun, Extended ascendant, int dominant) {
  // Any number outside 1..kScoredPlanets, including the 0 from dominantPlanet, gives NESSUNO.
  const std::string_view name =
      dominant >= 1 && dominant <= kScoredPlanets ? kDominantNames[std::size_t(dominant)] : "NESSUNO";
  return {padded(kSignNamesUpper[std::size_t(signOf(sun))], 10),
          padded(kSignNamesUpper[std::size_t(signOf(ascendant))], 10), padded(name, 9)};
}

PlanetaryPowers computePlanetaryPowers(ChartEngine& engine) {
  const WorkFolder& folder = engine.folder();
  const ChartRecord& chart = engine.chart();
  PlanetaryPowers powers;
  powers.chart = fourteenPointChart(chart, engine.ephemeris());
  // The transfer file is written before the scores are computed and the result file is read.
  writeTextLines(folder.pathForWrite(kBirthTransferFile),
                 birthTransferLines(chart, powers.chart, engine.currentIndex(), engine.currentBirth()));
  // The subject's own calendar, as the chart itself was computed.
  powers.scores = computeMasterScores(folder, engine.ephemeris(), chart.Gregorian);
  powers.totals = readMasterTotals(folder);
  powers.dominant = dominantPlanet(powers.totals);
  powers.bars = powerBars(powers.totals);
  // The Sun and the Ascendant come from the recomputed Placidus chart, not from the record.
  powers.dominantLines = dominantPlanetLines(powers.chart.lon[kSun], powers.chart.cusp[1], powers.dominant);
  return powers;
}

void writeDominantPlanetFile(const WorkFolder& folder, const PlanetaryPowers& powers) {
  writeTextLines(folder.pathForWrite(kDominantPlanetFile), powers.dominantLines);
}

}  // namespace qx
