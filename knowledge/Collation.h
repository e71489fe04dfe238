#pragma once
// The one alphabetical order of the knowledge base: without regard to case,
// accented letters beside their plain letters. Every sorted list the base
// writes, every list a window sorts and every halving search over such a list
// use it, so that a search always finds what a list holds.
//
// Texts are Windows-1252. Each character is first folded to its plain lower-case
// letter ("À", "à", "A" and "a" all fold to "a"; "È", "é", "ë" to "e"; "Ç" to
// "c"; "Ñ" to "n"; "Æ"/"æ" to "ae", "Œ"/"œ" to "oe", "ß" to "ss", "Þ"/"þ" to
// "th"); every other character stands for itself. Texts compare by their folded
// forms, character by character in byte order (so a blank comes before digits,
// digits before letters, and a text before its own continuations). Texts whose
// folded forms are equal compare by their bytes, so the order is total and the
// same on every run: "Arnica" < "arnica" < "àrnica".

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The folded form described above.
std::string collationKey(std::string_view text);

// Negative, zero or positive as a sorts before, equal to or after b. Zero only
// for identical texts.
int compareCollated(std::string_view a, std::string_view b);
inline bool collatedLess(std::string_view a, std::string_view b) { return compareCollated(a, b) < 0; }

// Sorts in place (equal texts stay side by side).
void sortCollated(std::vector<std::string>& texts);

// Halving searches over a list sorted by the collation.
// The first position whose text is not before `text` (size() when none).
std::size_t lowerBoundCollated(std::span<const std::string> sorted, std::string_view text);
// The position of `text` itself, or size() when the list does not hold it.
std::size_t findCollated(std::span<const std::string> sorted, std::string_view text);

// Whether `text` begins with `prefix` without regard to case and accents:
// "Arnica" begins with "arn", "ARN" and "àrn".
bool startsWithCollated(std::string_view text, std::string_view prefix);

// Typed-prefix positioning of a consultation list: the first item that begins
// with `prefix` (startsWithCollated), or else the first item that sorts after
// the prefix, or else the last item. Typing "arn" or "ARN" reaches "Arnica".
// 0 for an empty prefix or an empty list.
std::size_t positionForPrefix(std::span<const std::string> sorted, std::string_view prefix);

}  // namespace qx
