/*
 * Checks the zodiac-division helpers (mirror points, dodecatemoria, decans, decades and terms)
 * against hand-worked numbers, then the key lists that chartKeys builds from a ChartRecord and an
 * OrbTable. Most chart tests use the elevenPointChart fixture with equal cusps starting at 54°.
 * The same keys then go to writeKeyFiles, which writes two text files; allPointKeys, which must
 * cover every key a chart can produce; and divisionTexts, which looks keys up in a text file. The
 * last test maps point indices to symbol numbers for the eleven- and fourteen-point wheels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Angles.h"
#include "ChartFixture.h"
#include "IoError.h"
#include "OrbFolder.h"
#include "PointCodes.h"
#include "PositionKeys.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "ZodiacDivisions.h"

namespace qxtest {
namespace {

using qx::Extended;

// Each expected value can be traced by hand. For 15 Aries the antiscion is 360 - 15 = 345, the
// contra-antiscion is 180 - 15 = 165, and the dodecatemorion is 15 + 12 × 15 = 195. The term
// numbers fit 6-degree terms counted from 15° before the Ascendant: 15 Aries is 30° past 345, so
// 30/6 + 1 = 6. 4 Leo is 1° short of 140 - 15 = 125, so it wraps round to term 60.
TEST(ZodiacDivisions, WorkedExamples) {
  struct Case {
    const char* what;
    Extended longitude;
    Extended ascendant;
    Extended antiscion, contraAntiscion, dodecatemorion;
    int decade, term;
  } cases[] = {
      {"Sun at 15 Aries", 15, 0, 345, 165, 195, 2, 6},
      {"29 59' Pisces", 359 + 59.0L / 60, 0, 1.0L / 60, 180 + 1.0L / 60, 359 + 59.0L / 60 + 12 * (29 + 59.0L / 60), 36,
       3},
      {"exactly 10 Aries", 10, 0, 350, 170, 130, 2, 5},
      {"5 Leo with the Ascendant at 20 Leo", 125, 140, 235, 55, 125 + 60, 13, 1},
      {"4 Leo with the Ascendant at 20 Leo", 124, 140, 236, 56, 124 + 48, 13, 60},
      {"Mars at 25 Scorpio", 235, 0, 125, 305, 175, 24, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(double(qx::antiscion(c.longitude)), double(c.antiscion), 1e-12);
    EXPECT_NEAR(double(qx::contraAntiscion(c.longitude)), double(c.contraAntiscion), 1e-12);
    // The expected dodecatemorion is written unreduced, and for 29°59' Pisces it runs far past
    // 360, so the expectation is normalised first. The looser tolerance allows for the rounding
    // that the ×12 step adds.
    EXPECT_NEAR(double(qx::dodecatemorion(c.longitude)), double(qx::normalize360(c.dodecatemorion)), 1e-9);
    // Decades and decans are both expected to equal floor(longitude / 10) + 1, so exactly 10 Aries
    // already counts as the second.
    EXPECT_EQ(qx::decadeNumber(c.longitude), c.decade);
    EXPECT_EQ(qx::decanNumber(c.longitude), c.decade);
    EXPECT_EQ(qx::termNumber(c.longitude, c.ascendant), c.term);
  }
  // Point 1 at 15° mirrors to 345°, which is in the twelfth sign, and to 165°, which is in the
  // sixth; the sign part of each key names those signs.
  EXPECT_EQ(qx::antiscionKey(1, 15), "SolAnPes");
  EXPECT_EQ(qx::contraAntiscionKey(1, 15), "SolCaVer");
}

// Decan k is ruled by the planet k - 1 steps after Mars in the Chaldean
// order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
TEST(ZodiacDivisions, DecanRulersFollowTheChaldeanOrder) {
  const int chaldean[7] = {qx::kSaturn, qx::kJupiter, qx::kMars, qx::kSun, qx::kVenus, qx::kMercury, qx::kMoon};
  for (int k = 1; k <= 36; ++k) EXPECT_EQ(qx::decanRuler(k), chaldean[(2 + k - 1) % 7]) << k;
  // The first three signs are written out by hand so that the modular formula above is not the
  // only check.
  const int firstSigns[][3] = {
      {qx::kMars, qx::kSun, qx::kVenus},       // Aries
      {qx::kMercury, qx::kMoon, qx::kSaturn},  // Taurus
      {qx::kJupiter, qx::kMars, qx::kSun},     // Gemini
  };
  for (int s = 0; s < 3; ++s) {
    for (int d = 0; d < 3; ++d) EXPECT_EQ(qx::decanRuler(3 * s + d + 1), firstSigns[s][d]);
  }
  EXPECT_EQ(qx::decanRuler(34), qx::kSaturn);  // Pisces
  EXPECT_EQ(qx::decanRuler(35), qx::kJupiter);
  EXPECT_EQ(qx::decanRuler(36), qx::kMars);
}

TEST(ZodiacDivisions, SignKeys) {
  std::vector<std::string> keys;
  for (const auto& k : qx::allSignKeys()) keys.push_back(k.key);
  // The 12 antiscia keys come first, then the 12 contra-antiscia keys; within each block the signs
  // run from Aries, each paired with its mirror sign.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "ArAnPes", "ToAnAcq", "GeAnCap", "CnAnSag", "LeAnSco", "VeAnBil",
                      "BiAnVer", "ScAnLeo", "SaAnCan", "CpAnGem", "AcAnTor", "PeAnAri",
                      "ArCaVer", "ToCaLeo", "GeCaCan", "CnCaGem", "LeCaTor", "VeCaAri",
                      "BiCaPes", "ScCaAcq", "SaCaCap", "CpCaSag", "AcCaSco", "PeCaBil",
                  }));
}

TEST(ZodiacDivisions, MirrorFigures) {
  // Figures 0 and 1 pair the twelve signs into 6 chords, figure 2 has 12 chords, and any higher
  // index has none.
  EXPECT_EQ(qx::mirrorChords(0).size(), 6u);
  EXPECT_EQ(qx::mirrorChords(1).size(), 6u);
  EXPECT_EQ(qx::mirrorChords(2).size(), 12u);
  EXPECT_TRUE(qx::mirrorChords(3).empty());
  EXPECT_EQ(qx::mirrorLabel(0), "Antisce");
  EXPECT_EQ(qx::mirrorLabel(1), "Contrantisce");
  EXPECT_TRUE(qx::mirrorLabel(2).empty());
  // Antiscia join signs mirrored across 0 Aries - 0 Libra, contra-antiscia
  // across 0 Cancer - 0 Capricorn.
  for (const auto& c : qx::kAntisciaChords) {
    // The mirror of each sign's midpoint is tested rather than its cusp, because a mirrored cusp
    // lands exactly on a sign boundary.
    EXPECT_EQ(qx::signOf(qx::antiscion(qx::midSignAngle(c.from))), c.to);
    EXPECT_EQ(c.pen, 33);
  }
  for (const auto& c : qx::kContraAntisciaChords) {
    EXPECT_EQ(qx::signOf(qx::contraAntiscion(qx::midSignAngle(c.from))), c.to);
    EXPECT_EQ(c.pen, 22);
  }
  // A longitude of 0 draws no line, which matches the absence of mirror keys for a point at 0
  // Aries tested below. At 45° the antiscion line goes to 360 - 45 = 315.
  EXPECT_FALSE(qx::mirrorLines(0).drawn);
  EXPECT_TRUE(qx::mirrorLines(45).drawn);
  EXPECT_EQ(qx::mirrorLines(45).antiscion, 315);
  // The Ascendant at the left of the circle, longitudes counter-clockwise.
  const qx::WheelPoint left = qx::mirrorWheelPoint(0, 0, 39);
  // With radius 39 both results fit a centre at (100,100): 0° lands at x = 100 - 39, and 90° lands
  // at y = 100 + 39. Screen y grows downward, so longitudes run counter-clockwise.
  EXPECT_EQ(left.x, 61);
  EXPECT_EQ(left.y, 100);
  const qx::WheelPoint below = qx::mirrorWheelPoint(0, 90, 39);
  EXPECT_EQ(below.x, 100);
  EXPECT_EQ(below.y, 139);
}

// The fixture chart of the aspect tests, with equal houses from its
// Ascendant at 24 Taurus: every key worked out by hand.
TEST(PositionKeys, KeysOfTheFixtureChart) {
  qx::ChartRecord chart;
  chart.Lon = elevenPointChart();
  // The cusps are 54, 84, … and house 12 is at 384, which normalises to 24. normalize360 keeps
  // every cusp within 0–360.
  for (int k = 1; k <= 12; ++k) chart.Cusp[std::size_t(k)] = qx::normalize360(54 + 30 * (k - 1));
  const qx::ChartKeys keys = qx::chartKeys(chart, qx::OrbTable::setA());
  const std::vector<std::string> expected = {
      // in sign
      "SoleArie", "LunaLeon", "MercPesc", "VeneGeme", "MartGeme", "GiovCanc", "SatuVerg", "NNorToro", "NSudScor",
      "AsceToro", "McieLeon",
      // in house, the cusps moved back by 15 degrees (39, 69, ... 9)
      "SoleDodi", "LunaQuar", "MercUndi", "VenePrim", "MartSeco", "GiovTerz", "SatuQuin", "NNorDodi", "NSudSest",
      "AscePrim", "McieQuar",
      // terms from 15 degrees before the Ascendant
      "Sole56", "Luna16", "Merc54", "Vene05", "Mart07", "Giov12", "Satu21", "NNor60", "NSud30", "Asce03", "Mcie18",
      // decans and decades
      "SolDec02", "LunDec14", "MerDec36", "VenDec07", "MarDec08", "GioDec11", "SatDec17", "NonDec04", "NosDec22",
      "AscDec06", "MciDec15", "SO02", "LU14", "ME36", "VE07", "MA08", "GI11", "SA17", "NN04", "NS22", "AS06", "MC15",
      // antiscia and contra-antiscia
      "SolAnPes", "LunAnSco", "MerAnAri", "VenAnCap", "MarAnCap", "GioAnSag", "SatAnBil", "NonAnAcq", "NosAnLeo",
      "AscAnAcq", "MciAnSco", "SolCaVer", "LunCaTor", "MerCaBil", "VenCaCan", "MarCaCan", "GioCaGem", "SatCaAri",
      "NonCaLeo", "NosCaAcq", "AscCaLeo", "MciCaTor",
      // coded aspects: the Sun-Moon trine and the node axis
      "SolTrLun", "NonOpNos",
  };
  EXPECT_EQ(keys.pointKeys, expected);
  EXPECT_EQ(keys.signKeys.size(), 24u);
  EXPECT_EQ(keys.signKeys.front(), "ArAnPes");
  // Point 1, the Sun, is at 10 Aries: 10 + 12 × 10 = 130, which is 10 Leo, the fifth sign.
  EXPECT_NEAR(double(keys.divisions.points[1].dodecatemorion), 10 + 120, 1e-12);
  EXPECT_EQ(keys.divisions.points[1].dodecatemorionSign, 5);
}

TEST(PositionKeys, APointAtZeroHasNoMirrorKeys) {
  qx::ChartRecord chart;
  chart.Lon = elevenPointChart();
  chart.Lon[3] = 0;  // Mercury at 0 Aries
  for (int k = 1; k <= 12; ++k) chart.Cusp[std::size_t(k)] = qx::normalize360(54 + 30 * (k - 1));
  const qx::ChartKeys keys = qx::chartKeys(chart, qx::OrbTable::setA());
  for (const std::string& k : keys.pointKeys) {
    EXPECT_NE(k.substr(0, 5), "MerAn");
    EXPECT_NE(k.substr(0, 5), "MerCa");
  }
  // Only antiscion keys are eight characters long with "An" at offset 3, so the count is the
  // eleven points less Mercury.
  EXPECT_EQ(std::count_if(keys.pointKeys.begin(), keys.pointKeys.end(),
                          [](const std::string& k) { return k.size() == 8 && k.substr(3, 2) == "An"; }),
            10);
}

TEST(PositionKeys, WritesBothFiles) {
  TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  qx::ChartRecord chart;
  chart.Lon = elevenPointChart();
  for (int k = 1; k <= 12; ++k) chart.Cusp[std::size_t(k)] = qx::normalize360(54 + 30 * (k - 1));
  const qx::ChartKeys keys = qx::chartKeys(chart, qx::OrbTable::setA());
  // Both files go under the OpzioneT subfolder: the point keys to one file and the sign keys to
  // the other.
  qx::writeKeyFiles(folder, keys);
  EXPECT_EQ(qx::readTextLines(temp.path() / "OpzioneT" / "PosiPian.txt"), keys.pointKeys);
  const std::string bytes = fileBytes(temp.path() / "OpzioneT" / "PosiSegn.txt");
  EXPECT_EQ(bytes.substr(0, 18), "ArAnPes\r\nToAnAcq\r\n");
  // Lines end in CRLF, so each 7-character sign key takes 9 bytes, and 24 keys take 216.
  EXPECT_EQ(bytes.size(), 24u * 9);
}

TEST(PositionKeys, EnumerationCounts) {
  std::map<qx::KeyKind, int> count;
  std::set<std::string> distinct;
  for (const auto& k : qx::allPointKeys()) {
    ++count[k.kind];
    distinct.insert(k.key);
    // Every key of a given kind has that kind's fixed width.
    EXPECT_EQ(int(k.key.size()), qx::keyWidth(k.kind)) << k.key;
  }
  // 11 points × 12 signs = 132. The decan and decade counts are 11 × 36 = 396, and the term count
  // is 10 × 60 + 1.
  EXPECT_EQ(count[qx::KeyKind::PointInSign], 132);
  EXPECT_EQ(count[qx::KeyKind::PointInHouse], 121);  // the Ascendant in house 1 only
  EXPECT_EQ(count[qx::KeyKind::Term], 601);          // the Ascendant in term 3 only
  EXPECT_EQ(count[qx::KeyKind::Decan], 396);
  EXPECT_EQ(count[qx::KeyKind::Decade], 396);
  EXPECT_EQ(count[qx::KeyKind::Antiscion], 132);
  EXPECT_EQ(count[qx::KeyKind::ContraAntiscion], 132);
  // 54 pairs of five aspects, less Sun-Mercury beyond a conjunction (4), Sun-
  // Venus beyond a sextile (3), Mercury-Venus beyond a square (2) and the
  // node axis beyond its opposition (4).
  EXPECT_EQ(count[qx::KeyKind::Aspect], 257);
  // The number of distinct keys equals the total, so no key is listed twice, not even across
  // kinds.
  EXPECT_EQ(distinct.size(), qx::allPointKeys().size());
  EXPECT_TRUE(distinct.count("NonOpNos"));
  EXPECT_FALSE(distinct.count("NonCoNos"));
  EXPECT_TRUE(distinct.count("SolCoMer"));
  EXPECT_FALSE(distinct.count("SolSeMer"));
  EXPECT_TRUE(distinct.count("SolSeVen"));
  EXPECT_TRUE(distinct.count("MerQuVen"));
  EXPECT_FALSE(distinct.count("MerTrVen"));
  EXPECT_FALSE(distinct.count("AscQuMci"));
}

// Thousands of charts, with Mercury and Venus near the Sun as they always
// are, the widest orbs the orb window allows and Ascendants at every
// latitude's distance from the Midheaven: every key written is enumerated.
TEST(PositionKeys, EveryKeyWrittenIsEnumerated) {
  std::set<std::string> enumerated;
  for (const auto& k : qx::allPointKeys()) enumerated.insert(k.key);
  // The seed is fixed, so every run sees the same 5000 charts.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> circle(0, 360), mercury(-27.9, 27.9), venus(-47.9, 47.9), quadrant(1, 179);
  qx::OrbTable orbs;
  // All five aspect slots get an orb of 15 degrees.
  for (int a = 0; a < 5; ++a) orbs[a] = 15;
  for (int n = 0; n < 5000; ++n) {
    qx::ChartRecord chart;
    auto& lon = chart.Lon;
    lon[1] = circle(random);
    lon[2] = circle(random);
    lon[3] = qx::normalize360(lon[1] + mercury(random));
    lon[4] = qx::normalize360(lon[1] + venus(random));
    for (int p = 5; p <= 8; ++p) lon[std::size_t(p)] = circle(random);
    // Point 9 always lies exactly opposite point 8, as the node axis does.
    lon[9] = qx::normalize360(lon[8] + 180);
    lon[11] = circle(random);
    // Point 10 is placed 1–179° after point 11, and the equal cusps on the next line start from
    // point 10.
    lon[10] = qx::normalize360(lon[11] + quadrant(random));
    for (int k = 1; k <= 12; ++k) chart.Cusp[std::size_t(k)] = qx::normalize360(lon[10] + 30 * (k - 1));
    for (const std::string& key : qx::chartKeys(chart, orbs).pointKeys) {
      // ASSERT stops at the first key that is missing from the enumeration, so one gap is reported
      // once instead of thousands of times.
      ASSERT_TRUE(enumerated.count(key)) << key;
    }
  }
}

TEST(PositionKeys, DivisionTexts) {
  TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  qx::PositionArray lon = elevenPointChart();
  // The division text file does not exist yet, so the lookup throws IoError instead of returning
  // empty lists.
  EXPECT_THROW(qx::divisionTexts(folder, qx::DivisionSource::Points, lon), qx::IoError);

  auto line = [](const std::string& key, const std::string& text) {
    std::string l = key;
    // Each file line holds the key padded to 21 columns, followed by its text.
    l.resize(21, ' ');
    return l + text;
  };
  const std::string longText(80, 'x');
  qx::writeTextLines(folder.pathForWrite("OpzioneT\\SpgPianSpe.Txt"),
                     {line("Sole56", "Il Sole nel termine 56"), line("Sole56", "seconda riga ignorata"),
                      line("SolDec02", "Sole nel secondo decano"), line("SO02", longText),
                      // the dodecatemorion of the Sun (10 Aries) is 10 Leo (130): term 16, decan 14
                      line("Sole16", "termine della dodecatemoria"), line("SolDec14", "decano della dodecatemoria")});
  // Only the first line for a key is used, and the 80-character text is cut to 70. Each section is
  // a heading, then any texts found, then a blank separator line.
  const std::vector<std::string> points = qx::divisionTexts(folder, qx::DivisionSource::Points, lon);
  EXPECT_EQ(points, (std::vector<std::string>{"PIANETI NEI TERMINI", "Il Sole nel termine 56", "  ",
                                              "PIANETI NEI DECANI", "Sole nel secondo decano", "    ",
                                              "PIANETI NELLE DECADI", std::string(70, 'x')}));
  // The dodecatemorion's decade key has no line in the file, so its section is just the heading.
  const std::vector<std::string> dodecatemoria = qx::divisionTexts(folder, qx::DivisionSource::Dodecatemoria, lon);
  EXPECT_EQ(dodecatemoria, (std::vector<std::string>{"DODECATEMORIE NEI TERMINI", "termine della dodecatemoria", "  ",
                                                     "DODECATEMORIE NEI DECANI", "decano della dodecatemoria", "    ",
                                                     "DODECATEMORIE NELLE DECADI"}));
}

}  // namespace
}  // namespace qxtest

namespace qxtest {
namespace {

// The nodes and the angles keep their own pictures in the eleven-point
// list, and Uranus, Neptune and Pluto theirs in the fourteen-point list.
TEST(PointCodes, SymbolOfAPointInEachList) {
  const int eleven[12] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 13, 14, 15};
  // The eleven-point list skips symbol numbers 8–10 and 12, and the fourteen-point list skips 13.
  for (int p = 1; p <= 11; ++p) EXPECT_EQ(qx::pointSymbolNumber(qx::WheelPointSet::Eleven, p), eleven[p]) << p;
  const int fourteen[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
  for (int p = 1; p <= 14; ++p) EXPECT_EQ(qx::pointSymbolNumber(qx::WheelPointSet::Fourteen, p), fourteen[p]) << p;
  // An index past the end of a list, or index 0, gives symbol number 0.
  EXPECT_EQ(qx::pointSymbolNumber(qx::WheelPointSet::Eleven, 12), 0);
  EXPECT_EQ(qx::pointSymbolNumber(qx::WheelPointSet::Fourteen, 0), 0);
}

}  // namespace
}  // namespace qxtest
