/*
 * Implements the text helpers of the subject archive records: the text number at the end of an
 * annotation's fourth line, the date key with its shown form, and the index text with its two
 * parts. makeIndexText lays out the fixed 38 + 5 characters that indexName and indexNumber read
 * back, and compareIndexTexts orders index texts byte by byte.
 */
#include "ArchiveRecords.h"

#include <stdexcept>

#include "TextHelpers.h"

namespace qx {

std::string AnnotationRecord::TextNumber() const {
  // When the stored line is no longer than the 64-character note, there is no number and the
  // result is empty; a tail shorter than five characters is returned as it stands.
  const std::string line = Line(4);
  return line.size() > kNoteWidth ? line.substr(kNoteWidth, kTextNumberWidth) : std::string();
}

std::string dateTimeTextOfDateKey(std::string_view dateKey) {
  // Cutting to 12 characters and padding with blanks keeps every substr below in range, even for
  // an empty key.
  std::string key(dateKey.substr(0, 12));
  key.resize(12, ' ');
  // For "195003151230+1" the key is "195003151230", giving "15/03/1950 12:30".
  return key.substr(6, 2) + "/" + key.substr(4, 2) + "/" + key.substr(0, 4) + " " + key.substr(8, 2) + ":" +
         key.substr(10, 2);
}

int compareIndexTexts(std::string_view a, std::string_view b) {
  // char_traits<char> compares as unsigned char, which is the byte order.
  const int c = a.compare(b);
  // string_view::compare may return any negative or positive int, so the result is narrowed to -1,
  // 0 or 1.
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string correctionText(long double corr) { return (corr >= 0 ? "+" : "") + generalFloatText(corr); }

std::string makeDateKey(int year, int month, int day, int hour, int minute, long double corr) {
  // For 15 March 1950, 12:30, correction 1, this gives "195003151230" followed by
  // correctionText(1).
  return padZeros(year, 4) + padZeros(month, 2) + padZeros(day, 2) + padZeros(hour, 2) + padZeros(minute, 2) +
         correctionText(corr);
}

std::string makeIndexText(std::string_view name, long recordNumber) {
  // Checking first means padZeros always writes exactly five digits, so the number stays in
  // characters 39-43.
  if (recordNumber < 0 || recordNumber > kLargestRecordNumber)
    throw std::invalid_argument("record number outside the 5-digit field");
  std::string text(name.substr(0, kIndexNameWidth));
  text.resize(kIndexNameWidth, ' ');
  return text + padZeros(recordNumber, int(kIndexNumberWidth));
}

std::string indexName(std::string_view indexText) {
  std::string name(indexText.substr(0, kIndexNameWidth));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::optional<long> indexNumber(std::string_view indexText) {
  // A text shorter than the full 43 characters, or one with any non-digit among characters 39-43,
  // has no number.
  if (indexText.size() < kIndexTextWidth) return std::nullopt;
  const std::string_view digits = indexText.substr(kIndexNameWidth, kIndexNumberWidth);
  long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace qx
