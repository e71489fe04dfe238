#pragma once
// The name list of the subject windows (recall, modification, deletion): a
// window of a few lines over the records 1..count of an open name index, the
// search field `EditSoggetto` with its key and colour, and the scrolling.
//
// The list shows `lines` records: the records 1..count when they all fit, and
// otherwise the records position - above .. position + below around the
// position, where above = (lines - 1) / 2 and below = lines - 1 - above (nine
// lines: 4 and 4; eight lines: 3 and 4). The position is kept between
// above + 1 and count - below, so every line always holds a record of the
// archive, whatever the count.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BirthEntry.h"
#include "RecordFile.h"

namespace qx {

// The recall's and deletion's list of nine lines, and their message for an
// Enter that chooses nothing.
inline constexpr int kNameListLines = 9;
inline constexpr const char* kDoubleClickNames = "Doppio Clic sull'Elenco Nomi";
// A subject chosen that is no longer where it was in the name index.
inline constexpr const char* kChoiceNotValid = "Scelta Non valida";

class NameList {
 public:
  explicit NameList(int lines) : lines_(lines) {}

  int lineCount() const { return lines_; }

  // Starts on an open name index (44-byte records; record 0 is never
  // listed): the count read, the position at its first value, the search key
  // and the selection cleared (the field's colour is the window's to set).
  // The index must outlive the list's use of it; close() forgets it.
  void open(const RecordFile& index);
  void close();
  bool isOpen() const { return index_ != nullptr; }

  std::size_t count() const { return count_; }
  std::size_t position() const { return position_; }
  bool scrolls() const { return count_ > std::size_t(lines_); }
  std::size_t firstPosition() const { return std::size_t(above()) + 1; }
  std::size_t lastPosition() const { return scrolls() ? count_ - std::size_t(below()) : firstPosition(); }
  // Back to the first position (a new search from the top).
  void rewind();

  // The lines' index texts, or the single line "ARCHIVIO VUOTO"; nothing
  // while no index is open.
  std::vector<std::string> nameLines() const;
  std::optional<std::size_t> recordAtLine(int line) const;
  std::string indexTextAt(std::size_t record) const;
  int selectedLine() const { return selectedLine_; }  // -1 for none

  // --- The search field ---
  const std::string& searchText() const { return searchText_; }
  FieldColour searchColour() const { return searchColour_; }
  void setSearch(std::string text, FieldColour colour);
  // Typing: the field's text upper-cased is the key; an empty key turns the
  // field aqua. Otherwise the record found is the last one below the key (or
  // the archive's last record when that one is below it too), the field aqua
  // when it begins with the key and red otherwise, and the list placed on it
  // as far as its limits allow.
  void typeSearch(std::string_view text);
  // The record found by the last search when it begins with the key in the
  // field: what Enter in the field takes.
  std::optional<std::size_t> foundMatching() const;

  // A line clicked or reached with the arrows: its index text in the search
  // field (aqua) and the line selected. Gives its record.
  std::optional<std::size_t> pickLine(int line);

  // The arrows on the list's edges and the scroll bar's line step (by 1), the
  // scroll bar's page (by the list's lines), other steps as given; each within
  // the list's limits. Gives whether the list moved.
  bool scrollBy(long long lines);
  // The scroll bar dragged: the position limited to the list's limits.
  void dragTo(long long position);

 private:
  int above() const { return (lines_ - 1) / 2; }
  int below() const { return lines_ - 1 - above(); }
  void selectFound();

  int lines_;
  const RecordFile* index_ = nullptr;
  std::size_t count_ = 0;
  std::size_t position_ = 0;
  std::size_t found_ = 0;
  int selectedLine_ = -1;
  std::string searchText_;
  FieldColour searchColour_ = FieldColour::Red;
};

}  // namespace qx
