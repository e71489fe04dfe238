/*
 * Greedy wrap: a word joins the current line while the line stays within width, and otherwise
 * starts a new line.
 */
#include "TextWrap.h"

namespace qxtexts {

std::vector<std::string> wrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    std::size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(i, end - i);
    i = end;
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= std::size_t(width)) {
      line += ' ';
      line += word;
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace qxtexts
