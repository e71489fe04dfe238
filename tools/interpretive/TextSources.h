#pragma once
// The readable sources of the interpretive texts: UTF-8 files kept under
// tools/interpretive/texts. Two forms:
//
// - keyed lines: "KEY  text" on one line (the key is the first word);
// - blocks: a line "[KEY]" opens a block; the lines that follow are its text,
//   an empty line separates paragraphs.
//
// In both forms a line whose first character is "#" is a comment.

#include <filesystem>
#include <string>
#include <vector>

namespace qxtexts {

struct SourceLine {
  std::string key;
  std::string text;  // UTF-8, blanks at the ends removed
  int lineNumber = 0;
};

struct SourceBlock {
  std::string key;
  std::vector<std::string> paragraphs;  // UTF-8, each one paragraph's words joined by single blanks
  int lineNumber = 0;
};

// Raises std::runtime_error naming the file when it cannot be read.
std::vector<SourceLine> readKeyedLines(const std::filesystem::path& file);
std::vector<SourceBlock> readBlocks(const std::filesystem::path& file);

}  // namespace qxtexts
