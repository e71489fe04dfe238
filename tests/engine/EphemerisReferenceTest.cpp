// The engine with the installed correction files against the Swiss Ephemeris
// on a sample of instants: the accuracy bounds the program promises. And the
// series alone, without any correction file, against the same reference: the
// files are made from the reference minus the series and absorb up to degrees,
// so a wrong series term would pass the first check once the files are made
// again; it cannot pass the second.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ReferenceComparison.h"

namespace {

struct Bound {
  double lon, lat;  // arc-seconds
};

void checkBounds(double first, double last, int count, const std::map<std::string, Bound>& bounds) {
  qxref::initReference();
  const auto stats = qxref::compareBodies(qx::WorkFolder(QX_DATA_DIR), qxref::spreadInstants(first, last, count, 11));
  const auto& bodies = qxref::comparedBodies();
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    const auto found = bounds.find(bodies[b].name);
    if (found == bounds.end()) continue;
    SCOPED_TRACE(bodies[b].name);
    EXPECT_GT(stats[b].count, count / 2);
    EXPECT_LE(stats[b].lonMax, found->second.lon) << "worst at JD " << stats[b].lonMaxAt;
    if (bodies[b].hasLatitude) {
      EXPECT_LE(stats[b].latMax, found->second.lat) << "worst at JD " << stats[b].latMaxAt;
    }
  }
}

TEST(EngineAgainstReference, From1850To2080) {
  checkBounds(2396758.5, 2481129.5, 1500,
              {{"Sun", {8, 8}},
               {"Moon", {1.5, 35}},
               {"Mercury", {45, 45}},
               {"Venus", {45, 45}},
               {"Mars", {45, 45}},
               {"Jupiter", {45, 45}},
               {"Saturn", {45, 45}},
               {"Uranus", {45, 45}},
               {"Neptune", {45, 45}},
               {"Pluto", {45, 45}},
               {"TrueNode", {200, 0}},
               {"MeanNode", {30, 0}},
               {"Apogee", {6, 0}}});
}

TEST(EngineAgainstReference, AroundThePerturbationSwitchOf1900) {
  // The five days around 1900 January 0.5, where the outer planets'
  // perturbations switch on inside one five-day correction interval.
  checkBounds(2415017.5, 2415023.5, 200,
              {{"Jupiter", {45, 45}}, {"Saturn", {45, 45}}, {"Uranus", {45, 45}}, {"Neptune", {45, 45}},
               {"Pluto", {45, 45}}});
}

TEST(EngineAgainstReference, BeforeTheValidRange) {
  checkBounds(1721423.5, 2396758.5, 400,
              {{"Moon", {15, 1e9}},
               {"Mercury", {90, 90}},
               {"Venus", {90, 90}},
               {"Mars", {90, 90}},
               {"Jupiter", {90, 90}},
               {"Saturn", {90, 90}},
               {"Uranus", {90, 90}},
               {"Neptune", {90, 90}},
               {"Pluto", {90, 90}}});
}

// The series' own accuracy from 1900 to 2000, measured on 20,000 instants
// (arc-seconds, the largest error and the root mean square, the JD taken as
// UT as the engine takes it, so the Moon's bound includes Delta-T):
//   Sun 5.4 / 2.0, Moon 52.2 / 21.8 (latitude 29.8), Mercury 63.3 / 11.1,
//   Venus 93.5 / 13.8, Mars 178.1 / 33.3, Jupiter 36.1 / 11.6,
//   Saturn 37.1 / 14.9, Uranus 6.1 / 2.1, Neptune 13.9 / 4.9,
//   Pluto 75.3 / 19.6, true node 817 / 234, mean node 22.4 / 12.4.
// The bounds lie about 15% above: a correct series meets them, a wrong
// coefficient of a term or an element breaks at least the mean square.
TEST(SeriesAgainstReference, From1900To2000WithoutCorrectionFiles) {
  struct SeriesBound {
    double lonMax, latMax, lonRms;
  };
  const std::map<std::string, SeriesBound> bounds = {
      {"Sun", {6.5, 1.5, 2.4}},         {"Moon", {60, 35, 25}},           {"Mercury", {73, 8, 13}},
      {"Venus", {108, 13.5, 16}},       {"Mars", {205, 16, 38}},          {"Jupiter", {42, 9.5, 13.5}},
      {"Saturn", {43, 20.5, 17}},       {"Uranus", {7.2, 3.4, 2.4}},      {"Neptune", {16, 2.3, 5.7}},
      {"Pluto", {87, 24.5, 22.5}},      {"TrueNode", {940, 0, 270}},      {"MeanNode", {26, 0, 14.3}},
  };
  qxref::initReference();
  const int count = 4000;
  const auto stats = qxref::compareSeries(qxref::spreadInstants(2415020.5, 2451544.5, count, 29));
  const auto& bodies = qxref::comparedBodies();
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    const auto found = bounds.find(bodies[b].name);
    if (found == bounds.end()) continue;
    SCOPED_TRACE(bodies[b].name);
    EXPECT_EQ(stats[b].count, count);
    EXPECT_LE(stats[b].lonMax, found->second.lonMax) << "worst at JD " << stats[b].lonMaxAt;
    EXPECT_LE(stats[b].lonRms(), found->second.lonRms);
    if (bodies[b].hasLatitude) {
      EXPECT_LE(stats[b].latMax, found->second.latMax) << "worst at JD " << stats[b].latMaxAt;
    }
    RecordProperty(bodies[b].name + "_lon_max", std::to_string(stats[b].lonMax));
    RecordProperty(bodies[b].name + "_lon_rms", std::to_string(stats[b].lonRms()));
  }
}

}  // namespace
