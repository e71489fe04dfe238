/*
 * Tests fixed-size record files, short strings stored as a length byte followed by characters, and
 * CR LF text files. A record type declares its fields by offset, width and type. Records are
 * written by index, read whole or in part, counted from the file size, and truncated. Failed file
 * operations raise IoError with a code and the file name, while a part range outside the record
 * raises invalid_argument.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "IoError.h"
#include "RecordFile.h"
#include "RecordLayout.h"
#include "ShortString.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace {

using qx::RecordFile;

// The 12-byte record holds a 6-byte name (a length byte and 5 characters), a 2-byte count and a
// 4-byte date at offset 8.
struct Sample : qx::FixedRecord<12> {
  static constexpr qx::Field kName{0, 6, qx::FieldType::ShortString, "name"};
  static constexpr qx::Field kCount{6, 2, qx::FieldType::Int16, "count"};
  static constexpr qx::Field kDate{8, 4, qx::FieldType::Int32, "date"};
  static constexpr std::array<qx::Field, 3> kLayout{kName, kCount, kDate};
};
// A compile-time check that the three fields cover the 12 bytes of the record.
static_assert(qx::tilesRecord(Sample::kLayout, Sample::kSize));

TEST(RecordFile, CountReadWriteAppendTruncate) {
  qxtest::TempFolder folder;
  const auto path = folder.path() / "prova.rnd";
  RecordFile file(path, Sample::kSize, RecordFile::Mode::Create);
  EXPECT_EQ(file.count(), 0u);
  for (int i = 0; i < 4; ++i) {
    Sample s;
    s.setText(Sample::kName, "N" + std::to_string(i));
    s.setInteger(Sample::kCount, -i);
    // Writing at an index equal to the current count extends the file. Index 5, when the count is
    // 2, throws.
    file.writeRecord(i, s);  // i == count appends
  }
  EXPECT_EQ(file.count(), 4u);
  const auto third = file.readRecord<Sample>(2);
  EXPECT_EQ(third.text(Sample::kName), "N2");
  EXPECT_EQ(third.integer(Sample::kCount), -2);
  // truncateAfter(1) keeps records 0 and 1, so the count drops to 2 and index 2 can no longer be
  // read.
  file.truncateAfter(1);
  EXPECT_EQ(file.count(), 2u);
  EXPECT_THROW(file.readRecord<Sample>(2), qx::IoError);
  Sample s;
  EXPECT_THROW(file.writeRecord(5, s), qx::IoError);  // beyond the end
}

TEST(RecordFile, ReadsOneFieldOfARecord) {
  qxtest::TempFolder folder;
  RecordFile file(folder.path() / "prova.rnd", Sample::kSize, RecordFile::Mode::Create);
  for (int i = 0; i < 3; ++i) {
    Sample s;
    s.setText(Sample::kName, "N" + std::to_string(i));
    s.setInteger(Sample::kDate, 1000 + i);
    file.writeRecord(i, s);
  }
  std::array<std::uint8_t, 4> date{};
  file.readPart(2, Sample::kDate.offset, date);
  // 1002 is 0x03EA, and it is stored low byte first as EA 03 00 00.
  EXPECT_EQ(date, (std::array<std::uint8_t, 4>{0xEA, 0x03, 0, 0}));
  std::array<std::uint8_t, 6> name{};
  file.readPart(1, 0, name);
  // The 6 bytes are a length byte plus 5 characters, so the capacity passed is 5.
  EXPECT_EQ(qx::shortStringText(name.data(), 5), "N1");
  EXPECT_THROW(file.readPart(3, 0, name), qx::IoError);
  std::array<std::uint8_t, 5> beyond{};
  // Offset 8 plus 5 bytes runs past the 12-byte record, so this is an argument error and not an
  // IoError.
  EXPECT_THROW(file.readPart(0, 8, beyond), std::invalid_argument);
}

TEST(RecordFile, MissingFileAndShortReadRaiseTheIoError) {
  qxtest::TempFolder folder;
  try {
    RecordFile file(folder.path() / "manca.rnd", 44, RecordFile::Mode::Read);
    FAIL() << "opened a missing file";
  } catch (const qx::IoError& e) {
    EXPECT_EQ(e.code(), qx::IoErrorCode::FileNotFound);
    EXPECT_NE(e.file().find("manca.rnd"), std::string::npos);
  }
  std::ofstream(folder.path() / "corto.rnd", std::ios::binary) << std::string(50, 'x');
  RecordFile file(folder.path() / "corto.rnd", 44, RecordFile::Mode::Read);
  // 50 bytes divided by 44 gives one whole record, and the 6 bytes left over are ignored.
  EXPECT_EQ(file.count(), 1u);  // a trailing partial record is not counted
  std::array<std::uint8_t, 44> buffer{};
  EXPECT_THROW(file.read(1, buffer), qx::IoError);
}

TEST(ShortString, BytesAfterTheLengthAreIgnoredAndKept) {
  // Length 3, then "ABC", then junk the writer left in its buffer.
  const std::uint8_t bytes[6] = {3, 'A', 'B', 'C', 'x', 'y'};
  // Capacity 5 reads 6 bytes: the length byte and then five characters.
  auto s = qx::ShortString<5>::fromBytes(bytes);
  EXPECT_EQ(s.text(), "ABC");
  s.assign("Z");
  std::uint8_t out[6];
  s.toBytes(out);
  // assign rewrites only the length byte and the characters it needs, so 'B', 'C', 'x' and 'y'
  // from the source stay in place.
  const std::uint8_t expected[6] = {1, 'Z', 'B', 'C', 'x', 'y'};
  EXPECT_TRUE(std::equal(out, out + 6, expected));
  s.assign("TOO LONG");
  // Text longer than the capacity is cut to five characters.
  EXPECT_EQ(s.text(), "TOO L");
  // A length byte above the capacity counts as the capacity.
  const std::uint8_t wild[6] = {200, 'a', 'b', 'c', 'd', 'e'};
  EXPECT_EQ(qx::ShortString<5>::fromBytes(wild).text(), "abcde");
}

TEST(TextFile, CrLfLinesInWindows1252) {
  qxtest::TempFolder folder;
  const auto path = folder.path() / "righe.txt";
  qx::writeTextLines(path, {"Citt\xE0", "", "fine"});
  std::ifstream in(path, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Every line ends with CR LF, the last included, and the empty line becomes a bare CR LF.
  EXPECT_EQ(raw, "Citt\xE0\r\n\r\nfine\r\n");
  EXPECT_EQ(qx::readTextLines(path), (std::vector<std::string>{"Citt\xE0", "", "fine"}));
  // A last line without CR LF, and LF alone, are read too.
  std::ofstream(folder.path() / "misto.txt", std::ios::binary) << "uno\r\ndue\ntre";
  EXPECT_EQ(qx::readTextLines(folder.path() / "misto.txt"), (std::vector<std::string>{"uno", "due", "tre"}));
  EXPECT_THROW(qx::readTextLines(folder.path() / "manca.txt"), qx::IoError);
}

}  // namespace
