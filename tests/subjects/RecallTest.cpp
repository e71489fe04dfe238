// The recall without its window: the name and its words, the name orders,
// the search and the nine-line list, what is shown of a subject, and what
// "&OK" (and only "&OK") writes.

#include "Recall.h"

#include <gtest/gtest.h>

#include "Annotations.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "SubjectFolder.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qxtest {
namespace {

TEST(RecallNames, NameStopsAtTheBracketAndNeverTakesTheNumber) {
  struct Case {
    std::string indexText;
    std::string name;
    std::array<std::string, 3> words;
  } const cases[] = {
      {qx::makeIndexText("VERDI ANNA (MI)", 12), "VERDI ANNA ", {"VERDI", "ANNA", ""}},
      // Two words and the record number: the number is no third word.
      {qx::makeIndexText("ROSSI MARIO", 12), "ROSSI MARIO" + std::string(27, ' '), {"ROSSI", "MARIO", ""}},
      {qx::makeIndexText("DE LUCA ANNA MARIA", 3), "DE LUCA ANNA MARIA" + std::string(20, ' '), {"DE", "LUCA", "ANNA"}},
      {qx::makeIndexText(std::string(38, 'A'), 7), std::string(38, 'A'), {std::string(38, 'A'), "", ""}},
      {"BIANCHI", "BIANCHI", {"BIANCHI", "", ""}},  // the current subject's bare name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.indexText);
    EXPECT_EQ(qx::recalledName(c.indexText), c.name);
    EXPECT_EQ(qx::nameWords(qx::recalledName(c.indexText)), c.words);
  }
}

TEST(RecallNames, NameOrders) {
  const std::array<std::string, 3> three = {"ROSSI", "MARIA", "LUISA"};
  int state = 0;
  std::vector<std::string> orders;
  for (int press = 0; press < 6; ++press) orders.push_back(*qx::invertName(three, state));
  EXPECT_EQ(orders, (std::vector<std::string>{"MARIA LUISA ROSSI", "ROSSI LUISA MARIA", "MARIA ROSSI LUISA",
                                              "LUISA ROSSI MARIA", "LUISA MARIA ROSSI", "ROSSI MARIA LUISA"}));
  EXPECT_EQ(state, 0);

  const std::array<std::string, 3> two = {"VERDI", "ANNA", ""};
  EXPECT_EQ(qx::invertName(two, state), "ANNA VERDI");
  EXPECT_EQ(qx::invertName(two, state), "VERDI ANNA");
  EXPECT_EQ(state, 0);

  // A state left at 3 by a three-word name counts on for a two-word name
  // instead of leaving its button without effect for good.
  state = 3;
  EXPECT_EQ(qx::invertName(two, state), "VERDI ANNA");
  EXPECT_EQ(qx::invertName(two, state), "ANNA VERDI");

  state = 2;
  EXPECT_EQ(qx::invertName({"BIANCHI", "", ""}, state), std::nullopt);
  EXPECT_EQ(state, 2);
}

// BASE with subjects named "S01" .. "Snn" (birth records 1..n), the even ones
// with an annotation, subject 3 also with a text; RICE without NAME.ST3.
class RecallTest : public ::testing::Test {
 protected:
  void fill(int count) {
    const qx::SubjectArchive base(folder.work(), "BASE");
    for (int i = 1; i <= count; ++i) {
      qx::BirthRecord birth;
      birth.setDateKey("19800102" + qx::padZeros(i % 24, 2) + "30+1");
      birth.setPlaceField("45N28-009E11MILANO *MI*");
      birth.setCalendarCode(i == 2 ? "GI" : "GR");
      birth.setNationality("ITALIA");
      birth.setAnnotationIndex("00000");
      const std::size_t number = base.appendBirthRecord(birth);
      qx::AnnotationFields fields;
      if (i % 2 == 0) fields.lines[0] = "NOTA " + std::to_string(i);
      if (i == 3) {
        qx::createSubjectText(folder.work(), "BASE", 1, "S03");
        fields.textNumber = "00001";
      }
      qx::writeRegistrationAnnotation(base, number, fields);
      char name[8];
      std::snprintf(name, sizeof name, "S%02d", i);
      qx::insertSorted(base, qx::IndexRecord(qx::makeIndexText(name, long(number))));
    }
  }

  // What the hand-off files and TMPR hold now.
  std::vector<std::string> handOffs() const {
    std::vector<std::string> files;
    for (const char* name :
         {"FileDum/Annotaz.dum", "FileDum/StrText.dum", "FileDum/PointGlo.dum", "TMPR.ST1", "TMPR.ST2"})
      files.push_back(folder.exists(name) ? folder.bytes(name) : "(none)");
    return files;
  }

  SubjectFolder folder;
  qx::RecallModel recall{folder.work()};
};

TEST_F(RecallTest, ShowingWritesNothingOkWritesTheCurrentSubjectAndItsHandOffs) {
  fill(5);
  recall.activate();
  EXPECT_EQ(recall.archive(), "BASE");
  EXPECT_EQ(recall.count(), 5u);
  EXPECT_EQ(recall.nameLines().size(), 5u);
  EXPECT_EQ(recall.searchColour(), qx::FieldColour::Red);

  const std::vector<std::string> before = handOffs();
  recall.typeSearch("s03");
  EXPECT_EQ(recall.searchText(), "S03");
  EXPECT_EQ(recall.searchColour(), qx::FieldColour::Aqua);
  EXPECT_EQ(recall.selectedLine(), 2);
  EXPECT_EQ(recall.enterInSearch(), std::nullopt);
  ASSERT_TRUE(recall.subjectShown());
  const qx::RecalledSubject& s = recall.subject();
  EXPECT_EQ(s.name, "S03" + std::string(35, ' '));
  EXPECT_EQ(s.dateTime, "02/01/1980 03:30");
  EXPECT_EQ(s.correction, "+1");
  EXPECT_EQ(s.place, "MILANO (MI)");
  EXPECT_EQ(s.nation, "ITALIA");
  EXPECT_EQ(s.coordinates, "45N28-009E11");
  EXPECT_EQ(s.calendar, "GREG");
  EXPECT_EQ(s.annotations, "    00001");
  EXPECT_EQ(recall.textNumber(), "00001");
  EXPECT_EQ(recall.searchText(), "");
  EXPECT_EQ(handOffs(), before) << "a subject only shown changes nothing";

  // Another subject shown, then the window left: still nothing but the
  // record of the last archive use.
  recall.doubleClickLine(3);
  EXPECT_EQ(recall.subject().annotations, " NOTA 4   ");
  recall.leave();
  EXPECT_EQ(handOffs(), before);
  EXPECT_EQ(folder.bytes("FileDum/MMDatArc.dum"),
            "BASE\r\n" + qx::makeIndexText("S04", 4) + "\r\n4\r\nS04" + std::string(35, ' ') + "\r\n");

  // "&OK" on subject 3 with an edited place and nation.
  recall.activate();
  recall.doubleClickLine(2);
  recall.setPlace("milano centro");
  recall.setNation("italia settentrionale, lombardia");
  ASSERT_TRUE(recall.ok());
  const qx::CurrentSubject current = folder.current();
  EXPECT_EQ(current.index.indexText(), "S03" + std::string(35, ' '));
  EXPECT_EQ(current.birth.PlaceField(), "45N28-009E11MILANO CENTRO");
  EXPECT_EQ(current.birth.Nationality(), "ITALIA SETTENTRIONAL");
  EXPECT_EQ(current.birth.DateKey(), "198001020330+1");
  EXPECT_EQ(std::filesystem::file_size(folder.path("TMPR.ST1")), 44u);
  EXPECT_EQ(std::filesystem::file_size(folder.path("TMPR.ST2")), 385u);
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "    00001\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "BASE\r\n00001\r\n");
  EXPECT_EQ(folder.bytes("FileDum/PointGlo.dum"), "00003\r\nBASE\r\n");
  // The archive itself is untouched.
  EXPECT_EQ(qx::SubjectArchive(folder.work(), "BASE").openBirths().readRecord<qx::BirthRecord>(3).PlaceField(),
            "45N28-009E11MILANO *MI*");

  // A subject without annotation shows the default lines and hands on the
  // line shown; without a text, an empty reference.
  recall.activate();
  recall.doubleClickLine(0);
  const std::string defaults = qx::recalledAnnotationsLine(qx::defaultAnnotationRecord());
  EXPECT_EQ(recall.subject().annotations, defaults);
  EXPECT_EQ(recall.subject().calendar, "GREG");
  ASSERT_TRUE(recall.ok());
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), defaults + "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "");
}

TEST_F(RecallTest, ArchiveWithoutAnnotationsHandsOnNone) {
  makeEmptyArchive(folder.work(), "RICE");
  std::filesystem::remove(folder.path("RICE.ST3"));
  const qx::SubjectArchive rice(folder.work(), "RICE");
  registerName(rice, "GIALLI ADA");
  qx::handOffCurrentSubject(folder.work(), " ALLERGIA", qx::SubjectTextRef{"BASE", "00001"});

  recall.activate();
  EXPECT_EQ(recall.chooseArchiveLine("RICE (speciale)"), std::nullopt);
  EXPECT_EQ(recall.archive(), "RICE");
  recall.doubleClickLine(0);
  EXPECT_EQ(recall.subject().annotations, "");
  ASSERT_TRUE(recall.ok());
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "");
}

TEST_F(RecallTest, EmptyArchiveAndTheTemporaryOne) {
  recall.activate();
  EXPECT_EQ(recall.count(), 0u);
  EXPECT_EQ(recall.nameLines(), std::vector<std::string>{"ARCHIVIO VUOTO"});
  EXPECT_FALSE(recall.searchEnabled());
  ASSERT_EQ(recall.archives().size(), 1u) << "TMPR is never offered";
  EXPECT_EQ(recall.archives()[0].label, "BASE (personale)");
  EXPECT_EQ(recall.chooseArchiveLine("TMPR"), "Nome Archivio Non Ammesso");
  EXPECT_FALSE(recall.searchEnabled());
  EXPECT_FALSE(recall.ok());
}

TEST_F(RecallTest, ListOfManySubjectsScrollsWithinTheArchive) {
  fill(30);
  recall.activate();
  EXPECT_TRUE(recall.scrolls());
  EXPECT_EQ(recall.position(), 5u);
  EXPECT_EQ(recall.nameLines().front(), qx::makeIndexText("S01", 1));
  EXPECT_EQ(recall.nameLines().back(), qx::makeIndexText("S09", 9));

  while (recall.scrollBy(9)) {
  }
  EXPECT_EQ(recall.position(), 23u);  // the last page step that stays below 30 - 13
  while (recall.scrollBy(1)) {
  }
  EXPECT_EQ(recall.position(), 26u);
  EXPECT_EQ(recall.nameLines().back(), qx::makeIndexText("S30", 30));
  while (recall.scrollBy(-9)) {
  }
  EXPECT_EQ(recall.position(), 8u);
  while (recall.scrollBy(-1)) {
  }
  EXPECT_EQ(recall.position(), 5u);
  recall.dragTo(1000);
  EXPECT_EQ(recall.position(), 26u);
  recall.dragTo(-3);
  EXPECT_EQ(recall.position(), 5u);

  // Typing centres the list on the record found, within the limits.
  recall.typeSearch("S2");
  EXPECT_EQ(recall.searchColour(), qx::FieldColour::Red) << "S19 is found, which does not begin with S2";
  recall.typeSearch("S12");
  EXPECT_EQ(recall.searchColour(), qx::FieldColour::Aqua);
  EXPECT_EQ(recall.position(), 12u);
  EXPECT_EQ(recall.recordAtLine(4), 12u);
  recall.typeSearch("S28");
  EXPECT_EQ(recall.position(), 26u);
  EXPECT_EQ(recall.selectedLine(), 6);
  // The field is aqua: Enter takes S28 though the middle line is S26.
  EXPECT_EQ(recall.enterInSearch(), std::nullopt);
  EXPECT_EQ(recall.subject().name.substr(0, 3), "S28");

  // The last subject is found by its name too.
  recall.enterSearchField();
  recall.typeSearch("S30");
  EXPECT_EQ(recall.searchColour(), qx::FieldColour::Aqua);
  EXPECT_EQ(recall.selectedLine(), 8) << "the last line shows it";
  EXPECT_EQ(recall.enterInSearch(), std::nullopt);
  EXPECT_EQ(recall.subject().name.substr(0, 3), "S30");

  // Enter on a line takes it only when the field begins with its text.
  recall.enterSearchField();
  EXPECT_FALSE(recall.subjectShown());
  EXPECT_FALSE(recall.panelEnabled());
  recall.typeSearch("S1");
  EXPECT_EQ(recall.enterOnLine(0), "Doppio Clic sull'Elenco Nomi");
  recall.keyToLine(0);
  EXPECT_EQ(recall.searchText(), recall.nameLines()[0]);
  EXPECT_EQ(recall.enterOnLine(0), std::nullopt);
  EXPECT_TRUE(recall.subjectShown());
  // A click on a line clears the subject shown: "&OK" has nothing to make
  // current until the next one is shown.
  recall.clickLine(1);
  EXPECT_FALSE(recall.subjectShown());
  EXPECT_FALSE(recall.ok());
}

TEST_F(RecallTest, DamagedAnnotationNumberIsAnInputOutputError) {
  fill(1);
  qx::RecordFile births = qx::SubjectArchive(folder.work(), "BASE").openBirths(qx::RecordFile::Mode::ReadWrite);
  qx::BirthRecord birth = births.readRecord<qx::BirthRecord>(1);
  birth.setAnnotationIndex("00099");
  births.writeRecord(1, birth);
  recall.activate();
  EXPECT_THROW(recall.doubleClickLine(0), qx::IoError);
}

}  // namespace
}  // namespace qxtest
