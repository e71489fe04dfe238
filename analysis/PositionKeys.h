#pragma once
// The keys of the current chart's interpretive texts, the two key files the
// chart window writes them to, the enumeration of every key those files can
// ever hold (so that a text corpus can be checked against it), and the term,
// decan and decade texts of the coordinate and dodecatemoria pages.
//
// Key forms (point codes of PointCodes.h; "SS" a two-letter, "Sss" a
// three-letter, "Ssss" a four-letter sign code; "nn" two digits):
//   point in sign        Pppp + Ssss            SoleArie    8 characters
//   point in house       Pppp + house word      SolePrim    8
//   term                 Pppp + nn (1..60)      Sole07      6
//   decan                Ppp + "Dec" + nn       SolDec01    8
//   decade               PP + nn (1..36)        SO01        4
//   point antiscion      Ppp + "An" + Sss       SolAnPes    8
//   point contra-ant.    Ppp + "Ca" + Sss       SolCaVer    8
//   coded aspect         Ppp + Aa + Ppp         SolTrLun    8   (Aa: Co Se Qu Tr Op)
//   sign antiscion       SS + "An" + Sss        ArAnPes     7   ("OpzioneT\\PosiSegn.txt")
//   sign contra-ant.     SS + "Ca" + Sss        ArCaVer     7

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "Extended.h"
#include "OrbTable.h"
#include "WorkFolder.h"
#include "ZodiacDivisions.h"

namespace qx {

inline constexpr std::string_view kPointKeyFile = "OpzioneT\\PosiPian.txt";
inline constexpr std::string_view kSignKeyFile = "OpzioneT\\PosiSegn.txt";
inline constexpr std::string_view kSpecificTextFile = "OpzioneT\\SpgPianSpe.Txt";

enum class KeyKind {
  PointInSign,
  PointInHouse,
  Term,
  Decan,
  Decade,
  Antiscion,
  ContraAntiscion,
  Aspect,
  SignAntiscion,
  SignContraAntiscion,
};

// How many leading characters of a text line hold a key of this kind (8, 6,
// 4 or 7, as in the table above).
int keyWidth(KeyKind kind);

// The keys one at a time.
std::string pointInSignKey(int point, int sign);
std::string pointInHouseKey(int point, int house);
std::string termKey(int point, int term);
std::string decanKey(int point, int decan);
std::string decadeKey(int point, int decade);
std::string antiscionKey(int point, Extended longitude);
std::string contraAntiscionKey(int point, Extended longitude);
std::string signAntiscionKey(int sign);
std::string signContraAntiscionKey(int sign);

// The house 1..12 of each point for its key: the chart's cusps each moved
// back by 15 degrees, then the house rule of the engine (`houseOfPoint`).
std::array<int, kElevenPoints + 1> keyHouses(const PositionArray& lon, const std::array<Extended, 13>& cusps);

// Everything the key files of one chart hold.
struct ChartKeys {
  // "OpzioneT\\PosiPian.txt", in file order: the eleven point-in-sign keys,
  // the eleven point-in-house keys, the eleven term, decan and decade keys,
  // the antiscion keys, the contra-antiscion keys (a point at exactly 0
  // degrees has neither), then the coded aspects.
  std::vector<std::string> pointKeys;
  // "OpzioneT\\PosiSegn.txt": the twelve sign antiscion keys, then the
  // twelve sign contra-antiscion keys (the same for every chart).
  std::vector<std::string> signKeys;
  // The divisions of the eleven points, with the dodecatemoria list D1..D11.
  ElevenPointDivisions divisions;
};

// The keys of the chart in the program's record. Only the display layout of
// the chart computation is read: points 1..11 of `Lon` and the chart's cusps
// (the equal houses from the Ascendant).
ChartKeys chartKeys(const ChartRecord& chart, const OrbTable& orbs);

// Writes both key files anew.
void writeKeyFiles(const WorkFolder& folder, const ChartKeys& keys);

// Every key one of the files can ever hold, with its kind; a text corpus that
// has a line for each of them never leaves a point or a sign without its
// text. A key is listed when some chart can produce it:
//   - every point in every sign, decan, decade and as antiscion and
//     contra-antiscion in every sign;
//   - the Ascendant only in house 1 and term 3 (the houses and terms are
//     counted from it); every other point in every house and term;
//   - the coded aspects of the pairs that can form them with orbs of at most
//     15 degrees (the orb window's limit), given that Mercury is never more
//     than 28 degrees and Venus never more than 48 degrees from the Sun, and
//     that the two nodes are always exactly opposite: the node pair gives
//     only "NonOpNos", the Sun and Mercury only a conjunction.
struct KeySpec {
  std::string key;
  KeyKind kind;
};
std::vector<KeySpec> allPointKeys();  // "OpzioneT\\PosiPian.txt"
std::vector<KeySpec> allSignKeys();   // "OpzioneT\\PosiSegn.txt"

// The memo texts of the coordinate page (the points' own longitudes) or of
// the dodecatemoria page (their dodecatemoria; the terms still counted from
// the chart's Ascendant): a title, the eleven term texts, a line of two
// blanks, a title, the eleven decan texts, a line of four blanks, a title and
// the eleven decade texts. A key's text is characters 22 to 91 of the first
// line of "OpzioneT\\SpgPianSpe.Txt" whose first 6 (term), 8 (decan) or 4
// (decade) characters are the key; a key without a line adds nothing. A
// missing file raises IoError.
enum class DivisionSource { Points, Dodecatemoria };
std::vector<std::string> divisionTexts(const WorkFolder& folder, DivisionSource source, const PositionArray& lon);

}  // namespace qx
