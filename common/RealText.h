#pragma once
// The 23-character real text form of the settings and hand-off files, and the
// readers of numbers in text.
//
// Form: a sign position (blank, or "-" for a negative value), one digit, ".",
// 14 digits, "E", the exponent's sign and four digits. 10 is written
// " 1.00000000000000E+0001", 1.0 " 1.00000000000000E+0000". The 15 significant
// digits are rounded to nearest from the exact binary value.

#include <optional>
#include <string>
#include <string_view>

#include "Extended.h"

namespace qx {

std::string formatRealText(Extended value);

// The readers share one grammar: an optional sign, digits with at most one
// separator ("." or ",") and at least one digit, an optional exponent ("E" or
// "e", an optional sign, digits). Every finite value the writer writes,
// subnormal ones included, reads back to the same 15 digits; a value beyond
// the largest finite one (and the writer's " Nan", " +Inf", "-Inf") is not a
// number.

// A whole text as a number: blanks and control characters at both ends are
// ignored, the rest must be a number ("12,5", "-3", "1.5E+0002", "+.5").
// Gives nothing for any other text.
std::optional<Extended> parseReal(std::string_view text);

// Integers as the file readers take them: optional blanks, one optional sign,
// digits; the whole (trimmed) text must be the number, and within the range
// of long long ("+-5" and "99999999999999999999" are not numbers).
std::optional<long long> parseInteger(std::string_view text);

// The number at the start of a line as a file reader takes it: leading blanks
// skipped, then the longest number, the rest of the line ignored. Gives
// nothing when the line does not start with a number (or the number is out
// of range).
std::optional<Extended> leadingReal(std::string_view line);
std::optional<long long> leadingInteger(std::string_view line);

}  // namespace qx
