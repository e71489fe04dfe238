#pragma once
// The two locality archives and their search:
//   "Localita\\ITALIA.LOC"  the Italian comuni
//   "Localita\\ESTERO.LOC"  the places abroad
// Both are files of 88-byte `LocalityRecord`s. Record 0 is a placeholder that
// is never listed or searched; records 1 on are the localities, sorted by name
// in ascending byte order. The entry window types the first letters of a
// place, the search centres a list of seven lines on the record found, and a
// line chosen in the list gives the locality whose time correction is derived
// (TimeCorrection.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Extended.h"
#include "RecordFile.h"
#include "RecordLayout.h"
#include "WorkFolder.h"

namespace qx {

class LocalityRecord : public FixedRecord<88> {
 public:
  // Upper case, as stored with a subject; an Italian comune carries its
  // province between asterisks ("ROMA *RM*").
  static constexpr Field kName{0, 32, FieldType::ShortString, "Name"};
  static constexpr Field kLatitude{32, 10, FieldType::Extended10, "Latitude"};  // degrees, north positive
  static constexpr Field kAlign1{42, 6, FieldType::Unused, "Align1"};
  static constexpr Field kLongitude{48, 10, FieldType::Extended10, "Longitude"};  // degrees, east positive
  static constexpr Field kAlign2{58, 2, FieldType::Unused, "Align2"};
  // Names the regime file: "1" + eight digits (100390000 is "00390000.CAL").
  static constexpr Field kCalendarCode{60, 4, FieldType::Int32, "CalendarCode"};
  static constexpr Field kState{64, 24, FieldType::ShortString, "State"};
  static constexpr std::array<Field, 7> kLayout{kName, kLatitude, kAlign1, kLongitude, kAlign2, kCalendarCode, kState};

  std::string name() const { return text(kName); }
  void setName(std::string_view v) { setText(kName, v); }
  Extended latitude() const { return real(kLatitude); }
  void setLatitude(Extended v) { setReal(kLatitude, v); }
  Extended longitude() const { return real(kLongitude); }
  void setLongitude(Extended v) { setReal(kLongitude, v); }
  std::int32_t calendarCode() const { return integer(kCalendarCode); }
  void setCalendarCode(std::int32_t v) { setInteger(kCalendarCode, v); }
  std::string state() const { return text(kState); }
  void setState(std::string_view v) { setText(kState, v); }
};
static_assert(tilesRecord(LocalityRecord::kLayout, LocalityRecord::kSize));

enum class LocalityArchive { Italy, Abroad };

inline constexpr std::string_view kItalyLocalityFile = "Localita\\ITALIA.LOC";
inline constexpr std::string_view kAbroadLocalityFile = "Localita\\ESTERO.LOC";
std::string_view localityFileName(LocalityArchive archive);

// One locality as the derivation and the entry window use it.
struct Locality {
  std::string name;
  Extended latitude = 0;
  Extended longitude = 0;
  std::int32_t calendarCode = 0;
  std::string state;
  LocalityArchive archive = LocalityArchive::Italy;

  static Locality fromRecord(const LocalityRecord& record, LocalityArchive archive);
};

// The typed letters as the locality search compares them (Windows-1252):
// accented lower-case letters become plain ones, a..z are upper-cased,
// accented capitals become plain ones, "-" and "(" become blanks, and a
// leading apostrophe is dropped. Codes the mapping does not name (192, 195,
// 202, 204, 210, 213, 217, 219, 245 among them) stay as they are.
std::string normaliseKey(std::string_view typed);

// The search key: normaliseKey(typed) followed by 25 "!" (not cut). A name
// that continues with a blank after the typed letters sorts below it, one that
// continues with a letter above it.
std::string localityKey(std::string_view typed);

// A list line: the name and the state, each without its trailing blanks, with
// one blank between them ("ROMA *RM* ITALIA").
std::string localityLine(const LocalityRecord& record);

// The 12-character coordinates text "ddNmm-dddEmm": whole degrees of the
// absolute value, N/S and E/W by the sign (>= 0 is N and E), minutes rounded
// from the remainder and not carried, so "60" may appear.
std::string coordinatesText(Extended latitude, Extended longitude);

// An open locality archive. The file stays open while the object lives; a
// missing file raises IoError.
class LocalityFile {
 public:
  LocalityFile(const WorkFolder& folder, LocalityArchive archive);

  LocalityArchive archive() const { return archive_; }
  // Localities: records in the file minus record 0.
  std::size_t count() const { return count_; }
  LocalityRecord record(std::size_t index) const;
  Locality locality(std::size_t index) const;

  // The search by first letters over records 1..count with localityKey: the
  // last record whose name sorts below the key (never beyond count - 1 when
  // count >= 2), 1 when none does, 0 in an empty archive.
  std::size_t search(std::string_view typed) const;

 private:
  RecordFile file_;
  LocalityArchive archive_;
  std::size_t count_ = 0;
};

// The locality list of the entry window: seven lines showing the records
// position - 3 .. position + 3. The position stays within
// kFirstPosition .. lastPosition(), so the list never shows record 0 or a line
// past the last record (an archive of fewer than seven localities leaves the
// lines after its last record empty).
class LocalityList {
 public:
  static constexpr int kLines = 7;
  static constexpr std::size_t kFirstPosition = 4;
  static constexpr int kArrowPage = 6;      // page up / page down on the list's edge lines
  static constexpr int kScrollBarPage = 7;  // a click in the scroll bar's track

  // Opens the archive with the list at its first position.
  LocalityList(const WorkFolder& folder, LocalityArchive archive);

  LocalityArchive archive() const { return file_.archive(); }
  const LocalityFile& file() const { return file_; }
  std::size_t count() const { return file_.count(); }

  std::size_t position() const { return position_; }
  std::size_t lastPosition() const;
  // Moves to `position`, or to the nearest position inside the list's limits.
  void moveTo(long long position);
  // Moves by `lines` (negative up), stopping at the limits; says whether the
  // position changed.
  bool scrollBy(long long lines);

  // Runs the search for the typed letters and centres the list on the record
  // found (kept within the limits). Gives the record found (0 in an empty
  // archive).
  std::size_t search(std::string_view typed);

  // The record shown on line 0..6, or nothing for an empty line.
  std::optional<std::size_t> recordAtLine(int line) const;
  // The seven lines (empty texts for empty lines).
  std::vector<std::string> lines() const;
  // The locality of a line, or nothing for an empty line.
  std::optional<Locality> select(int line) const;
  // Whether the name of `record` begins with the typed letters as the search
  // compares them: the entry window colours its field and accepts Enter by it.
  bool beginsWithTyped(std::size_t record, std::string_view typed) const;

 private:
  LocalityFile file_;
  std::size_t position_ = kFirstPosition;
};

}  // namespace qx
