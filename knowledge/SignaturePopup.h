#pragma once
// The pop-up that lists the words of a remedy's signatures, word by word,
// when the user double-clicks the "Pianeti" or "Segni" edit of a slot.
//
// A signature is split into words at every blank and every "-". The planetary
// pop-up lists the words of the primary signature with the mark "§ " (the
// help texts say "§ =Segnatura Primaria"), then those of the secondary one;
// the zodiacal pop-up lists the words of the zodiacal signature. Empty words
// (two separators in a row, a signature ending in a blank) are not listed. A
// word is cut to 15 characters, and at most 12 words are listed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

inline constexpr std::string_view kPrimaryMark = "\xA7 ";  // "§ " in Windows-1252
inline constexpr std::size_t kPopupWordLength = 15;
inline constexpr std::size_t kPopupWords = 12;
// The pop-up is this many pixels high per word.
inline constexpr int kPopupRowHeight = 20;

std::vector<std::string> planetaryPopupWords(std::string_view primary, std::string_view secondary);
std::vector<std::string> zodiacalPopupWords(std::string_view zodiacal);

}  // namespace qx
