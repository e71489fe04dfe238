/*
 * Splits signature texts into words for the pop-ups, all into one list that stops growing at
 * twelve words.
 */
#include "SignaturePopup.h"

namespace qx {

namespace {

void addWords(std::vector<std::string>& out, std::string_view text, std::string_view mark) {
  std::size_t start = 0;
  // The loop runs one step past the end, so the last word is added at i == size.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != '-') continue;
    // The cap applies to the shared list: 10 primary words leave room for only 2 secondary ones.
    if (i > start && out.size() < kPopupWords)
      out.push_back(std::string(mark) + std::string(text.substr(start, std::min(i - start, kPopupWordLength))));
    start = i + 1;
  }
}

}  // namespace

std::vector<std::string> planetaryPopupWords(std::string_view primary, std::string_view secondary) {
  std::vector<std::string> words;
  addWords(words, primary, kPrimaryMark);
  addWords(words, secondary, {});
  return words;
}

std::vector<std::string> zodiacalPopupWords(std::string_view zodiacal) {
  std::vector<std::string> words;
  addWords(words, zodiacal, {});
  return words;
}

}  // namespace qx
