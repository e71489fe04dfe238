#pragma once
// Dignities, debilities and mutual receptions of the seven traditional
// planets, and the chains of planets each of them disposes of.
//
// From the sign it occupies each planet is in domicile, exaltation, exile,
// fall or none of these. Among the planets in none of them ("free") the
// mutual receptions ("Scambio") of two to five planets are looked up in the
// installed key files "Scambi\\Scambio22.txt" .. "Scambio55.txt"; then every
// planet with a state heads a row of the planets it disposes of (those in
// the signs it rules, and those in the signs they rule, and so on). The rows
// come in display order for the archetypal-structure page and the summary
// sheet.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "Extended.h"
#include "PointCodes.h"
#include "WorkFolder.h"

namespace qx {

enum DignityState : int {
  kNoState = 0,
  kDomicile = 1,
  kExaltation = 2,
  kExile = 3,
  kFall = 4,
  kReception = 5,
};

// The dignity table as the two-letter codes of its cells ("Ad" domicile,
// "Ae" exaltation, "De" exile, "Dc" fall, "" none), by planet 1..7 and sign
// 1..12; and the state each cell gives.
std::string_view dignityCode(int planet, int sign);
int dignityState(int planet, int sign);

// The signs a planet rules (one or two; the second is 0 for the Sun and the
// Moon), and the planet that rules a sign.
std::array<int, 2> signsRuledBy(int planet);
int rulerOfSign(int sign);

// The state words of the page ("Domicil", "Esaltaz", "Esilio", "Caduta",
// "Scambio") and of the summary sheet (the same, with "Scamb").
std::string_view stateWord(int state);
std::string_view sheetStateWord(int state);

// The key of a group of planets in their signs: for each member in
// increasing planet number, the planet number and the sign number as two
// digits each (the Sun in Cancer with the Moon in Leo: "01040205").
std::string receptionKey(const std::vector<int>& planets, const std::array<int, kTraditionalPlanets + 1>& signs);

// The reception key files, each read when a search first needs it. A
// missing file raises IoError.
class ReceptionFiles {
 public:
  explicit ReceptionFiles(WorkFolder folder) : folder_(std::move(folder)) {}

  // "Scambi\\Scambio22.txt" for 2 members .. "Scambi\\Scambio55.txt" for 5.
  static std::string fileName(int members);

  // True when a whole line of the file for this many members is the key.
  bool contains(int members, std::string_view key);

 private:
  WorkFolder folder_;
  std::array<std::vector<std::string>, 6> lines_{};
  std::array<bool, 6> loaded_{};
};

// Reception kinds: the first, second and third pair found (21, 22, 23; any
// three disjoint pairs are kept), or a chain of 3, 4 or 5 planets.
inline constexpr int kFirstPair = 21;

struct PlanetState {
  int state = kNoState;
  int receptionKind = 0;  // 0, 21, 22, 23, 3, 4 or 5
  int group = -1;         // index in `receptions`, -1 for none
  bool taken = false;     // has a state, belongs to a reception or was placed in a row
};

struct ReceptionGroup {
  int kind = 0;
  std::vector<int> members;  // increasing planet numbers
  std::string key;
};

struct DispositionSlot {
  int planet = 0;
  int level = 0;   // 1 for the row's own planet, 2 for a planet it disposes of directly, ...
  int parent = 0;  // the member ruling the slot planet's sign; 0 in the first slot
};

inline constexpr int kDispositionSlots = 8;

struct DispositionRow {
  int planet = 0;
  int state = kNoState;
  int receptionKind = 0;
  int group = -1;
  std::vector<DispositionSlot> chain;  // the first is the planet itself; at most eight
  // The next row belongs to the same reception, so the page joins the two
  // with a connector.
  bool joinedToNext = false;
};

struct DignityAnalysis {
  std::array<int, kTraditionalPlanets + 1> signs{};  // index 1..7
  std::array<PlanetState, kTraditionalPlanets + 1> planets{};
  std::vector<ReceptionGroup> receptions;  // in the order found: pairs, then chains of 3, 4, 5
  // One row per planet with a state, in display order: exile, fall, the
  // receptions in the order found, exaltation, domicile; increasing planet
  // numbers within each group.
  std::vector<DispositionRow> rows;

  // No planet has a state: the page writes "Nessuna Debilità né Dignità
  // Planetaria".
  bool hasNoState() const { return rows.empty(); }
};

inline constexpr std::string_view kNoDignityLine = "Nessuna Debilit\xE0 n\xE9 Dignit\xE0 Planetaria";

// The whole analysis for the longitudes 1..7 of `lon`.
DignityAnalysis computeDignities(const PositionArray& lon, ReceptionFiles& files);
DignityAnalysis computeDignities(const PositionArray& lon, const WorkFolder& folder);

}  // namespace qx
