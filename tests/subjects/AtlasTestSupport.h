#pragma once
// Small locality archives and calendars for the atlas tests, written into a
// temporary working folder with the program's own record layouts.

#include <string>
#include <utility>
#include <vector>

#include "Calendar.h"
#include "Localities.h"
#include "RecordFile.h"
#include "Regimes.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "WorkFolder.h"

namespace qxtest {

// A regime dated at a local clock time (Gregorian civil date).
inline qx::RegimeRecord regime(int year, int month, int day, int hour, int minute, double offset,
                               const std::string& code) {
  return qx::RegimeRecord(qx::julianDay(1, year, month, day, hour, minute), code, offset);
}

inline qx::RegimeRecord adoption(int year, int month, int day) {
  return qx::RegimeRecord(qx::julianDay(1, year, month, day, 0, 0), qx::kGregorianCode, 0);
}

inline qx::RegimeRecord noAdoption() { return qx::RegimeRecord(qx::kNoAdoptionJulianDay, qx::kGregorianCode, 0); }

inline qx::RegimeRecord endOfCalendar(int firstProjectedYear = 0) {
  return qx::RegimeRecord(firstProjectedYear ? qx::julianDay(1, firstProjectedYear, 1, 1, 0, 0) : -qx::kRegimeDateOffset,
                          qx::kEndCode, 0);
}

// A "RICH" record sending the reader on to file number `number`.
inline qx::RegimeRecord continuation(long number) {
  qx::RegimeRecord r;
  r.setDateValue(number);
  r.setCode(qx::kContinuationCode);
  return r;
}

class AtlasFolder {
 public:
  AtlasFolder() : work_(temp_.path()) {}

  const qx::WorkFolder& work() const { return work_; }
  const std::filesystem::path& path() const { return temp_.path(); }

  void writeRecords(const std::string& name, const std::vector<qx::RegimeRecord>& records) const {
    qx::RecordFile file(work_.pathForWrite(name), qx::RegimeRecord::kSize, qx::RecordFile::Mode::Create);
    for (std::size_t i = 0; i < records.size(); ++i) file.writeRecord(i, records[i]);
  }

  // "Calendar\\<name>" for the Italian archive.
  void writeCalendar(const std::string& name, const std::vector<qx::RegimeRecord>& records) const {
    writeRecords("Calendar\\" + name, records);
  }

  // "Calendar\\Database.cll" and its index "Calendar\\Elencal.002", the
  // calendars one after another, each ended by "****".
  void writeCombined(const std::vector<std::pair<std::string, std::vector<qx::RegimeRecord>>>& calendars) const {
    std::vector<qx::RegimeRecord> all;
    std::vector<std::string> index;
    for (const auto& [name, records] : calendars) {
      std::string start = std::to_string(all.size());
      index.push_back(name + "  " + std::string(6 - start.size(), ' ') + start);
      all.insert(all.end(), records.begin(), records.end());
      all.push_back(endOfCalendar());
    }
    writeRecords("Calendar\\Database.cll", all);
    qx::writeTextLines(work_.pathForWrite("Calendar\\Elencal.002"), index);
  }

  // A locality archive of the given names, records 1 on as given, record 0 a
  // placeholder.
  void writeLocalities(qx::LocalityArchive archive, const std::vector<std::string>& names) const {
    qx::RecordFile file(work_.pathForWrite(qx::localityFileName(archive)), qx::LocalityRecord::kSize,
                        qx::RecordFile::Mode::Create);
    qx::LocalityRecord zero;
    zero.setName("SEGNAPOSTO");
    file.writeRecord(0, zero);
    for (std::size_t i = 0; i < names.size(); ++i) {
      qx::LocalityRecord r;
      r.setName(names[i]);
      r.setLatitude(45);
      r.setLongitude(9);
      r.setCalendarCode(100390000);
      r.setState("ITALIA");
      file.writeRecord(i + 1, r);
    }
  }

 private:
  TempFolder temp_;
  qx::WorkFolder work_;
};

}  // namespace qxtest
