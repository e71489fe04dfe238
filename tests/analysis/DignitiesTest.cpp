#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Dignities.h"
#include "IoError.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "WorkFolder.h"

namespace qxtest {
namespace {

using qx::DignityAnalysis;

// Signs of the seven planets Sun .. Saturn, each placed at 15 degrees of its
// sign.
qx::PositionArray chartInSigns(const std::array<int, 7>& signs) {
  qx::PositionArray lon{};
  for (int p = 1; p <= 7; ++p) lon[std::size_t(p)] = 30.0L * (signs[std::size_t(p - 1)] - 1) + 15;
  return lon;
}

enum Sign { Ari = 1, Tau, Gem, Can, Leo, Vir, Lib, Sco, Sag, Cap, Aqu, Pis };

DignityAnalysis analyse(const std::array<int, 7>& signs) {
  return qx::computeDignities(chartInSigns(signs), qx::WorkFolder(QX_DATA_DIR));
}

std::vector<int> rowPlanets(const DignityAnalysis& a) {
  std::vector<int> planets;
  for (const auto& row : a.rows) planets.push_back(row.planet);
  return planets;
}

TEST(Dignities, TheTableFollowsRulershipAndExaltation) {
  // Domicile in the ruled signs, exile opposite them; exaltation Sun Aries,
  // Moon Taurus, Mercury Aquarius, Venus Pisces, Mars Capricorn, Jupiter
  // Cancer, Saturn Libra; fall opposite the exaltation.
  const int exaltation[8] = {0, Ari, Tau, Aqu, Pis, Cap, Can, Lib};
  for (int p = 1; p <= 7; ++p) {
    for (int s = 1; s <= 12; ++s) {
      SCOPED_TRACE("planet " + std::to_string(p) + " sign " + std::to_string(s));
      const int opposite = (s + 5) % 12 + 1;
      int expected = qx::kNoState;
      if (qx::rulerOfSign(s) == p) expected = qx::kDomicile;
      if (qx::rulerOfSign(opposite) == p) expected = qx::kExile;
      if (exaltation[p] == s) expected = qx::kExaltation;
      if (exaltation[p] == opposite) expected = qx::kFall;
      EXPECT_EQ(qx::dignityState(p, s), expected);
    }
  }
}

TEST(Dignities, StatesOfSinglePlanets) {
  struct Case {
    int planet;
    qx::Extended longitude;
    int state;
    const char* word;
  } cases[] = {
      {qx::kSun, 135, qx::kDomicile, "Domicil"},     // 15 Leo
      {qx::kSun, 315, qx::kExile, "Esilio"},         // 15 Aquarius
      {qx::kMercury, 310, qx::kExaltation, "Esaltaz"},  // 10 Aquarius
      {qx::kMercury, 160, qx::kDomicile, "Domicil"},  // 10 Virgo
      {qx::kMercury, 130, qx::kFall, "Caduta"},       // 10 Leo
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Only the one planet's own state is looked at.
    qx::PositionArray lon = chartInSigns({Gem, Gem, Ari, Gem, Gem, Ari, Gem});
    lon[std::size_t(c.planet)] = c.longitude;
    const DignityAnalysis a = qx::computeDignities(lon, qx::WorkFolder(QX_DATA_DIR));
    EXPECT_EQ(a.planets[std::size_t(c.planet)].state, c.state);
    EXPECT_EQ(qx::stateWord(c.state), c.word);
  }
}

TEST(Dignities, PairOfSunInCancerAndMoonInLeo) {
  const DignityAnalysis a = analyse({Can, Leo, Gem, Tau, Ari, Sag, Cap});
  EXPECT_EQ(a.planets[1].state, qx::kReception);
  EXPECT_EQ(a.planets[1].receptionKind, 21);
  EXPECT_EQ(a.planets[2].receptionKind, 21);
  ASSERT_EQ(a.receptions.size(), 1u);
  EXPECT_EQ(a.receptions[0].key, "01040205");
  // The pair comes before the exaltation and domicile rows, joined.
  EXPECT_EQ(rowPlanets(a), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(a.rows[0].joinedToNext);
  EXPECT_FALSE(a.rows[1].joinedToNext);
  EXPECT_EQ(qx::stateWord(a.rows[0].state), "Scambio");
  EXPECT_EQ(qx::sheetStateWord(a.rows[0].state), "Scamb");
}

// Three disjoint pairs can stand in one chart: every one of them is kept,
// each as its own group, drawn joined within the pair only.
TEST(Dignities, ThreePairsAreAllKept) {
  // Sun-Moon (Cancer, Leo), Mercury-Venus (Taurus, Gemini), Mars-Jupiter
  // (Sagittarius, Aries); Saturn in Gemini is disposed of by Mercury.
  const DignityAnalysis a = analyse({Can, Leo, Tau, Gem, Sag, Ari, Gem});
  ASSERT_EQ(a.receptions.size(), 3u);
  EXPECT_EQ(a.receptions[0].members, (std::vector<int>{1, 2}));
  EXPECT_EQ(a.receptions[1].members, (std::vector<int>{3, 4}));
  EXPECT_EQ(a.receptions[2].members, (std::vector<int>{5, 6}));
  const int kinds[8] = {0, 21, 21, 22, 22, 23, 23, 0};
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(a.planets[std::size_t(p)].receptionKind, kinds[p]) << p;
  EXPECT_EQ(a.planets[7].state, qx::kNoState);
  ASSERT_EQ(rowPlanets(a), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const bool joined[6] = {true, false, true, false, true, false};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(a.rows[i].joinedToNext, joined[i]) << i;
  // Saturn, in Mercury's Gemini, hangs below Mercury in its row.
  ASSERT_EQ(a.rows[2].chain.size(), 2u);
  EXPECT_EQ(a.rows[2].chain[1].planet, 7);
  EXPECT_EQ(a.rows[2].chain[1].level, 2);
  EXPECT_EQ(a.rows[2].chain[1].parent, 3);
}

// Two disjoint chains of three: both are kept, in the order of the search.
TEST(Dignities, TwoChainsOfThreeAreBothKept) {
  // Sun in Sagittarius (Jupiter), Jupiter in Aries (Mars), Mars in Leo (Sun);
  // Moon in Gemini (Mercury), Mercury in Taurus (Venus), Venus in Cancer
  // (Moon); Saturn in Capricorn, its domicile.
  const DignityAnalysis a = analyse({Sag, Gem, Tau, Can, Leo, Ari, Cap});
  ASSERT_EQ(a.receptions.size(), 2u);
  EXPECT_EQ(a.receptions[0].members, (std::vector<int>{2, 3, 4}));  // positions (2,3,4) come before (1,5,6)
  EXPECT_EQ(a.receptions[1].members, (std::vector<int>{1, 5, 6}));
  EXPECT_EQ(a.receptions[0].kind, 3);
  EXPECT_EQ(a.receptions[0].key, "020303020404");
  EXPECT_EQ(rowPlanets(a), (std::vector<int>{2, 3, 4, 1, 5, 6, 7}));
  const bool joined[7] = {true, true, false, true, true, false, false};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(a.rows[i].joinedToNext, joined[i]) << i;
}

TEST(Dignities, ChainsOfFourAndFive) {
  // Sun in Cancer (Moon), Moon in Virgo (Mercury), Mercury in Scorpio
  // (Mars), Mars in Leo (Sun): four; the others in their domiciles.
  DignityAnalysis a = analyse({Can, Vir, Sco, Tau, Leo, Sag, Cap});
  ASSERT_EQ(a.receptions.size(), 1u);
  EXPECT_EQ(a.receptions[0].kind, 4);
  EXPECT_EQ(a.receptions[0].members, (std::vector<int>{1, 2, 3, 5}));
  // Sun in Cancer (Moon), Moon in Virgo (Mercury), Mercury in Libra
  // (Venus), Venus in Leo (Sun): another four.
  a = analyse({Can, Vir, Lib, Leo, Ari, Sag, Cap});
  ASSERT_EQ(a.receptions.size(), 1u);
  EXPECT_EQ(a.receptions[0].kind, 4);
  EXPECT_EQ(a.receptions[0].members, (std::vector<int>{1, 2, 3, 4}));
  // Sun (Scorpio) -> Mars (Gemini) -> Mercury (Taurus) -> Venus (Cancer) ->
  // Moon (Leo) -> Sun: five.
  a = analyse({Sco, Leo, Tau, Can, Gem, Sag, Cap});
  ASSERT_EQ(a.receptions.size(), 1u);
  EXPECT_EQ(a.receptions[0].kind, 5);
  EXPECT_EQ(a.receptions[0].members, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(a.receptions[0].key, "01080205030204040503");
}

TEST(Dignities, DispositionRowsFollowTheRulers) {
  // Jupiter in Sagittarius (domicile) disposes of the Sun in Pisces, which
  // disposes of the Moon in Leo.
  const DignityAnalysis a = analyse({Pis, Leo, Gem, Tau, Ari, Sag, Cap});
  const auto& rows = a.rows;
  auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.planet == qx::kJupiter; });
  ASSERT_NE(row, rows.end());
  ASSERT_EQ(row->chain.size(), 3u);
  EXPECT_EQ(row->chain[1].planet, qx::kSun);
  EXPECT_EQ(row->chain[1].level, 2);
  EXPECT_EQ(row->chain[1].parent, qx::kJupiter);
  EXPECT_EQ(row->chain[2].planet, qx::kMoon);
  EXPECT_EQ(row->chain[2].level, 3);
  EXPECT_EQ(qx::kPlanetCodesLower[std::size_t(row->chain[2].parent)], "sol");
}

TEST(Dignities, MoonInLeoUnderTheSunInLeo) {
  const DignityAnalysis a = analyse({Leo, Leo, Gem, Tau, Ari, Sag, Cap});
  EXPECT_EQ(a.planets[2].state, qx::kNoState);
  const auto& sunRow = a.rows[0];  // the first domicile row
  ASSERT_EQ(sunRow.planet, 1);
  ASSERT_EQ(sunRow.chain.size(), 2u);
  EXPECT_EQ(sunRow.chain[1].planet, 2);
  EXPECT_EQ(sunRow.chain[1].level, 2);
  EXPECT_EQ(qx::kPlanetCodesLower[std::size_t(sunRow.chain[1].parent)], "sol");
}

TEST(Dignities, DisplayOrderExileFallExaltationDomicile) {
  // Sun exile, Moon fall, Mercury exaltation, Venus domicile, Mars
  // exaltation, Jupiter domicile, Saturn fall.
  const DignityAnalysis a = analyse({Aqu, Sco, Aqu, Tau, Cap, Sag, Ari});
  EXPECT_EQ(rowPlanets(a), (std::vector<int>{1, 2, 7, 3, 5, 4, 6}));
  for (const auto& row : a.rows) EXPECT_FALSE(row.joinedToNext);
}

TEST(Dignities, NoStateAtAll) {
  // A closed chain of all seven planets, none in a dignity cell: no reception
  // file covers it.
  const DignityAnalysis a = analyse({Sag, Leo, Tau, Can, Gem, Aqu, Sco});
  EXPECT_TRUE(a.hasNoState());
  EXPECT_TRUE(a.receptions.empty());
  EXPECT_EQ(qx::kNoDignityLine, "Nessuna Debilit\xE0 n\xE9 Dignit\xE0 Planetaria");
}

// A folder holding only the reception files given.
class ReceptionFolder {
 public:
  void write(int members, const std::vector<std::string>& keys) {
    qx::writeTextLines(folder_.pathForWrite(qx::ReceptionFiles::fileName(members)), keys);
  }
  const qx::WorkFolder& folder() const { return folder_; }

 private:
  TempFolder temp_;
  qx::WorkFolder folder_{temp_.path()};
};

TEST(Dignities, APlanetInItsDomicileIsNeverAMember) {
  ReceptionFolder f;
  f.write(2, {"01050204"});  // Sun in Leo with the Moon in Cancer: both at home
  const DignityAnalysis a = qx::computeDignities(chartInSigns({Leo, Can, Gem, Tau, Ari, Sag, Cap}), f.folder());
  EXPECT_TRUE(a.receptions.empty());
  EXPECT_EQ(a.planets[1].state, qx::kDomicile);
  EXPECT_EQ(a.planets[2].state, qx::kDomicile);
}

TEST(Dignities, ChainFilesAreReadOnlyWhenEnoughPlanetsAreFree) {
  ReceptionFolder f;
  f.write(2, {});
  // Two free planets (Sun in Gemini, Moon in Gemini): the pair file only.
  EXPECT_NO_THROW(qx::computeDignities(chartInSigns({Gem, Gem, Vir, Tau, Ari, Sag, Cap}), f.folder()));
  // Three free planets need the file of chains of three.
  EXPECT_THROW(qx::computeDignities(chartInSigns({Gem, Gem, Tau, Tau, Ari, Sag, Cap}), f.folder()), qx::IoError);
  // No pair file at all.
  ReceptionFolder empty;
  EXPECT_THROW(qx::computeDignities(chartInSigns({Gem, Gem, Vir, Tau, Ari, Sag, Cap}), empty.folder()), qx::IoError);
}

}  // namespace
}  // namespace qxtest
