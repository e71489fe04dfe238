// The remedy sheet window on the authored base.

#include "TFoRimed.h"

#include <QKeyEvent>
#include <QLabel>

#include "ConsultationWindowTest.h"

namespace qxtest {
namespace {

// The fixture builds the remedy window on the folder inherited from ConsultationWindowTest and
// shows it in the constructor body, so every test here starts with a visible window. `folder`
// belongs to the base class, so it is ready before `window` is initialized from it.
class RemedyWindowTest : public ConsultationWindowTest {
 protected:
  RemedyWindowTest() { window.show(); }
  // The LabSpeci label carries the product caption of the sheet on show, in parentheses, or
  // nothing when the remedy has no captioned product (the HS 8 case below).
  QString product() const { return control<QLabel>(window, "LabSpeci")->text(); }
  qx::TFoRimed window{folder};
};

TEST_F(RemedyWindowTest, ProductAliasesOpenTheCodedProductWithItsCaption) {
  EXPECT_EQ(window.objectName(), "FoRimed");
  EXPECT_EQ(window.windowTitle(), "RIMEDI e Sintomi correlati");
  auto* list = control<QListWidget>(window, "ListBox1");
  struct Case {
    QString alias;   // the line as the list shows it
    QString remedy;  // the full name it stands for
    QString product;
  };
  // Each list line puts the name and use number first and the product code last. The full remedy
  // name puts the code first, as in "MSA Agnocasto (1)" or "HS 8 - Arnica (3)". The upper-case
  // "CALENDULA" line still opens "QSPC Calendula (1)", so the lookup does not depend on how the
  // alias is written.
  const Case cases[] = {
      {"Agnocasto (1) (MSA)", "MSA Agnocasto (1)", "(Macerato Spagirico-Alchemico)"},
      {"Achillea (2) (TSA)", "TSA Achillea (2)", "(Tintura Spagirico-Alchemica)"},
      {"CALENDULA (1) (QSPC)", "QSPC Calendula (1)", "(Quintessenza Spagirica di Paracelso Canonica)"},
      {"Arnica (3) (HS 8)", "HS 8 - Arnica (3)", ""},
  };
  for (const Case& c : cases) {
    // Labels any failure inside this iteration with the alias, so a broken case can be told from
    // the others.
    SCOPED_TRACE(c.alias.toStdString());
    clickItem(list, c.alias);
    EXPECT_EQ(text(window, "EdRime"), c.remedy);
    EXPECT_EQ(text(window, "EdP1"), c.remedy);
    EXPECT_FALSE(text(window, "EdD1").isEmpty());  // the indication of the use
    // Edit1 is the page counter, and a single use gives "1/1".
    EXPECT_EQ(text(window, "Edit1"), "1/1");
    EXPECT_EQ(product(), c.product);
    // The number in parentheses is a specific use: the remark says so.
    EXPECT_TRUE(control<QPlainTextEdit>(window, "MemoPare")->isVisible());
    EXPECT_FALSE(text(window, "EdAvve").isEmpty());
    EXPECT_FALSE(memo(window, "MemoNote").isEmpty());  // the psychic synthesis
  }
  // The full name's own line gives the same sheet.
  clickItem(list, "QSPC Calendula (1)");
  // This click comes after the alias click for the same remedy, so both list lines must lead to
  // one sheet.
  EXPECT_EQ(text(window, "EdRime"), "QSPC Calendula (1)");
  EXPECT_EQ(product(), "(Quintessenza Spagirica di Paracelso Canonica)");
}

TEST_F(RemedyWindowTest, TypingCyclingAndTheWholeWarnings) {
  auto* search = control<QLineEdit>(window, "EdCerca");
  // Typing lower case leaves upper case in the box and moves the list to the first matching line,
  // here the first use of Arnica.
  typeInto(search, "arn");
  EXPECT_EQ(search->text(), "ARN");
  auto* list = control<QListWidget>(window, "ListBox1");
  ASSERT_TRUE(list->currentItem());
  EXPECT_EQ(list->currentItem()->text(), "Arnica (1) (HS 8)");
  // Clicking the current line opens its sheet and also empties the search box.
  clickItem(list, list->currentItem()->text());
  EXPECT_EQ(search->text(), "");  // a lookup clears the box

  // Five clicks on SB1 pass through the four captions and wrap back to "Posologia". This shows the
  // cycle has four states and starts again after the last one.
  const QString captions[] = {"Posologia", "Sintesi Psichica", "Note", "Note Supplementari", "Posologia"};
  for (const QString& caption : captions) {
    click(window, "SB1");
    EXPECT_EQ(control<QLabel>(window, "LabNote")->text(), "HS 8 - Arnica (1) - " + caption);
  }

  auto* large = control<QPlainTextEdit>(window, "MemoAvveLarge");
  // The double-click copies the short warning field into the large memo, and a single click on
  // that memo's viewport hides it again.
  doubleClick(window, "EdAvve");
  ASSERT_TRUE(large->isVisible());
  EXPECT_EQ(large->toPlainText(), text(window, "EdAvve"));
  QTest::mouseClick(large->viewport(), Qt::LeftButton);
  EXPECT_FALSE(large->isVisible());

  click(window, "BitBtn1");  // Pulisci
  EXPECT_EQ(text(window, "EdRime"), "");
  EXPECT_EQ(text(window, "EdAvve"), "");
  EXPECT_EQ(product(), "");
  EXPECT_FALSE(control<QPlainTextEdit>(window, "MemoPare")->isVisible());
  // After Pulisci the note caption is the bare "Note", with no remedy name in front of it.
  EXPECT_EQ(control<QLabel>(window, "LabNote")->text(), "Note");
}

// This uses the plain base fixture so that openOn can be called before show. It checks that
// opening from outside fills the sheet and also selects the list line with the full name.
TEST_F(ConsultationWindowTest, OpenedOnARemedyByAnotherWindow) {
  qx::TFoRimed window(folder);
  window.openOn("TSA Achillea (2)");
  window.show();
  EXPECT_EQ(text(window, "EdRime"), "TSA Achillea (2)");
  EXPECT_EQ(control<QLabel>(window, "LabSpeci")->text(), "(Tintura Spagirico-Alchemica)");
  auto* list = control<QListWidget>(window, "ListBox1");
  ASSERT_TRUE(list->currentItem());
  EXPECT_EQ(list->currentItem()->text(), "TSA Achillea (2)");
}

TEST_F(RemedyWindowTest, EnterClosesTheWindow) {
  ASSERT_TRUE(window.isVisible());
  auto* search = control<QLineEdit>(window, "EdCerca");
  search->setFocus();
  // Return in the search box closes the window as an accepted dialog, not a rejected one.
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qxtest
