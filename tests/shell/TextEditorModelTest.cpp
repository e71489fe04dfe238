/*
 * Checks the text editor model and its text helpers: the window caption, the cursor status text,
 * the two questions, and converting between lines and text. A working folder in a temporary
 * directory is used to open the text named in the hand-off file, save it with Windows line ends,
 * fall back to Untitled when that text is missing, and make a Save As target the current file.
 */
#include "TextEditorModel.h"

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "TempFolder.h"

namespace qxtest {
namespace {

// Names under BASEtxt, with either separator, show only the file name; listed names show a full
// path under drive 'C'. The lower-case tema1.txt stays as it is, so the match is case-sensitive.
// Every caption ends in three spaces.
TEST(TextEditorTexts, CaptionStatusAndQuestions) {
  struct Case {
    const char* name;
    const char* caption;
  } const cases[] = {
      {"BASEtxt\\00001.txt", "00001.txt   "},
      {"BASEtxt/00001.txt", "00001.txt   "},
      {"Untitled", "Untitled   "},
      {"Tema1.txt", "C:\\Programmi\\Wendrel\\QX5P\\MieiTesti\\Tema1.txt   "},
      {"MieiTesti\\TemaRossi.txt", "C:\\Programmi\\Wendrel\\QX5P\\MieiTesti\\TemaRossi.txt   "},
      {"TAB12.txt", "C:\\Programmi\\Wendrel\\QX5P\\Txt\\TAB12.txt   "},
      {"tema1.txt", "tema1.txt   "},  // the rule minds the case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qx::editorCaption(c.name, 'C'), c.caption);
  }
  // Line and column are each right-aligned in three characters, as in "  1" and " 45".
  EXPECT_EQ(qx::cursorPositionText(1, 1), "Line:   1   Col:   1");
  EXPECT_EQ(qx::cursorPositionText(123, 45), "Line: 123   Col:  45");
  EXPECT_EQ(qx::saveChangesQuestion("BASEtxt\\00001.txt"), "Save changes to BASEtxt\\00001.txt?");
  EXPECT_EQ(qx::overwriteQuestion("/tmp/a.txt"), "OK to overwrite /tmp/a.txt");
}

// The last case shows that trailing empty lines survive the round trip.
TEST(TextEditorTexts, LinesAndTextRoundTrip) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"uno"}, {"uno", "", "tre"}, {"citt\xE0", ""}, {"", ""},
  };
  for (const auto& lines : cases) EXPECT_EQ(qx::splitLines(qx::joinLines(lines)), lines);
  EXPECT_EQ(qx::splitLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
}

class TextEditorModelTest : public ::testing::Test {
 protected:
  TempFolder temp;
  qx::WorkFolder folder{temp.path()};
  qx::TextEditorModel model{folder};
};

// Opening turns CRLF into LF and drops the final line end. Saving writes every line with CRLF, so
// the trailing "\n" becomes an empty last line: "...natale\r\n\r\n".
TEST_F(TextEditorModelTest, OpensTheHandedOffTextAndSavesItAsWindowsLines) {
  writeBytes(temp.path() / "BASEtxt" / "00001.txt", "ROSSI MARIO\r\nprima riga\r\n");
  qx::writeTextToEdit(folder, "BASEtxt\\00001.txt");
  const qx::TextEditorModel::Opened opened = model.openHandedOff();
  EXPECT_EQ(opened.text, "ROSSI MARIO\nprima riga");
  EXPECT_EQ(opened.message, std::nullopt);
  EXPECT_EQ(model.fileName(), "BASEtxt\\00001.txt");
  EXPECT_FALSE(model.untitled());

  model.save("ROSSI MARIO\nla citt\xE0 natale\n");
  EXPECT_EQ(readBytes(temp.path() / "BASEtxt" / "00001.txt"), "ROSSI MARIO\r\nla citt\xE0 natale\r\n\r\n");
}

TEST_F(TextEditorModelTest, MissingTextLeavesTheEditorUntitled) {
  writeBytes(temp.path() / "BASEtxt" / "00001.txt", "ROSSI MARIO\r\n");
  qx::writeTextToEdit(folder, "BASEtxt\\00001.txt");
  model.openHandedOff();
  // Another subject's text that is not there: its name must not stay, and
  // neither must the name of the text before.
  qx::writeTextToEdit(folder, "BASEtxt\\00007.txt");
  // The missing text clears the previous name, makes the editor untitled and returns a message
  // instead of text; the earlier file is not rewritten.
  const qx::TextEditorModel::Opened opened = model.openHandedOff();
  EXPECT_EQ(opened.text, std::nullopt);
  EXPECT_EQ(opened.message, "Il testo \"BASEtxt\\00007.txt\" non esiste: non c'\xE8 nulla da modificare.");
  EXPECT_TRUE(model.untitled());
  EXPECT_EQ(model.fileName(), "Untitled");
  EXPECT_EQ(readBytes(temp.path() / "BASEtxt" / "00001.txt"), "ROSSI MARIO\r\n");

  // No hand-off at all: the runtime's error, and still untitled.
  std::filesystem::remove(temp.path() / "FileDum" / "DatModif.dum");
  // With no hand-off file the read fails with an IoError, and the editor stays untitled.
  EXPECT_THROW(model.openHandedOff(), qx::IoError);
  EXPECT_TRUE(model.untitled());
}

TEST_F(TextEditorModelTest, SaveAsMakesTheChosenFileTheCurrentOne) {
  const std::filesystem::path chosen = temp.path() / "MieiTesti" / "Tema1.txt";
  std::filesystem::create_directories(chosen.parent_path());
  // The file gets a final CRLF although the text has none, and the chosen path becomes the model's
  // current file.
  model.saveAs(chosen, "uno\ndue");
  EXPECT_EQ(readBytes(chosen), "uno\r\ndue\r\n");
  EXPECT_EQ(model.path(), chosen);
  EXPECT_EQ(qx::editorCaption(model.fileName(), 'C'), "C:\\Programmi\\Wendrel\\QX5P\\MieiTesti\\Tema1.txt   ");
}

}  // namespace
}  // namespace qxtest
