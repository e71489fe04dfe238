// What a sheet gathers before it is drawn: the header's texts, the term texts
// of the sheets' file, and above all that everything is the current subject's
// own, computed when the sheet is prepared (the planetary hour, the key files
// and the terms), not what an earlier subject or the chart window left.

#include "SheetData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoError.h"
#include "PlanetaryHours.h"
#include "PositionKeys.h"
#include "SheetFixture.h"
#include "Sheets.h"
#include "TextFile.h"

namespace qxtest {
namespace {

TEST(SheetDataTest, BirthLineNamesTheWeekdayTheZoneAndAJulianCalendar) {
  struct Case {
    const char* dateTime;
    std::uint8_t gregorian;
    const char* corrText;
    const char* expected;
  };
  const Case cases[] = {
      {"15/06/1968 14:30", 1, "+2.00", "NASCITA Sabato 15/06/1968 14:30 (GMT+2.00)"},
      {"01/01/2000 00:05", 1, "+1.00", "NASCITA Sabato 01/01/2000 00:05 (GMT+1.00)"},
      // 4 October 1582 of the Julian calendar was a Thursday.
      {"04/10/1582 12:00", 0, "-0.50", "NASCITA Gioved\xEC 04/10/1582 12:00 (GMT-0.50) Calend. Giuliano"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateTime);
    qx::ChartRecord chart;
    chart.DateTimeText = c.dateTime;
    chart.Gregorian = c.gregorian;
    chart.CorrText = c.corrText;
    EXPECT_EQ(qx::sheetBirthLine(chart), c.expected);
  }
}

TEST(SheetDataTest, TermTextIsTheFirstLineOfTheKeyFromColumn22AtMost40Characters) {
  const std::vector<std::string> lines = {
      "Sole0                Too short a key",
      "Sole07               Termine 7: II casa, verso la cuspide",
      "Sole07               A second line for the same key",
      "Luna01               " + std::string(45, 'x') + "   ",
      "Merc02",
      "Vene03               Breve      ",
  };
  EXPECT_EQ(qx::termTextOf(lines, "Sole07"), "Termine 7: II casa, verso la cuspide");
  EXPECT_EQ(qx::termTextOf(lines, "Luna01"), std::string(40, 'x'));
  EXPECT_EQ(qx::termTextOf(lines, "Merc02"), "");
  EXPECT_EQ(qx::termTextOf(lines, "Vene03"), "Breve");
  EXPECT_EQ(qx::termTextOf(lines, "Satu60"), "");
}

class SheetDataOnInstallation : public ::testing::Test {
 protected:
  SheetFolder work;
};

TEST_F(SheetDataOnInstallation, HeaderAndBlocksComeFromTheCurrentSubject) {
  const qx::SheetData data =
      qx::prepareSheetData(work.folder(), work.engine(), work.settings(), qx::kSheetHorizontal1);
  const qx::ChartRecord& chart = work.engine().chart();
  EXPECT_EQ(data.header.name, "ROSSI MARIA");
  EXPECT_EQ(data.header.birthLine, "NASCITA Sabato 15/06/1968 14:30 (GMT+2.00)");
  EXPECT_EQ(data.header.placeLine, "ROMA (RM) - ITALIA");
  EXPECT_EQ(data.header.coordinates, chart.CoordText);
  EXPECT_EQ(data.header.julianDay, chart.JdText);
  EXPECT_EQ(data.header.houseSystem, "CASE_MEDIE");
  EXPECT_EQ(data.header.nodeChoice, "VERO");

  // The hour block is the page's lines without the sunrise, then the year's.
  const qx::MasterRulers rulers = qx::computeMasterRulers(work.folder(), chart);
  const std::vector<std::string> page = qx::masterPageLines(rulers, qx::birthMomentOf(chart));
  const std::vector<std::string> year = qx::yearPageLines(rulers.year);
  EXPECT_EQ(data.hourLines[0], page[1]);
  EXPECT_EQ(data.hourLines[1], "Ora Planetaria: 8 Diurna");
  EXPECT_EQ(data.hourLines[6], page[7]);
  EXPECT_EQ(data.hourLines[7], year[0]);
  EXPECT_EQ(data.hourLines[8], year[1]);
  ASSERT_TRUE(data.dignities.has_value());

  // "Orizzontale 2" shows no receptions and reads none.
  const qx::SheetData affinities =
      qx::prepareSheetData(work.folder(), work.engine(), work.settings(), qx::kSheetHorizontal2);
  EXPECT_FALSE(affinities.dignities.has_value());
}

// The sheet command used to draw the hour and the terms the chart window had
// left: a sheet printed before the chart window was opened showed the
// previous subject's. Each preparation computes them for the subject that is
// current, and rewrites the key files for it.
TEST_F(SheetDataOnInstallation, HourTermsAndKeyFilesFollowTheSubjectThatIsCurrentNow) {
  const qx::SheetData first =
      qx::prepareSheetData(work.folder(), work.engine(), work.settings(), qx::kSheetVertical1);

  // Another subject becomes current: a night birth in winter.
  work.makeCurrent(1975, 1, 10, 3, 15, -1);
  work.compute();
  const qx::ChartRecord& chart = work.engine().chart();
  const qx::SheetData second =
      qx::prepareSheetData(work.folder(), work.engine(), work.settings(), qx::kSheetVertical1);

  const qx::MasterRulers rulers = qx::computeMasterRulers(work.folder(), chart);
  EXPECT_EQ(second.rulers.hour.hour, rulers.hour.hour);
  EXPECT_EQ(second.rulers.hour.weekday, rulers.hour.weekday);
  EXPECT_FALSE(rulers.hour.diurnal());
  EXPECT_NE(second.hourLines[1], first.hourLines[1]);
  EXPECT_EQ(second.hourLines[1].substr(second.hourLines[1].size() - 8), "Notturna");

  // The key files hold this chart's keys, and the terms are this chart's.
  const qx::ChartKeys keys = qx::chartKeys(chart, work.settings().orbs);
  EXPECT_EQ(qx::readTextLines(work.folder().resolve(qx::kPointKeyFile)), keys.pointKeys);
  const std::vector<std::string> termLines = qx::readTextLines(work.folder().resolve(qx::kSheetTermTextFile));
  bool anyTermChanged = false;
  for (int p = 1; p <= 11; ++p) {
    SCOPED_TRACE(p);
    const std::string key = qx::termKey(p, keys.divisions.points[std::size_t(p)].term);
    EXPECT_EQ(second.termKeys[std::size_t(p)], key);
    EXPECT_EQ(second.termTexts[std::size_t(p)], qx::termTextOf(termLines, key));
    EXPECT_FALSE(second.termTexts[std::size_t(p)].empty());
    anyTermChanged = anyTermChanged || second.termTexts[std::size_t(p)] != first.termTexts[std::size_t(p)];
  }
  EXPECT_TRUE(anyTermChanged);
  // And the sheet's own copy of the chart is this subject's.
  EXPECT_EQ(second.chart.JdUt, chart.JdUt);
  EXPECT_NE(second.chart.JdUt, first.chart.JdUt);
}

TEST_F(SheetDataOnInstallation, AMissingTermFileStopsThePreparation) {
  std::filesystem::remove(work.folder().resolve(qx::kSheetTermTextFile));
  EXPECT_THROW(qx::prepareSheetData(work.folder(), work.engine(), work.settings(), qx::kSheetVertical1), qx::IoError);
}

}  // namespace
}  // namespace qxtest
