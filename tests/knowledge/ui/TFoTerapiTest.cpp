// The therapies window on the authored base.

#include "TFoTerapi.h"

#include <QLabel>
#include <filesystem>

#include "ConsultationWindowTest.h"

namespace qxtest {
namespace {

// The fixture builds the therapies window on the inherited folder and shows it before each test.
class TherapyWindowTest : public ConsultationWindowTest {
 protected:
  TherapyWindowTest() { window.show(); }
  QString noteCaption() const { return control<QLabel>(window, "LabNote")->text(); }
  qx::TFoTerapi window{folder};
};

TEST_F(TherapyWindowTest, APathologysRemediesOnTwoPages) {
  EXPECT_EQ(window.objectName(), "FoTerapi");
  EXPECT_EQ(window.windowTitle(), "TERAPIE");
  auto* search = control<QLineEdit>(window, "EditCerca");
  auto* list = control<QListWidget>(window, "ListBox1");
  typeInto(search, "disp");
  // The whole typed text comes out in upper case, unlike the symptom window's first capital only.
  EXPECT_EQ(search->text(), "DISP");
  ASSERT_TRUE(list->currentItem());
  EXPECT_EQ(list->currentItem()->text(), "Dispepsia");

  clickItem(list, "Dispepsia");
  EXPECT_EQ(text(window, "EdPato"), "Dispepsia");
  const int found = int(window.model().results().size());
  // Between 15 and 28 results means exactly two pages of fourteen.
  ASSERT_GT(found, 14);
  ASSERT_LE(found, 28);
  EXPECT_EQ(text(window, "Edit1"), "1/2");
  EXPECT_EQ(base(window, "Edit1"), kRedBase);
  // The first page is full, so its last slot has an indication.
  EXPECT_FALSE(text(window, "EdD14").isEmpty());
  click(window, "BBseguito");
  EXPECT_EQ(text(window, "Edit1"), "2/2");
  // Page two holds the rest; the slot after the last result must be empty.
  EXPECT_FALSE(text(window, QStringLiteral("EdP%1").arg(found - 14)).isEmpty());
  EXPECT_TRUE(text(window, QStringLiteral("EdP%1").arg(found - 13)).isEmpty());
  EXPECT_EQ(text(window, "EdPato"), "Dispepsia");

  // The window keeps what it shows between openings.
  window.hide();
  window.show();
  // After hide and show, the page and the pathology are still the ones shown before.
  EXPECT_EQ(text(window, "Edit1"), "2/2");
  EXPECT_EQ(text(window, "EdPato"), "Dispepsia");
}

TEST_F(TherapyWindowTest, TheButtonAlternatesNoteAndWarnings) {
  clickItem(control<QListWidget>(window, "ListBox1"), "Dispepsia");
  const QString remedy = text(window, "EdP2");
  // SB2 alternates between two texts. First comes the note on the remedy for this pathology, then
  // its warnings, then the same note again.
  click(window, "SB2");
  EXPECT_EQ(noteCaption(), "Note su " + remedy + " / Dispepsia");
  const QString note = memo(window, "MemoNote");
  EXPECT_FALSE(note.isEmpty());
  click(window, "SB2");
  EXPECT_EQ(noteCaption(), remedy + " - Avvertenze");
  EXPECT_NE(memo(window, "MemoNote"), note);
  click(window, "SB2");
  EXPECT_EQ(memo(window, "MemoNote"), note);

  auto* zoom = control<QPlainTextEdit>(window, "MemoZoom");
  doubleClick(window, "EdD3");
  ASSERT_TRUE(zoom->isVisible());
  EXPECT_EQ(zoom->toPlainText(), text(window, "EdD3"));
  // The zoom memo opens at the double-clicked field's horizontal position, in window coordinates.
  EXPECT_EQ(zoom->x(), control<QLineEdit>(window, "EdD3")->mapTo(&window, QPoint(0, 0)).x());
  QTest::mouseClick(zoom->viewport(), Qt::LeftButton);
  EXPECT_FALSE(zoom->isVisible());

  click(window, "BitBtn1");  // Pulisci
  EXPECT_EQ(text(window, "EdPato"), "");
  EXPECT_EQ(text(window, "EdP1"), "");
  EXPECT_EQ(noteCaption(), "Note");
}

TEST_F(ConsultationWindowTest, WithoutThePathologyListTheWindowOpensEmptyAndSilent) {
  std::filesystem::remove(folder.resolve("OpzioneH\\Patolog.txt"));
  qx::TFoTerapi window(folder);
  MessageCatcher catcher;
  window.show();
  QTest::qWait(50);
  // Unlike the symptom window's missing list, a missing pathology list shows no message at all.
  EXPECT_TRUE(catcher.shown.empty());
  auto* list = control<QListWidget>(window, "ListBox1");
  EXPECT_EQ(list->count(), 0);
  typeInto(control<QLineEdit>(window, "EditCerca"), "a");
  EXPECT_EQ(list->currentRow(), -1);
  // A click inside the empty list chooses no pathology.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(text(window, "EdPato"), "");
}

}  // namespace
}  // namespace qxtest
