// qxmorva-write-atlas <plan.txt> <installation tree>
//
// Writes the atlas that tools/atlas/atlas.js planned into the installation
// tree, with the program's own record layouts and Julian Days:
//   Localita/ITALIA.LOC, Localita/ESTERO.LOC   the locality archives
//   Calendar/NNNNNNNN.CAL                      the calendars of the Italian archive
//   Calendar/Database.cll, Calendar/Elencal.002 the calendars of the places abroad
//                                              (the index also names each
//                                              calendar's nation and zone)
// The plan is a tab-separated text: one TZDATA line (release and year), CAL
// lines (code, Italian use "I", foreign use "E", nation, zone, first Gregorian
// day or 0 0 0), each followed by its REG lines (local clock time of the
// change: year, month, day, hour, minute, second; the offset in seconds in the
// sign of the correction; the four-character code), and PLACE lines (archive
// "I" or "E", name, latitude, longitude, calendar code, state) already in
// their sorted order. The output is the same, byte for byte, on every run.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Calendar.h"
#include "Localities.h"
#include "RecordFile.h"
#include "Regimes.h"
#include "TextFile.h"

namespace {

struct PlannedCalendar {
  std::int32_t code = 0;
  bool italian = false, foreign = false;
  std::string nation, zone;
  std::vector<qx::RegimeRecord> records;
};

struct PlannedPlace {
  std::string name, state;
  qx::Extended latitude = 0, longitude = 0;
  std::int32_t code = 0;
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) out.push_back(field);
  if (!line.empty() && line.back() == '\t') out.emplace_back();
  return out;
}

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "qxmorva-write-atlas: " << message << "\n";
  std::exit(1);
}

long number(const std::string& text) { return std::stol(text); }
qx::Extended real(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

void writeLocalities(const std::filesystem::path& path, const std::vector<PlannedPlace>& places,
                     const std::string& placeholder, const std::string& release) {
  qx::RecordFile file(path, qx::LocalityRecord::kSize, qx::RecordFile::Mode::Create);
  // Record 0 is never listed: it says what the archive is and which time zone
  // release its calendars come from.
  qx::LocalityRecord zero;
  zero.setName(placeholder);
  zero.setState("TZDATA " + release);
  file.writeRecord(0, zero);
  std::size_t index = 1;
  for (const PlannedPlace& p : places) {
    if (p.name.size() > qx::LocalityRecord::kName.capacity()) fail("name too long: " + p.name);
    if (p.state.size() > qx::LocalityRecord::kState.capacity()) fail("state too long: " + p.state);
    qx::LocalityRecord r;
    r.setName(p.name);
    r.setLatitude(p.latitude);
    r.setLongitude(p.longitude);
    r.setCalendarCode(p.code);
    r.setState(p.state);
    file.writeRecord(index++, r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) fail("usage: qxmorva-write-atlas <plan.txt> <installation tree>");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) fail(std::string("cannot read ") + argv[1]);
  const std::filesystem::path tree = argv[2];

  std::string release;
  int releaseYear = 0;
  std::vector<PlannedCalendar> calendars;
  std::vector<PlannedPlace> italy, abroad;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> f = fields(line);
    if (f[0] == "TZDATA" && f.size() == 3) {
      release = f[1];
      releaseYear = int(number(f[2]));
    } else if (f[0] == "CAL" && f.size() == 9) {
      PlannedCalendar c;
      c.code = std::int32_t(number(f[1]));
      c.italian = f[2] == "I";
      c.foreign = f[3] == "E";
      c.nation = f[4];
      c.zone = f[5];
      const long y = number(f[6]), m = number(f[7]), d = number(f[8]);
      const qx::Extended adoption = y > 0 ? qx::julianDay(1, y, m, d, 0, 0) : qx::kNoAdoptionJulianDay;
      c.records.emplace_back(adoption, qx::kGregorianCode, 0.0);
      calendars.push_back(std::move(c));
    } else if (f[0] == "REG" && f.size() == 9) {
      if (calendars.empty()) fail("regime before any calendar");
      const qx::Extended minute = qx::Extended(number(f[5])) + qx::Extended(number(f[6])) / 60;
      const qx::Extended jd = qx::julianDay(1, number(f[1]), number(f[2]), number(f[3]), number(f[4]), minute);
      if (f[8].size() != 4) fail("regime code not of four characters: " + line);
      calendars.back().records.emplace_back(jd, f[8], double(number(f[7])) / 3600.0);
    } else if (f[0] == "PLACE" && f.size() == 7) {
      PlannedPlace p{f[2], f[6], real(f[3]), real(f[4]), std::int32_t(number(f[5]))};
      (f[1] == "I" ? italy : abroad).push_back(std::move(p));
    } else {
      fail("line not understood: " + line);
    }
  }
  if (release.empty() || calendars.empty() || italy.empty() || abroad.empty()) fail("incomplete plan");

  // The "****" record that ends each calendar dates the end of the years the
  // time zone database knew: 1 January of the year after its release.
  const qx::RegimeRecord end(qx::julianDay(1, releaseYear + 1, 1, 1, 0, 0), qx::kEndCode, 0.0);

  std::filesystem::create_directories(tree / "Localita");
  std::filesystem::create_directories(tree / "Calendar");
  for (const auto& entry : std::filesystem::directory_iterator(tree / "Calendar")) {
    if (std::regex_match(entry.path().filename().string(), std::regex("[0-9]{8}\\.CAL")))
      std::filesystem::remove(entry.path());
  }

  qx::RecordFile combined(tree / "Calendar" / "Database.cll", qx::RegimeRecord::kSize, qx::RecordFile::Mode::Create);
  std::vector<std::string> index;
  std::size_t next = 0;
  std::map<std::int32_t, const PlannedCalendar*> byCode;
  for (const PlannedCalendar& c : calendars) {
    if (!byCode.emplace(c.code, &c).second) fail("calendar code twice: " + std::to_string(c.code));
    const std::string name = qx::regimeFileName(c.code);
    if (c.italian) {
      qx::RecordFile file(tree / "Calendar" / name, qx::RegimeRecord::kSize, qx::RecordFile::Mode::Create);
      std::size_t i = 0;
      for (const qx::RegimeRecord& r : c.records) file.writeRecord(i++, r);
      file.writeRecord(i, end);
    }
    if (c.foreign) {
      char start[8];
      std::snprintf(start, sizeof start, "%6zu", next);
      // Columns 22 on name the nation and the time zone the calendar was
      // made from; the program reads only columns 1-20.
      index.push_back(name + "  " + start + " " + c.nation + " " + c.zone);
      for (const qx::RegimeRecord& r : c.records) combined.writeRecord(next++, r);
      combined.writeRecord(next++, end);
    }
  }
  qx::writeTextLines(tree / "Calendar" / "Elencal.002", index);

  for (const auto* places : {&italy, &abroad}) {
    for (const PlannedPlace& p : *places)
      if (!byCode.count(p.code)) fail("place with an unknown calendar: " + p.name);
  }
  writeLocalities(tree / "Localita" / "ITALIA.LOC", italy, "ATLANTE DEI COMUNI ITALIANI", release);
  writeLocalities(tree / "Localita" / "ESTERO.LOC", abroad, "ATLANTE DELLE LOCALITA' ESTERE", release);

  std::cout << "tzdata " << release << ": " << italy.size() << " comuni, " << abroad.size() << " places abroad, "
            << calendars.size() << " calendars (" << next << " records in Database.cll)\n";
  return 0;
}
