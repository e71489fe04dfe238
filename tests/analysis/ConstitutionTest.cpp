/*
 * Tests the two element tables of the constitution analysis on one fixed chart, the sign-to-cell
 * mappings the tables rest on, and the fixed texts, humour rows and affinity chords that go with
 * them. Both table tests call computeConstitution on the same example positions, and their
 * expected counts are worked out by hand from the cell table in EverySignHasOneCellOfEachTable.
 */
#include <gtest/gtest.h>

#include "Constitution.h"
#include "PointCodes.h"

namespace qxtest {
namespace {

using qx::kElementAir;
using qx::kElementEarth;
using qx::kElementFire;
using qx::kElementWater;

// Sun in Aries, Moon in Taurus, Mercury in Aries, Venus in Pisces, Mars in
// Gemini, Jupiter in Leo, Saturn in Capricorn.
qx::PositionArray example() {
  qx::PositionArray lon{};
  const int signs[8] = {0, 1, 2, 1, 12, 3, 5, 10};
  // Each planet lands 12 degrees into its sign, away from any boundary: Venus in Pisces gets 30 *
  // 11 + 12 = 342.
  for (int p = 1; p <= 7; ++p) lon[std::size_t(p)] = 30.0L * (signs[p] - 1) + 12;
  // Nodes, angles: never counted.
  lon[8] = 5;
  lon[9] = 185;
  lon[10] = 95;
  lon[11] = 3;
  return lon;
}

// Triplicity cells of the example: Sun and Mercury in Aries (Fire, 1), Moon in Taurus (Earth, 1),
// Mars in Gemini (Air, 1), Jupiter in Leo (Fire, 2), Saturn in Capricorn (Earth, 3), Venus in
// Pisces (Water, 3). The total of 7 shows the four extra points add nothing.
TEST(Constitution, ElementaryTable) {
  const qx::Constitution c = qx::computeConstitution(example());
  const auto& t = c.elementary;
  enum { Sale = 1, Zolfo = 2, Mercurio = 3 };
  EXPECT_EQ(t.count[kElementFire][Sale], 2);
  EXPECT_EQ(t.count[kElementEarth][Sale], 1);
  EXPECT_EQ(t.count[kElementAir][Sale], 1);
  EXPECT_EQ(t.count[kElementFire][Zolfo], 1);
  EXPECT_EQ(t.count[kElementEarth][Mercurio], 1);
  EXPECT_EQ(t.count[kElementWater][Mercurio], 1);
  EXPECT_EQ(t.columnTotal[Sale], 4);
  EXPECT_EQ(t.columnTotal[Zolfo], 1);
  EXPECT_EQ(t.columnTotal[Mercurio], 2);
  EXPECT_EQ(t.elementTotal[kElementFire], 3);
  EXPECT_EQ(t.elementTotal[kElementEarth], 2);
  EXPECT_EQ(t.elementTotal[kElementAir], 1);
  EXPECT_EQ(t.elementTotal[kElementWater], 1);
  EXPECT_EQ(t.total, 7);
  // Each humour is the sum of two element totals: hot 4 = Fire 3 + Air 1, wet 2 = Air 1 + Water 1,
  // cold 3 = Earth 2 + Water 1, dry 5 = Fire 3 + Earth 2.
  EXPECT_EQ(c.elementaryHumours.hot, 4);
  EXPECT_EQ(c.elementaryHumours.wet, 2);
  EXPECT_EQ(c.elementaryHumours.cold, 3);
  EXPECT_EQ(c.elementaryHumours.dry, 5);
  EXPECT_EQ(t.rowOrder, (std::array<int, 4>{kElementFire, kElementEarth, kElementAir, kElementWater}));
}

TEST(Constitution, SeasonalTable) {
  const qx::Constitution c = qx::computeConstitution(example());
  const auto& t = c.seasonal;
  enum { Cardinal = 1, Fixed = 2, Mutable = 3 };
  EXPECT_EQ(t.count[kElementAir][Cardinal], 2);
  EXPECT_EQ(t.count[kElementAir][Fixed], 1);
  EXPECT_EQ(t.count[kElementAir][Mutable], 1);
  EXPECT_EQ(t.count[kElementFire][Fixed], 1);
  EXPECT_EQ(t.count[kElementWater][Cardinal], 1);
  EXPECT_EQ(t.count[kElementWater][Mutable], 1);
  EXPECT_EQ(t.elementTotal[kElementAir], 4);
  EXPECT_EQ(t.elementTotal[kElementFire], 1);
  EXPECT_EQ(t.elementTotal[kElementEarth], 0);
  EXPECT_EQ(t.elementTotal[kElementWater], 2);
  // The same pairing applies here: hot 5 = Air 4 + Fire 1, wet 6 = Air 4 + Water 2, cold 2 = Earth
  // 0 + Water 2, dry 1 = Fire 1 + Earth 0.
  EXPECT_EQ(c.seasonalHumours.hot, 5);
  EXPECT_EQ(c.seasonalHumours.wet, 6);
  EXPECT_EQ(c.seasonalHumours.cold, 2);
  EXPECT_EQ(c.seasonalHumours.dry, 1);
  // This is the order in which the seasonal column below first meets each element (Aries, Cancer,
  // Libra, Capricorn), not an order by size: Water's 2 follows Fire's 1 and Earth's 0.
  EXPECT_EQ(t.rowOrder, (std::array<int, 4>{kElementAir, kElementFire, kElementEarth, kElementWater}));
}

// The triplicity element repeats every four signs while the principle rises every four. The season
// element changes every three signs while the modality repeats every three. So the twelve signs
// fill the twelve cells of each table once.
TEST(Constitution, EverySignHasOneCellOfEachTable) {
  // Sign: triplicity element, principle, season element, modality.
  const int cells[13][4] = {
      {},
      {kElementFire, 1, kElementAir, 1},    {kElementEarth, 1, kElementAir, 2},   {kElementAir, 1, kElementAir, 3},
      {kElementWater, 1, kElementFire, 1},  {kElementFire, 2, kElementFire, 2},   {kElementEarth, 2, kElementFire, 3},
      {kElementAir, 2, kElementEarth, 1},   {kElementWater, 2, kElementEarth, 2}, {kElementFire, 3, kElementEarth, 3},
      {kElementEarth, 3, kElementWater, 1}, {kElementAir, 3, kElementWater, 2},   {kElementWater, 3, kElementWater, 3},
  };
  for (int s = 1; s <= 12; ++s) {
    EXPECT_EQ(qx::triplicityElement(s), cells[s][0]) << s;
    EXPECT_EQ(qx::principleOf(s), cells[s][1]) << s;
    EXPECT_EQ(qx::seasonElement(s), cells[s][2]) << s;
    EXPECT_EQ(qx::modalityOf(s), cells[s][3]) << s;
  }
}

TEST(Constitution, TextsAndHumourRows) {
  EXPECT_EQ(qx::kElementaryTexts.title, "STOFFA ELEMENTARE");
  EXPECT_EQ(qx::kSeasonalTexts.subtitle, "(Livello somatopsichico)");
  EXPECT_EQ(qx::kElementaryTexts.bottomLabels[2], "Collettivit\xE0");
  EXPECT_EQ(qx::humourSubtitle(qx::ElementAssignment::Seasonal), "(Stagionale)");
  const qx::Humours h{4, 2, 3, 5};
  const char* letters[4] = {"C", "U", "F", "S"};
  const int totals[4] = {4, 2, 3, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(qx::kHumourRows[std::size_t(i)].totalQuality, letters[i]);
    EXPECT_EQ(qx::humourTotal(h, i), totals[i]);
  }
  EXPECT_EQ(qx::kHumourRows[1].temperament, "Eteronomo");
}

TEST(Constitution, AffinityChords) {
  EXPECT_EQ(qx::affinityChords(0).size(), 6u);
  EXPECT_EQ(qx::affinityChords(1).size(), 6u);
  EXPECT_EQ(qx::affinityChords(2).size(), 12u);
  for (const auto& c : qx::affinityChords(0)) EXPECT_FALSE(c.dotted);
  for (const auto& c : qx::affinityChords(1)) EXPECT_TRUE(c.dotted);
  EXPECT_EQ(qx::affinityWord(0), "Magnetiche");
  EXPECT_EQ(qx::affinityWord(1), "Solilunari");
  EXPECT_TRUE(qx::affinityWord(2).empty());
  // Each pen value is shared by two consecutive chords: 77, then 22, then 33.
  const int magnetic[6][3] = {{7, 1, 77}, {8, 2, 77}, {12, 6, 22}, {5, 3, 22}, {11, 9, 33}, {10, 4, 33}};
  const int soliLunar[6][3] = {{2, 1, 77}, {8, 7, 77}, {12, 3, 22}, {6, 5, 22}, {11, 4, 33}, {10, 9, 33}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(qx::kMagneticChords[i].from, magnetic[i][0]);
    EXPECT_EQ(qx::kMagneticChords[i].to, magnetic[i][1]);
    EXPECT_EQ(qx::kMagneticChords[i].pen, magnetic[i][2]);
    EXPECT_EQ(qx::kSoliLunarChords[i].from, soliLunar[i][0]);
    EXPECT_EQ(qx::kSoliLunarChords[i].to, soliLunar[i][1]);
    EXPECT_EQ(qx::kSoliLunarChords[i].pen, soliLunar[i][2]);
  }
}

}  // namespace
}  // namespace qxtest
