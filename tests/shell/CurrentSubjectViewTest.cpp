/*
 * Checks how the current subject is turned into six display lines and into a view that adds an
 * annotation line and a text reference read from the FileDum hand-off files. The first test feeds
 * an IndexRecord and a BirthRecord straight to currentSubjectLines. The other tests build a fresh
 * WorkFolder per case, write only the hand-off files that case calls for, and read the result
 * through viewCurrentSubject. A missing annotation file throws IoError. A missing or malformed
 * text reference leaves the text name empty instead.
 */
#include "CurrentSubjectView.h"

#include <gtest/gtest.h>

#include <optional>

#include "FileBytes.h"
#include "IoError.h"
#include "SubjectArchive.h"
#include "TempFolder.h"

namespace qxtest {
namespace {

// Only the four fields that the cases vary are parameters; the annotation index is fixed at
// "00000" in every record built here.
qx::BirthRecord birthRecord(const std::string& dateKey, const std::string& place, const std::string& calendar,
                            const std::string& nationality) {
  qx::BirthRecord birth;
  birth.setDateKey(dateKey);
  birth.setPlaceField(place);
  birth.setCalendarCode(calendar);
  birth.setNationality(nationality);
  birth.setAnnotationIndex("00000");
  return birth;
}

// Each case's expected lines are derived from the raw record. The date key "196806151430-2" gives
// day 15/06/1968, time 14:30 and the correction "-2" exactly as written. The place field
// "41N54-012E30ROMA *RM*" splits into the coordinates and a place whose asterisks become
// parentheses. The calendar code GR becomes GREGORIANO and GI becomes GIULIANO.
TEST(CurrentSubjectLines, SixLinesOfTheSubject) {
  struct Case {
    const char* what;
    std::string indexText;
    qx::BirthRecord birth;
    std::array<std::string, 6> lines;
  };
  const Case cases[] = {
      {"registered subject",
       qx::makeIndexText("ROSSI MARIA", 3),
       birthRecord("196806151430-2", "41N54-012E30ROMA *RM*", "GR", "ITALIA"),
       {"ROSSI MARIA", "Nascita 15/06/1968 14:30  Correz. -2", "Localit\xE0: ROMA (RM)", "Nazionalit\xE0: ITALIA",
        "Coordinate: 41N54-012E30", "Calendario GREGORIANO"}},
      // A recalled name of 43 characters is cut to 38; a double blank in the
      // place is dropped; a Julian date.
      {"long recalled name",
       "BIANCHI GIOVANNI BATTISTA MARIA LUIGI XYZW",
       birthRecord("170001020304+0,5", "45N28-009E11MILANO  *MI*", "GI", "ITALIA"),
       {"BIANCHI GIOVANNI BATTISTA MARIA LUIGI", "Nascita 02/01/1700 03:04  Correz. +0,5",
        "Localit\xE0: MILANO (MI)", "Nazionalit\xE0: ITALIA", "Coordinate: 45N28-009E11", "Calendario GIULIANO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The subject pairs an IndexRecord, parsed from the index text, with the birth record; the
    // lines depend only on these two.
    qx::CurrentSubject subject{qx::IndexRecord(c.indexText), c.birth};
    EXPECT_EQ(qx::currentSubjectLines(subject), c.lines);
  }
}

// The annotation and the text are the hand-off files' own: written by the
// register and recall windows with the current subject and taken as they are.
TEST(CurrentSubjectHandOffs, AnnotationLineAndTextReferenceAsTheFilesSay) {
  // An absent optional means the file is not written at all, which differs from a file that is
  // written empty.
  struct Case {
    const char* what;
    std::optional<std::string> annotationFile;  // nothing: no file
    std::optional<std::string> textFile;        // "FileDum\\StrText.dum", nothing: no file
    bool textExists;                            // "BASEtxt/00007.txt" is there
    std::string annotation;
    std::optional<std::string> text;
  };
  // In the first case the expected reference joins the archive name plus "txt", a backslash and
  // the number, with CR LF removed. The annotation's leading blank is kept. A reference is
  // produced only when both lines are present, neither holds a folder, and the named text exists.
  const Case cases[] = {
      {"annotation and text", " ALLERGIA   00007\r\n", "BASE\r\n00007\r\n", true, " ALLERGIA   00007",
       "BASEtxt\\00007.txt"},
      {"a subject without either: an empty line, an empty reference", "\r\n", "", true, "", std::nullopt},
      {"no reference file", "X\r\n", std::nullopt, true, "X", std::nullopt},
      {"the text named is missing", "X\r\n", "BASE\r\n00007\r\n", false, "X", std::nullopt},
      {"a reference without its number", "X\r\n", "BASE\r\n", true, "X", std::nullopt},
      {"a number that is no number", "X\r\n", "BASE\r\n../../7\r\n", true, "X", std::nullopt},
      {"an archive with a folder in it", "X\r\n", "../BASE\r\n00007\r\n", true, "X", std::nullopt},
      {"only line 1 of the annotation file counts", "PRIMA\r\nSECONDA\r\n", std::nullopt, false, "PRIMA",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own temporary folder, so a file written for one case never shows in the
    // next.
    TempFolder temp;
    const qx::WorkFolder folder(temp.path());
    if (c.annotationFile) writeBytes(temp.path() / "FileDum" / "Annotaz.dum", *c.annotationFile);
    if (c.textFile) writeBytes(temp.path() / "FileDum" / "StrText.dum", *c.textFile);
    if (c.textExists) writeBytes(temp.path() / "BASEtxt" / "00007.txt", "ROSSI MARIO\r\n");
    const qx::CurrentSubject subject{qx::IndexRecord(qx::makeIndexText("ROSSI MARIO", 3)),
                                     birthRecord("196806151430-2", "41N54-012E30ROMA *RM*", "GR", "ITALIA")};
    const qx::CurrentSubjectView view = qx::viewCurrentSubject(folder, subject);
    // The first line is the subject's name whatever the hand-off files hold.
    EXPECT_EQ(view.lines[0], "ROSSI MARIO");
    EXPECT_EQ(view.annotation, c.annotation);
    EXPECT_EQ(view.textName, c.text);
  }
}

// Unlike a missing reference file, which yields no text name, a missing annotation file is an
// error.
TEST(CurrentSubjectHandOffs, MissingAnnotationFileIsAnInputOutputError) {
  TempFolder temp;
  const qx::CurrentSubject subject{qx::IndexRecord(qx::makeIndexText("ROSSI MARIO", 3)),
                                   birthRecord("196806151430-2", "41N54-012E30ROMA *RM*", "GR", "ITALIA")};
  EXPECT_THROW(qx::viewCurrentSubject(qx::WorkFolder(temp.path()), subject), qx::IoError);
}

}  // namespace
}  // namespace qxtest
