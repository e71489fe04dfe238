// The regime record, the names of the regime files and the reading of a
// calendar from its own file or from the combined file through the index.

#include <gtest/gtest.h>

#include <fstream>

#include "AtlasTestSupport.h"
#include "HexBytes.h"
#include "IoError.h"
#include "Regimes.h"

namespace {

using qx::LocalityArchive;
using qxtest::regime;

TEST(RegimeRecord, FieldsStandAtTheirOffsets) {
  qx::RegimeRecord r;
  r.setDateValue(2451545.0L);
  r.setCode("CEST");
  r.setOffset(-2.0);
  // 2451545 as a 10-byte extended real, the code as a short string of 4, one
  // alignment byte, -2 as an 8-byte double.
  EXPECT_EQ(qxtest::hexText(r.data(), r.kSize), "000000000064A1951440" "0443455354" "00" "00000000000000C0");
  EXPECT_EQ(r.julianDay(), 2451545.0L - qx::kRegimeDateOffset);
  EXPECT_EQ(r.offset(), -2.0);
  EXPECT_EQ(qx::kRegimeDateOffset, 84.82300164692441744L);
}

TEST(RegimeFileNames, FromTheCalendarCodeAndFromAContinuation) {
  EXPECT_EQ(qx::regimeFileName(100390000), "00390000.CAL");
  EXPECT_EQ(qx::regimeFileName(100920000), "00920000.CAL");
  EXPECT_EQ(qx::regimeFileName(112640003), "12640003.CAL");
  EXPECT_EQ(qx::regimeFileName(1234567890), "23456789.CAL");  // at most 8 characters
  EXPECT_EQ(qx::continuationFileName(390001), "00390001.CAL");
  EXPECT_EQ(qx::continuationFileName(390000.6L), "00390001.CAL");  // rounded
  EXPECT_EQ(qx::continuationFileName(12345678), "12345678.CAL");
  EXPECT_EQ(qx::continuationFileName(1), "00001.CAL");  // at most four zeros
}

TEST(RegimeSource, ItalianCalendarEndsAtItsFirstEndRecord) {
  qxtest::AtlasFolder folder;
  folder.writeCalendar("00390000.CAL", {qxtest::adoption(1582, 10, 15), regime(1893, 11, 1, 0, 0, -1, "CET "),
                                        qxtest::endOfCalendar(2026), regime(1900, 1, 1, 0, 0, -9, "XXX ")});
  qx::RegimeSource source(folder.work());
  const qx::RegimeCalendar c = source.calendar(LocalityArchive::Italy, "00390000.CAL");
  ASSERT_EQ(c.records.size(), 2u);
  EXPECT_EQ(c.records[1].code(), "CET ");
  ASSERT_TRUE(c.terminator.has_value());
  EXPECT_EQ(c.terminator->julianDay(), qx::julianDay(1, 2026, 1, 1, 0, 0));

  // A file without an end record is read to its end.
  folder.writeCalendar("00390001.CAL", {qxtest::noAdoption(), regime(1893, 11, 1, 0, 0, -1, "CET ")});
  const qx::RegimeCalendar open = source.calendar(LocalityArchive::Italy, "00390001.CAL");
  EXPECT_EQ(open.records.size(), 2u);
  EXPECT_FALSE(open.terminator.has_value());
}

TEST(RegimeSource, ForeignCalendarFromTheCombinedFileThroughTheIndex) {
  qxtest::AtlasFolder folder;
  folder.writeCombined({{"00440000.CAL", {qxtest::adoption(1752, 9, 14), regime(1847, 12, 1, 0, 0, 0, "GMT ")}},
                        {"00920000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -5.5, "+530"),
                                          regime(1951, 9, 30, 0, 0, -5, "+05 ")}}});
  qx::RegimeSource source(folder.work());
  const qx::RegimeCalendar pk = source.calendar(LocalityArchive::Abroad, "00920000.CAL");
  ASSERT_EQ(pk.records.size(), 3u);
  EXPECT_EQ(pk.records[2].offset(), -5.0);
  EXPECT_TRUE(pk.terminator.has_value());
  EXPECT_EQ(source.calendar(LocalityArchive::Abroad, "00440000.CAL").records[1].code(), "GMT ");

  // A calendar the index does not list stops with the error naming it, and
  // never reads some other calendar instead.
  try {
    source.calendar(LocalityArchive::Abroad, "00390000.CAL");
    FAIL() << "no error";
  } catch (const qx::IoError& e) {
    EXPECT_EQ(e.code(), qx::IoErrorCode::FileNotFound);
    EXPECT_NE(e.file().find("00390000.CAL"), std::string::npos);
  }

  // The combined file is kept, and read again when it changes on the disk.
  folder.writeCombined({{"00920000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -6, "XX  ")}}});
  EXPECT_EQ(source.calendar(LocalityArchive::Abroad, "00920000.CAL").records[1].offset(), -6.0);
  EXPECT_THROW(source.calendar(LocalityArchive::Abroad, "00440000.CAL"), qx::IoError);
}

TEST(RegimeSource, BrokenIndexAndMissingFilesAreTheInputOutputError) {
  qxtest::AtlasFolder folder;
  qx::RegimeSource source(folder.work());
  EXPECT_THROW(source.calendar(LocalityArchive::Italy, "00390000.CAL"), qx::IoError);
  EXPECT_THROW(source.calendar(LocalityArchive::Abroad, "00920000.CAL"), qx::IoError);

  folder.writeCombined({{"00920000.CAL", {qxtest::noAdoption(), regime(1907, 1, 1, 0, 0, -5.5, "+530")}}});
  qx::writeTextLines(folder.work().pathForWrite("Calendar\\Elencal.002"),
                     {"00920000.CAL  xx", "00440000.CAL      99", "00330000.CAL"});
  const auto codeOf = [&](const char* name) {
    try {
      source.calendar(LocalityArchive::Abroad, name);
    } catch (const qx::IoError& e) {
      return e.code();
    }
    return qx::IoErrorCode::WriteFailed;  // no error at all
  };
  EXPECT_EQ(codeOf("00920000.CAL"), qx::IoErrorCode::InvalidNumber);  // columns 15-20 not a number
  EXPECT_EQ(codeOf("00440000.CAL"), qx::IoErrorCode::ReadPastEnd);    // start past the end of the file
  EXPECT_EQ(codeOf("00330000.CAL"), qx::IoErrorCode::InvalidNumber);  // no start at all
}

}  // namespace
