/*
 * Builds every installed text file from the UTF-8 sources in one folder. Builder::build feeds the
 * fragments to a Composer, then gathers the authored and composed specific texts into one file in
 * a fixed family order. After that it lays out the general, sign antiscion and message files. Each
 * text passes through toFileText, which converts it to Windows-1252 and checks it, and most lines
 * start with a key padded to a fixed column. Defects are appended to corpus_.problems and the
 * build carries on, so one run lists them all.
 */
#include "Corpus.h"

#include <algorithm>
#include <map>
#include <set>

#include "Composition.h"
#include "Cp1252.h"
#include "TextKeys.h"
#include "TextLayout.h"
#include "TextSources.h"
#include "TextWrap.h"

namespace qxtexts {

namespace {

// build moves corpus_ out at its end, so each Builder serves one build; buildCorpus makes a fresh
// one for each call.
class Builder {
 public:
  explicit Builder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Corpus build();

 private:
  // A UTF-8 text in Windows-1252, checked for characters the code page lacks
  // and for stray blanks.
  std::string toFileText(const std::string& utf8, const std::string& where);
  // The authored texts of a family, one per key: reports missing, unknown
  // and repeated keys.
  std::map<std::string, std::string> keyedTexts(const std::string& source, const std::vector<std::string>& keys);
  // Expects file text, where the byte count equals the character count.
  void checkSentence(const std::string& text, int width, const std::string& where);
  void addSpecific(std::vector<std::string>& lines, const std::string& key, const std::string& text,
                   const std::string& where);
  // Lays out one general file: each code's paragraphs are word-wrapped and each line is prefixed
  // by the padded code.
  std::vector<std::string> generalFile(const std::string& source, const std::vector<std::string>& codes);
  std::vector<std::string> signMirrorFile();
  std::vector<std::string> messagesFile();
  // Counts are appended in call order, so the report lists families in the order build reaches
  // them.
  void count(const std::string& what, int n) { corpus_.counts.push_back({what, n}); }
  void problem(const std::string& text) { corpus_.problems.push_back(text); }

  std::filesystem::path folder_;
  Corpus corpus_;
};

// resize pads with blanks or truncates. Key "AB" with 5 columns gives "AB   ", and a key longer
// than the column is cut.
std::string padded(const std::string& key, int columns) {
  std::string s = key;
  s.resize(std::size_t(columns), ' ');
  return s;
}

// The last byte must be '.', '!', '?', ':' or ')'; an empty text never ends a sentence.
bool endsSentence(const std::string& text) {
  if (text.empty()) return false;
  const char c = text.back();
  return c == '.' || c == '!' || c == '?' || c == ':' || c == ')';
}

std::string Builder::toFileText(const std::string& utf8, const std::string& where) {
  const std::string text = qx::utf8ToCp1252(utf8);
  // If converting back does not reproduce the input, some character was changed in the conversion.
  if (qx::cp1252ToUtf8(text) != utf8) problem(where + ": a character has no Windows-1252 form");
  // One problem is added per control byte, so a text with three tabs is reported three times.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) problem(where + ": control character in the text");
  if (text.find("  ") != std::string::npos) problem(where + ": two blanks in a row");
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) problem(where + ": blank at an end");
  return text;
}

std::map<std::string, std::string> Builder::keyedTexts(const std::string& source,
                                                        const std::vector<std::string>& keys) {
  // The set serves lookups, while the keys vector keeps the family order for reporting missing
  // keys.
  const std::set<std::string> wanted(keys.begin(), keys.end());
  std::map<std::string, std::string> texts;
  for (const SourceLine& line : readKeyedLines(folder_ / source)) {
    const std::string where = source + ":" + std::to_string(line.lineNumber) + " " + line.key;
    if (!wanted.count(line.key)) {
      problem(where + ": not a key of this family");
    } else if (!texts.emplace(line.key, line.text).second) {
      problem(where + ": key given twice");
    }
  }
  // Missing keys are reported in family order. Callers skip them through texts.count, so no line
  // is written for them.
  for (const std::string& key : keys)
    if (!texts.count(key)) problem(source + ": no text for " + key);
  return texts;
}

void Builder::checkSentence(const std::string& text, int width, const std::string& where) {
  if (text.empty()) {
    problem(where + ": empty text");
    return;
  }
  // Because the text is Windows-1252, size() is its width in characters.
  if (int(text.size()) > width)
    problem(where + ": " + std::to_string(text.size()) + " characters, wider than " + std::to_string(width));
  if (!endsSentence(text)) problem(where + ": the text does not end a sentence");
}

void Builder::addSpecific(std::vector<std::string>& lines, const std::string& key, const std::string& text,
                          const std::string& where) {
  const std::string fileText = toFileText(text, where);
  checkSentence(fileText, kSpecificWidth, where);
  // The line is written even when the checks failed, so every key with a text still gets exactly
  // one line.
  lines.push_back(padded(key, kSpecificKeyColumns) + fileText);
}

std::vector<std::string> Builder::generalFile(const std::string& source, const std::vector<std::string>& codes) {
  std::map<std::string, SourceBlock> blocks;
  // Blocks are vetted before layout: unknown codes, empty blocks and repeats are each reported,
  // and only the first valid block of a code is kept.
  for (SourceBlock& block : readBlocks(folder_ / source)) {
    const std::string where = source + ":" + std::to_string(block.lineNumber) + " [" + block.key + "]";
    if (std::find(codes.begin(), codes.end(), block.key) == codes.end()) {
      problem(where + ": not a code of this file");
    } else if (block.paragraphs.empty()) {
      problem(where + ": no text");
    } else if (!blocks.emplace(block.key, block).second) {
      problem(where + ": code given twice");
    }
  }
  std::vector<std::string> lines;
  // Output follows the order of codes, not the order of the source file.
  for (const std::string& code : codes) {
    const auto it = blocks.find(code);
    if (it == blocks.end()) {
      problem(source + ": no text for " + code);
      continue;
    }
    bool first = true;
    for (const std::string& paragraph : it->second.paragraphs) {
      const std::string where = source + " [" + code + "]";
      const std::string text = toFileText(paragraph, where);
      if (!endsSentence(text)) problem(where + ": a paragraph does not end a sentence");
      // Between two paragraphs of a code goes a line holding only the bare, unpadded code.
      if (!first) lines.push_back(code);
      first = false;
      for (const std::string& line : wrapWords(text, kGeneralWidth)) {
        // A wrapped line can exceed the width only when one word is longer than the column; the
        // line is still written.
        if (int(line.size()) > kGeneralWidth) problem(where + ": a word wider than the column");
        lines.push_back(padded(code, kGeneralCodeColumns) + line);
      }
    }
  }
  return lines;
}

// Same layout as generalFile, with the sign antiscion keys and their own width and key columns.
std::vector<std::string> Builder::signMirrorFile() {
  const std::string source = "segni-antisce.txt";
  const std::vector<std::string> keys = signMirrorKeys();
  std::map<std::string, SourceBlock> blocks;
  for (SourceBlock& block : readBlocks(folder_ / source)) {
    const std::string where = source + ":" + std::to_string(block.lineNumber) + " [" + block.key + "]";
    if (std::find(keys.begin(), keys.end(), block.key) == keys.end()) {
      problem(where + ": not a sign antiscion key");
    } else if (block.paragraphs.empty()) {
      problem(where + ": no text");
    } else if (!blocks.emplace(block.key, block).second) {
      problem(where + ": key given twice");
    }
  }
  std::vector<std::string> lines;
  for (const std::string& key : keys) {
    const auto it = blocks.find(key);
    if (it == blocks.end()) {
      problem(source + ": no text for " + key);
      continue;
    }
    bool first = true;
    for (const std::string& paragraph : it->second.paragraphs) {
      const std::string where = source + " [" + key + "]";
      const std::string text = toFileText(paragraph, where);
      if (!endsSentence(text)) problem(where + ": a paragraph does not end a sentence");
      if (!first) lines.push_back(key);
      first = false;
      for (const std::string& line : wrapWords(text, kSignMirrorWidth)) {
        if (int(line.size()) > kSignMirrorWidth) problem(where + ": a word wider than the column");
        lines.push_back(padded(key, kSignMirrorKeyColumns) + line);
      }
    }
  }
  return lines;
}

std::vector<std::string> Builder::messagesFile() {
  const std::string source = "messaggi.txt";
  std::map<int, SourceBlock> blocks;
  for (SourceBlock& block : readBlocks(folder_ / source)) {
    const std::string where = source + ":" + std::to_string(block.lineNumber) + " [" + block.key + "]";
    int n = 0;
    try {
      // stoi reads leading digits and throws on none; a throw leaves n at 0, which the range test
      // rejects.
      n = std::stoi(block.key);
    } catch (const std::exception&) {
      n = 0;
    }
    // Comparing with to_string(n) rejects keys that stoi accepts but that are not plain numbers,
    // such as "07", " 7" or "7a".
    if (n < 1 || n > kMessages || std::to_string(n) != block.key) {
      problem(where + ": not a message number 1 to " + std::to_string(kMessages));
    } else if (block.paragraphs.empty()) {
      problem(where + ": no text");
    } else if (!blocks.emplace(n, block).second) {
      problem(where + ": message given twice");
    }
  }
  // Message n is the block after the n-th line holding "#"; a last "#" closes
  // the final message.
  std::vector<std::string> lines;
  for (int n = 1; n <= kMessages; ++n) {
    // The "#" is written before looking up the message, so a missing message still takes its slot
    // and later messages keep their numbers.
    lines.push_back("#");
    const auto it = blocks.find(n);
    if (it == blocks.end()) {
      problem(source + ": no message " + std::to_string(n));
      continue;
    }
    bool first = true;
    for (const std::string& paragraph : it->second.paragraphs) {
      const std::string where = source + " [" + std::to_string(n) + "]";
      const std::string text = toFileText(paragraph, where);
      if (text.find('#') != std::string::npos) problem(where + ": \"#\" separates messages and cannot stand in one");
      // Paragraphs within a message are separated by an empty line.
      if (!first) lines.push_back("");
      first = false;
      for (const std::string& line : wrapWords(text, kMessageWidth)) {
        if (int(line.size()) > kMessageWidth) problem(where + ": a word wider than the memo");
        lines.push_back(line);
      }
    }
  }
  // Closing marker, so kMessages messages give kMessages + 1 "#" lines.
  lines.push_back("#");
  return lines;
}

Corpus Builder::build() {
  // The Composer collects its own problems; they are copied into the corpus after all composing is
  // done.
  Composer composer(readKeyedLines(folder_ / "frammenti.txt"));

  // Specific texts, in the order the key file lists its keys.
  std::vector<std::string> specific;
  const struct {
    KeyFamily family;
    const char* source;
    const char* what;
  } authored[] = {{KeyFamily::PointInSign, "punti-segni.txt", "point in sign"},
                  {KeyFamily::PointInHouse, "punti-case.txt", "point in house"}};
  // Point in sign comes before point in house; within each family, texts follow the key-file
  // order.
  for (const auto& a : authored) {
    const std::vector<std::string> keys = keysOf(a.family);
    const auto texts = keyedTexts(a.source, keys);
    for (const std::string& key : keys)
      if (texts.count(key)) addSpecific(specific, key, texts.at(key), std::string(a.source) + " " + key);
    count(a.what, int(keys.size()));
  }

  std::vector<std::string> sheetTerms;
  for (int p = 1; p <= kPoints; ++p)
    for (int t = 1; t <= kTerms; ++t) {
      // The term number is padded to two digits, so term 7 of point p has the key pointCode4(p) +
      // "07".
      const std::string key = pointCode4(p) + (t < 10 ? "0" : "") + std::to_string(t);
      addSpecific(specific, key, composer.termText(p, t, kSpecificWidth), "term " + key);
      const std::string sheet = toFileText(composer.sheetTermText(t, kSheetTermWidth), "sheet term " + key);
      // Sheet texts get only this width check, not checkSentence, so no ending check applies. A
      // failing sheet text still gets its line.
      if (sheet.empty() || int(sheet.size()) > kSheetTermWidth) problem("sheet term " + key + ": does not fit");
      sheetTerms.push_back(padded(key, kSpecificKeyColumns) + sheet);
    }
  // Counts the keys attempted, not the texts that composed successfully.
  count("term", kPoints * kTerms);
  for (int p = 1; p <= kPoints; ++p)
    for (int d = 1; d <= kDecans; ++d) {
      const std::string key = pointCode3(p) + "Dec" + (d < 10 ? "0" : "") + std::to_string(d);
      addSpecific(specific, key, composer.decanText(p, d, kSpecificWidth), "decan " + key);
    }
  count("decan", kPoints * kDecans);
  for (int p = 1; p <= kPoints; ++p)
    for (int d = 1; d <= kDecans; ++d) {
      const std::string key = pointDecadeCode(p) + (d < 10 ? "0" : "") + std::to_string(d);
      addSpecific(specific, key, composer.decadeText(p, d, kSpecificWidth), "decade " + key);
    }
  count("decade", kPoints * kDecans);
  // All antiscia come first, then all contra-antiscia, each covering every point and sign.
  for (const bool contra : {false, true}) {
    for (int p = 1; p <= kPoints; ++p)
      for (int s = 1; s <= kSigns; ++s) {
        const std::string key = pointCode3(p) + (contra ? "Ca" : "An") + signCode3(s);
        addSpecific(specific, key, composer.mirrorText(p, s, contra, kSpecificWidth), "mirror " + key);
      }
    count(contra ? "point contra-antiscion" : "point antiscion", kPoints * kSigns);
  }
  {
    const std::vector<std::string> keys = keysOf(KeyFamily::Aspect);
    const auto texts = keyedTexts("aspetti.txt", keys);
    for (const std::string& key : keys)
      if (texts.count(key)) addSpecific(specific, key, texts.at(key), "aspetti.txt " + key);
    count("coded aspect", int(keys.size()));
  }
  // Copied here, after every composer call, so all composing problems come after the specific-text
  // problems found so far.
  for (const std::string& p : composer.problems()) problem(p);

  std::vector<std::string> pointCodes, signCodes;
  for (int p = 1; p <= kPoints; ++p) pointCodes.push_back(pointCode2(p));
  for (int s = 1; s <= kSigns; ++s) signCodes.push_back(signCode2(s));

  // Backslashed names are the program's own paths, and files are listed in this order.
  corpus_.files.push_back({"OpzioneT\\SpgPian.txt", generalFile("punti.txt", pointCodes)});
  corpus_.files.push_back({"OpzioneT\\SpgSegni.txt", generalFile("segni.txt", signCodes)});
  corpus_.files.push_back({"OpzioneT\\SpgSegnSpe.txt", signMirrorFile()});
  // specific is moved only after the coded aspects, the last family, are added.
  corpus_.files.push_back({"OpzioneT\\SpgPianSpe.Txt", std::move(specific)});
  corpus_.files.push_back({"OpzioneT\\SpgPianCan.Txt", std::move(sheetTerms)});
  corpus_.files.push_back({"Appoggio\\Messaggi.txt", messagesFile()});
  count("general point texts", kPoints);
  count("general sign texts", kSigns);
  count("sign antiscion texts", int(signMirrorKeys().size()));
  count("help messages", kMessages);
  // Moves the corpus out; this Builder is not used again.
  return std::move(corpus_);
}

}  // namespace

Corpus buildCorpus(const std::filesystem::path& sourceFolder) { return Builder(sourceFolder).build(); }

}  // namespace qxtexts
