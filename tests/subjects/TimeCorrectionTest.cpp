// The derivation of calendar and correction on small calendars written for
// each case.

#include <gtest/gtest.h>

#include "AtlasTestSupport.h"
#include "IoError.h"
#include "TimeCorrection.h"

namespace {

using qx::BirthDateTime;
using qx::Locality;
using qx::LocalityArchive;
using qxtest::regime;

Locality italian(qx::Extended longitude = 12.5, qx::Extended latitude = 41.9) {
  return {"ROMA *RM*", latitude, longitude, 100390000, "ITALIA", LocalityArchive::Italy};
}

Locality abroad(std::int32_t code, qx::Extended longitude = 67.0) {
  return {"KARACHI", 24.86, longitude, code, "PAKISTAN", LocalityArchive::Abroad};
}

// An Italian-like calendar: local mean time to 1866-12-12, a mean time to
// 1893-11-01, then standard and summer time changing at 02:00 and 03:00.
std::vector<qx::RegimeRecord> italianCalendar(qx::RegimeRecord zero = qxtest::adoption(1582, 10, 15)) {
  return {zero,
          regime(1866, 12, 12, 0, 0, -2996 / 3600.0, "LMT "),
          regime(1866, 12, 12, 0, 0, -2996 / 3600.0, "RMT "),
          regime(1893, 10, 31, 23, 50, -1, "CET "),
          regime(2024, 3, 31, 2, 0, -2, "CEST"),
          regime(2024, 10, 27, 3, 0, -1, "CET ")};
}

class TimeCorrectionTest : public ::testing::Test {
 protected:
  qxtest::AtlasFolder folder;
  qx::RegimeSource source{folder.work()};

  qx::TimeCorrectionResult derive(const Locality& place, BirthDateTime birth, int option = 1) {
    return qx::deriveTimeCorrection(source, place, birth, option);
  }
};

TEST_F(TimeCorrectionTest, ChangeAtItsHourKeepsTheOldRegimeAndAMinuteLaterTakesTheNew) {
  folder.writeCalendar("00390000.CAL", italianCalendar());
  struct Case {
    BirthDateTime birth;
    const char* text;
  } const cases[] = {
      {{2024, 3, 31, 1, 59}, "-1"}, {{2024, 3, 31, 2, 0}, "-1"}, {{2024, 3, 31, 2, 1}, "-2"},
      {{2024, 10, 27, 2, 30}, "-2"},  // the repeated hour counts as summer time
      {{2024, 10, 27, 3, 0}, "-2"}, {{2024, 10, 27, 3, 1}, "-1"},
      {{1880, 5, 1, 12, 0}, "-0,832222222222222"},  // the mean time in force
      {{1893, 10, 31, 23, 50}, "-0,832222222222222"}, {{1893, 10, 31, 23, 51}, "-1"},
      {{2030, 1, 1, 0, 0}, "-1"},  // after the last record: the last regime
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" ") + std::to_string(c.birth.hour) + ":" + std::to_string(c.birth.minute));
    const auto r = derive(italian(), c.birth);
    EXPECT_EQ(r.correctionText, c.text);
    EXPECT_FALSE(r.localMeanTime);
  }
  EXPECT_EQ(derive(italian(), {2024, 3, 31, 2, 1}).correction, -2);
}

TEST_F(TimeCorrectionTest, LocalMeanTimeTakesTheBirthPlacesLongitude) {
  folder.writeCalendar("00390000.CAL", italianCalendar());
  struct Case {
    qx::Extended longitude;
    BirthDateTime birth;
    const char* text;
  } const cases[] = {
      {12.5, {1850, 6, 1, 12, 0}, "-0,8333333"},   // 12.5 x 4 / 60 = 0.8333... hours, 9 characters
      {12.5, {1866, 12, 12, 0, 0}, "-0,8333333"},  // the end of local mean time still belongs to it
      {-74.0, {1850, 6, 1, 12, 0}, "+4,9333333"},
      {7.0, {1850, 6, 1, 12, 0}, "-0,4666666"},
      {0.0, {1850, 6, 1, 12, 0}, "-0"},
      {0.0001, {1850, 6, 1, 12, 0}, "-0,0000066"},  // not the scientific form's "6,6666666"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = derive(italian(c.longitude), c.birth);
    EXPECT_TRUE(r.localMeanTime);
    EXPECT_EQ(r.correctionText, c.text);
  }
  const auto r = derive(italian(12.5), {1850, 6, 1, 12, 0});
  EXPECT_NEAR(double(r.correction), -0.8333333, 1e-12);
  EXPECT_FALSE(derive(italian(12.5), {1866, 12, 12, 0, 1}).localMeanTime);
  EXPECT_EQ(qx::localMeanTimeText(12.5, false), "-0,833333333333333");  // the entry window's box: not cut
  EXPECT_EQ(qx::localMeanTimeText(-7.5, false), "+0,5");
}

TEST_F(TimeCorrectionTest, CalendarFromTheAdoptionDateAndTheOption) {
  struct Case {
    qx::RegimeRecord zero;
    int option;
    BirthDateTime birth;
    const char* calendar;
  } const cases[] = {
      // No adoption date known: the option 1 follows the reform of 1582.
      {qxtest::noAdoption(), 1, {1582, 10, 14, 12, 0}, "GIUL"},
      {qxtest::noAdoption(), 1, {1582, 10, 16, 12, 0}, "GREG"},
      {qxtest::noAdoption(), 1, {1200, 1, 1, 0, 0}, "GIUL"},
      {qxtest::noAdoption(), 0, {1582, 10, 14, 12, 0}, "GREG"},
      {qxtest::noAdoption(), 0, {1200, 1, 1, 0, 0}, "GREG"},
      // A nation that adopted it on 1918-02-14 (the day before is Julian).
      {qxtest::adoption(1918, 2, 14), 0, {1918, 1, 31, 12, 0}, "GIUL"},
      {qxtest::adoption(1918, 2, 14), 0, {1918, 2, 13, 0, 0}, "GIUL"},
      {qxtest::adoption(1918, 2, 14), 0, {1918, 2, 14, 0, 0}, "GREG"},
      {qxtest::adoption(1918, 2, 14), 1, {1900, 1, 1, 0, 0}, "GREG"},  // the option 1 overrides after 1582
      {qxtest::adoption(1918, 2, 14), 1, {1500, 1, 1, 0, 0}, "GIUL"},
      // A record 0 of another kind leaves every birth Gregorian.
      {regime(1918, 2, 14, 0, 0, 0, "XXXX"), 0, {1500, 1, 1, 0, 0}, "GREG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.birth.year) + "-" + std::to_string(c.birth.month) + "-" +
                 std::to_string(c.birth.day) + " option " + std::to_string(c.option));
    folder.writeCalendar("00390000.CAL", italianCalendar(c.zero));
    const auto r = derive(italian(), c.birth, c.option);
    EXPECT_EQ(r.calendarText, c.calendar);
    EXPECT_EQ(r.gregorian, std::string(c.calendar) == "GREG");
  }
}

TEST_F(TimeCorrectionTest, JulianDateAfterTheEndOfLocalMeanTimeIsNotLocalMeanTime) {
  // Local mean time ends on 1880-01-01 (Gregorian); the nation keeps the
  // Julian calendar to 1918. A birth on the Julian 1879-12-25, which is the
  // Gregorian 1880-01-06, falls after the end.
  folder.writeCombined({{"00070000.CAL", {qxtest::adoption(1918, 2, 14), regime(1880, 1, 1, 0, 0, -2.5, "LMT "),
                                          regime(1880, 1, 1, 0, 0, -2.5, "MMT ")}}});
  const auto after = derive(abroad(100070000, 37.6), {1879, 12, 25, 12, 0}, 0);
  EXPECT_EQ(after.calendarText, "GIUL");
  EXPECT_FALSE(after.localMeanTime);
  EXPECT_EQ(after.correctionText, "-2,5");
  // The extended date is the general form, which writes this day in the
  // Gregorian calendar.
  EXPECT_EQ(after.extendedDateText, "06/01/1880 12:00");
  const auto before = derive(abroad(100070000, 37.6), {1879, 12, 15, 12, 0}, 0);
  EXPECT_TRUE(before.localMeanTime);
}

TEST_F(TimeCorrectionTest, ResultPanelTextsOfARomanBirth) {
  folder.writeCalendar("00390000.CAL", {qxtest::adoption(1582, 10, 15), regime(1893, 10, 31, 23, 50, -1, "CET "),
                                        regime(1968, 5, 26, 0, 0, -2, "CEST"), regime(1968, 9, 22, 1, 0, -1, "CET "),
                                        qxtest::endOfCalendar(2026)});
  const auto r = derive(italian(12.4839, 41.8947), {1968, 6, 15, 14, 30});
  EXPECT_EQ(r.calendarText, "GREG");
  EXPECT_EQ(r.correctionText, "-2");
  EXPECT_EQ(r.extendedDateText, "15/06/1968 14:30");
  EXPECT_EQ(r.julianDayText, "2440023.020");  // 12:30 UT
  EXPECT_NEAR(double(r.julianDayUt), 2440023.0208333, 1e-6);
  EXPECT_EQ(r.coordinatesText, "41N54-012E29");
  EXPECT_FALSE(r.outdatedNote);
  EXPECT_EQ(r.regimeListName, "00390000.CAL");
  EXPECT_EQ(r.regimeList, (std::vector<std::string>{"15/10/1582 00:00 GREG", "31/10/1893 23:50 -1.000 CET ",
                                                     "26/05/1968 00:00 -2.000 CEST", "22/09/1968 01:00 -1.000 CET "}));
}

TEST_F(TimeCorrectionTest, NoteForItalianYearsPastTheRealRules) {
  // A calendar that does not say up to when its rules are real: years after 2010.
  folder.writeCalendar("00390000.CAL", italianCalendar());
  EXPECT_FALSE(derive(italian(), {2010, 12, 31, 23, 59}).outdatedNote);
  const auto r2011 = derive(italian(), {2011, 1, 1, 0, 0});
  EXPECT_TRUE(r2011.outdatedNote);
  EXPECT_EQ(r2011.correctionText, "-1");

  // One written from the release of 2025: years from 2026 on.
  auto withEnd = italianCalendar();
  withEnd.push_back(qxtest::endOfCalendar(2026));
  folder.writeCalendar("00390000.CAL", withEnd);
  EXPECT_FALSE(derive(italian(), {2011, 6, 1, 12, 0}).outdatedNote);
  EXPECT_FALSE(derive(italian(), {2025, 12, 31, 23, 59}).outdatedNote);
  EXPECT_TRUE(derive(italian(), {2026, 1, 1, 0, 0}).outdatedNote);

  // A foreign birth in 2011 derives its correction without the note.
  folder.writeCombined({{"00440000.CAL", {qxtest::adoption(1752, 9, 14), regime(1847, 12, 1, 0, 0, 0, "GMT "),
                                          regime(2011, 3, 27, 1, 0, -1, "BST ")}}});
  const auto uk = derive(abroad(100440000, -0.1), {2011, 6, 1, 12, 0});
  EXPECT_FALSE(uk.outdatedNote);
  EXPECT_EQ(uk.correctionText, "-1");
}

TEST_F(TimeCorrectionTest, RegimesAllAfterOrAllBeforeTheBirth) {
  folder.writeCalendar("00390000.CAL", {qxtest::noAdoption(), regime(1950, 1, 1, 0, 0, -3, "AAA "),
                                        regime(1960, 1, 1, 0, 0, -4, "BBB ")});
  EXPECT_EQ(derive(italian(), {1900, 1, 1, 0, 0}).correctionText, "-3");
  EXPECT_EQ(derive(italian(), {1970, 1, 1, 0, 0}).correctionText, "-4");
  folder.writeCalendar("00390000.CAL", {qxtest::noAdoption(), regime(1950, 1, 1, 0, 0, 5, "WWW ")});
  EXPECT_EQ(derive(italian(), {1970, 1, 1, 0, 0}).correctionText, "+5");
  folder.writeCalendar("00390000.CAL", {qxtest::noAdoption(), regime(1950, 1, 1, 0, 0, 0, "GMT ")});
  EXPECT_EQ(derive(italian(), {1970, 1, 1, 0, 0}).correctionText, "+0");
}

TEST_F(TimeCorrectionTest, ContinuationFilesCarryOnTheScanAndTheList) {
  folder.writeCalendar("00390000.CAL", {qxtest::adoption(1582, 10, 15), regime(1893, 10, 31, 23, 50, -1, "CET "),
                                        qxtest::continuation(390001), regime(1900, 1, 1, 0, 0, -9, "XXX ")});
  folder.writeCalendar("00390001.CAL", {qxtest::noAdoption(), regime(1893, 10, 31, 23, 50, -1, "CET "),
                                        regime(1916, 6, 4, 0, 0, -2, "CEST"), regime(1916, 10, 1, 1, 0, -1, "CET "),
                                        qxtest::endOfCalendar(2026)});
  const auto summer = derive(italian(), {1916, 7, 1, 12, 0});
  EXPECT_EQ(summer.correctionText, "-2");
  EXPECT_EQ(summer.regimeList,
            (std::vector<std::string>{"15/10/1582 00:00 GREG", "31/10/1893 23:50 -1.000 CET ",
                                      "CAMBIO FILE: 00390001.CAL", "04/06/1916 00:00 -2.000 CEST",
                                      "01/10/1916 01:00 -1.000 CET "}));
  EXPECT_EQ(derive(italian(), {1900, 1, 1, 12, 0}).correctionText, "-1");  // the record after RICH is not read
  EXPECT_EQ(derive(italian(), {1880, 1, 1, 12, 0}).correctionText, "-1");  // the first regime
  EXPECT_FALSE(derive(italian(), {2025, 1, 1, 12, 0}).outdatedNote);       // the continuation's end record

  // The same for the foreign archive, inside the combined file.
  folder.writeCombined({{"00920000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -5.5, "+530"),
                                          qxtest::continuation(920001)}},
                        {"00920001.CAL", {qxtest::noAdoption(), regime(1951, 9, 30, 0, 0, -5, "+05 ")}}});
  EXPECT_EQ(derive(abroad(100920000), {1960, 1, 1, 12, 0}).correctionText, "-5");
  EXPECT_EQ(derive(abroad(100920000), {1930, 1, 1, 12, 0}).correctionText, "-5,5");
}

TEST_F(TimeCorrectionTest, CalendarsThatCannotBeReadStopWithTheInputOutputError) {
  const auto errorOf = [&](const Locality& place) -> std::optional<qx::IoError> {
    try {
      derive(place, {1960, 1, 1, 12, 0});
    } catch (const qx::IoError& e) {
      return e;
    }
    return std::nullopt;
  };
  // No regime at all: only "GREG" and "****".
  folder.writeCalendar("00390000.CAL", {qxtest::adoption(1582, 10, 15), qxtest::endOfCalendar(2026)});
  auto e = errorOf(italian());
  ASSERT_TRUE(e.has_value());
  EXPECT_NE(e->file().find("00390000.CAL"), std::string::npos);

  // A foreign calendar the index does not list.
  folder.writeCombined({{"00440000.CAL", {qxtest::adoption(1752, 9, 14), regime(1847, 12, 1, 0, 0, 0, "GMT ")}}});
  e = errorOf(abroad(100920000));
  ASSERT_TRUE(e.has_value());
  EXPECT_NE(e->file().find("00920000.CAL"), std::string::npos);

  // Continuations that come back to where they started.
  folder.writeCalendar("00390000.CAL", {qxtest::noAdoption(), regime(1893, 10, 31, 23, 50, -1, "CET "),
                                        qxtest::continuation(390001)});
  folder.writeCalendar("00390001.CAL", {qxtest::noAdoption(), qxtest::continuation(390000)});
  EXPECT_TRUE(errorOf(italian()).has_value());
}

TEST_F(TimeCorrectionTest, PakistanKeepsFiveHoursUnlessItsCalendarKnowsBetter) {
  // A calendar whose last regime is still the half-hour time of 1945: from
  // 1951-09-30 on the correction becomes -5, and the Julian Day follows it.
  folder.writeCombined({{"00920000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -16092 / 3600.0, "LMT "),
                                          regime(1907, 1, 1, 0, 0, -5.5, "+530")}},
                        {"00910000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -5.5, "+530")}}});
  const auto stale = derive(abroad(100920000), {1960, 1, 1, 12, 0});
  EXPECT_EQ(stale.correctionText, "-5");
  EXPECT_EQ(stale.correction, -5);
  EXPECT_EQ(stale.julianDayText, "2436934.791");  // 07:00 UT
  EXPECT_EQ(derive(abroad(100920000), {1951, 9, 29, 12, 0}).correctionText, "-5,5");
  EXPECT_EQ(derive(abroad(100910000), {1960, 1, 1, 12, 0}).correctionText, "-5,5");  // not Pakistan

  // A calendar with the real history keeps its summer times.
  folder.writeCombined({{"00920000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -5.5, "+530"),
                                          regime(1951, 9, 30, 0, 0, -5, "+05 "), regime(2008, 6, 1, 0, 0, -6, "PKST"),
                                          regime(2008, 11, 1, 0, 0, -5, "PKT ")}}});
  EXPECT_EQ(derive(abroad(100920000), {2008, 7, 1, 12, 0}).correctionText, "-6");
  EXPECT_EQ(derive(abroad(100920000), {1960, 1, 1, 12, 0}).correctionText, "-5");
}

}  // namespace
