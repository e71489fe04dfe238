#include "Dignities.h"

#include <algorithm>

#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {
namespace {

// Planet rows Sun .. Saturn, sign columns Aries .. Pisces.
constexpr std::array<std::array<std::string_view, 12>, kTraditionalPlanets> kDignityTable = {{
    {"Ae", "", "", "", "Ad", "", "Dc", "", "", "", "De", ""},    // Sun
    {"", "Ae", "", "Ad", "", "", "", "Dc", "", "De", "", ""},    // Moon
    {"", "", "Ad", "", "Dc", "Ad", "", "", "De", "", "Ae", "De"},  // Mercury
    {"De", "Ad", "", "", "", "Dc", "Ad", "De", "", "", "", "Ae"},  // Venus
    {"Ad", "De", "", "Dc", "", "", "De", "Ad", "", "Ae", "", ""},  // Mars
    {"", "", "De", "Ae", "", "De", "", "", "Ad", "Dc", "", "Ad"},  // Jupiter
    {"Dc", "", "", "De", "De", "", "Ae", "", "", "Ad", "Ad", ""},  // Saturn
}};

// Signs Aries .. Pisces: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus,
// Mars, Jupiter, Saturn, Saturn, Jupiter.
constexpr std::array<int, 13> kSignRulers = {0, kMars, kVenus, kMercury, kMoon, kSun, kMercury,
                                             kVenus, kMars, kJupiter, kSaturn, kSaturn, kJupiter};

// The order in which the chains of three are tried, as positions in the list
// of free planets; a triple is tried only when the list is long enough for
// its last position.
constexpr std::array<std::array<int, 3>, 35> kTripleOrder = {{
    {1, 2, 3},                                                                       //
    {2, 3, 4}, {1, 3, 4}, {1, 2, 4},                                                 //
    {3, 4, 5}, {2, 4, 5}, {1, 4, 5}, {2, 3, 5}, {1, 3, 5}, {1, 2, 5},                //
    {1, 2, 6}, {1, 3, 6}, {1, 4, 6}, {1, 5, 6}, {2, 3, 6},                           //
    {2, 4, 6}, {2, 5, 6}, {3, 4, 6}, {3, 5, 6}, {4, 5, 6},                           //
    {1, 2, 7}, {1, 3, 7}, {1, 4, 7}, {1, 5, 7}, {1, 6, 7}, {2, 3, 7}, {2, 4, 7},     //
    {2, 5, 7}, {2, 6, 7}, {3, 4, 7}, {3, 5, 7}, {3, 6, 7}, {4, 5, 7}, {4, 6, 7},     //
    {5, 6, 7},
}};

// The order of the chains of four and five: the first k positions, then for
// each further last position every choice of the others below it, in
// increasing (lexicographic) order.
std::vector<std::vector<int>> chainOrder(int size) {
  std::vector<std::vector<int>> order;
  std::vector<int> first(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) first[std::size_t(i)] = i + 1;
  order.push_back(first);
  for (int last = size + 1; last <= kTraditionalPlanets; ++last) {
    // Every (size - 1)-subset of 1 .. last - 1, lexicographically.
    std::vector<int> pick(std::size_t(size - 1));
    for (int i = 0; i < size - 1; ++i) pick[std::size_t(i)] = i + 1;
    while (true) {
      std::vector<int> tuple = pick;
      tuple.push_back(last);
      order.push_back(std::move(tuple));
      int i = size - 2;
      while (i >= 0 && pick[std::size_t(i)] == last - 1 - (size - 2 - i)) --i;
      if (i < 0) break;
      ++pick[std::size_t(i)];
      for (int j = i + 1; j < size - 1; ++j) pick[std::size_t(j)] = pick[std::size_t(j - 1)] + 1;
    }
  }
  return order;
}

const std::vector<std::vector<int>>& searchOrder(int size) {
  static const std::vector<std::vector<int>> kThree = [] {
    std::vector<std::vector<int>> order;
    for (const auto& t : kTripleOrder) order.push_back({t[0], t[1], t[2]});
    return order;
  }();
  static const std::vector<std::vector<int>> kFour = chainOrder(4);
  static const std::vector<std::vector<int>> kFive = chainOrder(5);
  return size == 3 ? kThree : size == 4 ? kFour : kFive;
}

// The display order of the rows: exile, fall, receptions, exaltation,
// domicile.
int displayRank(int state) {
  switch (state) {
    case kExile: return 0;
    case kFall: return 1;
    case kReception: return 2;
    case kExaltation: return 3;
    default: return 4;
  }
}

}  // namespace

std::string_view dignityCode(int planet, int sign) {
  if (planet < 1 || planet > kTraditionalPlanets || sign < 1 || sign > 12) return {};
  return kDignityTable[std::size_t(planet - 1)][std::size_t(sign - 1)];
}

int dignityState(int planet, int sign) {
  const std::string_view code = dignityCode(planet, sign);
  if (code == "Ad") return kDomicile;
  if (code == "Ae") return kExaltation;
  if (code == "De") return kExile;
  if (code == "Dc") return kFall;
  return kNoState;
}

std::array<int, 2> signsRuledBy(int planet) {
  std::array<int, 2> signs{};
  int n = 0;
  for (int s = 1; s <= 12; ++s) {
    if (kSignRulers[std::size_t(s)] == planet) signs[std::size_t(n++)] = s;
  }
  return signs;
}

int rulerOfSign(int sign) { return sign >= 1 && sign <= 12 ? kSignRulers[std::size_t(sign)] : 0; }

std::string_view stateWord(int state) {
  switch (state) {
    case kDomicile: return "Domicil";
    case kExaltation: return "Esaltaz";
    case kExile: return "Esilio";
    case kFall: return "Caduta";
    case kReception: return "Scambio";
    default: return {};
  }
}

std::string_view sheetStateWord(int state) { return state == kReception ? "Scamb" : stateWord(state); }

std::string receptionKey(const std::vector<int>& planets, const std::array<int, kTraditionalPlanets + 1>& signs) {
  std::string key;
  for (int p : planets) key += padZeros(p, 2) + padZeros(signs[std::size_t(p)], 2);
  return key;
}

std::string ReceptionFiles::fileName(int members) {
  return "Scambi\\Scambio" + std::to_string(members) + std::to_string(members) + ".txt";
}

bool ReceptionFiles::contains(int members, std::string_view key) {
  const std::size_t i = std::size_t(members);
  if (!loaded_[i]) {
    lines_[i] = readTextLines(folder_.resolve(fileName(members)));
    std::sort(lines_[i].begin(), lines_[i].end());
    loaded_[i] = true;
  }
  return std::binary_search(lines_[i].begin(), lines_[i].end(), key);
}

DignityAnalysis computeDignities(const PositionArray& lon, const WorkFolder& folder) {
  ReceptionFiles files(folder);
  return computeDignities(lon, files);
}

DignityAnalysis computeDignities(const PositionArray& lon, ReceptionFiles& files) {
  DignityAnalysis a;
  auto& planets = a.planets;

  // States from the dignity table.
  for (int p = 1; p <= kTraditionalPlanets; ++p) {
    a.signs[std::size_t(p)] = signOf(lon[std::size_t(p)]);
    PlanetState& s = planets[std::size_t(p)];
    s.state = dignityState(p, a.signs[std::size_t(p)]);
    s.taken = s.state != kNoState;
  }

  auto addGroup = [&](int kind, std::vector<int> members, std::string key) {
    const int group = int(a.receptions.size());
    for (int p : members) {
      PlanetState& s = planets[std::size_t(p)];
      s.state = kReception;
      s.receptionKind = kind;
      s.group = group;
      s.taken = true;
    }
    a.receptions.push_back({kind, std::move(members), std::move(key)});
  };

  // Pairs: every pair of free planets whose key is a line of the pair file.
  // Each planet disposes of exactly one other, so pairs never overlap; every
  // pair found is kept.
  {
    int pairs = 0;
    for (int i = 1; i < kTraditionalPlanets; ++i) {
      if (planets[std::size_t(i)].taken) continue;
      for (int j = i + 1; j <= kTraditionalPlanets; ++j) {
        if (planets[std::size_t(i)].taken || planets[std::size_t(j)].taken) continue;
        std::vector<int> members = {i, j};
        std::string key = receptionKey(members, a.signs);
        if (!files.contains(2, key)) continue;
        addGroup(kFirstPair + pairs, std::move(members), std::move(key));
        ++pairs;
      }
    }
  }

  // Chains of 3, 4 and 5 among the planets still free, tried in the fixed
  // order of positions in that list; a planet found in one chain is skipped
  // by the tuples after it, so two disjoint chains of one size are both kept.
  for (int size = 3; size <= 5; ++size) {
    std::vector<int> free;
    for (int p = 1; p <= kTraditionalPlanets; ++p) {
      if (!planets[std::size_t(p)].taken) free.push_back(p);
    }
    if (int(free.size()) < size) continue;
    for (const std::vector<int>& positions : searchOrder(size)) {
      if (positions.back() > int(free.size())) continue;
      std::vector<int> members;
      for (int position : positions) members.push_back(free[std::size_t(position - 1)]);
      if (std::any_of(members.begin(), members.end(), [&](int p) { return planets[std::size_t(p)].taken; })) {
        continue;
      }
      std::string key = receptionKey(members, a.signs);
      if (files.contains(size, key)) addGroup(size, std::move(members), std::move(key));
    }
  }

  // Disposition rows, built in planet order.
  std::array<DispositionRow, kTraditionalPlanets + 1> rowOf{};
  auto ruledBy = [&](int v, int ruler) { return rulerOfSign(a.signs[std::size_t(v)]) == ruler; };
  for (int p = 1; p <= kTraditionalPlanets; ++p) {
    const PlanetState& s = planets[std::size_t(p)];
    if (s.state == kNoState) continue;
    DispositionRow& row = rowOf[std::size_t(p)];
    row.planet = p;
    row.state = s.state;
    row.receptionKind = s.receptionKind;
    row.group = s.group;
    row.chain.push_back({p, 1, 0});
    auto inRow = [&row](int v) {
      return std::any_of(row.chain.begin(), row.chain.end(),
                         [v](const DispositionSlot& slot) { return slot.planet == v; });
    };
    auto place = [&](int v, int level, int parent) {
      if (int(row.chain.size()) >= kDispositionSlots) return;
      row.chain.push_back({v, level, parent});
      planets[std::size_t(v)].taken = true;
    };
    for (int v = 1; v <= kTraditionalPlanets; ++v) {
      if (v != p && !planets[std::size_t(v)].taken && ruledBy(v, p)) place(v, 2, p);
    }
    // The items added second to sixth dispose in turn of the planets in their
    // own signs.
    for (std::size_t slot = 1; slot <= 5 && slot < row.chain.size(); ++slot) {
      const DispositionSlot x = row.chain[slot];
      for (int v = 1; v <= kTraditionalPlanets; ++v) {
        if (!inRow(v) && !planets[std::size_t(v)].taken && ruledBy(v, x.planet)) place(v, x.level + 1, x.planet);
      }
    }
  }

  // Display order.
  for (int rank = 0; rank <= 4; ++rank) {
    if (rank == 2) {
      for (const ReceptionGroup& group : a.receptions) {
        for (int p : group.members) a.rows.push_back(rowOf[std::size_t(p)]);
      }
      continue;
    }
    for (int p = 1; p <= kTraditionalPlanets; ++p) {
      const DispositionRow& row = rowOf[std::size_t(p)];
      if (row.planet != 0 && row.state != kReception && displayRank(row.state) == rank) a.rows.push_back(row);
    }
  }
  for (std::size_t i = 0; i + 1 < a.rows.size(); ++i) {
    a.rows[i].joinedToNext = a.rows[i].state == kReception && a.rows[i + 1].state == kReception &&
                             a.rows[i].group == a.rows[i + 1].group;
  }
  return a;
}

}  // namespace qx
