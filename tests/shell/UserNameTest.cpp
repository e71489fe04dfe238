/*
 * Checks how the user's name file under FileTmp in a temporary work folder is read and written. A
 * missing file is created with default names, and an existing file is read back unchanged with
 * each name kept to eighty. Lines the reader rejects make it start again from the defaults, and
 * the writer cuts each name as well. Each test gets a fresh fixture, so the file starts absent,
 * and every call reaches it only through the fixture's WorkFolder.
 */
#include "UserName.h"

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "TempFolder.h"

namespace qxtest {
namespace {

using qx::UserName;

// temp is declared before folder, so the temporary directory exists when folder is built from its
// path.
class UserNameFile : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return temp.path() / "FileTmp" / "Personal.Tmp"; }

  TempFolder temp;
  qx::WorkFolder folder{temp.path()};
};

TEST_F(UserNameFile, MissingFileIsCreatedWithTheDefaultNames) {
  const UserName name = qx::readUserName(folder);
  EXPECT_EQ(name.FirstName, "Nome");
  EXPECT_EQ(name.Surname, "Cognome");
  EXPECT_EQ(qx::displayName(name), "Nome Cognome");
  EXPECT_EQ(readBytes(file()), "Nome\r\nCognome\r\n");
}

TEST_F(UserNameFile, NamesAreReadAsShortStringsOfEighty) {
  struct Case {
    const char* name;
    std::string content;
    std::string first, surname, display;
  };
  // Ninety is over eighty on its own. Two names of fifty each fit alone, but the display name of
  // 50 + 1 + 50 = 101 characters is cut to 80, which keeps only 29 characters of the surname.
  const std::string a90(90, 'a'), b50(50, 'b'), c50(50, 'c');
  const Case cases[] = {
      {"plain", "Mario\r\nRossi\r\n", "Mario", "Rossi", "Mario Rossi"},
      {"Windows-1252 bytes kept", "Nicol\xf2\r\nD'Agr\xe0\r\n", "Nicol\xf2", "D'Agr\xe0", "Nicol\xf2 D'Agr\xe0"},
      {"long first name", a90 + "\r\nRossi\r\n", std::string(80, 'a'), "Rossi", std::string(80, 'a')},
      {"long display name", b50 + "\r\n" + c50 + "\r\n", b50, c50, b50 + " " + std::string(29, 'c')},
      {"no surname line", "Mario\r\n", "Mario", "", "Mario "},
      {"empty file", "", "", "", " "},
      {"LF line ends", "Anna\nBianchi", "Anna", "Bianchi", "Anna Bianchi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(file(), c.content);
    const UserName name = qx::readUserName(folder);
    EXPECT_EQ(name.FirstName, c.first);
    EXPECT_EQ(name.Surname, c.surname);
    EXPECT_EQ(qx::displayName(name), c.display);
    EXPECT_EQ(readBytes(file()), c.content);  // an existing file is only read
  }
}

// A damaged file is no name: the defaults are shown and written, as at the
// first start, instead of mojibake on the name button.
TEST_F(UserNameFile, NameThatIsNotTextStartsAfresh) {
  // Each case puts bytes the reader rejects into a name line. The second case is built with an
  // explicit length, so the embedded zero byte stays in the string instead of ending it.
  const std::string cases[] = {
      std::string("\x01\x02\xFF\x90garbage\r\nRossi\r\n"),
      std::string("Mario\r\nRos\0si\r\n", 14),
      std::string("\x7F\x7F\r\n"),
      std::string("Mario\r\nRossi\x1B[0m\r\n"),
      std::string("\x8D\x9D\x81\r\n"),
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    writeBytes(file(), content);
    EXPECT_EQ(qx::readUserName(folder), UserName{});
    EXPECT_EQ(readBytes(file()), "Nome\r\nCognome\r\n");
  }
  // A third line, whatever it holds, is not part of the name.
  writeBytes(file(), "Anna\r\nVerdi\r\n\x01\x02\r\n");
  EXPECT_EQ(qx::readUserName(folder), (UserName{"Anna", "Verdi"}));
}

TEST_F(UserNameFile, NameSavedAsUtf8IsTakenIntoTheCodePage) {
  writeBytes(file(), "Niccol\xC3\xB2\r\nD'Agr\xC3\xA0\r\n");
  EXPECT_EQ(qx::readUserName(folder), (UserName{"Niccol\xF2", "D'Agr\xE0"}));
}

TEST_F(UserNameFile, WriterCutsEachNameToEighty) {
  // Ninety characters go in, and both the bytes on disk and the value read back stop at eighty,
  // with the surname untouched.
  qx::writeUserName(folder, UserName{std::string(90, 'x'), "Verdi"});
  EXPECT_EQ(readBytes(file()), std::string(80, 'x') + "\r\nVerdi\r\n");
  EXPECT_EQ(qx::readUserName(folder), (UserName{std::string(80, 'x'), "Verdi"}));
}

}  // namespace
}  // namespace qxtest
