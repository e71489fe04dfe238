/*
 * Reads the UTF-8 sources either into keyed lines or into keyed blocks, keeping each entry's
 * 1-based source line for messages. Both readers take their lines from readLines, which accepts LF
 * and CR LF ends. Both test for comments on the trimmed line, so an indented "#" also starts a
 * comment.
 */
#include "TextSources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qxtexts {

namespace {

std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Drops the CR of a CR LF end; std::getline has already removed the LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool isComment(const std::string& line) { return !line.empty() && line[0] == '#'; }

}  // namespace

std::vector<SourceLine> readKeyedLines(const std::filesystem::path& file) {
  std::vector<SourceLine> entries;
  const std::vector<std::string> lines = readLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = trimmed(lines[i]);
    if (line.empty() || isComment(line)) continue;
    const auto blank = line.find_first_of(" \t");
    SourceLine entry;
    entry.key = line.substr(0, blank);
    // A key that stands alone gets an empty text; trimming again drops any run of blanks and tabs
    // between the key and the text.
    entry.text = blank == std::string::npos ? std::string() : trimmed(line.substr(blank));
    entry.lineNumber = int(i + 1);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<SourceBlock> readBlocks(const std::filesystem::path& file) {
  std::vector<SourceBlock> blocks;
  const std::vector<std::string> lines = readLines(file);
  bool paragraphOpen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = trimmed(lines[i]);
    if (isComment(line)) continue;
    // At least one character between the brackets is needed, so a line "[]" counts as ordinary
    // text.
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      SourceBlock block;
      block.key = line.substr(1, line.size() - 2);
      block.lineNumber = int(i + 1);
      blocks.push_back(std::move(block));
      paragraphOpen = false;
      continue;
    }
    // Only an empty line or a new [key] closes a paragraph; comment lines are skipped above
    // without closing it, so a paragraph runs on across them.
    if (line.empty()) {
      paragraphOpen = false;
      continue;
    }
    if (blocks.empty()) throw std::runtime_error(file.string() + ":" + std::to_string(i + 1) + ": text before the first [key]");
    std::vector<std::string>& paragraphs = blocks.back().paragraphs;
    if (paragraphOpen) {
      // Each further line is appended after one blank; blanks inside a line stay as written.
      paragraphs.back() += ' ' + line;
    } else {
      paragraphs.push_back(line);
      paragraphOpen = true;
    }
  }
  return blocks;
}

}  // namespace qxtexts
