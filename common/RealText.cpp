#include "RealText.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "TextHelpers.h"

namespace qx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipLeadingBlanks(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  return s;
}

// Length of the longest number at the start of `s`: an optional sign, digits
// with at most one separator ("." or ",") and at least one digit, then an
// optional exponent ("E" or "e", an optional sign, digits). 0 when there is
// none. This is the one grammar of the readers; the writer's form is an
// instance of it.
std::size_t numberLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < s.size() && isDigit(s[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

// The value of a text numberLength accepted, correctly rounded (subnormal
// values included); nothing when it lies beyond the largest finite value.
std::optional<Extended> convert(std::string_view number) {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
  std::string text(number);
  for (char& ch : text)
    if (ch == ',') ch = '.';
  char* end = nullptr;
  const Extended value = strtold_l(text.c_str(), &end, c);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// An optional sign and digits, the whole text; nothing beyond the range.
std::optional<long long> convertInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (!isDigit(c)) return std::nullopt;
  unsigned long long magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (result.ec != std::errc()) return std::nullopt;
  constexpr unsigned long long kMax = std::numeric_limits<long long>::max();
  if (magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
  if (negative) return magnitude == kMax + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(magnitude);
  return static_cast<long long>(magnitude);
}

}  // namespace

std::string formatRealText(Extended value) {
  if (!std::isfinite(value)) return std::isnan(value) ? " Nan" : (value < 0 ? "-Inf" : " +Inf");
  char digits[64];
  const Extended magnitude = std::fabs(value);
  const auto result = std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::scientific, 14);
  const std::string_view text(digits, std::size_t(result.ptr - digits));  // d.ddddddddddddddde[+-]dd
  const std::size_t e = text.find('e');
  const std::string_view mantissa = text.substr(0, e);
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string out;
  out += (value < 0) ? '-' : ' ';
  out += mantissa;
  out += 'E';
  out += exponentText;
  return out;
}

std::optional<Extended> parseReal(std::string_view text) {
  const std::string whole = trimmed(text);
  const std::size_t length = numberLength(whole);
  if (length == 0 || length != whole.size()) return std::nullopt;
  return convert(whole);
}

std::optional<long long> parseInteger(std::string_view text) { return convertInteger(trimmed(text)); }

std::optional<Extended> leadingReal(std::string_view line) {
  line = skipLeadingBlanks(line);
  const std::size_t length = numberLength(line);
  if (length == 0) return std::nullopt;
  return convert(line.substr(0, length));
}

std::optional<long long> leadingInteger(std::string_view line) {
  line = skipLeadingBlanks(line);
  std::size_t i = 0;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < line.size() && isDigit(line[i])) ++i;
  if (i == digitsStart) return std::nullopt;
  return convertInteger(line.substr(0, i));
}

}  // namespace qx
