// The modification without its window: a subject loaded into its fields, the
// checks of "&OK  Registra" in their order, what a save writes (byte for
// byte), the subject moved to its sorted place, the annotations and the text
// number, the free text, and what a kill or a full disk leaves behind.

#include "Modification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>

#include "Annotations.h"
#include "BirthCodes.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "FileSizeLimit.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "KilledChild.h"
#include "StoredSubjects.h"
#include "SubjectFolder.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qxtest {
namespace {

using qx::ModifyField;

// Answers the longitude question and records that it was asked.
struct Answer {
  bool yes = true;
  int asked = 0;
  std::function<bool(const std::string&)> operator()() {
    return [this](const std::string& question) {
      EXPECT_EQ(question, qx::kLongitudeQuestion);
      ++asked;
      return yes;
    };
  }
};

// BIANCHI (annotations without a text), ROSSI MARCO, ROSSI MARIO (annotations
// and text 00007), ROSSI MARTA, VERDI.
class ModificationTest : public ::testing::Test {
 protected:
  ModificationTest() {
    storeSubject(base, "BIANCHI", {{"ALLERGIA", "", "", ""}, ""});
    storeSubject(base, "ROSSI MARCO");
    storeSubject(base, "ROSSI MARIO", {{"NOTA UNO", "", "", "NOTA QUATTRO"}, "00007"});
    storeSubject(base, "ROSSI MARTA");
    storeSubject(base, "VERDI");
  }

  qx::ModificationModel model() {
    return qx::ModificationModel(folder.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
  }

  // Activated, the subject found by its letters and Enter.
  void load(qx::ModificationModel& m, const std::string& name) {
    m.activate();
    m.typeSearch(name);
    ASSERT_EQ(m.enterInSearch(), std::nullopt);
    ASSERT_TRUE(m.dataShown());
  }

  std::vector<std::uint8_t> bytes(const char* file) { return fileBytes(folder.path(file)); }

  SubjectFolder folder;
  qx::SubjectArchive base{folder.work(), "BASE"};
  qx::Ephemeris ephemeris{folder.work()};
};

TEST_F(ModificationTest, LoadingShowsTheStoredSubjectInItsFields) {
  qx::ModificationModel m = model();
  m.activate();
  EXPECT_EQ(m.archive(), "BASE");
  EXPECT_EQ(m.list().nameLines().size(), 5u);
  EXPECT_TRUE(m.archivesEnabled());
  load(m, "ROSSI MARIO");
  EXPECT_EQ(m.field(ModifyField::Name), "ROSSI MARIO");
  EXPECT_EQ(m.field(ModifyField::Date), "15/06/1968");
  EXPECT_EQ(m.field(ModifyField::Time), "14:30");
  EXPECT_EQ(m.field(ModifyField::Correction), "-2");
  EXPECT_EQ(m.field(ModifyField::Place), "ROMA *RM*");
  EXPECT_EQ(m.field(ModifyField::Coordinates), "41N54-012E31");
  EXPECT_EQ(m.field(ModifyField::Nation), "ITALIA");
  EXPECT_EQ(m.field(ModifyField::Calendar), "GREGORIANO");
  EXPECT_EQ(m.field(ModifyField::Memo1), "NOTA UNO");
  EXPECT_EQ(m.field(ModifyField::Memo4), "NOTA QUATTRO");
  EXPECT_EQ(m.textNumber(), "00007");
  EXPECT_FALSE(m.archivesEnabled());
  EXPECT_TRUE(m.saveEnabled());
  EXPECT_FALSE(m.againEnabled());

  // A subject without annotations shows none; Enter on a name the field
  // does not begin with loads nothing.
  m.backToList();
  load(m, "VERDI");
  EXPECT_EQ(m.field(ModifyField::Memo1), "");
  EXPECT_EQ(m.textNumber(), "");
  m.backToList();
  m.enterSearchField();
  // Letters that do not end a word find the name before them.
  m.typeSearch("ROSSI MARI");
  EXPECT_EQ(m.list().searchColour(), qx::FieldColour::Red);
  EXPECT_EQ(m.enterInSearch(), "Doppio Click sull'Elenco Nomi");
  EXPECT_EQ(m.enterOnLine(0), "Doppio Click sull'Elenco Nomi");
  EXPECT_FALSE(m.dataShown());
}

TEST_F(ModificationTest, RenamedSubjectTakesItsSortedPlaceWholeNamesCompared) {
  struct Case {
    const char* from;
    const char* to;
    std::size_t position;  // in the index afterwards
  } const cases[] = {
      {"ROSSI MARIO", "ROSSINI MARIO", 4},  // the first 8 characters change: it moves down
      {"ROSSI MARIO", "ROSSI MARIA", 3},    // between the same neighbours: in place
      {"ROSSI MARIO", "ROSSI MARZIA", 4},   // the first 8 equal, yet past ROSSI MARTA
      {"ROSSI MARIO", "ROSSI MARA", 2},     // the first 8 equal, yet before ROSSI MARCO
      {"ROSSI MARIO", "ALBERTI", 1},
      {"VERDI", "ZANELLA", 5},  // the last one sorting later stays last
      {"BIANCHI", "ZUCCHI", 5},
      {"ROSSI MARIO", "ROSSI MARIO", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    SubjectFolder world;
    const qx::SubjectArchive archive(world.work(), "BASE");
    for (const char* name : {"BIANCHI", "ROSSI MARCO", "ROSSI MARIO", "ROSSI MARTA", "VERDI"})
      storeSubject(archive, name);
    const std::vector<std::string> before = indexTexts(archive);
    const std::size_t births = archive.openBirths().count();

    qx::ModificationModel m(world.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
    m.activate();
    m.typeSearch(c.from);
    ASSERT_EQ(m.enterInSearch(), std::nullopt);
    m.setField(ModifyField::Name, c.to);
    Answer answer;
    const auto outcome = m.save(answer());
    EXPECT_EQ(outcome.message, std::nullopt);
    EXPECT_TRUE(outcome.stored);

    const std::vector<std::string> after = indexTexts(archive);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[0]);
    EXPECT_TRUE(std::is_sorted(after.begin() + 1, after.end()));
    // The subject under its new name and a new birth record (the stored
    // codes are not those the save computes, so its data changed too; under
    // the same name its record is rewritten in place); every other index text
    // as it was.
    const auto old = std::find_if(before.begin() + 1, before.end(),
                                  [&](const std::string& t) { return qx::indexName(t) == c.from; });
    ASSERT_NE(old, before.end());
    const bool sameName = std::string(c.from) == c.to;
    EXPECT_EQ(after[c.position], qx::makeIndexText(c.to, sameName ? *qx::indexNumber(*old) : long(births)));
    std::multiset<std::string> others(after.begin() + 1, after.end()), was(before.begin() + 1, before.end());
    others.erase(others.find(after[c.position]));
    was.erase(was.find(*old));
    EXPECT_EQ(others, was);
    EXPECT_EQ(archive.openBirths().count(), sameName ? births : births + 1);
  }
}

TEST_F(ModificationTest, NewNameAndNewDataTakeANewBirthRecordNamedByTheIndexInOneStep) {
  const std::vector<std::string> before = indexTexts(base);
  const std::size_t births = base.openBirths().count();
  const qx::BirthRecord old = base.openBirths().readRecord<qx::BirthRecord>(std::size_t(*qx::indexNumber(before[2])));
  qx::ModificationModel m = model();
  load(m, "ROSSI MARCO");
  m.setField(ModifyField::Name, "ROSSINI MARCO");
  m.setField(ModifyField::Place, "MILANO *MI*");
  Answer answer;
  ASSERT_TRUE(m.save(answer()).stored);

  // The old record is left as it was: until the index names the new one, the
  // subject is whole under its old name.
  EXPECT_EQ(base.openBirths().count(), births + 1);
  EXPECT_EQ(base.openBirths().readRecord<qx::BirthRecord>(std::size_t(*qx::indexNumber(before[2]))).bytes(), old.bytes());
  const std::vector<std::string> after = indexTexts(base);
  ASSERT_NE(std::find(after.begin(), after.end(), qx::makeIndexText("ROSSINI MARCO", long(births))), after.end());
  EXPECT_EQ(base.openBirths().readRecord<qx::BirthRecord>(births).PlaceField().substr(12), "MILANO *MI*");

  // A new name alone: the index names the same birth record, nothing appended.
  qx::ModificationModel again = model();
  load(again, "ROSSINI MARCO");
  again.setField(ModifyField::Name, "ROSSINI MARCELLO");
  ASSERT_TRUE(again.save(answer()).stored);
  EXPECT_EQ(base.openBirths().count(), births + 1);
  const std::vector<std::string> renamed = indexTexts(base);
  EXPECT_NE(std::find(renamed.begin(), renamed.end(), qx::makeIndexText("ROSSINI MARCELLO", long(births))),
            renamed.end());
}

TEST_F(ModificationTest, ChecksStopInTheirOrderAndStoreNothing) {
  struct Case {
    std::vector<std::pair<ModifyField, std::string>> edits;
    const char* message;
  } const cases[] = {
      {{{ModifyField::Date, "32/06/1968"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "15/13/1968"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "15/06/2081"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "1/6/1968"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "15/06/19"}}, "Data Nascita Scorretta o Incompleta"},
      // Days the month does not have; 29/02/1900 exists only in the Julian calendar.
      {{{ModifyField::Date, "31/02/1968"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "31/04/1968"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "29/02/1967"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Date, "29/02/1900"}, {ModifyField::Calendar, "GREGORIANO"}}, "Data Nascita Scorretta o Incompleta"},
      // The date before the time, the time before the coordinates.
      {{{ModifyField::Date, "00/06/1968"}, {ModifyField::Time, "25:00"}}, "Data Nascita Scorretta o Incompleta"},
      {{{ModifyField::Time, "24:00"}}, "Ora Nascita Scorretta o Incompleta"},
      {{{ModifyField::Time, "14:60"}}, "Ora Nascita Scorretta o Incompleta"},
      {{{ModifyField::Time, "14"}}, "Ora Nascita Scorretta o Incompleta"},
      {{{ModifyField::Time, "1430"}, {ModifyField::Coordinates, "X"}}, "Ora Nascita Scorretta o Incompleta"},
      {{{ModifyField::Coordinates, "90N00-012E31"}}, "Coordinate Scorrette o Incomplete"},
      {{{ModifyField::Coordinates, "41N60-012E31"}}, "Coordinate Scorrette o Incomplete"},
      {{{ModifyField::Coordinates, "41N54-180E00"}}, "Coordinate Scorrette o Incomplete"},
      {{{ModifyField::Coordinates, "41X54-012E31"}}, "Coordinate Scorrette o Incomplete"},
      {{{ModifyField::Coordinates, "41N54-012Q31"}}, "Coordinate Scorrette o Incomplete"},
      {{{ModifyField::Coordinates, "41N54-012E3"}}, "Coordinate Scorrette o Incomplete"},
      {{{ModifyField::Calendar, "GIULIAN"}}, "Errore definizione Calendario"},
      {{{ModifyField::Calendar, "GR"}, {ModifyField::Correction, "X"}}, "Errore definizione Calendario"},
      {{{ModifyField::Correction, "UNO"}}, "Errore alla voce \"Corr\" (Correzione Totale)"},
      {{{ModifyField::Correction, ""}}, "Errore alla voce \"Corr\" (Correzione Totale)"},
      {{{ModifyField::Correction, "1,2,3"}}, "Errore alla voce \"Corr\" (Correzione Totale)"},
      {{{ModifyField::Correction, "13"}}, "\"Corr\" riporta un valore impossibile"},
      {{{ModifyField::Correction, "-12.5"}}, "\"Corr\" riporta un valore impossibile"},
  };
  const std::vector<std::uint8_t> st1 = bytes("BASE.ST1"), st2 = bytes("BASE.ST2"), st3 = bytes("BASE.ST3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + (" " + c.edits[0].second));
    qx::ModificationModel m = model();
    load(m, "ROSSI MARIO");
    for (const auto& [which, text] : c.edits) m.setField(which, text);
    Answer answer;
    const auto outcome = m.save(answer());
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_FALSE(outcome.stored);
    EXPECT_EQ(answer.asked, 0);
    EXPECT_TRUE(m.saveEnabled());  // the user corrects and tries again
  }
  EXPECT_EQ(bytes("BASE.ST1"), st1);
  EXPECT_EQ(bytes("BASE.ST2"), st2);
  EXPECT_EQ(bytes("BASE.ST3"), st3);
}

TEST_F(ModificationTest, CorrectionAgainstLongitudeAsksAndNoStoresNothing) {
  struct Case {
    const char* correction;
    const char* coordinates;
    bool asks;
    const char* shown;   // the field written back after the checks
    const char* stored;  // the correction text in the date key
  } const cases[] = {
      {"+1", "41N54-012E31", false, "+1", "+1"},  // |(15 + 12)/15| = 1.8
      {"+3", "41N54-012E31", true, "+3", "+3"},   // |(45 + 12)/15| = 3.8
      {"-2", "41N54-012E31", false, "-2", "-2"},  // |(-30 + 12)/15| = 1.2
      {"1.5", "41N54-012W31", false, "1.5", "1,5"},  // |(22.5 - 12)/15| = 0.7
      {"1.5", "41N54-012E31", true, "1.5", "1,5"},   // |(22.5 + 12)/15| = 2.3
      {" 0,5 ", "41N54-012E31", false, "0.5", "0,5"},
      {"+5", "40N42-074W00", false, "+5", "+5"},  // New York: |(75 - 74)/15|
      {"-5", "40N42-074W00", true, "-5", "-5"},
  };
  for (const bool yes : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.correction) + " " + c.coordinates + (yes ? " yes" : " no"));
      const std::vector<std::uint8_t> st1 = bytes("BASE.ST1"), st2 = bytes("BASE.ST2");
      qx::ModificationModel m = model();
      load(m, "VERDI");
      m.setField(ModifyField::Correction, c.correction);
      m.setField(ModifyField::Coordinates, c.coordinates);
      Answer answer;
      answer.yes = yes;
      const auto outcome = m.save(answer());
      EXPECT_EQ(answer.asked, c.asks ? 1 : 0);
      EXPECT_EQ(outcome.message, std::nullopt);
      EXPECT_EQ(outcome.stored, yes || !c.asks);
      if (!outcome.stored) {
        EXPECT_EQ(bytes("BASE.ST1"), st1);
        EXPECT_EQ(bytes("BASE.ST2"), st2);
        continue;
      }
      // Written back as the check read it ("," to ".").
      EXPECT_EQ(m.field(ModifyField::Correction), c.shown);
      const long number = *qx::indexNumber(indexTexts(base)[5]);
      EXPECT_EQ(base.openBirths().readRecord<qx::BirthRecord>(std::size_t(number)).DateKey(),
                std::string("196806151430") + c.stored);
    }
  }
}

TEST_F(ModificationTest, SavedBirthRecordByteForByte) {
  qx::ModificationModel m = model();
  load(m, "ROSSI MARCO");
  m.setField(ModifyField::Name, "  rossi marco  ");
  m.setField(ModifyField::Date, "02/01/1950");
  m.setField(ModifyField::Time, "07:05");
  m.setField(ModifyField::Calendar, "giuliano");
  m.setField(ModifyField::Place, "MILANO *MI*");
  m.setField(ModifyField::Coordinates, "45N28-009E11");
  m.setField(ModifyField::Correction, "-1");
  m.setField(ModifyField::Nation, "ITALIA DEL NORD E DEL SUD");  // cut to 20
  const std::size_t births = base.openBirths().count();
  const std::vector<std::string> indexBefore = indexTexts(base);
  Answer answer;
  ASSERT_TRUE(m.save(answer()).stored);
  EXPECT_EQ(m.field(ModifyField::Name), "ROSSI MARCO");
  EXPECT_FALSE(m.saveEnabled());
  EXPECT_TRUE(m.againEnabled());

  qx::BirthRecord expected;
  expected.setDateKey("195001020705-1");
  expected.setPlaceField("45N28-009E11MILANO *MI*");
  expected.setCalendarCode("GI");
  expected.setNationality("ITALIA DEL NORD E DE");
  const qx::BirthCodes codes = qx::buildCodes(ephemeris, {"VERO", ""}, qx::julianDay(0, 1950, 1, 2, 7, 5), -1, 7, 5,
                                              qx::geoPositionOfCoordinates("45N28-009E11"));
  expected.setPlanetsCode(codes.PlanetsCode);
  expected.setCuspsCode(codes.CuspsCode);
  expected.setAspectsCode(codes.AspectsCode);
  expected.setReserved1("");
  expected.setReserved2("");
  expected.setAnnotationIndex("00000");
  // The same name: the birth record rewritten in place, the index unchanged.
  const qx::BirthRecord stored = base.openBirths().readRecord<qx::BirthRecord>(std::size_t(*qx::indexNumber(indexBefore[2])));
  for (const qx::Field& field : qx::BirthRecord::kLayout) {
    SCOPED_TRACE(field.name);
    EXPECT_EQ(stored.text(field), expected.text(field));
  }
  EXPECT_EQ(indexTexts(base), indexBefore);
  EXPECT_EQ(base.openBirths().count(), births);
}

TEST_F(ModificationTest, AnnotationsStrippedWithTheTextNumberAlwaysInCharacters65To69) {
  const std::string longNote(65, 'X');
  struct Case {
    const char* subject;
    std::array<const char*, 4> memos;
    bool appended;        // a new annotation record
    const char* line1;
    std::string line4;    // as stored
  } const cases[] = {
      // Cleared: the old record stays, and the birth record keeps pointing to it.
      {"BIANCHI", {"", "", "", ""}, false, "ALLERGIA", std::string(64, ' ')},
      // Unchanged: no new record either.
      {"BIANCHI", {"ALLERGIA", "", "", ""}, false, "ALLERGIA", std::string(64, ' ')},
      {"VERDI", {"  UNO  ", "", "", "  NOTA  "}, true, "UNO", "NOTA" + std::string(60, ' ')},
      {"ROSSI MARIO", {"NOTA UNO", "", "", "   A   "}, true, "NOTA UNO", "A" + std::string(63, ' ') + "00007"},
      {"ROSSI MARIO", {"NOTA UNO", "", "", longNote.c_str()}, true, "NOTA UNO",
       std::string(64, 'X') + "00007"},
      {"ROSSI MARIO", {"", "", "", ""}, true, "", std::string(64, ' ') + "00007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subject) + " [" + c.memos[3] + "]");
    const std::size_t notesBefore = base.openAnnotations().count();
    qx::ModificationModel m = model();
    load(m, c.subject);
    const ModifyField memos[] = {ModifyField::Memo1, ModifyField::Memo2, ModifyField::Memo3, ModifyField::Memo4};
    for (std::size_t i = 0; i < 4; ++i) m.setField(memos[i], c.memos[i]);
    Answer answer;
    ASSERT_TRUE(m.save(answer()).stored);
    EXPECT_EQ(base.openAnnotations().count(), notesBefore + (c.appended ? 1 : 0));

    m.backToList();
    load(m, c.subject);
    long birth = -1;
    for (const std::string& text : indexTexts(base))
      if (qx::indexName(text) == c.subject) birth = *qx::indexNumber(text);
    ASSERT_GT(birth, 0);
    const std::string index = base.openBirths().readRecord<qx::BirthRecord>(std::size_t(birth)).AnnotationIndex();
    if (c.appended) EXPECT_EQ(index, qx::padZeros(long(notesBefore), 5));
    const qx::AnnotationRecord notes = base.openAnnotations().readRecord<qx::AnnotationRecord>(std::size_t(std::stol(index)));
    EXPECT_EQ(notes.Line(1), c.line1);
    EXPECT_EQ(notes.Line(4), c.line4);
    EXPECT_EQ(qx::trimmed(notes.TextNumber()), std::string(c.line4.size() > 64 ? "00007" : ""));
  }
}

TEST_F(ModificationTest, TextIsCreatedOrReusedAndHandedToTheEditor) {
  // A subject without a text: a number drawn, the text created with its name
  // line, the number stored in characters 65 to 69.
  qx::ModificationModel m = model();
  load(m, "VERDI");
  Answer answer;
  const auto created = m.openText(answer());
  EXPECT_EQ(created.textName, "BASEtxt\\00001.txt");
  EXPECT_TRUE(created.save.stored);
  EXPECT_EQ(m.textNumber(), "00001");
  EXPECT_EQ(qx::readTextToEdit(folder.work()), "BASEtxt\\00001.txt");
  EXPECT_EQ(folder.bytes("BASEtxt/00001.txt"), "VERDI" + std::string(33, ' ') + "\r\n");
  m.backToList();
  load(m, "VERDI");
  EXPECT_EQ(m.textNumber(), "00001");

  // ROSSI MARIO's text 00007 exists: it is used, no number is drawn. When the
  // checks stop the save, the editor still gets the text.
  std::filesystem::create_directories(folder.path("BASEtxt"));
  { std::ofstream(folder.path("BASEtxt/00007.txt")) << "TESTO\r\n"; }
  const std::string flag = folder.bytes("BASEtxt/FlagTxt.set");
  m.backToList();
  load(m, "ROSSI MARIO");
  m.setField(ModifyField::Time, "99:99");
  const auto reused = m.openText(answer());
  EXPECT_EQ(reused.textName, "BASEtxt\\00007.txt");
  EXPECT_EQ(reused.save.message, "Ora Nascita Scorretta o Incompleta");
  EXPECT_EQ(qx::readTextToEdit(folder.work()), "BASEtxt\\00007.txt");
  EXPECT_EQ(folder.bytes("BASEtxt/FlagTxt.set"), flag);
  EXPECT_EQ(folder.bytes("BASEtxt/00007.txt"), "TESTO\r\n");
}

TEST_F(ModificationTest, SubjectNoLongerAtItsPlaceIsNotSaved) {
  qx::ModificationModel m = model();
  load(m, "ROSSI MARIO");
  // The index changed under the window: ROSSI MARIO is no longer record 3.
  removeIndex(base, 1);
  const std::vector<std::uint8_t> st1 = bytes("BASE.ST1"), st2 = bytes("BASE.ST2");
  m.setField(ModifyField::Name, "ROSSI LUIGI");
  Answer answer;
  const auto outcome = m.save(answer());
  EXPECT_EQ(outcome.message, "Scelta Non valida");
  EXPECT_FALSE(outcome.stored);
  EXPECT_EQ(bytes("BASE.ST1"), st1);
  EXPECT_EQ(bytes("BASE.ST2"), st2);
}

TEST_F(ModificationTest, FullDiskOrUnwritableIndexLosesNothing) {
  qx::ModificationModel m = model();
  const std::vector<std::uint8_t> st1 = bytes("BASE.ST1");
  const std::vector<std::uint8_t> st2 = bytes("BASE.ST2");
  const std::vector<std::uint8_t> st3 = bytes("BASE.ST3");
  auto attempt = [&](const std::function<void()>& save) {
    load(m, "ROSSI MARIO");
    m.setField(ModifyField::Name, "ROSSINI MARIO");
    m.setField(ModifyField::Memo1, "NUOVA NOTA");
    EXPECT_THROW(save(), qx::IoError);
    // The index is the old one, and what it names is as it was.
    EXPECT_EQ(bytes("BASE.ST1"), st1);
    const std::vector<std::uint8_t> births = bytes("BASE.ST2"), notes = bytes("BASE.ST3");
    EXPECT_TRUE(std::equal(st2.begin(), st2.end(), births.begin()));
    EXPECT_TRUE(std::equal(st3.begin(), st3.end(), notes.begin()));
    m.leave();
  };
  Answer answer;
  // The disk full before the annotation, before the birth record.
  for (const std::size_t limit : {st3.size(), st2.size()}) {
    SCOPED_TRACE(limit);
    attempt([&] {
      FileSizeLimit full(limit);
      m.save(answer());
    });
  }
  // The index cannot be replaced (its new copy cannot be written).
  std::filesystem::create_directory(folder.path("BASE.ST1.new"));
  attempt([&] { m.save(answer()); });
  std::filesystem::remove(folder.path("BASE.ST1.new"));

  // Room again: the same save goes through.
  load(m, "ROSSI MARIO");
  m.setField(ModifyField::Name, "ROSSINI MARIO");
  ASSERT_TRUE(m.save(answer()).stored);
  EXPECT_EQ(qx::indexName(indexTexts(base)[4]), "ROSSINI MARIO");
}

TEST_F(ModificationTest, KilledRewriteInPlaceKeepsEachSubjectsDataWithItsOwnNotes) {
  // The names never change, so every save rewrites the birth record in place,
  // pointing to the annotation record appended just before it; step i writes
  // its number into the place and the first annotation line. Whenever the
  // child is killed, each subject's place and notes come from the same step.
  constexpr int kSubjects = 5;
  constexpr int kScript = 40;
  constexpr int kKills = 30;
  SubjectFolder world;
  const qx::SubjectArchive archive(world.work(), "BASE");
  for (int k = 0; k < kSubjects; ++k) storeSubject(archive, "S" + std::to_string(k), {{"STEP -1", "", "", ""}, ""});
  const std::vector<std::string> startIndex = indexTexts(archive);
  const std::size_t births = archive.openBirths().count();

  auto step = [&](int i) {
    qx::ModificationModel m(world.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
    m.activate();
    m.typeSearch("S" + std::to_string(i % kSubjects));
    if (m.enterInSearch()) throw std::runtime_error("not found");
    m.setField(ModifyField::Place, "LUOGO " + std::to_string(i));
    m.setField(ModifyField::Memo1, "STEP " + std::to_string(i));
    if (!m.save([](const std::string&) { return true; }).stored) throw std::runtime_error("not stored");
  };
  const auto start = std::chrono::steady_clock::now();
  step(0);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

  std::mt19937 random(4242);
  int done = 1;
  int killedMidway = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " from step " + std::to_string(done));
    const KilledRun run = runAndKill(done, kScript, step, 3 * micros, random);
    ASSERT_FALSE(run.failed) << "the child failed on its own";
    EXPECT_EQ(indexTexts(archive), startIndex);
    const qx::RecordFile birthFile = archive.openBirths();
    const qx::RecordFile notes = archive.openAnnotations();
    EXPECT_EQ(birthFile.count(), births);
    for (std::size_t r = 1; r < startIndex.size(); ++r) {
      const qx::BirthRecord birth = birthFile.readRecord<qx::BirthRecord>(std::size_t(*qx::indexNumber(startIndex[r])));
      const std::string place = birth.PlaceField().substr(12);
      const std::string made = place == "ROMA *RM*" ? "-1" : place.substr(6);
      const long note = std::stol(birth.AnnotationIndex());
      ASSERT_LT(std::size_t(note), notes.count()) << startIndex[r];
      EXPECT_EQ(notes.readRecord<qx::AnnotationRecord>(std::size_t(note)).Line(1), "STEP " + made) << startIndex[r];
    }
    if (run.killed && run.finished < kScript) ++killedMidway;
    done = run.finished < kScript ? run.finished : 1;
  }
  EXPECT_GT(killedMidway, kKills / 4) << "kills should land inside the modifications";
}

TEST_F(ModificationTest, KilledModificationLeavesEachSubjectOldOrNewNeverAMix) {
  // Ten subjects; step i renames subject i % 10 to its next generation and
  // writes the step into its place and first annotation line, so that a
  // subject's name, birth record and annotations tell whether they belong
  // together.
  constexpr int kSubjects = 10;
  constexpr int kScript = 30;
  constexpr int kKills = 30;
  SubjectFolder world;
  const qx::SubjectArchive archive(world.work(), "BASE");
  auto nameOf = [](int subject, int generation) {
    return "S" + std::to_string(subject) + " G" + std::to_string(generation);
  };
  for (int k = 0; k < kSubjects; ++k) storeSubject(archive, nameOf(k, 0), {{"STEP -1", "", "", ""}, ""});
  std::vector<std::vector<std::uint8_t>> startFiles;
  for (const char* file : {"BASE.ST1", "BASE.ST2", "BASE.ST3"}) startFiles.push_back(fileBytes(world.path(file)));

  auto step = [&](int i) {
    qx::ModificationModel m(world.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
    m.activate();
    m.typeSearch(nameOf(i % kSubjects, i / kSubjects) + " ");
    if (m.enterInSearch()) throw std::runtime_error("not found");
    m.setField(ModifyField::Name, nameOf(i % kSubjects, i / kSubjects + 1));
    m.setField(ModifyField::Place, "LUOGO " + std::to_string(i));
    m.setField(ModifyField::Memo1, "STEP " + std::to_string(i));
    if (!m.save([](const std::string&) { return true; }).stored) throw std::runtime_error("not stored");
  };

  const auto start = std::chrono::steady_clock::now();
  step(0);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  for (std::size_t i = 0; i < 3; ++i) writeBytes(world.path(i == 0 ? "BASE.ST1" : i == 1 ? "BASE.ST2" : "BASE.ST3"), startFiles[i]);

  std::mt19937 random(1818);
  int done = 0;
  int killedMidway = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " from step " + std::to_string(done));
    const KilledRun run = runAndKill(done, kScript, step, 3 * micros, random);
    ASSERT_FALSE(run.failed) << "the child failed on its own";

    const std::vector<std::string> texts = indexTexts(archive);
    ASSERT_EQ(texts.size(), std::size_t(kSubjects) + 1);
    EXPECT_EQ(texts[0], qx::emptyArchiveIndexRecord().indexText());
    EXPECT_TRUE(std::is_sorted(texts.begin() + 1, texts.end()));
    const qx::RecordFile births = archive.openBirths();
    const qx::RecordFile notes = archive.openAnnotations();
    int stepsSeen = 0;
    std::set<int> subjectsSeen;
    for (std::size_t r = 1; r < texts.size(); ++r) {
      const std::string name = qx::indexName(texts[r]);
      const int subject = std::stoi(name.substr(1, name.find(' ') - 1));
      const int generation = std::stoi(name.substr(name.find('G') + 1));
      subjectsSeen.insert(subject);
      stepsSeen += generation;
      // The step that made this generation wrote this place and this note.
      const int made = generation == 0 ? -1 : (generation - 1) * kSubjects + subject;
      const long number = qx::indexNumber(texts[r]).value_or(-1);
      ASSERT_TRUE(number > 0 && std::size_t(number) < births.count()) << name;
      const qx::BirthRecord birth = births.readRecord<qx::BirthRecord>(std::size_t(number));
      EXPECT_EQ(birth.PlaceField(), "41N54-012E31" + (made < 0 ? std::string("ROMA *RM*") : "LUOGO " + std::to_string(made)))
          << name;
      const long note = std::stol(birth.AnnotationIndex());
      ASSERT_LT(std::size_t(note), notes.count()) << name;
      EXPECT_EQ(notes.readRecord<qx::AnnotationRecord>(std::size_t(note)).Line(1), "STEP " + std::to_string(made))
          << name;
    }
    EXPECT_EQ(subjectsSeen.size(), std::size_t(kSubjects));
    EXPECT_TRUE(stepsSeen == run.finished || stepsSeen == run.finished + 1) << stepsSeen << " " << run.finished;
    if (run.killed && stepsSeen < kScript) ++killedMidway;
    done = stepsSeen;
    if (done == kScript) {
      const char* files[] = {"BASE.ST1", "BASE.ST2", "BASE.ST3"};
      for (std::size_t i = 0; i < 3; ++i) writeBytes(world.path(files[i]), startFiles[i]);
      done = 0;
    }
  }
  EXPECT_GT(killedMidway, kKills / 4) << "kills should land inside the modifications";
}

}  // namespace
}  // namespace qxtest
