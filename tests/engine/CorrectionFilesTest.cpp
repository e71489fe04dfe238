/*
 * Checks how CorrectionFiles reads the binary correction files under FilePosi: the record index
 * for a Julian day, linear interpolation between neighbouring records, the 21600 reduction that
 * only the Moon file applies, and the errors for missing, short or inconsistent files. writeInts
 * and writeDpr1 build the files in a TempFolder. A CorrectionFiles is then built over that
 * WorkFolder. Most tests call beginEvaluation before any lookup, and calling it again is what
 * makes a file written or replaced in the meantime visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "CorrectionFiles.h"
#include "IoError.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes each value as `width` little-endian bytes of its two's-complement form, truncating any
// earlier file, so -40000 at width 4 is stored as a negative 32-bit integer.
void writeInts(const fs::path& path, const std::vector<int>& values, int width) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int v : values)
    for (int i = 0; i < width; ++i) out.put(char((unsigned(v) >> (8 * i)) & 0xFF));
}

// Writes firstRecord + count records from k = 0, each holding fieldValue(k) in every integer field
// of the layout.
void writeDpr1(const fs::path& path, long firstRecord, long count, int fieldValue(long k)) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (long k = 0; k < firstRecord + count; ++k) {
    qx::Dpr1Record r;
    // Records lie five days apart from kPlanetFileBase + 0.5, so record 1 is dated kPlanetFileBase
    // + 5.5.
    r.setReal(qx::Dpr1Layout::kJulianDay, qx::kPlanetFileBase + 0.5L + 5 * k);
    for (const qx::Field& f : qx::Dpr1Layout::kFields) r.setInteger(f, fieldValue(k));
    // Each record goes to disk as exactly kSize raw bytes, the stride the reader seeks by.
    out.write(reinterpret_cast<const char*>(r.data()), qx::Dpr1Layout::kSize);
  }
}

TEST(CorrectionFiles, RecordIndices) {
  // Daily files: round(JD - first - 0.5), so the record at or before JD.
  EXPECT_EQ(qx::dailyRecordIndex(1721420.5L, qx::kMoonFileFirstDay), 0);
  // If the first day is 1721420.5, as the interpolation test below assumes, 0.7 and 1.4 days later
  // leave 0.2 and 0.9 after the half day is taken off, and these round to 0 and 1.
  EXPECT_EQ(qx::dailyRecordIndex(1721421.2L, qx::kMoonFileFirstDay), 0);
  EXPECT_EQ(qx::dailyRecordIndex(1721421.9L, qx::kMoonFileFirstDay), 1);
  EXPECT_EQ(qx::dailyRecordIndex(2341972.5L + 100.75L, qx::kApogeeFileFirstDay), 100);
  // Five-day file: trunc(JD - 1721408.5 - 0.5) div 5.
  EXPECT_EQ(qx::fiveDayRecordIndex(1721409.0L), 0);
  EXPECT_EQ(qx::fiveDayRecordIndex(1721413.99L), 0);
  EXPECT_EQ(qx::fiveDayRecordIndex(1721414.0L), 1);
  // 693611.5 days truncate to 693611, and 693611 div 5 = 138722, the integer division on the
  // right.
  EXPECT_EQ(qx::fiveDayRecordIndex(2415020.5L), (2415020 - 1721409) / 5);
}

TEST(CorrectionFiles, DailyInterpolationAndTheReductionAbove21600) {
  qxtest::TempFolder folder;
  // Moon file: values 10, 20, 21590, 21620 at days 0..3.
  writeInts(folder.path() / "FilePosi" / "DSEL.rnd", {10, 20, 21590, 21620}, 2);
  qx::CorrectionFiles files{qx::WorkFolder(folder.path())};
  files.beginEvaluation();
  // A quarter of the way from 10 to 20 gives 12.5.
  EXPECT_NEAR(static_cast<double>(files.moonArcSeconds(1721420.5L + 0.25L)), 12.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(files.moonArcSeconds(1721420.5L + 1.0L)), 20, 1e-12);
  // Between 21590 and 21620 the value passes 21600 and is reduced by it.
  EXPECT_NEAR(static_cast<double>(files.moonArcSeconds(1721420.5L + 2.5L)), 5, 1e-9);
  // Past the file's end: the runtime's error.
  EXPECT_THROW(files.moonArcSeconds(1721420.5L + 3.5L), qx::IoError);
}

TEST(CorrectionFiles, ApogeeFileHasNoReduction) {
  qxtest::TempFolder folder;
  // Four bytes per value, because -40000 does not fit in two.
  writeInts(folder.path() / "FilePosi" / "NOJLNE.rnd", {21590, 21630, -40000}, 4);
  qx::CorrectionFiles files{qx::WorkFolder(folder.path())};
  files.beginEvaluation();
  // The midpoint of 21590 and 21630 is 21610, kept above 21600 because this file has no reduction.
  EXPECT_NEAR(static_cast<double>(files.apogeeArcSeconds(2341972.5L + 0.5L)), 21610, 1e-9);
  // (21630 − 40000) / 2 = −9185.
  EXPECT_NEAR(static_cast<double>(files.apogeeArcSeconds(2341972.5L + 1.5L)), -9185, 1e-9);
}

TEST(CorrectionFiles, FiveDayInterpolationUsesTheRecordDate) {
  qxtest::TempFolder folder;
  // Records 0, 1 and 2 hold −5, 5 and 15 in every field.
  writeDpr1(folder.path() / "FilePosi" / "DPR1.rnd", 0, 4, [](long k) { return int(10 * k - 5); });
  qx::CorrectionFiles files{qx::WorkFolder(folder.path())};
  files.beginEvaluation();
  const long double j1 = qx::kPlanetFileBase + 0.5L + 5;  // record 1
  for (int field : {1, 8, 9, 17}) {
    SCOPED_TRACE(field);
    // Exactly at record 1's date the value is record 1's own 5. Halfway to record 2, at 2.5 days,
    // it is (5 + 15) / 2 = 10.
    EXPECT_NEAR(static_cast<double>(files.planetField(field, j1)), 5, 1e-12);
    EXPECT_NEAR(static_cast<double>(files.planetField(field, j1 + 2.5L)), 10, 1e-12);
  }
}

TEST(CorrectionFiles, MissingFileRaisesAndAReplacedFileIsSeen) {
  qxtest::TempFolder folder;
  qx::CorrectionFiles files{qx::WorkFolder(folder.path())};
  files.beginEvaluation();
  // With no file yet, the first lookup raises.
  EXPECT_THROW(files.moonArcSeconds(1721421.0L), qx::IoError);

  const fs::path dsel = folder.path() / "FilePosi" / "DSEL.rnd";
  writeInts(dsel, {100, 100, 100}, 2);
  // The file written above is only picked up after a new beginEvaluation.
  files.beginEvaluation();
  EXPECT_EQ(files.moonArcSeconds(1721421.0L), 100);
  // Replaced by a new file (new inode) and rewritten in place: both are seen
  // at the next evaluation.
  writeInts(folder.path() / "nuovo.rnd", {7, 7, 7}, 2);
  fs::rename(folder.path() / "nuovo.rnd", dsel);
  files.beginEvaluation();
  EXPECT_EQ(files.moonArcSeconds(1721421.0L), 7);
  // The pause keeps the in-place rewrite from carrying the same file time as the write before it.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  writeInts(dsel, {9, 9, 9}, 2);
  files.beginEvaluation();
  EXPECT_EQ(files.moonArcSeconds(1721421.0L), 9);
}

// A DPR1 record whose day field does not cover the day asked is refused:
// interpolating over it would give any value at all (Saturn at 4e12 degrees).
TEST(CorrectionFiles, PlanetRecordsMustCoverTheDayAsked) {
  // Each case sets the day fields of records 100 and 101 as offsets from record 100's correct
  // date.
  struct Case {
    const char* what;
    long double firstDay;   // the day field of the record that is looked up
    long double secondDay;  // and of the one after it
    bool accepted;
  } cases[] = {
      {"as written", 0, 5, true},
      {"a day field of zero", -qx::kPlanetFileBase - 0.5L - 5 * 100, 5, false},
      {"a record a year late", 365, 5, false},
      {"a record one day early", -1, 5, false},
      {"the next record not five days on", 0, 500, false},
      {"a huge day", 1e30L, 5, false},
  };
  // 2.25 days past record 100's date, so records 100 and 101 are the pair to interpolate.
  const long double jd = qx::kPlanetFileBase + 0.5L + 5 * 100 + 2.25L;  // inside record 100
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qxtest::TempFolder temp;
    const fs::path path = temp.path() / "FilePosi" / "DPR1.rnd";
    // Every field of all 200 records holds 7, so an accepted lookup gives 7 whatever the weights.
    writeDpr1(path, 0, 200, [](long) { return 7; });
    {
      // The file is reopened for reading and writing so that only the two day fields are patched
      // and the rest of each record is kept.
      std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
      for (long k : {100L, 101L}) {
        qx::Dpr1Record r;
        file.seekg(k * long(qx::Dpr1Layout::kSize));
        file.read(reinterpret_cast<char*>(r.data()), qx::Dpr1Layout::kSize);
        // For record 101 the "as written" offset 5 lands on its own date, base + 0.5 + 5·101.
        const long double day = qx::kPlanetFileBase + 0.5L + 5 * 100 + (k == 100 ? c.firstDay : c.secondDay);
        r.setReal(qx::Dpr1Layout::kJulianDay, day);
        file.seekp(k * long(qx::Dpr1Layout::kSize));
        file.write(reinterpret_cast<const char*>(r.data()), qx::Dpr1Layout::kSize);
      }
    }
    // No beginEvaluation here: planetField is called on the freshly built object.
    qx::CorrectionFiles files{qx::WorkFolder(temp.path())};
    if (c.accepted) {
      EXPECT_EQ(files.planetField(7, jd), 7);
    } else {
      try {
        files.planetField(7, jd);
        ADD_FAILURE() << "interpolated";
      } catch (const qx::IoError& e) {
        // A refused record must report InvalidNumber and name the DPR1 file's path.
        EXPECT_EQ(e.code(), qx::IoErrorCode::InvalidNumber);
        EXPECT_EQ(e.file(), path.string());
      }
    }
  }
}

}  // namespace
