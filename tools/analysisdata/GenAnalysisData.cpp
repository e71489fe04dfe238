// Writes the installed data of the analyses:
//  - "Scambi\\Scambio22.txt" .. "Scambio55.txt": every mutual reception of
//    2, 3, 4 and 5 planets, from the rulership and dignity tables;
//  - "Appoggio\\GoverAnno.txt": the rulers of the years 1765 to 2016 and of
//    their 36-year cycles.
//
// Usage: qxmorva-gen-analysis-data <installation tree>   (e.g. data)

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Dignities.h"
#include "TextFile.h"
#include "TextHelpers.h"
#include "WorkFolder.h"

namespace {

using qx::kTraditionalPlanets;

// A mutual reception of k planets is a closed chain: each member stands in
// a sign ruled by the next, the last in a sign ruled by the first, and none
// of them is in domicile, exaltation, exile or fall there. For every group of
// k planets and every cyclic order of the group (the first member fixed, the
// others permuted), each member may stand in either sign its successor rules
// when that sign is free for it; each choice is one key.
std::vector<std::string> receptionKeys(int k) {
  std::vector<std::string> keys;
  std::vector<int> group;
  // Groups of k planets in increasing order.
  std::vector<bool> chosen(kTraditionalPlanets, false);
  std::fill(chosen.begin(), chosen.begin() + k, true);
  do {
    group.clear();
    for (int p = 1; p <= kTraditionalPlanets; ++p) {
      if (chosen[std::size_t(p - 1)]) group.push_back(p);
    }
    std::vector<int> order = group;  // order[0] stays first
    do {
      // order[i] stands in a sign ruled by order[i + 1].
      std::vector<std::vector<int>> choices(static_cast<std::size_t>(k));
      for (int i = 0; i < k; ++i) {
        const int member = order[std::size_t(i)];
        const int successor = order[std::size_t((i + 1) % k)];
        for (int sign : qx::signsRuledBy(successor)) {
          if (sign != 0 && qx::dignityState(member, sign) == qx::kNoState) choices[std::size_t(i)].push_back(sign);
        }
      }
      // Every combination of the choices.
      std::vector<std::size_t> pick(std::size_t(k), 0);
      bool any = std::all_of(choices.begin(), choices.end(), [](const auto& c) { return !c.empty(); });
      while (any) {
        std::array<int, kTraditionalPlanets + 1> signs{};
        for (int i = 0; i < k; ++i) {
          signs[std::size_t(order[std::size_t(i)])] = choices[std::size_t(i)][pick[std::size_t(i)]];
        }
        keys.push_back(qx::receptionKey(group, signs));
        int i = k - 1;
        while (i >= 0 && ++pick[std::size_t(i)] == choices[std::size_t(i)].size()) pick[std::size_t(i--)] = 0;
        any = i >= 0;
      }
    } while (std::next_permutation(order.begin() + 1, order.end()));
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// The rulers of the years and of their cycles. Each planet rules a cycle of
// 36 years in the order of the seven governors: Saturn, Venus, Jupiter,
// Mercury, Mars, Moon, Sun, counted from the year 1 (years 1-36 Saturn,
// 37-72 Venus, ... 217-252 Sun, then Saturn again), so 1765-1800 is a cycle
// of Saturn and 1981-2016 one of the Sun. The first year of a cycle is ruled
// by the cycle's own planet, and each following year by the next planet in
// the Chaldean order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon. The
// astrological year begins when the Sun enters Aries.
constexpr int kCycleOrder[7] = {qx::kSaturn, qx::kVenus, qx::kJupiter, qx::kMercury,
                                qx::kMars,   qx::kMoon,  qx::kSun};
constexpr int kChaldeanOrder[7] = {qx::kSaturn, qx::kJupiter, qx::kMars, qx::kSun,
                                   qx::kVenus,  qx::kMercury, qx::kMoon};

int cycleRuler(int year) { return kCycleOrder[((year - 1) / 36) % 7]; }

int yearRuler(int year) {
  const int first = cycleRuler(year);
  const int* at = std::find(std::begin(kChaldeanOrder), std::end(kChaldeanOrder), first);
  const int start = int(at - std::begin(kChaldeanOrder));
  return kChaldeanOrder[(start + (year - 1) % 36) % 7];
}

std::vector<std::string> yearRulerLines() {
  std::vector<std::string> lines;
  for (int year = 1765; year <= 2016; ++year) {
    lines.push_back(std::to_string(year) + qx::padZeros(yearRuler(year), 2) + qx::padZeros(cycleRuler(year), 2));
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <installation tree, e.g. data>\n", argv[0]);
    return 2;
  }
  try {
    const qx::WorkFolder tree(argv[1]);
    for (int k = 2; k <= 5; ++k) {
      const std::vector<std::string> keys = receptionKeys(k);
      qx::writeTextLines(tree.pathForWrite(qx::ReceptionFiles::fileName(k)), keys);
      std::printf("%s: %zu receptions\n", qx::ReceptionFiles::fileName(k).c_str(), keys.size());
    }
    qx::writeTextLines(tree.pathForWrite("Appoggio\\GoverAnno.txt"), yearRulerLines());
    std::printf("Appoggio\\GoverAnno.txt: 252 years\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
