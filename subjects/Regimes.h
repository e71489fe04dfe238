#pragma once
// The legal-time history of the localities: calendars of 24-byte
// `RegimeRecord`s in the folder "Calendar".
//
// A locality's calendar code names its calendar: "1" + eight digits, the
// digits being the file name ("00390000.CAL"). An Italian locality reads the
// file "Calendar\\" + that name; a locality abroad reads the calendar from the
// combined file "Calendar\\Database.cll", where the calendars stand one after
// another, each ended by a "****" record, at the record numbers the text index
// "Calendar\\Elencal.002" gives (name in columns 1-12, first record in columns
// 15-20).
//
// In a calendar, record 0 "GREG" dates the adoption of the Gregorian calendar,
// record 1 "LMT " (when present) the end of local mean time, and every other
// record one time regime: from its date (a local clock time, as a Julian Day)
// on, its offset applies. A "RICH" record sends the reader on to a
// continuation file. The "****" record that ends a calendar written by the
// atlas generator also carries, as its date, the end of the years the time
// zone database knew when the calendar was made (1 January of the year after
// its release): later years are projected from the rules of that release.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Extended.h"
#include "FileSnapshot.h"
#include "Localities.h"
#include "RecordLayout.h"
#include "WorkFolder.h"

namespace qx {

// Added to every Julian Day stored in a regime record.
inline constexpr Extended kRegimeDateOffset = 27 * kPi;  // 84.82300164692441744

class RegimeRecord : public FixedRecord<24> {
 public:
  // A Julian Day + 27 pi; in a "RICH" record the number of the next file.
  static constexpr Field kDateValue{0, 10, FieldType::Extended10, "DateValue"};
  static constexpr Field kCode{10, 5, FieldType::ShortString, "Code"};
  static constexpr Field kAlign{15, 1, FieldType::Unused, "Align"};
  // Hours in the sign of Corr: UT = local time + offset (-1 for CET).
  static constexpr Field kOffset{16, 8, FieldType::Double64, "Offset"};
  static constexpr std::array<Field, 4> kLayout{kDateValue, kCode, kAlign, kOffset};

  RegimeRecord() = default;
  RegimeRecord(Extended julianDay, std::string_view code, double offset) {
    setJulianDay(julianDay);
    setCode(code);
    setOffset(offset);
  }

  Extended dateValue() const { return real(kDateValue); }
  void setDateValue(Extended v) { setReal(kDateValue, v); }
  // The Julian Day: the date value minus 27 pi.
  Extended julianDay() const { return dateValue() - kRegimeDateOffset; }
  void setJulianDay(Extended jd) { setDateValue(jd + kRegimeDateOffset); }
  std::string code() const { return text(kCode); }
  void setCode(std::string_view v) { setText(kCode, v); }
  double offset() const { return static_cast<double>(real(kOffset)); }
  void setOffset(double v) { setReal(kOffset, v); }
};
static_assert(tilesRecord(RegimeRecord::kLayout, RegimeRecord::kSize));

inline constexpr std::string_view kGregorianCode = "GREG";
inline constexpr std::string_view kLocalMeanTimeCode = "LMT ";
inline constexpr std::string_view kContinuationCode = "RICH";
inline constexpr std::string_view kEndCode = "****";

// Record 0's Julian Day when the adoption of the Gregorian calendar is not
// known: its integer part less one day is 1721423.
inline constexpr Extended kNoAdoptionJulianDay = 1721424.5L;

inline constexpr std::string_view kCalendarFolder = "Calendar\\";
inline constexpr std::string_view kCombinedCalendarFile = "Calendar\\Database.cll";
inline constexpr std::string_view kCalendarIndexFile = "Calendar\\Elencal.002";

// "00390000.CAL" of the code 100390000: the code's decimal text from its
// second character on, at most 8 characters, and ".CAL".
std::string regimeFileName(std::int32_t calendarCode);

// The continuation file of a "RICH" record's date value: the value rounded to
// an integer, with at most four zeros in front to reach 8 characters, and
// ".CAL" (390001 gives "00390001.CAL").
std::string continuationFileName(Extended dateValue);

// One calendar as read: its records from record 0 up to, not including, the
// first "****" (or to the end of its source), and that "****" record when
// there is one.
struct RegimeCalendar {
  std::string fileName;                   // "00390000.CAL"
  std::string sourceName;                 // the file named in an I/O error about it
  std::vector<RegimeRecord> records;
  std::optional<RegimeRecord> terminator;
};

// The records of the calendars, read from the working folder. The combined
// file and its index are read once and kept; each use checks whether they
// changed on the disk (identity, size, modification time) and reads them again
// if so. The Italian calendar files are kept the same way.
class RegimeSource {
 public:
  explicit RegimeSource(WorkFolder folder);

  const WorkFolder& folder() const { return folder_; }

  // The calendar `fileName` for a locality of `archive`. A missing file, a
  // foreign calendar the index does not list, or an index line whose start
  // record is not a number or lies past the end of "Calendar\\Database.cll"
  // raises IoError.
  RegimeCalendar calendar(LocalityArchive archive, std::string_view fileName);

 private:
  RegimeCalendar italianCalendar(std::string_view fileName);
  RegimeCalendar foreignCalendar(std::string_view fileName);

  WorkFolder folder_;
  FileSnapshot combined_;
  FileSnapshot index_;
  unsigned long long indexLoads_ = 0;
  std::map<std::string, std::size_t, std::less<>> startRecords_;  // from the index: name -> first record
  std::map<std::string, FileSnapshot, std::less<>> italianFiles_;
};

}  // namespace qx
