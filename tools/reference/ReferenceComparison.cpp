/*
 * Measures how far the engine's body positions and house cusps stand from the Swiss Ephemeris, in
 * arc-seconds. compareWith drives both body comparisons: at each instant it has the engine fill
 * the position lists under true-node and under mean-node settings, asks the reference for each
 * entry of comparedBodies, and folds the wrapped differences into one ErrorStats per body.
 * compareBodies and compareSeries differ only in the callback they hand to compareWith.
 * compareHouses walks a grid of RAMC and latitude, keeping the worst of the twelve cusps per
 * point. initReference runs first, before any call reaches the reference.
 */
#include "ReferenceComparison.h"

#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "Houses.h"

namespace qxref {

namespace {

// Brings a difference into [-180, 180] so that a pair straddling 0° counts as near: 359.9 − 0.1 =
// 359.8 becomes −0.2. std::fmod keeps the sign of its argument, so negative input needs the second
// test as well.
double wrap180(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

}  // namespace

void initReference() { swe_set_ephe_path(QX_SWE_EPHE_DIR); }

// Absolute values are stored, so the maxima and the sums of squares never depend on sign; `where`
// is kept only when a new maximum is set.
void ErrorStats::add(double lonError, double latError, double where) {
  lonError = std::fabs(lonError);
  latError = std::fabs(latError);
  if (lonError > lonMax) {
    lonMax = lonError;
    lonMaxAt = where;
  }
  if (latError > latMax) {
    latMax = latError;
    latMaxAt = where;
  }
  lonSquares += lonError * lonError;
  latSquares += latError * latError;
  ++count;
}

// An empty set of samples reports 0 rather than dividing by zero.
double ErrorStats::lonRms() const { return count ? std::sqrt(lonSquares / double(count)) : 0; }
double ErrorStats::latRms() const { return count ? std::sqrt(latSquares / double(count)) : 0; }

const std::vector<ComparedBody>& comparedBodies() {
  // Built once on the first call; the order here fixes the index of each ErrorStats returned by
  // compareWith.
  static const std::vector<ComparedBody> bodies = {
      {"Sun", qx::kSun, SE_SUN, true, "VERO", false},
      {"Moon", qx::kMoon, SE_MOON, true, "VERO", false},
      {"Mercury", qx::kMercury, SE_MERCURY, true, "VERO", false},
      {"Venus", qx::kVenus, SE_VENUS, true, "VERO", false},
      {"Mars", qx::kMars, SE_MARS, true, "VERO", false},
      {"Jupiter", qx::kJupiter, SE_JUPITER, true, "VERO", false},
      {"Saturn", qx::kSaturn, SE_SATURN, true, "VERO", false},
      {"Uranus", qx::kUranus, SE_URANUS, true, "VERO", false},
      {"Neptune", qx::kNeptune, SE_NEPTUNE, true, "VERO", false},
      {"Pluto", qx::kPluto, SE_PLUTO, true, "VERO", false},
      {"TrueNode", qx::kLunarNode, SE_TRUE_NODE, false, "VERO", false},
      {"MeanNode", qx::kLunarNode, SE_MEAN_NODE, false, "MEDIO", false},
      {"Apogee", qx::kLunarApogee, SE_INTP_APOG, false, "VERO", false},
      {"Ceres", qx::kCeres, SE_CERES, true, "VERO", true},
      {"Pallas", qx::kPallas, SE_PALLAS, true, "VERO", true},
      {"Juno", qx::kJuno, SE_JUNO, true, "VERO", true},
      {"Vesta", qx::kVesta, SE_VESTA, true, "VERO", true},
      {"Chiron", qx::kChiron, SE_CHIRON, true, "VERO", true},
  };
  return bodies;
}

std::vector<double> spreadInstants(double first, double last, int count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> instants;
  instants.reserve(std::size_t(count));
  // The interval is cut into equal slices, with one uniform draw inside each. For first=0, last=10
  // and count=5 the slice is 2, and k=2 lands in [4, 6).
  const double slice = (last - first) / count;
  for (int k = 0; k < count; ++k) instants.push_back(first + slice * (k + unit(random)));
  return instants;
}

namespace {

// Errors of every compared body at the instants, the engine evaluating through
// `evaluate(jd, settings, lon, lat)`.
template <class Evaluate>
std::vector<ErrorStats> compareWith(const std::vector<double>& instants, Evaluate evaluate) {
  const auto& bodies = comparedBodies();
  std::vector<ErrorStats> stats(bodies.size());
  qx::EphemerisSettings trueNode{"VERO", "VERA"};
  qx::EphemerisSettings meanNode{"MEDIO", "VERA"};
  for (double jd : instants) {
    qx::PositionArray lon{}, lat{}, meanLon{}, meanLat{};
    // Every body except the mean node is read from this true-node pass; the second pass below
    // serves only the row whose nodeKind is "MEDIO".
    evaluate(0, jd, trueNode, lon, lat);
    evaluate(qx::kLunarNode, jd, meanNode, meanLon, meanLat);
    for (std::size_t b = 0; b < bodies.size(); ++b) {
      const ComparedBody& body = bodies[b];
      double x[6];
      char error[AS_MAXCH];
      // Outside the reference's own range (Chiron before 675) there is nothing to compare.
      if (swe_calc_ut(jd, body.referenceBody, SEFLG_SWIEPH, x, error) < 0) continue;
      // Both node rows share the engine index kLunarNode, so the row's nodeKind picks the list to
      // read.
      const qx::PositionArray& l = body.nodeKind == "MEDIO" ? meanLon : lon;
      const double lonError = wrap180(double(l[std::size_t(body.engineBody)]) - x[0]) * 3600;
      // Bodies without latitude record a latitude error of 0, which still counts toward count and
      // latRms.
      const double latError = body.hasLatitude ? (double(lat[std::size_t(body.engineBody)]) - x[1]) * 3600 : 0;
      stats[b].add(lonError, latError, jd);
    }
  }
  return stats;
}

}  // namespace

std::vector<ErrorStats> compareBodies(const qx::WorkFolder& workFolder, const std::vector<double>& instants) {
  qx::Ephemeris ephemeris(workFolder);
  // One Ephemeris serves every instant; the lambda captures it by reference.
  return compareWith(instants, [&](int selection, double jd, const qx::EphemerisSettings& settings,
                                   qx::PositionArray& lon, qx::PositionArray& lat) {
    ephemeris.evaluate(selection, 0, jd, settings, lon, lat);
  });
}

std::vector<ErrorStats> compareSeries(const std::vector<double>& instants) {
  return compareWith(instants, [](int selection, double jd, const qx::EphemerisSettings& settings,
                                  qx::PositionArray& lon, qx::PositionArray& lat) {
    qx::Ephemeris::evaluateSeries(selection, 0, jd, settings, lon, lat);
  });
}

const std::vector<ComparedHouseSystem>& comparedHouseSystems() {
  static const std::vector<ComparedHouseSystem> systems = {
      {"PLACIDO", 'P'},  {"KOCH", 'K'},        {"REGIOMONT", 'R'},  {"PORFIRIO", 'O'}, {"CAMPANO", 'C'},
      {"CASE_UGUALI", 'E'}, {"CASE_MEDIE", 'E'}, {"MORINO", 'M'}, {"ALCABIZIO", 'B'},
  };
  return systems;
}

ErrorStats compareHouses(const ComparedHouseSystem& system, double obliquity, double minLatitude,
                         double maxLatitude, int ramcSteps, int latitudeSteps) {
  ErrorStats stats;
  for (int la = 0; la <= latitudeSteps; ++la) {
    // Both ends of the latitude range are included, giving latitudeSteps + 1 rows.
    const double latitude = minLatitude + (maxLatitude - minLatitude) * la / latitudeSteps;
    for (int r = 0; r < ramcSteps; ++r) {
      // Offsets keep the grid off the exact quadrant points.
      const double ramc = 360.0 * (r + 0.37) / ramcSteps;
      qx::HouseState houses;
      qx::computeCuspsFromRamc(system.name, ramc, obliquity, latitude, houses);
      double cusps[13], ascmc[10];
      swe_houses_armc(ramc, latitude, obliquity, system.code, cusps, ascmc);
      double worst = 0;
      // Cusps are compared from index 1 to 12, matching the reference's cusps array, which leaves
      // index 0 unused.
      for (int k = 1; k <= 12; ++k) worst = std::max(worst, std::fabs(wrap180(double(houses.cusp[std::size_t(k)]) - cusps[k])));
      // Latitude stands in for the instant, so lonMaxAt reports the latitude of the worst grid
      // point.
      stats.add(worst * 3600, 0, latitude);
    }
  }
  return stats;
}

}  // namespace qxref
