/*
 * Tests how program file names, written with backslashes or slashes and in any case, are mapped
 * onto a real folder tree. Each existing component is matched to its entry on disk without regard
 * to case, and a missing one keeps the spelling given. Asking for a write path creates missing
 * folders. Names that would leave the working folder raise InvalidFileName from every lookup.
 * Pattern matching with ? and *, and conversion between the single-byte code page and UTF-8 or
 * UTF-16, are checked too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Cp1252.h"
#include "IoError.h"
#include "TempFolder.h"
#include "WorkFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(WorkFolder, ResolvesEveryComponentWithoutRegardToCase) {
  qxtest::TempFolder folder;
  fs::create_directories(folder.path() / "fileset");
  std::ofstream(folder.path() / "fileset" / "ORBIDOMI.stt") << "x";
  const qx::WorkFolder work(folder.path());
  // Both separators are accepted, and the result uses the on-disk spelling of each component.
  EXPECT_EQ(work.resolve("FileSet\\OrbiDomi.Stt"), folder.path() / "fileset" / "ORBIDOMI.stt");
  EXPECT_EQ(work.resolve("FILESET/orbidomi.STT"), folder.path() / "fileset" / "ORBIDOMI.stt");
  EXPECT_TRUE(work.exists("FileSet\\OrbiDomi.Stt"));
  // A missing name keeps its spelling; an existing folder keeps its own.
  EXPECT_EQ(work.resolve("FileSet\\Nuovo.stt"), folder.path() / "fileset" / "Nuovo.stt");
  EXPECT_FALSE(work.exists("FileDum\\Annotaz.dum"));
}

TEST(WorkFolder, WritingCreatesMissingFoldersOnce) {
  qxtest::TempFolder folder;
  fs::create_directories(folder.path() / "FILEDUM");
  const qx::WorkFolder work(folder.path());
  const fs::path existing = work.pathForWrite("FileDum\\Annotaz.dum");
  EXPECT_EQ(existing, folder.path() / "FILEDUM" / "Annotaz.dum");
  // A missing folder is created with the spelling given in the name.
  const fs::path fresh = work.pathForWrite("BASEtxt\\FlagTxt.set");
  EXPECT_EQ(fresh, folder.path() / "BASEtxt" / "FlagTxt.set");
  EXPECT_TRUE(fs::is_directory(folder.path() / "BASEtxt"));
  std::ofstream(fresh) << "1";
  // Once the file exists, a write path in another case finds it instead of naming a new one.
  EXPECT_EQ(work.pathForWrite("basetxt\\flagtxt.SET"), fresh);  // no second file differing in case
}

TEST(WorkFolder, ListsByPatternWithoutRegardToCase) {
  qxtest::TempFolder folder;
  for (const char* name : {"BASE.ST1", "tmpr.st1", "Rice.St1", "BASE.ST2", "LUNGO.ST1", "AB.ST1"})
    std::ofstream(folder.path() / name) << "";
  const qx::WorkFolder work(folder.path());
  // "?" matches exactly one character, so only four-character stems with the ST1 extension
  // qualify. AB, LUNGO and BASE.ST2 are left out.
  EXPECT_EQ(work.list("", "????.ST1"), (std::vector<std::string>{"BASE.ST1", "Rice.St1", "tmpr.st1"}));
  EXPECT_TRUE(qx::matchesPattern("GRAF07.EMF", "graf*.emf"));
  // "?" takes a single character, and "07" needs two.
  EXPECT_FALSE(qx::matchesPattern("GRAF07.EMF", "graf?.emf"));
}

TEST(WorkFolder, NamesNeverLeaveTheWorkingFolder) {
  qxtest::TempFolder folder;
  const qx::WorkFolder work(folder.path());
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"FileDum\\StrText.dum", true},
      {"BASEtxt/00001.txt", true},
      {".\\FileSet\\.\\OrbiDomi.stt", true},
      {"nome..con.punti.txt", true},  // dots inside a name are not a component
      {"..", false},
      {"..\\FileDum\\StrText.dum", false},
      {"FileDum\\..\\..\\etc\\passwd", false},
      {"BASEtxt/../../segreto.txt", false},
      {"\\FileDum\\StrText.dum", false},
      {"/etc/passwd", false},
      {"C:", false},
      {"C:\\QxmorvaBck\\BASE.ST1", false},
      {"d:relativo.txt", false},
      {"\\\\server\\share\\file", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qx::staysInWorkFolder(c.name), c.accepted);
    if (c.accepted) {
      EXPECT_NO_THROW(work.resolve(c.name));
      continue;
    }
    // Each of the three lookups must throw InvalidFileName carrying the name exactly as given.
    for (int use = 0; use < 3; ++use) {
      try {
        if (use == 0) work.resolve(c.name);
        if (use == 1) work.pathForWrite(c.name);
        if (use == 2) work.exists(c.name);
        ADD_FAILURE() << "accepted, use " << use;
      } catch (const qx::IoError& error) {
        EXPECT_EQ(error.code(), qx::IoErrorCode::InvalidFileName);
        EXPECT_EQ(error.file(), c.name);
      }
    }
  }
  // The escaping write attempt must leave nothing outside the folder.
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "segreto.txt"));
}

TEST(Cp1252, RoundTripsEveryByte) {
  std::string all;
  // Bytes 1 to 255, leaving out 0, must survive a UTF-8 round trip.
  for (int b = 1; b < 256; ++b) all += char(b);
  EXPECT_EQ(qx::utf8ToCp1252(qx::cp1252ToUtf8(all)), all);
  EXPECT_EQ(qx::cp1252ToUtf8("Citt\xE0 \x80"), "Citt\xC3\xA0 \xE2\x82\xAC");
  // A character with no byte in the code page becomes "?".
  EXPECT_EQ(qx::utf8ToCp1252("\xE2\x82\xAC\xF0\x9F\x98\x80"), "\x80?");  // the euro sign; an emoji has no byte

  // UTF-16: one unit per character of the code page, both ways.
  const std::u16string units = qx::cp1252ToUtf16(all);
  // Each byte maps to exactly one UTF-16 unit, so the lengths are equal.
  EXPECT_EQ(units.size(), all.size());
  EXPECT_EQ(qx::utf16ToCp1252(units), all);
  EXPECT_EQ(qx::cp1252ToUtf16("\x80\x9C\xE8"), u"\u20AC\u0153\u00E8");
  // A pair beyond the code page and unpaired surrogates become "?".
  EXPECT_EQ(qx::utf16ToCp1252(u"a\U0001F600b"), "a?b");
  EXPECT_EQ(qx::utf16ToCp1252(std::u16string{u'x', char16_t(0xD800), u'y', char16_t(0xDC00)}), "x?y?");
}

}  // namespace
