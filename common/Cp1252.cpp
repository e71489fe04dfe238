/*
 * Converts text between Windows-1252 bytes and UTF-8 or UTF-16. Each byte maps to one code point
 * through codePointOf and back through byteOf; the UTF-8 side encodes or decodes those code
 * points, while the UTF-16 side uses them directly as code units.
 */
#include "Cp1252.h"

#include <cstdint>

namespace qx {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, so every byte round-trips.
constexpr char32_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHighTable[c - 0x80] : char32_t(c); }

// Code points below 0x80 and from 0xA0 to 0xFF are their own byte; any other is searched among the
// 32 table entries, and one not found becomes '?'.
char byteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
  for (int i = 0; i < 32; ++i)
    if (kHighTable[i] == cp) return char(0x80 + i);
  return '?';
}

// Encodes one code point in one to four bytes chosen by its range; for example 0xE9 gives 0xC3
// then 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) appendUtf8(out, codePointOf(c));
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The lead byte gives the payload bits and the number of continuation bytes; i moves past the
  // whole sequence only when every continuation byte is present and well formed.
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    char32_t cp;
    std::size_t extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A stray continuation byte or a lead byte no sequence starts with.
      out += '?';
      ++i;
      continue;
    }
    bool valid = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // Only the lead byte is consumed, so the byte that broke the sequence is examined again as a
    // new lead.
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += byteOf(cp);
    i += extra + 1;
  }
  return out;
}

std::u16string cp1252ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Every code point codePointOf returns is below 0x10000, so the cast keeps it whole.
  for (unsigned char c : text) out += char16_t(codePointOf(c));
  return out;
}

std::string utf16ToCp1252(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // A pair stands for a character beyond the code page.
      out += '?';
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      out += '?';
    } else {
      out += byteOf(unit);
    }
  }
  return out;
}

}  // namespace qx
