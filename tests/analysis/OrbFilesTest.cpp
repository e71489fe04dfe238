/*
 * Tests the orb settings file, with its fourteen orb rows, two further orbs and four short
 * strings, and the orb archive, which holds 48 numbers as sets A, B and C of sixteen plus a letter
 * line. The tests cover byte-exact writing of the defaults, stable round trips, parsing and
 * cutting of lines, and the error codes for damaged or missing files. ApplyOrbSet copies one
 * archive set into the settings and stores its letter in both files. applyNodeChoice rewrites only
 * the node line and refuses any rewrite that would not read back as before.
 */
#include "OrbFiles.h"

#include <gtest/gtest.h>

#include "IoError.h"
#include "OrbFolder.h"
#include "RealText.h"

namespace qxtest {
namespace {

using qx::Extended;
using qx::OrbArchive;
using qx::OrbSettings;
using qx::SetAForm;

// An archive whose 48 numbers are 1..48, so every line shows where it came from.
OrbArchive numberedArchive(const char* letter) {
  OrbArchive archive;
  // Numbering the values 1..48 puts set A at 1..16, B at 17..32 and C at 33..48, the offsets the
  // ApplyOrbSet cases expect.
  for (std::size_t i = 0; i < archive.values.size(); ++i) archive.values[i] = Extended(i + 1);
  archive.letter = letter;
  return archive;
}

TEST(OrbFiles, InstalledFilesAreTheDefaults) {
  const TempFolder temp;
  const qx::WorkFolder folder(temp.path());
  // Writing the defaults into an empty folder must reproduce the installed files byte for byte.
  qx::writeOrbSettings(folder, qx::defaultOrbSettings());
  qx::writeOrbArchive(folder, qx::defaultOrbArchive(), SetAForm::WholeNumbers);
  EXPECT_EQ(fileBytes(temp.path() / "FileSet/OrbiDomi.stt"),
            fileBytes(std::filesystem::path(QX_DATA_DIR) / "FileSet/OrbiDomi.stt"));
  EXPECT_EQ(fileBytes(temp.path() / "FileDum/MMVarOrb.dum"),
            fileBytes(std::filesystem::path(QX_DATA_DIR) / "FileDum/MMVarOrb.dum"));

  const std::vector<std::string> archive = qx::readTextLines(temp.path() / "FileDum/MMVarOrb.dum");
  ASSERT_EQ(archive.size(), 49u);
  // In whole-number form only set A's fourteen aspect orbs are plain integers. Its fifteenth and
  // sixteenth values, from index 14 on, are written as reals, like sets B and C.
  const std::vector<std::string> setA(archive.begin(), archive.begin() + 14);
  EXPECT_EQ(setA, (std::vector<std::string>{"10", "1", "1", "1", "1", "1", "4", "1", "6", "8", "1", "1", "1", "9"}));
  EXPECT_EQ(archive[14], " 1.00000000000000E+0000");
  EXPECT_EQ(archive[16], " 1.00000000000000E+0001");  // set B conjunction
  EXPECT_EQ(archive[40], " 4.50000000000000E+0000");  // set C square
  EXPECT_EQ(archive[48], "A");
}

TEST(OrbFiles, BothFilesRoundTripByteForByte) {
  const OrbFolder orb;
  const std::string settingsBefore = fileBytes(orb.settingsPath());
  qx::writeOrbSettings(orb.folder(), qx::loadOrbSettings(orb.folder()));
  EXPECT_EQ(fileBytes(orb.settingsPath()), settingsBefore);

  for (SetAForm form : {SetAForm::WholeNumbers, SetAForm::Reals}) {
    SCOPED_TRACE(form == SetAForm::WholeNumbers ? "whole numbers" : "reals");
    // The first write puts the archive into the chosen form; only the second must leave the bytes
    // unchanged, since the reals form rewrites set A's installed whole numbers.
    qx::writeOrbArchive(orb.folder(), qx::readOrbArchive(orb.folder()), form);
    const std::string archiveBefore = fileBytes(orb.archivePath());
    qx::writeOrbArchive(orb.folder(), qx::readOrbArchive(orb.folder()), form);
    EXPECT_EQ(fileBytes(orb.archivePath()), archiveBefore);
  }
}

TEST(OrbFiles, SettingsLinesMapOntoTheTableIndices) {
  std::vector<std::string> lines;
  // Row r reads r + 0.5, so each parsed orb shows which row it came from.
  for (int row = 1; row <= 14; ++row) lines.push_back(std::to_string(row) + ".5");  // any decimal form is read
  lines.insert(lines.end(), {"2,25", " 3.00000000000000E+0000", "CASE_MEDIE_LUNGO_NOME", "MEDIOX", "BC", "VERAX"});
  const OrbSettings s = qx::parseOrbSettings(lines, "OrbiDomi.stt");
  for (int row = 1; row <= 14; ++row) {
    SCOPED_TRACE(row);
    // kWindowRowIndex maps the 1-based window row, hence row - 1, to the index of the orb table.
    EXPECT_EQ(s.orbs[qx::kWindowRowIndex[std::size_t(row - 1)]], row + 0.5L);
  }
  EXPECT_EQ(s.orbs[qx::kSextile], 7.5L);      // row 7
  EXPECT_EQ(s.orbs[qx::kOpposition], 14.5L);  // row 14
  EXPECT_EQ(s.parallelOrb, 2.25L);
  EXPECT_EQ(s.antisciaOrb, 3);
  // Strings are cut to their declared lengths.
  EXPECT_EQ(s.houseSystem, "CASE_MEDIE_LUNG");
  EXPECT_EQ(s.nodeKind, "MEDIO");
  EXPECT_EQ(s.setLetter, "B");
  EXPECT_EQ(s.apogeeKind, "VERAX");
}

TEST(OrbFiles, DamagedOrMissingFilesRaiseTheFileError) {
  const OrbFolder orb;
  struct Case {
    const char* what;
    int dropLines;          // lines removed from the end
    int spoilLine;          // 0-based line replaced by a non-number, -1 none
    qx::IoErrorCode code;
  } cases[] = {
      {"settings file one line short", 1, -1, qx::IoErrorCode::ReadPastEnd},
      {"an orb line that is not a number", 0, 3, qx::IoErrorCode::InvalidNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = qx::readTextLines(std::filesystem::path(QX_DATA_DIR) / "FileSet/OrbiDomi.stt");
    // One folder serves every case; each one writes the settings file afresh from the installed
    // lines, so damage never carries over between cases.
    lines.resize(lines.size() - std::size_t(c.dropLines));
    if (c.spoilLine >= 0) lines[std::size_t(c.spoilLine)] = "dieci";
    qx::writeTextLines(orb.settingsPath(), lines);
    try {
      qx::loadOrbSettings(orb.folder());
      ADD_FAILURE() << "no error";
    } catch (const qx::IoError& e) {
      EXPECT_EQ(e.code(), c.code);
    }
  }
  // With a file removed, its reader throws rather than falling back to defaults.
  std::filesystem::remove(orb.settingsPath());
  EXPECT_THROW(qx::loadOrbSettings(orb.folder()), qx::IoError);
  std::filesystem::remove(orb.archivePath());
  EXPECT_THROW(qx::readOrbArchive(orb.folder()), qx::IoError);
}

TEST(ApplyOrbSet, ChosenSetBecomesTheSettingsAndTheLetterIsStored) {
  struct Case {
    const char* letter;
    int first;  // the archive number that becomes line 1
    char stored;
    const char* combo;
  } cases[] = {
      {"A", 1, 'A', "A (normali)"},
      {"B", 17, 'B', "B (personali)"},
      {"C", 33, 'C', "C (personali)"},
      {"X", 1, 'A', "A (normali)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const OrbFolder orb;
    qx::writeOrbArchive(orb.folder(), numberedArchive("A"), SetAForm::WholeNumbers);
    OrbSettings current = qx::loadOrbSettings(orb.folder());
    current.houseSystem = "PLACIDO";
    current.nodeKind = "MEDIO";

    const qx::OrbSetChange change = qx::ApplyOrbSet(orb.folder(), c.letter, current);
    EXPECT_FALSE(change.errorMessage);
    EXPECT_EQ(change.comboText, c.combo);

    const std::vector<std::string> settings = orb.settingsLines();
    ASSERT_EQ(settings.size(), 20u);
    for (int line = 1; line <= 16; ++line)
      EXPECT_EQ(settings[std::size_t(line - 1)], qx::formatRealText(c.first + line - 1)) << "line " << line;
    EXPECT_EQ(settings[16], "PLACIDO");
    EXPECT_EQ(settings[17], "MEDIO");
    EXPECT_EQ(settings[18], std::string(1, c.stored));
    EXPECT_EQ(settings[19], "VERA");

    const std::vector<std::string> archive = orb.archiveLines();
    ASSERT_EQ(archive.size(), 49u);
    // The archive's value 1, first written as the whole number "1", comes back as a real once a
    // set is applied.
    EXPECT_EQ(archive[0], " 1.00000000000000E+0000");  // set A now written as a real
    EXPECT_EQ(archive[47], qx::formatRealText(48));
    EXPECT_EQ(archive[48], std::string(1, c.stored));

    EXPECT_EQ(change.settings.setLetter, std::string(1, c.stored));
    EXPECT_EQ(change.settings.orbs[qx::kConjunction], c.first);
    EXPECT_EQ(change.settings.orbs[qx::kOpposition], c.first + 13);
  }
}

TEST(ApplyOrbSet, MissingArchiveChangesNothing) {
  const OrbFolder orb;
  std::filesystem::remove(orb.archivePath());
  const std::string before = fileBytes(orb.settingsPath());
  const OrbSettings current = qx::loadOrbSettings(orb.folder());

  const qx::OrbSetChange change = qx::ApplyOrbSet(orb.folder(), "B", current);
  // Without the archive the change reports the error and keeps set A, the settings file stays byte
  // for byte, and no archive is created.
  ASSERT_TRUE(change.errorMessage);
  EXPECT_EQ(*change.errorMessage, "Manca File \"MMVarOrb.dum\"");
  EXPECT_EQ(change.settings.setLetter, "A");
  EXPECT_EQ(change.comboText, "A (normali)");
  EXPECT_EQ(fileBytes(orb.settingsPath()), before);
  EXPECT_FALSE(std::filesystem::exists(orb.archivePath()));
}

TEST(ApplyOrbSet, ComboTextsAndLetters) {
  EXPECT_EQ(qx::orbSetFromComboText("B (personali)"), 'B');
  EXPECT_EQ(qx::orbSetFromComboText("C (personali)"), 'C');
  // An unknown text maps to set A, yet isOrbComboItem does not count it as an entry.
  EXPECT_EQ(qx::orbSetFromComboText("qualcosa"), 'A');
  EXPECT_FALSE(qx::isOrbComboItem("qualcosa"));
  EXPECT_TRUE(qx::isOrbComboItem("A (normali)"));
}

TEST(NodeChoice, IdleHandlerRewritesOnlyLine18) {
  struct Case {
    const char* chooser;
    const char* stored;
  } cases[] = {{"XYZ", "MEDIO"}, {"VERO", "VERO"}, {"MEDIO", "MEDIO"}, {"", "MEDIO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chooser);
    const OrbFolder orb;
    std::vector<std::string> before = orb.settingsLines();
    const qx::NodeChoiceChange change = qx::applyNodeChoice(orb.folder(), c.chooser);
    EXPECT_EQ(change.nodeChoice, c.stored);
    EXPECT_EQ(change.settings.nodeKind, c.stored);
    before[17] = c.stored;
    EXPECT_EQ(orb.settingsLines(), before);
  }
  EXPECT_EQ(qx::toggledNodeChoice("VERO"), "MEDIO");
  EXPECT_EQ(qx::toggledNodeChoice("MEDIO"), "VERO");
}

// The node rewrite reads every line as a short string of 25: a longer line is
// cut. It writes only lines that read back as the file did.
TEST(NodeChoice, RewriteNeverLeavesAFileItsReaderRefuses) {
  struct Case {
    const char* what;
    std::string line1;  // the first orb line as stored
    bool written;
  } cases[] = {
      {"a number with a note after it", " 1.00000000000000E+0001   (gradi di orbita)", true},
      {"a number after 25 blanks", std::string(25, ' ') + "10", false},
      {"a number whose exponent falls beyond 25", "1.000000000000000000000000E+0001", false},
      {"a number of exactly 25 characters", "10.0000000000000000000000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OrbFolder orb;
    std::vector<std::string> lines = orb.settingsLines();
    lines[0] = c.line1;
    qx::writeTextLines(orb.settingsPath(), lines);
    if (c.written) {
      const qx::NodeChoiceChange change = qx::applyNodeChoice(orb.folder(), "MEDIO");
      EXPECT_EQ(change.settings.nodeKind, "MEDIO");
      // The stored line becomes its first 25 characters, and the orbs read back the same as from
      // the uncut lines.
      EXPECT_EQ(orb.settingsLines()[0], c.line1.substr(0, 25));
      EXPECT_EQ(qx::loadOrbSettings(orb.folder()).orbs, qx::parseOrbSettings(lines, "").orbs);
    } else {
      try {
        qx::applyNodeChoice(orb.folder(), "MEDIO");
        ADD_FAILURE() << "written";
      } catch (const qx::IoError& e) {
        EXPECT_EQ(e.code(), qx::IoErrorCode::InvalidNumber);
        // The error names the settings file, and the check below shows the refused rewrite left it
        // untouched.
        EXPECT_EQ(e.file(), orb.settingsPath().string());
      }
      EXPECT_EQ(orb.settingsLines(), lines) << "the file is left as it was";
    }
  }
}
}  // namespace
}  // namespace qxtest
