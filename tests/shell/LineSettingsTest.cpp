/*
 * Exercises the eight-line settings file FileSet/MMVarLas.stt: four integers, a line-thickness
 * factor, a backup destination line, and horizontal and vertical factors. Whole-file writers
 * produce CR LF lines with reals in a fixed 15-digit exponent form. prepareLineSettings creates
 * the default file when it is missing, or rewrites only line six when it holds a placeholder,
 * keeping the other lines' bytes. Readers take a leading number from each line, read a zero factor
 * as one, refuse factors outside 0.01..100, and throw IoError carrying a code and the file. The
 * last test kills a child mid-write to check that each write replaces the file in one step.
 */
#include "LineSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "FileBytes.h"
#include "IoError.h"
#include "KilledChild.h"
#include "TempFolder.h"

namespace qxtest {
namespace {

using qx::IoError;
using qx::IoErrorCode;
using qx::LineSettings;

// This is the text the writer gives for 1: a blank in the sign position, 15 significant digits and
// a four-digit signed exponent.
const std::string kOne = " 1.00000000000000E+0000";

// The default has integers 1, 0, 0, 1, all three factors 1, and an empty destination line, with CR
// LF after every line including the last.
const std::string kDefaultContent = "1\r\n0\r\n0\r\n1\r\n" + kOne + "\r\n\r\n" + kOne + "\r\n" + kOne + "\r\n";

// temp is declared before folder, so the folder is built on a temporary path that already exists.
class LineSettingsFile : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return temp.path() / "FileSet" / "MMVarLas.stt"; }
  void store(const std::string& bytes) const { writeBytes(file(), bytes); }
  std::string stored() const { return readBytes(file()); }

  TempFolder temp;
  qx::WorkFolder folder{temp.path()};
};

// The return value reports that the file was written. The created file reads back equal to a
// default-constructed LineSettings.
TEST_F(LineSettingsFile, MissingFileIsCreatedWithTheDefaultContent) {
  EXPECT_TRUE(qx::prepareLineSettings(folder));
  EXPECT_EQ(stored(), kDefaultContent);
  EXPECT_EQ(qx::readLineSettings(folder), LineSettings{});
}

// Each file is read, deleted and written from the values alone, so a byte-for-byte match shows the
// writer reproduces every form. Examples are a negative integer, 15 significant digits, a negative
// exponent such as E-0001, and free text in line six.
TEST_F(LineSettingsFile, FilesInTheWrittenFormRoundTripByteForByte) {
  const std::string cases[] = {
      kDefaultContent,
      "1\r\n1\r\n0\r\n0\r\n 1.05263157894737E+0000\r\nE:\\QxmorvaBck\r\n 8.50000000000000E-0001\r\n"
      " 1.20000000000000E+0000\r\n",
      "-3\r\n0\r\n12\r\n1\r\n 4.00000000000000E+0000\r\nDa definire\r\n 9.43000000000000E-0001\r\n"
      " 1.05700000000000E+0000\r\n",
      // Line 6 is kept as its Windows-1252 bytes, blanks included.
      "1\r\n0\r\n0\r\n1\r\n 5.00000000000000E-0001\r\n  Unit\xe0 \xe8 \r\n" + kOne + "\r\n" + kOne + "\r\n",
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    store(content);
    const LineSettings settings = qx::readLineSettings(folder);
    std::filesystem::remove(file());
    qx::writeLineSettings(folder, settings);
    EXPECT_EQ(stored(), content);
  }
}

TEST_F(LineSettingsFile, ZeroFactorsAreReadAsOneAndWrittenBackAsOne) {
  for (std::size_t line : {4u, 6u, 7u}) {
    SCOPED_TRACE(line + 1);
    std::vector<std::string> lines = {"1", "0", "0", "1", " 2.00000000000000E+0000", "Da definire",
                                      " 2.00000000000000E+0000", " 2.00000000000000E+0000"};
    lines[line] = line == 6 ? "0" : " 0.00000000000000E+0000";
    std::string content;
    for (const std::string& l : lines) content += l + "\r\n";
    store(content);

    const LineSettings settings = qx::readLineSettings(folder);
    const qx::Extended factors[] = {settings.LineThicknessFactor, settings.HorizontalFactor,
                                    settings.VerticalFactor};
    // This maps the file line to the factor's position in the array: 4→0, 6→1, 7→2. The zeroed
    // factor reads as 1, and the others keep 2.
    const std::size_t factorIndex = line == 4 ? 0 : line == 6 ? 1 : 2;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(factors[i], i == factorIndex ? 1.0L : 2.0L);

    // The zero is not written back; that line becomes kOne while every other line is unchanged.
    qx::writeLineSettings(folder, settings);
    lines[line] = kOne;
    std::string expected;
    for (const std::string& l : lines) expected += l + "\r\n";
    EXPECT_EQ(stored(), expected);
  }
}

// Each line is cut at the end of its leading number. For example, "  2 rest" gives 2, "+7" gives
// 7, "1,5" gives 1.5 with a comma separator, and ".95 x" gives 0.95. Line six ends with LF alone
// and is still read without its line end.
TEST_F(LineSettingsFile, ReadersTakeTheNumberAtTheStartOfEachLine) {
  store("  2 rest\r\n1\r\n+7\r\n0\r\n1,5\r\nF:\\QxmorvaBck\n.95 x\r\n1.1E+0000  \r\n");
  const LineSettings s = qx::readLineSettings(folder);
  EXPECT_EQ(s.StoredValue1, 2);
  EXPECT_EQ(s.PrinterCompatibilityMode, 1);
  EXPECT_EQ(s.StoredValue3, 7);
  EXPECT_EQ(s.CalendarOption, 0);
  EXPECT_EQ(s.LineThicknessFactor, 1.5L);
  EXPECT_EQ(s.BackupDestination, "F:\\QxmorvaBck");
  EXPECT_EQ(s.HorizontalFactor, 0.95L);
  EXPECT_EQ(s.VerticalFactor, 1.1L);
}

// A file that is short, even by one line, gives ReadPastEnd. A line that is not a number, an
// integer beyond the integer range, or an exponent with no mantissa gives InvalidNumber. The
// error's file is the full path of the file read.
TEST_F(LineSettingsFile, DamagedFilesRaiseTheIoErrorNamingTheFile) {
  struct Case {
    const char* name;
    std::string content;
    IoErrorCode code;
  };
  const Case cases[] = {
      {"seven lines", "1\r\n0\r\n0\r\n1\r\n" + kOne + "\r\n\r\n" + kOne + "\r\n", IoErrorCode::ReadPastEnd},
      {"empty file", "", IoErrorCode::ReadPastEnd},
      {"text for an integer", "uno\r\n0\r\n0\r\n1\r\n" + kOne + "\r\n\r\n" + kOne + "\r\n" + kOne + "\r\n",
       IoErrorCode::InvalidNumber},
      {"integer out of range", "1\r\n0\r\n99999999999\r\n1\r\n" + kOne + "\r\n\r\n" + kOne + "\r\n" + kOne + "\r\n",
       IoErrorCode::InvalidNumber},
      {"text for a real", "1\r\n0\r\n0\r\n1\r\n" + kOne + "\r\n\r\nE+0000\r\n" + kOne + "\r\n",
       IoErrorCode::InvalidNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store(c.content);
    try {
      qx::readLineSettings(folder);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code(), c.code);
      EXPECT_EQ(e.file(), file().string());
    }
  }
  // For a missing file, only the code is checked.
  std::filesystem::remove(file());
  try {
    qx::readLineSettings(folder);
    ADD_FAILURE() << "no error for a missing file";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), IoErrorCode::FileNotFound);
  }
}

// Lines in forms no whole-file writer produces, so a rewrite that went
// through the values would show.
const std::string kHandWritten[] = {"01 primo", "1", " 0", "1\t", "1,5", "", "0", "1.2e0 x"};

// Index 5, the sixth line, is replaced by line6; every line, including the last, ends with CR LF.
std::string joined(const std::string (&lines)[8], const std::string& line6) {
  std::string content;
  for (int i = 0; i < 8; ++i) content += (i == 5 ? line6 : lines[i]) + "\r\n";
  return content;
}

// When "Qx6Backup" appears, alone or inside a path, line six becomes "Da definire" and the call
// returns true. A differently cased mark or an empty line leaves the file untouched and the call
// returns false. In every case the other seven lines keep their hand-written bytes.
TEST_F(LineSettingsFile, PlaceholderRuleChangesOnlyLineSix) {
  struct Case {
    std::string line6;
    bool rewritten;
    std::string expected6;
  };
  const Case cases[] = {
      {"Qx6Backup", true, "Da definire"},
      {"C:\\Qx6Backup\\Old", true, "Da definire"},
      {"E:\\QxmorvaBck", false, "E:\\QxmorvaBck"},
      {"qx6backup", false, "qx6backup"},  // the mark is matched exactly
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line6);
    store(joined(kHandWritten, c.line6));
    EXPECT_EQ(qx::prepareLineSettings(folder), c.rewritten);
    EXPECT_EQ(stored(), joined(kHandWritten, c.expected6));
  }
}

TEST_F(LineSettingsFile, PlaceholderRuleKeepsEightLinesAndTheirBytes) {
  // Lines ended by LF alone and lines after the eighth: the rewrite writes the
  // eight lines with CR LF, as a text rewrite does.
  store("1\n0\n0\n1\n" + kOne + "\nX:\\Qx6Backup\n" + kOne + "\n" + kOne + "\nextra\n");
  // The trailing ninth line is dropped, and LF endings become CR LF.
  EXPECT_TRUE(qx::prepareLineSettings(folder));
  EXPECT_EQ(stored(), "1\r\n0\r\n0\r\n1\r\n" + kOne + "\r\nDa definire\r\n" + kOne + "\r\n" + kOne + "\r\n");
}

// Only line six changes, and the new destination reads back through the full reader.
TEST_F(LineSettingsFile, BackupDestinationRewriteChangesOnlyLineSix) {
  store(joined(kHandWritten, "Da definire"));
  qx::writeBackupDestination(folder, "G:\\QxmorvaBck");
  EXPECT_EQ(stored(), joined(kHandWritten, "G:\\QxmorvaBck"));
  EXPECT_EQ(qx::readLineSettings(folder).BackupDestination, "G:\\QxmorvaBck");
}

// A six-line file makes both line-six rewrites throw, and the stored bytes match the original
// exactly, so nothing was half-written.
TEST_F(LineSettingsFile, TextRewritesOfAShortFileFailAndLeaveItAlone) {
  const std::string shortFile = "1\r\n0\r\n0\r\n1\r\n" + kOne + "\r\nQx6Backup\r\n";
  store(shortFile);
  EXPECT_THROW(qx::prepareLineSettings(folder), IoError);
  EXPECT_THROW(qx::writeBackupDestination(folder, "G:\\QxmorvaBck"), IoError);
  EXPECT_EQ(stored(), shortFile);
}

// The file is found under a lowercase folder and an uppercase name and is rewritten under that
// spelling, without a second file appearing under the canonical spelling.
TEST_F(LineSettingsFile, FileNameIsMatchedWithoutRegardToCase) {
  writeBytes(temp.path() / "fileset" / "MMVARLAS.STT", joined(kHandWritten, "Qx6Backup"));
  EXPECT_TRUE(qx::prepareLineSettings(folder));
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(readBytes(temp.path() / "fileset" / "MMVARLAS.STT"), joined(kHandWritten, "Da definire"));
}

// A factor that would throw every coordinate or pen width off the page is
// the file's damage, refused where it is read.
TEST_F(LineSettingsFile, FactorsOutOfTheirRangeAreRefused) {
  // The rejected values are a negative value, 0.001 below the 0.01 floor, 101 above the 100
  // ceiling, and two numbers far beyond any usable size. Each is tried on each of the three factor
  // lines. The file name given to parseLineSettings is the one reported in the error.
  for (const char* factor : {"-1", "0.001", "101", "1e4000", " 9.99999999999999E+4931"}) {
    for (std::size_t line : {4u, 6u, 7u}) {
      SCOPED_TRACE(std::string(factor) + " in line " + std::to_string(line + 1));
      std::vector<std::string> lines = {"1", "0", "0", "1", "1", "Da definire", "1", "1"};
      lines[line] = factor;
      try {
        qx::parseLineSettings(lines, "MMVarLas.stt");
        ADD_FAILURE() << "accepted";
      } catch (const IoError& e) {
        EXPECT_EQ(e.code(), IoErrorCode::InvalidNumber);
        EXPECT_EQ(e.file(), "MMVarLas.stt");
      }
    }
  }
  // The bounds themselves are accepted: 0.01 and 100 stand, while the zero on the last line is
  // read as 1.
  const LineSettings edges =
      qx::parseLineSettings({"1", "0", "0", "1", "0.01", "", "100", "0"}, "MMVarLas.stt");
  EXPECT_EQ(edges.LineThicknessFactor, 0.01L);
  EXPECT_EQ(edges.HorizontalFactor, 100);
  EXPECT_EQ(edges.VerticalFactor, 1);
}

// The settings writers write the whole file in one crash-safe step: a child
// rewriting "FileSet\\MMVarLas.stt" again and again is killed at random
// moments, and the file always holds the settings before or after the write
// in flight, never an empty or half-written file.
TEST_F(LineSettingsFile, KilledWhileWritingTheFileHoldsOldOrNewSettings) {
  // The first loop writes kWrites files only to time them, giving the mean microseconds per write
  // that bounds the random kill delay.
  constexpr int kWrites = 40;
  constexpr int kKills = 25;
  // The version goes in StoredValue1. The thickness 1 + v/64 is exact in binary and in 15 digits;
  // for example, v = 3 gives 1.046875. The destination is padded with (v % 7) * 40 dots, between 0
  // and 240, so consecutive files differ in length and a truncated or mixed file would not match
  // any version.
  const auto settingsOf = [](int version) {
    LineSettings s;
    s.StoredValue1 = version;
    s.LineThicknessFactor = 1 + version / 64.0L;  // exact in the 15-digit text
    s.BackupDestination = "Versione " + std::to_string(version) + std::string(std::size_t(version % 7) * 40, '.');
    return s;
  };
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kWrites; ++i) qx::writeLineSettings(folder, settingsOf(i));
  const auto writeMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() /
      kWrites;

  std::mt19937 random(2024);
  int killedMidway = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // Resetting to version 0 makes every run start from the same stored state.
    qx::writeLineSettings(folder, settingsOf(0));
    // The kill delay is bounded by half the measured time of kWrites writes; for example, 40
    // writes at 500 µs each allow kills up to 10,000 µs.
    const KilledRun run = runAndKill(
        1, kWrites, [&](int i) { qx::writeLineSettings(folder, settingsOf(i)); },
        std::chrono::microseconds(kWrites * writeMicros / 2), random);
    ASSERT_FALSE(run.failed);
    const LineSettings read = qx::readLineSettings(folder);
    // The file may hold the last completed write or the one after it that was in flight, unless
    // the last completed write was the final one.
    const int last = run.finished - 1;  // the last write the child reported done
    EXPECT_TRUE(read == settingsOf(last) || (last + 1 < kWrites && read == settingsOf(last + 1)))
        << "holds version " << read.StoredValue1 << " after " << last;
    // This counts the runs whose kill came before the child finished every write.
    if (run.killed && run.finished < kWrites) ++killedMidway;
  }
  // The disk's speed varies: most kills, not all, land among the writes.
  EXPECT_GT(killedMidway, kKills / 3) << "most kills should land among the writes";
}

}  // namespace
}  // namespace qxtest
