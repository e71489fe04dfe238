/*
 * Searches the name index by typed first letters. The typed letters are padded into a 38-character
 * key, records 1..count are bisected against it, and `reachLastRecord` extends the result to the
 * final record that the bisection cannot reach. `searchFirstLetters` feeds the bisection with
 * index-record texts read from the file.
 */
#include "FirstLetters.h"

#include "ArchiveRecords.h"
#include "TextHelpers.h"

namespace qx {

std::string firstLettersKey(std::string_view typed) {
  return (upperCaseText(typed) + std::string(kIndexNameWidth, '!')).substr(0, kIndexNameWidth);
}

std::size_t bisectFirstLetters(std::string_view key, std::size_t count,
                               const std::function<std::string(std::size_t)>& textOf) {
  if (count == 0) return 0;
  // Records are numbered from 1, so record 0 is never read.
  std::size_t lo = 1;
  std::size_t hi = count;
  std::size_t mid = 0;
  std::size_t readMid = 0;  // the record whose text is in `text`
  std::string text;
  // The count of steps is fixed, with no early exit. With count 3 and a key above every name, mid
  // goes to 2 and then stays at (2+3)/2 = 2, never 3.
  for (int step = 0; step < 100; ++step) {
    mid = (lo + hi) / 2;
    // Once lo and hi meet or neighbour each other mid stays put; its text is
    // read once.
    if (mid != readMid) {
      text = textOf(mid);
      readMid = mid;
    }
    if (compareIndexTexts(key, text) > 0) lo = mid;
    else hi = mid;
    if (lo < 1) lo = 1;
  }
  return mid;
}

std::size_t searchFirstLetters(const RecordFile& file, std::string_view typed, std::size_t count) {
  return bisectFirstLetters(firstLettersKey(typed), count,
                            [&file](std::size_t i) { return file.readRecord<IndexRecord>(i).indexText(); });
}

std::size_t reachLastRecord(std::size_t found, std::size_t count, std::string_view key,
                            const std::function<std::string(std::size_t)>& textOf) {
  // Applies only when the bisection stopped at count - 1 and the key also sorts above the text of
  // record count.
  if (count >= 2 && found == count - 1 && compareIndexTexts(key, textOf(count)) > 0) return count;
  return found;
}

bool firstLettersMatch(std::string_view recordText, std::string_view typed) {
  const std::string letters = upperCaseText(typed);
  return recordText.substr(0, letters.size()) == letters;
}

}  // namespace qx
