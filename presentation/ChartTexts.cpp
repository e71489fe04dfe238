/*
 * Builds the interpretive texts for a clicked point or sign, and the numbered messages, from
 * fixed-column text files in the work folder. pointKeyKind classifies a key by its length and its
 * codes. keyNamesPoint uses that kind to tell whether the key belongs to a point, and pointTexts
 * keeps those keys of the key file and looks up the first text line of each. signTexts and
 * messageLines scan their files line by line. Each call reads its files again.
 */
#include "ChartTexts.h"

#include <unordered_map>

#include "ChartPages.h"
#include "PointCodes.h"
#include "PositionFormats.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {

// Entry 0 is empty so the index equals the point number. The codes are compared with columns 1-2
// of the general point texts.
const std::array<std::string_view, kElevenPoints + 1> kGeneralPointCodes = {"",   "So", "Lu", "Me", "Ve", "Ma",
                                                                           "Gi", "Sa", "Nn", "Ns", "As", "Mc"};

namespace {

// The columns of the text files: the key field of the specific texts is
// columns 1-21, the text from column 22; the general texts have their code in
// columns 1-2 and the text in columns 4-83; the sign mirror texts their key in
// columns 1-7 and the text in columns 21-70.
constexpr std::size_t kSpecificKeyField = 21;
// Term and Decade keys take 80 characters of text; every other kind takes 60.
constexpr std::size_t kShortKeyTextWidth = 60;
constexpr std::size_t kLongKeyTextWidth = 80;
constexpr std::size_t kGeneralTextColumn = 3;
constexpr std::size_t kGeneralTextWidth = 80;
constexpr std::size_t kSignMirrorKeyWidth = 7;
constexpr std::size_t kSignMirrorTextColumn = 20;
constexpr std::size_t kSignMirrorTextWidth = 50;

// The aspect codes that may fill characters 4-5 of an eight-character key.
constexpr std::array<std::string_view, 5> kAspectCodes = {"Co", "Se", "Qu", "Tr", "Op"};

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// An empty field is not digits, so a key with nothing in its number part is rejected.
bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

template <std::size_t N>
bool inTable(const std::array<std::string_view, N>& table, std::string_view code) {
  // Entry 0 is skipped, so the tables are searched from index 1, like the point numbers.
  for (std::size_t i = 1; i < N; ++i)
    if (table[i] == code) return true;
  return false;
}

bool isPointCode3(std::string_view code) { return inTable(kAspectPointCodes, code); }

// signOfCode gives 0 for a code it does not know.
bool isSignCode3(std::string_view code) { return signOfCode(code) != 0; }

std::string columns(std::string_view line, std::size_t from, std::size_t width) {
  // A line no longer than `from` gives an empty field; substr stops a short field at the line's
  // end.
  if (line.size() <= from) return {};
  return trimTrailingBlanks(line.substr(from, width));
}

std::vector<std::string> readLines(const WorkFolder& folder, std::string_view file) {
  return readTextLines(folder.resolve(file));
}

}  // namespace

std::string_view signNameUpper(int sign) {
  // A sign outside 1..kSignCount gives an empty view.
  return sign >= 1 && sign <= kSignCount ? kSignNamesUpper[std::size_t(sign)] : std::string_view();
}

std::optional<KeyKind> pointKeyKind(std::string_view key) {
  // The length picks the form. Four characters are a two-letter point code and two digits
  // (Decade). Six are a four-letter point code and two digits (Term). Eight leave several forms to
  // test below.
  switch (key.size()) {
    case 4:
      if (inTable(kPointCodes2, key.substr(0, 2)) && isDigits(key.substr(2))) return KeyKind::Decade;
      return std::nullopt;
    case 6:
      if (inTable(kPointCodes4, key.substr(0, 4)) && isDigits(key.substr(4))) return KeyKind::Term;
      return std::nullopt;
    case 8:
      break;
    default:
      return std::nullopt;
  }
  // A four-letter point code followed by a four-letter sign or house code is tried before the
  // three-letter point forms.
  if (inTable(kPointCodes4, key.substr(0, 4))) {
    if (inTable(kSignCodes4, key.substr(4))) return KeyKind::PointInSign;
    if (inTable(kHouseCodes, key.substr(4))) return KeyKind::PointInHouse;
  }
  if (!isPointCode3(key.substr(0, 3))) return std::nullopt;
  const std::string_view middle = key.substr(3, 2);
  // "Dec" in characters 4-6 with digits in 7-8 is a Decan. This is tested apart from the
  // two-character middle codes.
  if (key.substr(3, 3) == "Dec" && isDigits(key.substr(6))) return KeyKind::Decan;
  if (middle == "An" && isSignCode3(key.substr(5))) return KeyKind::Antiscion;
  if (middle == "Ca" && isSignCode3(key.substr(5))) return KeyKind::ContraAntiscion;
  // An Aspect is a three-letter point, an aspect code, then a second three-letter point in
  // characters 6-8.
  for (const std::string_view code : kAspectCodes)
    if (middle == code && isPointCode3(key.substr(5))) return KeyKind::Aspect;
  return std::nullopt;
}

bool keyNamesPoint(std::string_view key, int point) {
  if (point < 1 || point > kElevenPoints) return false;
  const std::optional<KeyKind> kind = pointKeyKind(key);
  if (!kind) return false;
  const std::size_t p = std::size_t(point);
  // Each kind compares its own point field with the point's code of the same width.
  switch (*kind) {
    case KeyKind::PointInSign:
    case KeyKind::PointInHouse:
    case KeyKind::Term: return startsWith(key, kPointCodes4[p]);
    case KeyKind::Decan:
    case KeyKind::Antiscion:
    case KeyKind::ContraAntiscion: return startsWith(key, kAspectPointCodes[p]);
    case KeyKind::Decade: return startsWith(key, kPointCodes2[p]);
    // An aspect key names the point whether it stands first or second.
    case KeyKind::Aspect: return key.substr(0, 3) == kAspectPointCodes[p] || key.substr(5, 3) == kAspectPointCodes[p];
    default: return false;
  }
}

InterpretiveTexts pointTexts(const WorkFolder& folder, const ChartRecord& chart, const ElevenPointDivisions& divisions,
                             int point) {
  InterpretiveTexts texts;
  texts.specificLabel = "ATTRIBUZIONI SPECIFICHE al PIANETA";
  texts.generalLabel = "ATTRIBUZIONI GENERALI al PIANETA";
  if (point < 1 || point > kElevenPoints) return texts;
  const std::size_t p = std::size_t(point);

  const std::string& mark = chart.RetroMark[p];
  // Only points up to the south node carry a retrograde flag, the first character of RetroMark;
  // the angles always take a blank.
  const char flag = point <= kSouthNode && !mark.empty() ? mark[0] : ' ';
  texts.specific.push_back(std::string(kPointNamesUpper[p]) + "  " + formatWithSignName(chart.Lon[p], flag));

  const std::vector<std::string> keys = readLines(folder, kPointKeyFile);
  const std::vector<std::string> specific = readLines(folder, kSpecificTextFile);
  // The first line of each key.
  std::unordered_map<std::string, const std::string*> firstLine;
  firstLine.reserve(specific.size());
  for (const std::string& line : specific) {
    firstLine.try_emplace(trimTrailingBlanks(std::string_view(line).substr(0, kSpecificKeyField)), &line);
  }
  // Texts follow the order of the key file; a key with no line in the specific file is skipped.
  for (const std::string& rawKey : keys) {
    const std::string key = trimTrailingBlanks(rawKey);
    if (!keyNamesPoint(key, point)) continue;
    const auto found = firstLine.find(key);
    if (found == firstLine.end()) continue;
    // pointKeyKind has a value here, because keyNamesPoint returned true only when it had one.
    const KeyKind kind = *pointKeyKind(key);
    const bool longText = kind == KeyKind::Term || kind == KeyKind::Decade;
    texts.specific.push_back(
        columns(*found->second, kSpecificKeyField, longText ? kLongKeyTextWidth : kShortKeyTextWidth));
  }
  // The dodecatemorion line always closes the specific texts.
  texts.specific.push_back("Dodecatemorie " + std::string(kPointNamesUpper[p]) + " = " +
                           formatWithSignName(divisions.points[p].dodecatemorion, ' '));

  for (const std::string& line : readLines(folder, kGeneralPointTextFile)) {
    if (line.substr(0, 2) == kGeneralPointCodes[p]) texts.general.push_back(columns(line, kGeneralTextColumn, kGeneralTextWidth));
  }
  return texts;
}

InterpretiveTexts signTexts(const WorkFolder& folder, int sign) {
  InterpretiveTexts texts;
  texts.specificLabel = "ATTRIBUZIONI SPECIFICHE al SEGNO";
  texts.generalLabel = "ATTRIBUZIONI GENERALI al SEGNO";
  if (sign < 1 || sign > kSignCount) return texts;
  const std::string name(signNameUpper(sign));
  const std::string_view code = kSignCodes2[std::size_t(sign)];
  // The sign's name heads both lists.
  texts.specific.push_back(name);
  texts.general.push_back(name);
  for (const std::string& line : readLines(folder, kGeneralSignTextFile)) {
    if (line.substr(0, 2) == code) texts.general.push_back(columns(line, kGeneralTextColumn, kGeneralTextWidth));
  }
  const std::vector<std::string> mirrorTexts = readLines(folder, kSpecificSignTextFile);
  // Sign keys are chosen by their first two characters. The whole trimmed key is then matched with
  // columns 1-7 of the mirror texts, and every matching line is added.
  for (const std::string& key : readLines(folder, kSignKeyFile)) {
    if (key.substr(0, 2) != code) continue;
    const std::string wanted = trimTrailingBlanks(key);
    bool first = true;
    for (const std::string& line : mirrorTexts) {
      if (trimTrailingBlanks(std::string_view(line).substr(0, kSignMirrorKeyWidth)) != wanted) continue;
      // A blank line before each mirror text sets it apart from the one before.
      if (first) texts.general.emplace_back();
      first = false;
      texts.general.push_back(columns(line, kSignMirrorTextColumn, kSignMirrorTextWidth));
    }
  }
  return texts;
}

// Messages are separated by lines holding only "#". Message n is the lines after the n-th
// separator up to the next one; number 2, for example, stops at the third "#". Lines before the
// first separator are never returned, and the message lines are kept untrimmed.
std::vector<std::string> messageLines(const WorkFolder& folder, int number) {
  std::vector<std::string> message;
  if (number <= 0) return message;
  int separators = 0;
  for (const std::string& line : readLines(folder, kMessageFile)) {
    if (trimTrailingBlanks(line) == "#") {
      if (++separators > number) break;
      continue;
    }
    if (separators == number) message.push_back(line);
  }
  return message;
}

}  // namespace qx
