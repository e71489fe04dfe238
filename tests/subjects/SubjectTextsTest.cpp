// Subject text folders, text numbers and the annotation record written at
// registration.

#include <gtest/gtest.h>

#include "Annotations.h"
#include "ArchiveTestSupport.h"
#include "IoError.h"
#include "SubjectTexts.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace {

// Each draw hands out the number the flag file holds and stores the next one; with no BASEtxt
// folder, the folder and the flag are created, so the first draw gives 1 and leaves "2" written as
// one CRLF-ended line.
TEST(SubjectTexts, NumbersComeFromTheFlagFileWhichIsCreatedWithOne) {
  qxtest::TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  EXPECT_EQ(qx::drawTextNumber(folder, "BASE"), 1);
  EXPECT_EQ(qx::readTextLines(temp.path() / "BASEtxt" / "FlagTxt.set"), std::vector<std::string>{"2"});
  EXPECT_EQ(qxtest::fileBytes(temp.path() / "BASEtxt" / "FlagTxt.set"), (std::vector<std::uint8_t>{'2', '\r', '\n'}));
  EXPECT_EQ(qx::drawTextNumber(folder, "BASE"), 2);

  // A flag overwritten to 41 makes the next draw return 41 and store 42, and the later
  // ensureTextFolder call, which returns false for the existing folder, does not reset it.
  qx::writeTextLines(temp.path() / "BASEtxt" / "FlagTxt.set", {"41"});
  EXPECT_EQ(qx::drawTextNumber(folder, "BASE"), 41);
  EXPECT_EQ(qx::textFileName(41), "00041.txt");
  // The text name is the archive name plus "txt", a backslash and the five-digit file name: "BASE"
  // and "00041" give "BASEtxt\00041.txt".
  EXPECT_EQ(qx::subjectTextName("BASE", "00041"), "BASEtxt\\00041.txt");
  EXPECT_FALSE(qx::ensureTextFolder(folder, "BASE")) << "an existing folder is left alone";
  EXPECT_EQ(qx::readTextLines(temp.path() / "BASEtxt" / "FlagTxt.set"), std::vector<std::string>{"42"});
}

// Texts 1 and 2 already exist while the flag still says 1, so the draw skips both taken numbers,
// returns 3 and stores 4.
TEST(SubjectTexts, ANewNumberNeverOverwritesAnExistingText) {
  qxtest::TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  qx::ensureTextFolder(folder, "RICE");
  qx::createSubjectText(folder, "RICE", 1, "ROSSI MARIO");
  qx::createSubjectText(folder, "RICE", 2, "VERDI ANNA");
  // The flag file was put back from an older copy and still says 1.
  EXPECT_EQ(qx::drawTextNumber(folder, "RICE"), 3);
  EXPECT_EQ(qx::readTextLines(temp.path() / "RICEtxt" / "FlagTxt.set"), std::vector<std::string>{"4"});
}

TEST(SubjectTexts, ABrokenFlagFileIsAnInputOutputError) {
  qxtest::TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  std::filesystem::create_directory(temp.path() / "BANKtxt");
  // The folder alone is not enough: without FlagTxt.set the draw throws rather than starting again
  // from 1.
  EXPECT_THROW(qx::drawTextNumber(folder, "BANK"), qx::IoError) << "folder present, flag file missing";
  qx::writeTextLines(temp.path() / "BANKtxt" / "FlagTxt.set", {"uno"});
  // The try block lets the test inspect the error code; FAIL() is reached only if the draw
  // returns.
  try {
    qx::drawTextNumber(folder, "BANK");
    FAIL();
  } catch (const qx::IoError& e) {
    EXPECT_EQ(e.code(), qx::IoErrorCode::InvalidNumber);
  }
}

// The number fills five digits of annotation line 4: a flag file holding
// anything else is the file's error, never a six-digit slot or an overflow.
TEST(SubjectTexts, FlagNumbersOutsideOneTo99999AreRefused) {
  // The cases are zero, a negative number, one past 99999, values too large for a 64-bit integer,
  // a malformed sign and the largest 64-bit value; each must fail as InvalidNumber and name the
  // flag file's path.
  for (const char* flag : {"0", "-3", "100000", "99999999999999999999", "+-5", "9223372036854775807"}) {
    SCOPED_TRACE(flag);
    qxtest::TempFolder temp;
    const qx::WorkFolder folder(temp.path());
    const auto path = temp.path() / "BASEtxt" / "FlagTxt.set";
    std::filesystem::create_directories(path.parent_path());
    qx::writeTextLines(path, {flag});
    try {
      qx::drawTextNumber(folder, "BASE");
      ADD_FAILURE() << "drawn";
    } catch (const qx::IoError& e) {
      EXPECT_EQ(e.code(), qx::IoErrorCode::InvalidNumber);
      EXPECT_EQ(e.file(), path.string());
    }
    // A refused flag is left exactly as written: the failed draw does not rewrite it.
    EXPECT_EQ(qx::readTextLines(path), std::vector<std::string>{flag});
  }
  // The last number is drawn; after it, the folder is full.
  qxtest::TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  const auto path = temp.path() / "BASEtxt" / "FlagTxt.set";
  std::filesystem::create_directories(path.parent_path());
  qx::writeTextLines(path, {"99999"});
  EXPECT_EQ(qx::drawTextNumber(folder, "BASE"), 99999);
  qx::createSubjectText(folder, "BASE", 99999, "ULTIMO");
  // Resetting the flag to 99999 points it at a number whose text now exists, so skipping it would
  // need 100000, which is outside the range, and the draw throws.
  qx::writeTextLines(path, {"99999"});
  EXPECT_THROW(qx::drawTextNumber(folder, "BASE"), qx::IoError);
}

// createSubjectText returns the relative text name and writes one line: the name padded with
// spaces to 38 characters, so "ROSSI MARIO" (11) gets 27 spaces, or cut to its first 38
// characters.
TEST(SubjectTexts, ANewTextStartsWithTheFirst38CharactersOfThePaddedName) {
  qxtest::TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  const std::string longName = "BARTOLOMEI DE' MEDICI CASTELFRANCO ALESSANDRA";
  EXPECT_EQ(qx::createSubjectText(folder, "BASE", 7, "ROSSI MARIO"), "BASEtxt\\00007.txt");
  EXPECT_EQ(qx::readTextLines(temp.path() / "BASEtxt" / "00007.txt"),
            std::vector<std::string>{"ROSSI MARIO" + std::string(27, ' ')});
  qx::createSubjectText(folder, "BASE", 8, longName);
  EXPECT_EQ(qx::readTextLines(temp.path() / "BASEtxt" / "00008.txt"), std::vector<std::string>{longName.substr(0, 38)});
}

TEST(RegistrationAnnotation, LinesAreCutAndLineFourCarriesTheTextNumber) {
  struct Case {
    const char* what;
    qx::AnnotationFields fields;
    std::array<std::string, 4> lines;
  };
  const std::string seventy(70, 'A');
  const Case cases[] = {
      {"short lines", {{"UNO", "DUE", "TRE", "QUATTRO"}, "00012"},
       {"UNO", "DUE", "TRE", "QUATTRO" + std::string(57, ' ') + "00012"}},
      {"long lines cut", {{seventy + "XX", seventy + "X", seventy, std::string(65, 'Q')}, ""},
       {seventy, seventy, seventy, std::string(64, 'Q')}},
      {"only the text number", {{"", "", "", ""}, "00003"}, {"", "", "", std::string(64, ' ') + "00003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(qx::hasAnnotations(c.fields));
    const qx::AnnotationRecord r = qx::buildRegistrationAnnotation(c.fields);
    // Line() is numbered from 1, while the expected array is indexed from 0.
    for (int line = 1; line <= 4; ++line) EXPECT_EQ(r.Line(line), c.lines[std::size_t(line - 1)]) << line;
  }
  EXPECT_FALSE(qx::hasAnnotations({{"", "", "", ""}, ""}));
}

// The annotation file of a new archive already counts one record, so the first annotation appended
// becomes record 1 and that number is returned.
TEST(RegistrationAnnotation, IsAppendedAndTheBirthRecordPointsToIt) {
  qxtest::TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  const qx::SubjectArchive base = qxtest::makeEmptyArchive(folder, "BASE");
  qxtest::registerName(base, "BIANCHI");
  qxtest::registerName(base, "ROSSI MARIO");
  const auto firstBirth = base.openBirths().readRecord<qx::BirthRecord>(1);

  // All-empty fields produce no record, and nullopt is returned.
  EXPECT_EQ(qx::writeRegistrationAnnotation(base, 2, {{"", "", "", ""}, ""}), std::nullopt);
  EXPECT_EQ(base.openAnnotations().count(), 1u) << "nothing to write, nothing appended";

  // Only the AnnotationIndex of birth record 2 changes, to the new record's five-digit number; the
  // other fields of that record and all of record 1 stay as they were.
  EXPECT_EQ(qx::writeRegistrationAnnotation(base, 2, {{"ALLERGIA", "", "", ""}, "00001"}), 1u);
  EXPECT_EQ(base.openAnnotations().count(), 2u);
  const auto births = base.openBirths();
  EXPECT_EQ(births.readRecord<qx::BirthRecord>(2).AnnotationIndex(), "00001");
  EXPECT_EQ(births.readRecord<qx::BirthRecord>(2).DateKey(), "198001021230+1") << "the rest of the record kept";
  EXPECT_EQ(births.readRecord<qx::BirthRecord>(1), firstBirth);
  EXPECT_EQ(base.openAnnotations().readRecord<qx::AnnotationRecord>(1).TextNumber(), "00001");

  // The TMPR archive refuses even a non-empty annotation and appends nothing.
  const qx::SubjectArchive tmpr = qxtest::makeEmptyArchive(folder, "TMPR");
  EXPECT_EQ(qx::writeRegistrationAnnotation(tmpr, 0, {{"ALLERGIA", "", "", ""}, ""}), std::nullopt);
  EXPECT_EQ(tmpr.openAnnotations().count(), 1u) << "TMPR keeps no annotations";
}

}  // namespace
