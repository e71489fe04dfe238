// The symptom window on the authored base, driven as the user drives it.

#include "TFoSintom1.h"

#include <QLabel>
#include <filesystem>

#include "ConsultationWindowTest.h"

namespace qxtest {
namespace {

// The fixture builds the symptom window on the inherited folder and shows it before each test.
class SymptomWindowTest : public ConsultationWindowTest {
 protected:
  SymptomWindowTest() { window.show(); }
  qx::TFoSintom1 window{folder};
};

TEST_F(SymptomWindowTest, TypeTheFirstLettersChooseTheSymptomAndTurnThePage) {
  EXPECT_EQ(window.objectName(), "FoSintom1");
  EXPECT_EQ(window.windowTitle(), "SINTOMI e Rimedi Correlati");
  auto* list = control<QListWidget>(window, "ListBox1");
  ASSERT_GT(list->count(), 50);

  // The first letter in capitals; the list at the first symptom beginning
  // with the letters, whatever their case.
  auto* search = control<QLineEdit>(window, "EdCerca");
  // Only the first letter comes out in capitals, unlike the remedy and signature windows.
  typeInto(search, "dis");
  EXPECT_EQ(search->text(), "Dis");
  ASSERT_TRUE(list->currentItem());
  EXPECT_TRUE(list->currentItem()->text().startsWith("Dis"));
  // The line before the current one does not begin with the letters in any case, so the current
  // line is the first match, not just any match.
  EXPECT_FALSE(list->item(list->currentRow() - 1)->text().startsWith("Dis", Qt::CaseInsensitive));
  // A click on the search box empties it.
  QTest::mouseClick(search, Qt::LeftButton);
  EXPECT_EQ(search->text(), "");
  // Letters typed in upper case reach the same first symptom.
  typeInto(search, "DIS");
  EXPECT_TRUE(list->currentItem()->text().startsWith("Dis"));

  // The most shared symptom of the base: more remedies than one page holds.
  clickItem(list, "Dispepsia con gonfiore e flatulenza");
  EXPECT_EQ(text(window, "EdDist"), "Dispepsia con gonfiore e flatulenza");
  const int found = int(window.model().results().size());
  ASSERT_GT(found, 14);
  // Pages hold fourteen remedies, rounded up; for example, 30 results gives (30 + 13) / 14 = 3
  // pages.
  const int pages = (found + 13) / 14;
  EXPECT_EQ(text(window, "Edit1"), QStringLiteral("1/%1").arg(pages));
  // The counter's base colour is red on the first page and aqua on the pages after it.
  EXPECT_EQ(base(window, "Edit1"), kRedBase);
  for (int k = 1; k <= 14; ++k) EXPECT_FALSE(text(window, QStringLiteral("EdP%1").arg(k)).isEmpty()) << k;
  const QString firstOfPageOne = text(window, "EdP1");

  click(window, "BBseguito");
  EXPECT_EQ(text(window, "Edit1"), QStringLiteral("2/%1").arg(pages));
  EXPECT_EQ(base(window, "Edit1"), kAquaBase);
  // Page two holds the rest of the results up to fourteen. When fewer than fourteen remain, the
  // slot after the last one must be empty.
  const int onPageTwo = std::min(14, found - 14);
  EXPECT_FALSE(text(window, QStringLiteral("EdP%1").arg(onPageTwo)).isEmpty());
  if (onPageTwo < 14) {
    EXPECT_TRUE(text(window, QStringLiteral("EdP%1").arg(onPageTwo + 1)).isEmpty());
  }
  // Turning the page keeps the chosen symptom in EdDist.
  EXPECT_EQ(text(window, "EdDist"), "Dispepsia con gonfiore e flatulenza");
  click(window, "BBAnticipo");
  EXPECT_EQ(text(window, "EdP1"), firstOfPageOne);
}

TEST_F(SymptomWindowTest, TheArrowKeysChooseButTypingOnlyPositions) {
  auto* list = control<QListWidget>(window, "ListBox1");
  clickItem(list, list->item(0)->text());
  EXPECT_EQ(text(window, "EdDist"), list->item(0)->text());
  // The Down key chooses the next symptom, just as a click does, and refills the slots.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(text(window, "EdDist"), list->item(1)->text());
  EXPECT_FALSE(text(window, "EdP1").isEmpty());
  typeInto(control<QLineEdit>(window, "EdCerca"), "s");
  EXPECT_TRUE(list->currentItem()->text().startsWith("S"));
  // Typing only moves the current line: EdDist still names the symptom chosen with the arrow key.
  EXPECT_EQ(text(window, "EdDist"), list->item(1)->text());
}

TEST_F(SymptomWindowTest, ASlotButtonCyclesTheRemedysTexts) {
  clickItem(control<QListWidget>(window, "ListBox1"), "Dispepsia con gonfiore e flatulenza");
  const QString remedy = text(window, "EdP3");
  // SB3 cycles its remedy's four texts and wraps to "Avvertenze". SB4 then starts on "Avvertenze"
  // for its own remedy, so the cycle is kept per slot.
  const QString captions[] = {"Avvertenze", "Sintesi Psichica", "Note", "Note Supplementari", "Avvertenze"};
  for (const QString& caption : captions) {
    click(window, "SB3");
    EXPECT_EQ(control<QLabel>(window, "LabNote")->text(), remedy + " - " + caption);
    EXPECT_FALSE(memo(window, "MemoNote").isEmpty());
  }
  click(window, "SB4");
  EXPECT_EQ(control<QLabel>(window, "LabNote")->text(), text(window, "EdP4") + " - Avvertenze");

  click(window, "BitBtn1");  // Pulisci
  EXPECT_EQ(text(window, "EdP1"), "");
  EXPECT_EQ(text(window, "EdDist"), "");
  EXPECT_EQ(text(window, "Edit1"), "");
  EXPECT_EQ(memo(window, "MemoNote"), "");
  EXPECT_EQ(control<QLabel>(window, "LabNote")->text(), "Note");
  // The button of an empty slot leaves the caption as it is.
  click(window, "SB1");  // an empty slot
  EXPECT_EQ(control<QLabel>(window, "LabNote")->text(), "Note");
}

TEST_F(SymptomWindowTest, SignaturePopupAndHelp) {
  clickItem(control<QListWidget>(window, "ListBox1"), "Dispepsia con gonfiore e flatulenza");
  auto* popup = control<QListWidget>(window, "list");
  EXPECT_FALSE(popup->isVisible());
  // A double-click on the signature field EdA2 opens the popup list named "list". Its first line
  // is the field's text behind a "§ " prefix, which `mid(2)` removes.
  doubleClick(window, "EdA2");
  ASSERT_TRUE(popup->isVisible());
  ASSERT_GT(popup->count(), 0);
  EXPECT_TRUE(popup->item(0)->text().startsWith(QStringLiteral("\u00A7 ")));
  EXPECT_TRUE(text(window, "EdA2").startsWith(popup->item(0)->text().mid(2)));
  // The popup is sized to its lines: 20 pixels per line plus the frame above and below.
  EXPECT_EQ(popup->height(), 20 * popup->count() + 2 * popup->frameWidth());
  // A click elsewhere closes the popup, and so does a click on one of its lines.
  QTest::mouseClick(control<QLineEdit>(window, "EdA1"), Qt::LeftButton);
  EXPECT_FALSE(popup->isVisible());
  doubleClick(window, "EdS2");
  ASSERT_TRUE(popup->isVisible());
  // The popup opened from EdS2 has no "§" prefix on its lines.
  EXPECT_FALSE(popup->item(0)->text().startsWith(QStringLiteral("\u00A7")));
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(popup->isVisible());

  auto* info = control<QPlainTextEdit>(window, "MemoInfo");
  // BitBtn2 shows the help text, which starts with the window's title, and a double-click on it
  // hides it.
  click(window, "BitBtn2");
  ASSERT_TRUE(info->isVisible());
  EXPECT_TRUE(info->toPlainText().startsWith("SINTOMI e Rimedi Correlati"));
  QTest::mouseDClick(info->viewport(), Qt::LeftButton);
  EXPECT_FALSE(info->isVisible());
}

TEST_F(ConsultationWindowTest, AMissingSymptomListIsSaidAndTheWindowStaysUsable) {
  std::filesystem::remove(folder.resolve("OpzioneH\\Sintomi.txt"));
  qx::TFoSintom1 window(folder);
  MessageCatcher catcher;
  window.show();
  // Waits up to three seconds for the error box instead of assuming it is already shown.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.shown.empty(); }, 3000));
  EXPECT_EQ(catcher.names.front(), "GeneralErrorBox");
  EXPECT_TRUE(catcher.texts.front().contains("Sintomi.txt"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(control<QListWidget>(window, "ListBox1")->count(), 0);
  // Typing into the empty list selects nothing.
  typeInto(control<QLineEdit>(window, "EdCerca"), "a");  // nothing to select in an empty list
  EXPECT_EQ(control<QListWidget>(window, "ListBox1")->currentRow(), -1);
}

}  // namespace
}  // namespace qxtest
