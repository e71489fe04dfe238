// The installed interpretive texts and help messages, read as the chart
// window and the summary sheets read them: every key has exactly one text,
// every text stands in its columns and fits its width, nothing is cut.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "WindowLookup.h"

namespace {

using qxtest::installedLines;

constexpr int kSpecificWidth = 60;  // what the point texts show of a specific text
constexpr int kSheetWidth = 40;     // the term texts of the summary sheets
constexpr int kGeneralWidth = 80;   // columns 4-83
constexpr int kSignMirrorWidth = 50;  // columns 21-70
constexpr int kMessageWidth = 32;

bool endsSentence(const std::string& text) {
  return !text.empty() && std::string(".!?:)").find(text.back()) != std::string::npos;
}

// Whether a pair of points (indices 0..10, i < j) can form a major aspect
// (0 conjunction .. 4 opposition) with orbs of at most 15 degrees.
bool aspectCanOccur(int i, int j, int aspect) {
  if (i == 0 && j == 2) return aspect == 0;              // Sun-Mercury: at most 28 degrees apart
  if (i == 0 && j == 3) return aspect <= 1;              // Sun-Venus: at most 48
  if (i == 2 && j == 3) return aspect <= 2;              // Mercury-Venus: at most 76
  if (i == 7 && j == 8) return aspect == 4;              // the nodes are always opposite
  return true;
}

// Every key the window and the sheets can look up in the specific texts,
// with the family it belongs to.
std::map<std::string, std::string> everySpecificKey() {
  using namespace qxtest;
  std::map<std::string, std::string> keys;
  for (int p = 0; p < 11; ++p) {
    for (int s = 0; s < 12; ++s) keys[kPointCodes4[p] + kSignCodes4[s]] = "point in sign";
    for (int h = 0; h < 12; ++h)
      if (p != 9 || h == 0) keys[kPointCodes4[p] + kHouseCodes[h]] = "point in house";
    for (int t = 1; t <= 60; ++t) keys[kPointCodes4[p] + twoDigits(t)] = "term";
    for (int d = 1; d <= 36; ++d) {
      keys[kPointCodes3[p] + "Dec" + twoDigits(d)] = "decan";
      keys[kDecadeCodes[p] + twoDigits(d)] = "decade";
    }
    for (int s = 0; s < 12; ++s) {
      keys[kPointCodes3[p] + "An" + kSignCodes3[s]] = "antiscion";
      keys[kPointCodes3[p] + "Ca" + kSignCodes3[s]] = "contra-antiscion";
    }
  }
  const char* aspects[] = {"Co", "Se", "Qu", "Tr", "Op"};
  for (int i = 0; i < 9; ++i)
    for (int j = i + 1; j < 11; ++j)
      for (int a = 0; a < 5; ++a)
        if (aspectCanOccur(i, j, a)) keys[kPointCodes3[i] + aspects[a] + kPointCodes3[j]] = "aspect";
  return keys;
}

TEST(InstalledTexts, SpecificTextsGiveEveryKeyExactlyOneFittingText) {
  const std::vector<std::string> lines = installedLines("OpzioneT/SpgPianSpe.Txt");
  const std::map<std::string, std::string> keys = everySpecificKey();
  std::map<std::string, int> seen;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    ASSERT_GT(line.size(), 21u);
    EXPECT_EQ(line[20], ' ') << "the key field is columns 1-21";
    EXPECT_NE(line[21], ' ') << "the text starts in column 22";
    const std::string key = qxtest::trimmedRight(line.substr(0, 21));
    EXPECT_TRUE(keys.count(key)) << "a key no reader writes";
    ++seen[key];
    const std::string text = line.substr(21);
    EXPECT_LE(int(text.size()), kSpecificWidth);
    EXPECT_TRUE(endsSentence(text)) << "cut or unfinished";
  }
  std::map<std::string, int> perFamily;
  for (const auto& [key, family] : keys) {
    EXPECT_EQ(seen[key], 1) << key;
    ++perFamily[family];
  }
  // The families as the key files write them.
  EXPECT_EQ(perFamily["point in sign"], 132);
  EXPECT_EQ(perFamily["point in house"], 121);
  EXPECT_EQ(perFamily["term"], 660);
  EXPECT_EQ(perFamily["decan"], 396);
  EXPECT_EQ(perFamily["decade"], 396);
  EXPECT_EQ(perFamily["antiscion"], 132);
  EXPECT_EQ(perFamily["contra-antiscion"], 132);
  EXPECT_EQ(perFamily["aspect"], 257);
  EXPECT_EQ(lines.size(), keys.size());
}

TEST(InstalledTexts, EachReaderFindsTheKeysOwnLine) {
  // Term keys are matched by their first six characters, decade keys by four,
  // the others by the key field (six characters for a "Mcie" line whose
  // seventh is a blank): no earlier line may answer for another key.
  const std::vector<std::string> lines = installedLines("OpzioneT/SpgPianSpe.Txt");
  for (const auto& [key, family] : everySpecificKey()) {
    SCOPED_TRACE(key);
    const auto found = qxtest::lookUp(lines, key);
    ASSERT_TRUE(found);
    EXPECT_EQ(qxtest::trimmedRight(lines[found->line].substr(0, 21)), key);
  }
  for (const std::string& line : lines) {
    if (line.compare(0, 4, "Mcie") == 0) {
      EXPECT_EQ(line[6] == ' ', line[4] >= '0' && line[4] <= '9') << line << ": only the term lines are six-character keys";
    }
  }
}

TEST(InstalledTexts, SheetTermTextsCoverEveryTermKey) {
  const std::vector<std::string> lines = installedLines("OpzioneT/SpgPianCan.Txt");
  ASSERT_EQ(lines.size(), 660u);
  std::set<std::string> seen;
  for (int p = 0; p < 11; ++p)
    for (int t = 1; t <= 60; ++t) {
      const std::string key = qxtest::kPointCodes4[p] + qxtest::twoDigits(t);
      SCOPED_TRACE(key);
      const auto found = qxtest::lookUp(lines, key);
      ASSERT_TRUE(found);
      EXPECT_TRUE(seen.insert(key).second);
      EXPECT_EQ(qxtest::trimmedRight(lines[found->line].substr(0, 21)), key);
      EXPECT_FALSE(found->text.empty());
      EXPECT_LE(int(found->text.size()), kSheetWidth);
      EXPECT_EQ(found->text.find("Termine " + std::to_string(t) + ":"), 0u) << found->text;
    }
}

// A general text file: two-letter codes in columns 1-2, text from column 4;
// a line with the code alone separates paragraphs.
void checkGeneralFile(const std::string& file, const std::vector<std::string>& codes) {
  SCOPED_TRACE(file);
  const std::vector<std::string> lines = installedLines(file);
  std::vector<std::string> order;
  std::string previousText = ".";
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    ASSERT_GE(line.size(), 2u);
    const std::string code = line.substr(0, 2);
    ASSERT_NE(std::find(codes.begin(), codes.end(), code), codes.end());
    if (order.empty() || order.back() != code) {
      EXPECT_TRUE(endsSentence(previousText)) << "the previous block ends unfinished";
      order.push_back(code);
      EXPECT_GT(line.size(), 2u) << "a block cannot open with a paragraph break";
    }
    if (line.size() == 2) {
      EXPECT_TRUE(endsSentence(previousText)) << "a paragraph ends unfinished";
      previousText = "";
      continue;
    }
    EXPECT_EQ(line[2], ' ');
    EXPECT_NE(line[3], ' ');
    EXPECT_LE(int(line.size()) - 3, kGeneralWidth);
    EXPECT_NE(line.back(), ' ');
    previousText = line.substr(3);
  }
  EXPECT_TRUE(endsSentence(previousText));
  EXPECT_EQ(order, codes) << "one block per code, in order";
}

TEST(InstalledTexts, GeneralPointAndSignTextsStandInTheirColumns) {
  checkGeneralFile("OpzioneT/SpgPian.txt", {qxtest::kPointCodes2.begin(), qxtest::kPointCodes2.end()});
  checkGeneralFile("OpzioneT/SpgSegni.txt", {qxtest::kSignCodes2.begin(), qxtest::kSignCodes2.end()});
}

TEST(InstalledTexts, SignMirrorTextsFollowTheKeysOfTheSignFile) {
  const std::vector<std::string> lines = installedLines("OpzioneT/SpgSegnSpe.txt");
  const std::vector<std::string> keys = qxtest::signMirrorKeys();
  for (const char* example : {"ArAnPes", "ToAnAcq", "GeAnCap", "PeAnAri", "ArCaVer", "ToCaLeo", "GeCaCan",
                              "CnCaGem", "PeCaBil"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), example), keys.end()) << example;
  std::map<std::string, int> linesOf;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    ASSERT_GT(line.size(), 20u);
    const std::string key = line.substr(0, 7);
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end());
    EXPECT_EQ(line.substr(7, 13), std::string(13, ' ')) << "the text starts in column 21";
    EXPECT_NE(line[20], ' ');
    EXPECT_LE(int(line.size()) - 20, kSignMirrorWidth);
    ++linesOf[key];
  }
  for (const std::string& key : keys) EXPECT_GE(linesOf[key], 2) << key;
  // The last line of each key closes its sentence.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 == lines.size() || lines[i + 1].substr(0, 7) != lines[i].substr(0, 7)) {
      EXPECT_TRUE(endsSentence(lines[i])) << lines[i];
    }
  }
}

// Message n as the window takes it: the lines after the n-th line holding
// "#", up to the next one.
std::vector<std::string> message(const std::vector<std::string>& lines, int n) {
  std::vector<std::string> block;
  int separators = 0;
  for (const std::string& line : lines) {
    if (line.find('#') != std::string::npos) {
      if (++separators > n) break;
      continue;
    }
    if (separators == n) block.push_back(line);
  }
  return block;
}

TEST(InstalledTexts, EveryHelpMessageOfTheWindowFitsItsMemo) {
  const std::vector<std::string> lines = installedLines("Appoggio/Messaggi.txt");
  EXPECT_TRUE(message(lines, 0).empty());
  for (int n = 1; n <= 33; ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string> block = message(lines, n);
    ASSERT_FALSE(block.empty());
    EXPECT_FALSE(block.front().empty());
    EXPECT_FALSE(block.back().empty());
    for (const std::string& line : block) EXPECT_LE(int(line.size()), kMessageWidth) << line;
    EXPECT_TRUE(endsSentence(block.back()));
  }
  EXPECT_TRUE(message(lines, 34).empty()) << "nothing follows the last separator";
  EXPECT_EQ(lines.back(), "#");
}

TEST(InstalledTexts, FilesAreWindows1252WithCrLf) {
  // Printable ASCII and the few accented letters and signs the Italian texts
  // use: a stray UTF-8 sequence or a "?" left by a failed conversion shows.
  const std::string allowed = "\xE0\xE8\xE9\xEC\xF2\xF9\xC0\xC8\xC9\xCC\xD2\xD9\xB0\xAA";
  for (const char* file : {"OpzioneT/SpgPian.txt", "OpzioneT/SpgSegni.txt", "OpzioneT/SpgSegnSpe.txt",
                           "OpzioneT/SpgPianSpe.Txt", "OpzioneT/SpgPianCan.Txt", "Appoggio/Messaggi.txt"}) {
    SCOPED_TRACE(file);
    const std::string bytes = qxtest::installedBytes(file);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char c = bytes[i];
      if (c == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
      } else if (c == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "at byte " << i;
      } else {
        ASSERT_TRUE((c >= 0x20 && c < 0x7F && c != '?') || allowed.find(char(c)) != std::string::npos)
            << "byte " << int(c) << " at " << i;
      }
    }
  }
}

}  // namespace
