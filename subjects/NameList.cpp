/*
 * Keeps a window of a few lines over the records of an open name index and turns searches, clicks
 * and scrolling into changes of its position, found record and selected line. open() must come
 * before any read, because every record text comes through the index pointer it stores.
 * typeSearch() and pickLine() both set the found record and the search field, and scrolling moves
 * only the position, within firstPosition() .. lastPosition().
 */
#include "NameList.h"

#include <algorithm>

#include "ArchiveRecords.h"
#include "FirstLetters.h"
#include "SubjectArchive.h"
#include "TextHelpers.h"

namespace qx {

void NameList::open(const RecordFile& index) {
  index_ = &index;
  const std::size_t records = index.count();
  // Record 0 is never listed, so an index of 10 records lists 9, and an empty file lists none.
  count_ = records > 0 ? records - 1 : 0;
  position_ = firstPosition();
  found_ = 0;
  selectedLine_ = -1;
  searchText_.clear();
}

void NameList::close() {
  index_ = nullptr;
  count_ = 0;
  position_ = firstPosition();
  found_ = 0;
  selectedLine_ = -1;
}

void NameList::rewind() {
  position_ = firstPosition();
  found_ = 0;
  selectedLine_ = -1;
}

// There is no null check here, so callers must call it only while an index is open.
std::string NameList::indexTextAt(std::size_t record) const {
  return index_->readRecord<IndexRecord>(record).indexText();
}

std::vector<std::string> NameList::nameLines() const {
  if (!index_) return {};
  if (count_ == 0) return {kEmptyArchiveLine};
  std::vector<std::string> lines;
  for (int line = 0; line < lines_; ++line)
    if (const auto record = recordAtLine(line)) lines.push_back(indexTextAt(*record));
  return lines;
}

std::optional<std::size_t> NameList::recordAtLine(int line) const {
  if (!index_ || line < 0 || line >= lines_) return std::nullopt;
  const std::size_t record = scrolls() ? position_ - std::size_t(above()) + std::size_t(line) : std::size_t(line) + 1;
  if (record < 1 || record > count_) return std::nullopt;
  return record;
}

void NameList::selectFound() {
  selectedLine_ = -1;
  // The selection stays at -1 when the found record is outside the visible lines.
  for (int line = 0; line < lines_; ++line)
    if (recordAtLine(line) == found_) selectedLine_ = line;
}

void NameList::setSearch(std::string text, FieldColour colour) {
  searchText_ = std::move(text);
  searchColour_ = colour;
}

void NameList::typeSearch(std::string_view text) {
  if (count_ == 0 || !index_) return;
  searchText_ = upperCaseText(text);
  if (searchText_.empty()) {
    searchColour_ = FieldColour::Aqua;
    return;
  }
  found_ = reachLastRecord(searchFirstLetters(*index_, searchText_, count_), count_, firstLettersKey(searchText_),
                           [this](std::size_t i) { return indexTextAt(i); });
  searchColour_ = firstLettersMatch(indexTextAt(found_), searchText_) ? FieldColour::Aqua : FieldColour::Red;
  // The list is placed on the record found, as far as its last full window
  // allows, so the record found is always in view.
  if (scrolls()) position_ = std::clamp(found_, firstPosition(), lastPosition());
  selectFound();
}

std::optional<std::size_t> NameList::foundMatching() const {
  // A found value of 0, set by open() or rewind(), means no search has been made since.
  if (!index_ || searchText_.empty() || found_ < 1 || found_ > count_) return std::nullopt;
  if (!firstLettersMatch(indexTextAt(found_), searchText_)) return std::nullopt;
  return found_;
}

std::optional<std::size_t> NameList::pickLine(int line) {
  const auto record = recordAtLine(line);
  if (!record) return std::nullopt;
  // The field takes the line's whole text, so the prefix comparison that Enter on a line makes
  // then succeeds.
  searchText_ = indexTextAt(*record);
  searchColour_ = FieldColour::Aqua;
  found_ = *record;
  selectedLine_ = line;
  return record;
}

bool NameList::scrollBy(long long lines) {
  if (!scrolls()) return false;
  const auto p = static_cast<long long>(position_);
  const auto first = static_cast<long long>(firstPosition());
  const auto last = static_cast<long long>(lastPosition());
  const long long page = lines_;
  long long next = p;
  if (lines == 1 && p < last) next = p + 1;
  else if (lines == -1 && p > first) next = p - 1;
  else if (lines == page && p + page < last) next = p + page;
  else if (lines == -page && p - page > first) next = p - page;
  else if (lines > 1 && lines != page) next = std::min(p + lines, last);
  else if (lines < -1 && lines != -page) next = std::max(p + lines, first);
  if (next == p) return false;
  position_ = std::size_t(next);
  return true;
}

void NameList::dragTo(long long position) {
  if (!scrolls()) return;
  position_ = std::size_t(std::clamp(position, static_cast<long long>(firstPosition()),
                                     static_cast<long long>(lastPosition())));
}

}  // namespace qx
