// The installed data of the analyses, rebuilt here independently of the
// generator: the reception files by brute force over sign placements, from
// the rulership and dignity tables as the practice states them, and the
// year rulers against the years the tradition's sources name.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TextFile.h"

namespace qxtest {
namespace {

const std::filesystem::path kData = QX_DATA_DIR;

// Planets 1 Sun .. 7 Saturn. The ruler of each sign, Aries .. Pisces.
constexpr int kRuler[13] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};

// The dignity cells of each planet, as the table of the practice lists
// them: the signs of domicile, exaltation, exile and fall.
const std::vector<std::vector<int>> kDignityCells = {
    {},
    {5, 1, 11, 7},          // Sun: Leo; Aries; Aquarius; Libra
    {4, 2, 10, 8},          // Moon: Cancer; Taurus; Capricorn; Scorpio
    {3, 6, 11, 9, 12, 5},   // Mercury: Gemini, Virgo; Aquarius; Sagittarius, Pisces; Leo
    {2, 7, 12, 1, 8, 6},    // Venus: Taurus, Libra; Pisces; Aries, Scorpio; Virgo
    {1, 8, 10, 2, 7, 4},    // Mars: Aries, Scorpio; Capricorn; Taurus, Libra; Cancer
    {9, 12, 4, 3, 6, 10},   // Jupiter: Sagittarius, Pisces; Cancer; Gemini, Virgo; Capricorn
    {10, 11, 7, 4, 5, 1},   // Saturn: Capricorn, Aquarius; Libra; Cancer, Leo; Aries
};

bool isFree(int planet, int sign) {
  const auto& cells = kDignityCells[std::size_t(planet)];
  return std::find(cells.begin(), cells.end(), sign) == cells.end();
}

std::string twoDigits(int n) {
  char text[3];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Every placement of every group of k planets in which each member is free
// and the chain "stands in a sign ruled by" runs through all k members and
// back to the first.
std::set<std::string> receptionsByBruteForce(int k) {
  std::set<std::string> keys;
  for (int mask = 0; mask < 128; ++mask) {
    if (__builtin_popcount(unsigned(mask)) != k) continue;
    std::vector<int> group;
    for (int p = 1; p <= 7; ++p) {
      if (mask & (1 << (p - 1))) group.push_back(p);
    }
    std::vector<int> signs(std::size_t(k), 1);
    while (true) {
      bool ok = true;
      for (int i = 0; i < k && ok; ++i) ok = isFree(group[std::size_t(i)], signs[std::size_t(i)]);
      if (ok) {
        // Follow the rulers from the first member.
        int at = 0;
        std::vector<bool> seen(std::size_t(k), false);
        for (int step = 0; step < k && ok; ++step) {
          seen[std::size_t(at)] = true;
          const int ruler = kRuler[signs[std::size_t(at)]];
          const auto next = std::find(group.begin(), group.end(), ruler);
          ok = next != group.end();
          if (ok) at = int(next - group.begin());
        }
        ok = ok && at == 0 && std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
        if (ok) {
          std::string key;
          for (int i = 0; i < k; ++i) key += twoDigits(group[std::size_t(i)]) + twoDigits(signs[std::size_t(i)]);
          keys.insert(key);
        }
      }
      int i = k - 1;
      while (i >= 0 && ++signs[std::size_t(i)] > 12) signs[std::size_t(i--)] = 1;
      if (i < 0) break;
    }
  }
  return keys;
}

TEST(AnalysisData, ReceptionFilesHoldEveryReceptionAndNothingElse) {
  for (int k = 2; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const std::string name = "Scambio" + std::to_string(k) + std::to_string(k) + ".txt";
    const std::vector<std::string> lines = qx::readTextLines(kData / "Scambi" / name);
    const std::set<std::string> installed(lines.begin(), lines.end());
    EXPECT_EQ(installed.size(), lines.size()) << "no key twice";
    for (const std::string& line : lines) EXPECT_EQ(line.size(), std::size_t(4 * k)) << line;
    EXPECT_EQ(installed, receptionsByBruteForce(k));
  }
  // The pair of the Sun in Cancer and the Moon in Leo.
  const std::vector<std::string> pairs = qx::readTextLines(kData / "Scambi" / "Scambio22.txt");
  EXPECT_NE(std::find(pairs.begin(), pairs.end(), "01040205"), pairs.end());
}

// The rulers of the years and the 36-year cycles. The sources (see the
// README) name: the cycles of Mars 1909-1944, of the Moon 1945-1980, of the
// Sun 1981-2016, each cycle's first year ruled by its own planet; 1910 the
// Sun, 1946 Saturn, 1982 Venus, 1983 Mercury, 2000 Jupiter; and the order of
// the cycles Saturn, Venus, Jupiter, Mercury, Mars, Moon, Sun from year 1.
TEST(AnalysisData, YearRulersFollowTheTradition) {
  const std::vector<std::string> lines = qx::readTextLines(kData / "Appoggio" / "GoverAnno.txt");
  ASSERT_EQ(lines.size(), 252u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 8u);
    EXPECT_EQ(lines[i].substr(0, 4), std::to_string(1765 + i));
  }
  auto line = [&](int year) { return lines[std::size_t(year - 1765)]; };
  enum { Sun = 1, Moon, Mercury, Venus, Mars, Jupiter, Saturn };
  struct Case {
    int year, yearRuler, cycleRuler;
  } cases[] = {
      {1765, Saturn, Saturn}, {1801, Venus, Venus},  {1837, Jupiter, Jupiter}, {1873, Mercury, Mercury},
      {1909, Mars, Mars},     {1910, Sun, Mars},     {1944, Mars, Mars},        {1945, Moon, Moon},
      {1946, Saturn, Moon},   {1980, Moon, Moon},    {1981, Sun, Sun},         {1982, Venus, Sun},
      {1983, Mercury, Sun},   {1984, Moon, Sun},     {2000, Jupiter, Sun},     {2016, Sun, Sun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(line(c.year), std::to_string(c.year) + twoDigits(c.yearRuler) + twoDigits(c.cycleRuler));
  }
  // Within a cycle the year rulers follow the Chaldean order Saturn,
  // Jupiter, Mars, Sun, Venus, Mercury, Moon.
  const int chaldean[7] = {Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon};
  for (int year = 1766; year <= 2016; ++year) {
    if ((year - 1765) % 36 == 0) continue;
    const int previous = std::stoi(line(year - 1).substr(4, 2));
    const int current = std::stoi(line(year).substr(4, 2));
    const int at = int(std::find(chaldean, chaldean + 7, previous) - chaldean);
    EXPECT_EQ(current, chaldean[(at + 1) % 7]) << year;
  }
}

}  // namespace
}  // namespace qxtest
