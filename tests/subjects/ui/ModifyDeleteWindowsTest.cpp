// The modification and deletion windows driven as a user drives them: the
// first letters typed, Enter, double-clicks, fields edited, the buttons, the
// messages and the question; what the windows show and what the files hold
// afterwards, byte for byte.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "FileSizeLimit.h"
#include "HandOffFiles.h"
#include "TFoCancel.h"
#include "TFoModifi.h"
#include "TextHelpers.h"
#include "WidgetTestSupport.h"
#include "subjects/StoredSubjects.h"
#include "subjects/SubjectFolder.h"

namespace qxtest {
namespace {

// Answers every box that comes up while it lives: the longitude question with
// `yes`, any other box with OK; records the names, titles and texts.
class BoxAnswerer {
 public:
  // Polls every 10 ms for the active modal widget. A box opened by a click runs its own event
  // loop, and the click returns only once that box is closed, so the timer fires inside that loop.
  // Modal widgets that are not a QMessageBox are left alone.
  explicit BoxAnswerer(bool yes = true) {
    QObject::connect(&timer_, &QTimer::timeout, [this, yes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // The three lists grow together, one entry for each box answered, in the order the boxes
      // came up.
      names << box->objectName();
      titles << box->windowTitle();
      texts << box->text();
      // A box with a Yes button counts as the question and gets Yes or No according to `yes`; any
      // other box is closed with accept.
      if (box->button(QMessageBox::Yes)) box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
      else box->accept();
    });
    timer_.start(10);
  }
  // Compared whole by the tests, so an empty list means that no box appeared at all.
  QStringList names, titles, texts;

 private:
  // The timer belongs to the answerer and stops with it, so an answerer scoped in a block records
  // only the boxes raised by the clicks inside that block.
  QTimer timer_;
};

// BASE with BIANCHI (a note, no text), ROSSI MARIO (notes and text 00007),
// ROSSI PAOLO and VERDI.
class StoredSubjectsWindowTest : public ::testing::Test {
 protected:
  // The list rows run BIANCHI, ROSSI MARIO, ROSSI PAOLO, VERDI, as the double-click on row 1 and
  // the deletion loop from row 0 rely on.
  StoredSubjectsWindowTest() {
    storeSubject(base_, "BIANCHI", {{"ALLERGIA", "", "", ""}, ""});
    storeSubject(base_, "ROSSI MARIO", {{"NOTA UNO", "", "", "NOTA QUATTRO"}, "00007"});
    storeSubject(base_, "ROSSI PAOLO");
    storeSubject(base_, "VERDI");
    std::filesystem::create_directories(folder.path("BASEtxt"));
    // FlagTxt.set holds the number the next text takes: the text created in
    // TextIsCreatedAndOpenedInTheEditor becomes 00008 and leaves 9 behind.
    std::ofstream(folder.path("BASEtxt/FlagTxt.set")) << "8\r\n";
    // Text 00007 exists on disk so the delete tests can watch it disappear together with ROSSI
    // MARIO.
    std::ofstream(folder.path("BASEtxt/00007.txt")) << "ROSSI MARIO\r\n";
  }

  // The subject names in index order, starting from entry 1, since entry 0 holds no subject.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    const std::vector<std::string> texts = indexTexts(base_);
    for (std::size_t i = 1; i < texts.size(); ++i) out.push_back(qx::indexName(texts[i]));
    return out;
  }

  // Declared first so the application exists before the folder, the archive and the windows of the
  // derived fixtures are built.
  QApplication& app = testApplication<QApplication>();
  SubjectFolder folder;
  qx::SubjectArchive base_{folder.work(), "BASE"};
};

class ModifyWindowTest : public StoredSubjectsWindowTest {
 protected:
  ModifyWindowTest() {
    // The dialog stands in for the text editor; its object name is what the text test's onModal
    // filter looks for.
    window.setTextEditor(&editor);
    editor.setObjectName(QStringLiteral("FoReMaiH"));
    window.show();
    // Lets the window finish showing so that the focus and visibility checks see its settled
    // state.
    QTest::qWait(20);
  }

  QLineEdit* edit(const char* name) { return child<QLineEdit>(&window, name); }
  QPushButton* button(const char* name) { return child<QPushButton>(&window, name); }
  QGroupBox* panel(const char* name) { return child<QGroupBox>(&window, name); }

  void loadByTyping(const char* letters) {
    typeInto(edit("EditSoggetto"), letters);
    // Enter loads the subject the typed letters lead to; lower-case letters are enough, because
    // the fields come back upper case.
    QTest::keyClick(edit("EditSoggetto"), Qt::Key_Return);
  }

  // The birth record the index names for a subject.
  qx::BirthRecord birthOf(const std::string& name) {
    // Scans every index entry and reads the birth record whose number the first matching entry
    // carries.
    for (const std::string& text : indexTexts(base_))
      if (qx::indexName(text) == name) return base_.openBirths().readRecord<qx::BirthRecord>(std::size_t(*qx::indexNumber(text)));
    // A non-fatal failure: the default record returned makes the caller's field checks fail too
    // instead of stopping the test.
    ADD_FAILURE() << name << " is not in the index";
    return {};
  }

  qx::Ephemeris ephemeris{folder.work()};
  // Built after `ephemeris`, which it receives, so the member order matters here.
  qx::TFoModifi window{folder.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; }};
  QDialog editor;
};

TEST_F(ModifyWindowTest, RenamingRossiMarioToRossiniMarioMovesItToItsPlace) {
  EXPECT_EQ(window.windowTitle(), "Modifica Dati di Nascita");
  EXPECT_EQ(edit("EditArchi")->text(), "BASE");
  auto* list = child<QListWidget>(&window, "ListaNomi");
  EXPECT_EQ(list->count(), 4);
  EXPECT_TRUE(panel("GroupBoxElenco")->isVisible());
  EXPECT_FALSE(panel("GroupBoxDati")->isVisible());
  EXPECT_FALSE(panel("GroupBoxAnnot")->isEnabled());
  // With no subject loaded, none of the three actions is possible.
  for (const char* name : {"BitBtnAncora", "BitBtnRegistra", "BBtesto"}) EXPECT_FALSE(button(name)->isEnabled()) << name;

  loadByTyping("rossi mario");
  EXPECT_TRUE(panel("GroupBoxDati")->isVisible());
  EXPECT_FALSE(panel("GroupBoxElenco")->isVisible());
  EXPECT_TRUE(panel("GroupBoxAnnot")->isEnabled());
  EXPECT_FALSE(child<QListWidget>(&window, "ListBox1")->isEnabled());
  EXPECT_EQ(edit("EditNomeSogg")->text(), "ROSSI MARIO");
  EXPECT_EQ(edit("EditDataNasc")->text(), "15/06/1968");
  EXPECT_EQ(edit("EditOraNasc")->text(), "14:30");
  EXPECT_EQ(edit("EditCalend")->text(), "GREGORIANO");
  EXPECT_EQ(edit("EditLocalita")->text(), "ROMA *RM*");
  EXPECT_EQ(edit("EditGmt")->text(), "-2");
  EXPECT_EQ(edit("EditCoordi")->text(), "41N54-012E31");
  EXPECT_EQ(edit("EditStato")->text(), "ITALIA");
  EXPECT_EQ(edit("EditMemo1")->text(), "NOTA UNO");
  EXPECT_EQ(edit("EditMemo4")->text(), "NOTA QUATTRO");
  EXPECT_EQ(edit("EditNfile")->text(), "00007");
  EXPECT_TRUE(edit("EditNomeSogg")->hasFocus());

  // A rename appends a birth record whose number is this count, taken before saving, and the new
  // index entry must carry that number.
  const std::size_t births = base_.openBirths().count();
  // Typed over the loaded name; the field upper-cases what is typed.
  typeInto(edit("EditNomeSogg"), "rossini mario", true);
  EXPECT_EQ(edit("EditNomeSogg")->text(), "ROSSINI MARIO");
  BoxAnswerer boxes;
  QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
  // No box may come up; if one does, the texts of the boxes that appeared are printed.
  EXPECT_EQ(boxes.names, QStringList{}) << boxes.texts.join(" / ").toStdString();
  EXPECT_EQ(names(), (std::vector<std::string>{"BIANCHI", "ROSSI PAOLO", "ROSSINI MARIO", "VERDI"}));
  // Index records are 44 bytes long; ROSSINI MARIO sorts third after the header, so its record
  // starts at 3 × 44 = 132.
  EXPECT_EQ(folder.bytes("BASE.ST1").substr(3 * 44, 44), shortString(qx::makeIndexText("ROSSINI MARIO", long(births))));
  // The data stay in view, closed; "&Ancora" leads back to the list.
  EXPECT_FALSE(panel("GroupBoxDati")->isEnabled());
  EXPECT_FALSE(button("BitBtnRegistra")->isEnabled());
  EXPECT_FALSE(button("BBtesto")->isEnabled());
  ASSERT_TRUE(button("BitBtnAncora")->isEnabled());
  QTest::mouseClick(button("BitBtnAncora"), Qt::LeftButton);
  EXPECT_TRUE(panel("GroupBoxElenco")->isVisible());
  EXPECT_TRUE(edit("EditSoggetto")->hasFocus());
  EXPECT_EQ(edit("EditNomeSogg")->text(), "");
  // Row 2 of the reloaded list; its first 13 characters are the name and the rest is padding and
  // number.
  EXPECT_EQ(listTexts(list)[2].trimmed().left(13), "ROSSINI MARIO");
}

TEST_F(ModifyWindowTest, RossiMariaIsRewrittenInPlaceFromADoubleClick) {
  auto* list = child<QListWidget>(&window, "ListaNomi");
  doubleClickRow(list, 1);
  ASSERT_EQ(edit("EditNomeSogg")->text(), "ROSSI MARIO");
  const std::string before = folder.bytes("BASE.ST1");
  typeInto(edit("EditNomeSogg"), "rossi maria", true);
  typeInto(edit("EditLocalita"), "milano *mi*", true);
  typeInto(edit("EditCoordi"), "45n28-009e11", true);
  BoxAnswerer boxes;
  QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
  EXPECT_EQ(boxes.names, QStringList{});
  const std::string after = folder.bytes("BASE.ST1");
  // After the save, the newest birth record is the one the rewritten index entry points to.
  const long births = long(base_.openBirths().count()) - 1;
  // Only record 2 changed: the name and the number of its new birth record.
  EXPECT_EQ(after.substr(0, 2 * 44), before.substr(0, 2 * 44));
  EXPECT_EQ(after.substr(2 * 44, 44), shortString(qx::makeIndexText("ROSSI MARIA", births)));
  // Everything from slot 3 on, ROSSI PAOLO and VERDI, is untouched.
  EXPECT_EQ(after.substr(3 * 44), before.substr(3 * 44));
  const qx::BirthRecord stored = base_.openBirths().readRecord<qx::BirthRecord>(std::size_t(births));
  // The place field joins the coordinates and the locality with no separator, both upper-cased
  // from what was typed.
  EXPECT_EQ(stored.PlaceField(), "45N28-009E11MILANO *MI*");
  // The date key, 1968-06-15 at 14:30 with correction -2, is carried over unchanged from the old
  // record.
  EXPECT_EQ(stored.DateKey(), "196806151430-2");
}

TEST_F(ModifyWindowTest, ImpossibleCorrectionIsRefusedAndTheLongitudeQuestionStops) {
  loadByTyping("verdi");
  const std::string st1 = folder.bytes("BASE.ST1"), st2 = folder.bytes("BASE.ST2");
  {
    BoxAnswerer boxes;
    // 13 is refused as an impossible correction with a plain message, and nothing is saved.
    typeInto(edit("EditGmt"), "13", true);
    QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
    EXPECT_EQ(boxes.names, QStringList{"MessaggioModifica"});
    EXPECT_EQ(boxes.texts, QStringList{"\"Corr\" riporta un valore impossibile"});
  }
  {
    BoxAnswerer boxes(false);
    // +3 passes as a value but disagrees with the longitude, which raises the question instead;
    // this answerer says No to it.
    typeInto(edit("EditGmt"), "+3", true);
    QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
    EXPECT_EQ(boxes.names, QStringList{"DomandaModifica"});
    EXPECT_EQ(boxes.titles, QStringList{"Explorer"});
    EXPECT_EQ(boxes.texts, QStringList{"Possibile Incongruenza tra Longitudine e \"Corr\", Confermi i Dati?"});
  }
  // Neither the refusal nor the No answer wrote anything to the index or to the birth records.
  EXPECT_EQ(folder.bytes("BASE.ST1"), st1);
  EXPECT_EQ(folder.bytes("BASE.ST2"), st2);
  EXPECT_TRUE(button("BitBtnRegistra")->isEnabled());
  {
    // The same entry answered Yes: the save goes through, and the correction ends the key.
    BoxAnswerer boxes(true);
    QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
    EXPECT_EQ(boxes.names, QStringList{"DomandaModifica"});
  }
  EXPECT_EQ(birthOf("VERDI").DateKey(), "196806151430+3");
}

TEST_F(ModifyWindowTest, ClearedAnnotationsLeaveTheRecord) {
  loadByTyping("bianchi");
  ASSERT_EQ(edit("EditMemo1")->text(), "ALLERGIA");
  const std::string notes = folder.bytes("BASE.ST3");
  typeInto(edit("EditMemo1"), "", true);
  // Delete after the empty typing leaves no character behind before the save.
  QTest::keyClick(edit("EditMemo1"), Qt::Key_Delete);
  ASSERT_EQ(edit("EditMemo1")->text(), "");
  BoxAnswerer boxes;
  QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
  EXPECT_EQ(boxes.names, QStringList{});
  // The annotation file is not rewritten, and the birth record keeps pointing at annotation 00001.
  EXPECT_EQ(folder.bytes("BASE.ST3"), notes);
  const qx::BirthRecord stored = birthOf("BIANCHI");
  EXPECT_EQ(stored.AnnotationIndex(), "00001");
}

TEST_F(ModifyWindowTest, TextIsCreatedAndOpenedInTheEditor) {
  loadByTyping("verdi");
  bool opened = false;
  // The handler runs while the editor is open, so after the text file and the hand-off exist but
  // before the click returns; rejecting the dialog lets the test go on.
  onModal<QDialog>(
      [&](QDialog* dialog) {
        opened = true;
        // The hand-off names the new text by its folder and number, joined with a backslash; the
        // number comes from the 8 in FlagTxt.set.
        EXPECT_EQ(folder.bytes("FileDum/DatModif.dum"), "BASEtxt\\00008.txt\r\n");
        EXPECT_EQ(edit("EditNfile")->text(), "00008");
        dialog->reject();
      },
      [](QDialog* dialog) { return dialog->objectName() == "FoReMaiH"; });
  QTest::mouseClick(button("BBtesto"), Qt::LeftButton);
  EXPECT_TRUE(opened);
  // A new text starts with the subject's name padded to 38 characters: the 5 letters of VERDI plus
  // 33 spaces.
  EXPECT_EQ(folder.bytes("BASEtxt/00008.txt"), "VERDI" + std::string(33, ' ') + "\r\n");
  // The flag moves on by one, from 8 to 9, for the next text.
  EXPECT_EQ(folder.bytes("BASEtxt/FlagTxt.set"), "9\r\n");
  // Saved with the number in characters 65 to 69 of its fourth line.
  const qx::BirthRecord stored = birthOf("VERDI");
  const qx::AnnotationRecord notes =
      base_.openAnnotations().readRecord<qx::AnnotationRecord>(std::size_t(std::stol(stored.AnnotationIndex())));
  EXPECT_EQ(notes.Line(4), std::string(64, ' ') + "00008");
  // Once the editor closes, the window is in its saved state, with "&Ancora" available.
  EXPECT_TRUE(button("BitBtnAncora")->isEnabled());
}

TEST_F(ModifyWindowTest, UnwritableIndexShowsTheErrorAndLosesNothing) {
  loadByTyping("rossi mario");
  const std::string st1 = folder.bytes("BASE.ST1");
  // A directory under the name BASE.ST1.new makes any write through that name fail.
  std::filesystem::create_directory(folder.path("BASE.ST1.new"));
  typeInto(edit("EditNomeSogg"), "rossini mario", true);
  {
    BoxAnswerer boxes;
    QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
    EXPECT_EQ(boxes.names, QStringList{"GeneralErrorBox"});
  }
  // The failed save leaves the index as it was, with ROSSI MARIO still in it.
  EXPECT_EQ(folder.bytes("BASE.ST1"), st1);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(button("BitBtnRegistra")->isEnabled()) << "the user may try again";
  // With the directory gone, the same save succeeds on the second try without the name being typed
  // again.
  std::filesystem::remove(folder.path("BASE.ST1.new"));
  BoxAnswerer boxes;
  QTest::mouseClick(button("BitBtnRegistra"), Qt::LeftButton);
  EXPECT_EQ(boxes.names, QStringList{});
  EXPECT_EQ(names(), (std::vector<std::string>{"BIANCHI", "ROSSI PAOLO", "ROSSINI MARIO", "VERDI"}));
}

class DeleteWindowTest : public StoredSubjectsWindowTest {
 protected:
  DeleteWindowTest() {
    window.show();
    QTest::qWait(20);
  }

  QLineEdit* edit(const char* name) { return child<QLineEdit>(&window, name); }
  QPushButton* button(const char* name) { return child<QPushButton>(&window, name); }
  // The text of a memo found by its object name.
  QString memo(const char* name) { return child<QPlainTextEdit>(&window, name)->toPlainText(); }

  void showByTyping(const char* letters) {
    typeInto(edit("EditSoggetto"), letters);
    QTest::keyClick(edit("EditSoggetto"), Qt::Key_Return);
  }

  qx::TFoCancel window{folder.work()};
};

TEST_F(DeleteWindowTest, VerifiedRossiMarioIsDeletedWithItsText) {
  EXPECT_EQ(window.windowTitle(), "Eliminazione Dati da Archivio");
  EXPECT_EQ(edit("EditArchi")->text(), "BASE");
  EXPECT_FALSE(button("BitBtnElimina")->isEnabled());
  showByTyping("rossi mario");
  // The subject memo: the name padded to 38 characters, then the birth, locality, nationality,
  // coordinates and calendar, one per line.
  EXPECT_EQ(memo("MemoSogg"), "ROSSI MARIO" + QString(27, ' ') +
                                  "\nNascita 15/06/1968 14:30  Correz. -2\nLocalit\u00E0: ROMA *RM*\n"
                                  "Nazionalit\u00E0: ITALIA\nCoordinate: 41N54-012E31\nCalendario: GREGORIANO\n");
  // The annotation lines are joined by spaces, and the empty second and third lines leave the gap;
  // the fourth is padded to 64 characters, 12 of NOTA QUATTRO plus 52 spaces, before the text
  // number.
  EXPECT_EQ(memo("MemoAnnotaz"), " NOTA UNO   NOTA QUATTRO" + QString(52, ' ') + "00007");
  auto* label = child<QLabel>(&window, "Label10");
  // The text number is kept in a hidden label.
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(label->text(), "00007");
  ASSERT_TRUE(button("BitBtnElimina")->isEnabled());
  EXPECT_TRUE(button("BitBtnElimina")->hasFocus());

  // A deletion must leave the birth and annotation files as they were; only the index and the text
  // change.
  const std::string births = folder.bytes("BASE.ST2"), notes = folder.bytes("BASE.ST3");
  const std::vector<std::string> before = indexTexts(base_);
  QTest::mouseClick(button("BitBtnElimina"), Qt::LeftButton);
  std::string expected;
  // The expected index is entries 0, 1, 3 and 4 moved up into place; shortString gives one byte
  // more than its text, so each record is 1 + size + (43 − size) = 44 bytes.
  for (const std::size_t i : {0, 1, 3, 4}) expected += shortString(before[i]) + std::string(43 - before[i].size(), '\0');
  EXPECT_EQ(folder.bytes("BASE.ST1"), expected);
  EXPECT_EQ(folder.bytes("BASE.ST2"), births);
  EXPECT_EQ(folder.bytes("BASE.ST3"), notes);
  EXPECT_FALSE(folder.exists("BASEtxt/00007.txt"));
  // The archive that has just changed is handed off by name.
  EXPECT_EQ(folder.bytes("FileDum/MMordina.dum"), "BASE\r\n");
  EXPECT_EQ(memo("MemoSogg"), "");
  EXPECT_EQ(memo("MemoAnnotaz"), "");
  EXPECT_FALSE(button("BitBtnElimina")->isEnabled());
  EXPECT_EQ(child<QListWidget>(&window, "ListaNomi")->count(), 3);
}

TEST_F(DeleteWindowTest, MessagesAndDeletingDownToAnEmptyArchive) {
  BoxAnswerer boxes;
  showByTyping("ZETA");
  // Gives the answerer's 10 ms timer time to close the box.
  QTest::qWait(30);
  EXPECT_EQ(boxes.texts, QStringList{"Doppio Clic sull'Elenco Nomi"});
  EXPECT_EQ(boxes.names, QStringList{"MessaggioEliminazione"});

  // Every subject deleted from a double-click on the first line; VERDI has no
  // text and deletes none; the other text stays until its subject goes.
  std::ofstream(folder.path("BASEtxt/00001.txt")) << "ALTRO\r\n";
  auto* list = child<QListWidget>(&window, "ListaNomi");
  // Row 0 in each round deletes, in turn, BIANCHI, ROSSI MARIO, ROSSI PAOLO and VERDI.
  for (int left = 4; left > 0; --left) {
    SCOPED_TRACE(left);
    ASSERT_EQ(list->count(), left);
    doubleClickRow(list, 0);
    ASSERT_TRUE(button("BitBtnElimina")->isEnabled());
    QTest::mouseClick(button("BitBtnElimina"), Qt::LeftButton);
    // With left at 4, BIANCHI goes and 00007 stays; with left at 3, ROSSI MARIO goes and takes
    // 00007 with it; afterwards it stays absent.
    EXPECT_EQ(folder.exists("BASEtxt/00007.txt"), left > 3);
    // No subject points to text 00001, since BIANCHI's text field is empty, so no deletion removes
    // it.
    EXPECT_TRUE(folder.exists("BASEtxt/00001.txt"));
  }
  EXPECT_EQ(listTexts(list), QStringList{"ARCHIVIO VUOTO"});
  EXPECT_FALSE(list->isEnabled());
  // Only the header record remains, padded to 44 bytes in the same way.
  EXPECT_EQ(folder.bytes("BASE.ST1"), shortString(qx::emptyArchiveIndexRecord().indexText()) +
                                          std::string(43 - qx::emptyArchiveIndexRecord().indexText().size(), '\0'));
  EXPECT_FALSE(button("BitBtnElimina")->isEnabled());

  // Hiding and showing the window again still shows the empty archive.
  QTest::mouseClick(button("BitBtnRitorna"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  window.show();
  QTest::qWait(20);
  EXPECT_EQ(listTexts(list), QStringList{"ARCHIVIO VUOTO"});
}

TEST_F(DeleteWindowTest, FullDiskShowsTheErrorAndKeepsTheSubject) {
  showByTyping("rossi mario");
  const std::string st1 = folder.bytes("BASE.ST1");
  {
    BoxAnswerer boxes;
    // The index is 5 × 44 = 220 bytes long; the limit, 220 − 45 = 175, is one byte under the 176
    // bytes that the four remaining records need, and it lasts until the block ends.
    FileSizeLimit full(st1.size() - 45);
    QTest::mouseClick(button("BitBtnElimina"), Qt::LeftButton);
    EXPECT_EQ(boxes.names, QStringList{"GeneralErrorBox"});
  }
  EXPECT_EQ(folder.bytes("BASE.ST1"), st1);
  // The text is kept as well, so the failed write deletes nothing.
  EXPECT_TRUE(folder.exists("BASEtxt/00007.txt"));
  EXPECT_TRUE(window.isVisible());
  BoxAnswerer boxes;
  QTest::mouseClick(button("BitBtnElimina"), Qt::LeftButton);
  EXPECT_EQ(boxes.names, QStringList{});
  // Without the limit, the retry deletes ROSSI MARIO normally.
  EXPECT_EQ(names(), (std::vector<std::string>{"BIANCHI", "ROSSI PAOLO", "VERDI"}));
}

}  // namespace
}  // namespace qxtest
