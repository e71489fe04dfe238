/*
 * Small helpers for Windows-1252 texts: zero padding, ASCII upper case, trimming, reals as display
 * text, and a blocking delay. fixedDecimal and generalFloatText both take the scientific text of
 * formatRealText for |x|. They read its 15 mantissa digits from fixed positions and the exponent
 * from position 18, then place the decimal point by that exponent.
 */
#include "TextHelpers.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "RealText.h"

namespace qx {

std::string padZeros(long n, int width) {
  std::string text = std::to_string(n);
  while (int(text.size()) < width) text.insert(text.begin(), '0');
  return text;
}

std::string upperCaseText(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

// A zero or negative count gives the empty text rather than reaching the size_t constructor.
std::string repeatChar(int n, char c) { return n > 0 ? std::string(std::size_t(n), c) : std::string(); }

std::string trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return std::string(s);
}

std::string trimTrailingBlanks(std::string_view s) {
  // Only the first 80 bytes are kept before trimming, so a longer text is cut there.
  std::string out(s.substr(0, 80));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

namespace {

bool keepsAtEnd(unsigned char c) {
  switch (c) {
    case ')':
    case '.':
    case 0xE0:  // à
    case 0xE9:  // é
    case 0xE8:  // è
    case 0xF9:  // ù
    case 0xF2:  // ò
    case 0xEC:  // ì
      return true;
    default:
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
}

}  // namespace

std::string trimTrailingJunk(std::string_view s) {
  std::string out(s);
  // Stops at the first byte that keepsAtEnd accepts, or after 10 drops: "abc!!" gives "abc", and a
  // run of 12 junk bytes keeps its first 2.
  for (int i = 0; i < 10 && !out.empty() && !keepsAtEnd(static_cast<unsigned char>(out.back())); ++i)
    out.pop_back();
  return out;
}

std::string fixedDecimal(Extended x, int n) {
  // The scientific text " d.ddddddddddddddE+eeee" of |x|, its point moved by
  // the exponent.
  const std::string sci = formatRealText(std::fabs(x));
  // Position 1 is the first digit and positions 3 to 16 are the 14 after the point, giving 15
  // digits with no point.
  const std::string digits = sci.substr(1, 1) + sci.substr(3, 14);
  // atoi reads the signed exponent "+eeee" or "-eeee" that starts at position 18.
  const int exponent = std::atoi(sci.c_str() + 18);
  std::string plain;
  if (exponent < 0) {
    // For 0.25 the exponent is -1, so no zeros are inserted and the result is "0.25" followed by
    // the remaining digits.
    plain = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= int(digits.size())) {
    // From exponent 14 up, every digit lies before the point, so zeros are added and ".0" is
    // appended.
    plain = digits + std::string(std::size_t(exponent + 1 - int(digits.size())), '0') + ".0";
  } else {
    // For 12.5 the exponent is 1, giving "12.5000000000000", which n = 4 cuts to "12.5".
    plain = digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
  }
  // The text is cut, not rounded, and a negative n gives the empty text.
  return plain.substr(0, std::size_t(std::max(n, 0)));
}

std::string generalFloatText(Extended x) {
  // Zero gives "0", and an infinity or NaN keeps formatRealText's own text.
  if (x == 0 || !std::isfinite(x)) return x == 0 ? "0" : formatRealText(x);
  // 15 significant digits, rounded, from the real text form's mantissa.
  const std::string sci = formatRealText(std::fabs(x));
  std::string digits = sci.substr(1, 1) + sci.substr(3, 14);
  const int exponent = std::atoi(sci.c_str() + 18);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = x < 0 ? "-" : "";
  // Values below 0.00001 or with 15 or more integer digits take the scientific branch: 1.5E-6
  // gives "1,5E-6".
  if (exponent < 15 && std::fabs(x) >= 0.00001L) {
    if (exponent < 0) {
      text += "0," + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (int(digits.size()) <= exponent + 1) {
      text += digits + std::string(std::size_t(exponent + 1 - int(digits.size())), '0');
    } else {
      text += digits.substr(0, std::size_t(exponent + 1)) + "," + digits.substr(std::size_t(exponent + 1));
    }
  } else {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "," + digits.substr(1);
    // to_string drops the padding of "+0020", giving "E20".
    text += "E" + std::to_string(exponent);
  }
  return text;
}

// The sign comes from -corr, and fixedDecimal supplies the magnitude of corr. Corr = 0 gives "+".
std::string signedCorrText(Extended corr) { return std::string(-corr >= 0 ? "+" : "-") + fixedDecimal(corr, 4); }

void delaySeconds(unsigned seconds, unsigned milliseconds) {
  // The steady clock is used so that changes to the wall clock do not shorten or stretch the wait.
  // The loop wakes every millisecond to check it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds) +
                     std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace qx
