// The installed atlas: the two locality archives and the calendars of data/,
// read through the program's own readers.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

#include "ArchiveRecords.h"
#include "Calendar.h"
#include "Localities.h"
#include "RealText.h"
#include "Regimes.h"
#include "TextFile.h"
#include "TimeCorrection.h"

namespace {

using qx::LocalityArchive;

const qx::WorkFolder& installation() {
  static const qx::WorkFolder folder(QX_DATA_DIR);
  return folder;
}

// The year of the time zone database release the atlas was made from, as
// record 0 of the archives names it ("TZDATA 2025b").
int releaseYear() {
  const qx::LocalityFile file(installation(), LocalityArchive::Italy);
  const std::string state = file.record(0).state();
  EXPECT_EQ(state.rfind("TZDATA ", 0), 0u) << state;
  return std::stoi(state.substr(7, 4));
}

std::size_t findExactly(const qx::LocalityFile& file, const std::string& name) {
  const std::size_t found = file.search(name);
  EXPECT_EQ(file.record(found).name(), name);
  return found;
}

// The record of a name and a state: places of one name in different nations
// stand next to each other, the search giving the last of them.
std::size_t findIn(const qx::LocalityFile& file, const std::string& name, const std::string& state) {
  for (std::size_t i = file.search(name); i >= 1 && file.record(i).name() == name; --i)
    if (file.record(i).state() == state) return i;
  ADD_FAILURE() << name << " / " << state << " not found";
  return 1;
}

TEST(AtlasData, ItalianComuniAreSortedUpperCaseWithTheirProvince) {
  const qx::LocalityFile file(installation(), LocalityArchive::Italy);
  EXPECT_GE(file.count(), 7800u);
  EXPECT_LE(file.count(), 8000u);
  const std::regex shape("[A-Z0-9' .]+ \\*[A-Z]{2}\\*");
  std::string previous;
  for (std::size_t i = 1; i <= file.count(); ++i) {
    const qx::LocalityRecord r = file.record(i);
    const std::string name = r.name();
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::regex_match(name, shape));
    ASSERT_LT(qx::compareIndexTexts(previous, name), 0);  // strictly ascending bytes: no name twice
    ASSERT_EQ(r.state(), "ITALIA");
    ASSERT_EQ(r.calendarCode(), 100390000);
    ASSERT_TRUE(r.latitude() > 35.4 && r.latitude() < 47.1);
    ASSERT_TRUE(r.longitude() > 6.6 && r.longitude() < 18.6);
    previous = name;
  }
  const qx::LocalityRecord rome = file.record(findExactly(file, "ROMA *RM*"));
  EXPECT_NEAR(double(rome.latitude()), 41.89, 0.05);
  EXPECT_NEAR(double(rome.longitude()), 12.48, 0.05);
  findExactly(file, "AGLIE' *TO*");
  findExactly(file, "CITTA' DI CASTELLO *PG*");
  findExactly(file, "APPIANO SULLA S. DEL VINO *BZ*");  // the Italian name, shortened by the rule
}

TEST(AtlasData, PlacesAbroadHavePlainNamesNationsAndListedCalendars) {
  const qx::LocalityFile file(installation(), LocalityArchive::Abroad);
  EXPECT_GE(file.count(), 45000u);
  std::set<std::string> listed;
  for (const std::string& line : qx::readTextLines(installation().resolve(qx::kCalendarIndexFile)))
    listed.insert(line.substr(0, 12));
  const std::regex shape("[A-Z0-9][A-Z0-9' .]*( \\*[A-Z0-9' .]+\\*)?");
  std::set<std::pair<std::string, std::string>> seen;
  std::string previous;
  for (std::size_t i = 1; i <= file.count(); ++i) {
    const qx::LocalityRecord r = file.record(i);
    const std::string name = r.name(), state = r.state();
    SCOPED_TRACE(name + " / " + state);
    ASSERT_TRUE(std::regex_match(name, shape));
    ASSERT_LE(qx::compareIndexTexts(previous, name), 0);
    ASSERT_TRUE(seen.emplace(name, state).second);  // places of one name in one nation told apart
    ASSERT_FALSE(state.empty());
    ASSERT_NE(state, "ITALIA");
    ASSERT_TRUE(listed.count(qx::regimeFileName(r.calendarCode())));
    ASSERT_TRUE(std::fabs(r.latitude()) <= 90 && std::fabs(r.longitude()) <= 180);
    previous = name;
  }
}

TEST(AtlasData, EveryCalendarHasItsAdoptionRegimesAndEnd) {
  const int year = releaseYear();
  const qx::Extended projectedFrom = qx::julianDay(1, year + 1, 1, 1, 0, 0);
  qx::RegimeSource source(installation());
  std::vector<std::pair<LocalityArchive, std::string>> calendars{{LocalityArchive::Italy, "00390000.CAL"}};
  for (const std::string& line : qx::readTextLines(installation().resolve(qx::kCalendarIndexFile))) {
    ASSERT_GE(line.size(), 20u) << line;
    ASSERT_TRUE(qx::parseInteger(line.substr(14, 6)).has_value()) << line;
    calendars.emplace_back(LocalityArchive::Abroad, line.substr(0, 12));
  }
  EXPECT_GT(calendars.size(), 300u);
  for (const auto& [archive, name] : calendars) {
    SCOPED_TRACE(name);
    const qx::RegimeCalendar c = source.calendar(archive, name);
    ASSERT_GE(c.records.size(), 2u);
    EXPECT_EQ(c.records[0].code(), "GREG");
    ASSERT_TRUE(c.terminator.has_value());
    EXPECT_EQ(c.terminator->julianDay(), projectedFrom);
    for (std::size_t i = 2; i < c.records.size(); ++i) {
      EXPECT_NE(c.records[i].code(), "RICH");
      EXPECT_LE(c.records[i - 1].julianDay(), c.records[i].julianDay() + 1);  // in order (a change may step back an hour)
    }
  }

  const qx::RegimeCalendar italy = source.calendar(LocalityArchive::Italy, "00390000.CAL");
  EXPECT_EQ(italy.records[0].julianDay(), qx::julianDay(1, 1582, 10, 15, 0, 0));
  EXPECT_EQ(italy.records[1].code(), "LMT ");
  EXPECT_EQ(italy.records[1].julianDay(), qx::julianDay(1, 1866, 12, 12, 0, 0));
  EXPECT_EQ(italy.records[2].code(), "RMT ");
}

TEST(AtlasData, InstalledAtlasStaysUnderTenMegabytes) {
  std::uintmax_t total = 0;
  for (const char* folder : {"Localita", "Calendar"})
    for (const auto& entry : std::filesystem::directory_iterator(installation().resolve(folder)))
      total += entry.file_size();
  EXPECT_LT(total, 10u * 1000 * 1000);
}

TEST(AtlasData, SearchesAndCorrectionsOnTheInstalledFiles) {
  const qx::LocalityFile italy(installation(), LocalityArchive::Italy);
  const qx::LocalityFile abroad(installation(), LocalityArchive::Abroad);
  qx::RegimeSource source(installation());

  // A typed accented letter is searched as the plain letter, a leading
  // apostrophe is dropped and a hyphen is a blank.
  EXPECT_EQ(italy.record(italy.search("AGLI\xC8") + 1).name(), "AGLIE' *TO*");
  EXPECT_EQ(italy.record(italy.search("montecatini-terme")).name(), "MONTECATINI TERME *PT*");
  EXPECT_EQ(abroad.record(abroad.search("'s-Hertogenbosch")).name(), "S HERTOGENBOSCH");

  const qx::Locality rome = italy.locality(italy.search("ROMA"));
  const auto summer1968 = qx::deriveTimeCorrection(source, rome, {1968, 6, 15, 14, 30}, 1);
  EXPECT_EQ(summer1968.correctionText, "-2");
  EXPECT_EQ(summer1968.calendarText, "GREG");
  EXPECT_FALSE(summer1968.outdatedNote);
  const auto lmt = qx::deriveTimeCorrection(source, rome, {1850, 1, 1, 12, 0}, 1);
  EXPECT_TRUE(lmt.localMeanTime);
  EXPECT_EQ(lmt.correctionText.substr(0, 5), "-0,83");
  EXPECT_EQ(qx::deriveTimeCorrection(source, rome, {1880, 1, 1, 12, 0}, 1).correctionText, "-0,832222222222222");

  // The note follows the release the calendars were made from.
  const int year = releaseYear();
  EXPECT_FALSE(qx::deriveTimeCorrection(source, rome, {year, 12, 31, 12, 0}, 1).outdatedNote);
  const auto projected = qx::deriveTimeCorrection(source, rome, {year + 1, 7, 1, 12, 0}, 1);
  EXPECT_TRUE(projected.outdatedNote);
  EXPECT_EQ(projected.correctionText, "-2");

  // Pakistan: five hours from 1951, the summer time of 2008 kept, no note.
  const qx::Locality karachi = abroad.locality(findIn(abroad, "KARACHI", "PAKISTAN"));
  EXPECT_EQ(karachi.state, "PAKISTAN");
  EXPECT_EQ(qx::regimeFileName(karachi.calendarCode), "00920000.CAL");
  EXPECT_EQ(qx::deriveTimeCorrection(source, karachi, {1960, 1, 1, 12, 0}, 1).correctionText, "-5");
  EXPECT_EQ(qx::deriveTimeCorrection(source, karachi, {1944, 1, 1, 12, 0}, 1).correctionText, "-6,5");
  const auto pkSummer = qx::deriveTimeCorrection(source, karachi, {2008, 7, 1, 12, 0}, 1);
  EXPECT_EQ(pkSummer.correctionText, "-6");
  EXPECT_FALSE(pkSummer.outdatedNote);

  // Option 0 follows the nation's adoption date: Russia kept the Julian
  // calendar to 1918.
  const qx::Locality moscow = abroad.locality(findIn(abroad, "MOSCOW", "RUSSIA"));
  EXPECT_EQ(qx::deriveTimeCorrection(source, moscow, {1900, 1, 1, 12, 0}, 0).calendarText, "GIUL");
  EXPECT_EQ(qx::deriveTimeCorrection(source, moscow, {1900, 1, 1, 12, 0}, 1).calendarText, "GREG");
}

}  // namespace
