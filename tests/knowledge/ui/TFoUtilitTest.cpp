// The search utility as the user works it.

#include "TFoUtilit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "FileSizeLimit.h"
#include "KnowledgeFiles.h"
#include "knowledge/RemedyBaseBuilder.h"
#include "WidgetTestSupport.h"
#include "knowledge/KnowledgeTestSupport.h"

namespace qxtest {
namespace {

class UtilitTest : public ::testing::Test {
 protected:
  // The window is built from `base.work()` during member initialization. The two remedies and the
  // repertory line are written in the constructor body, after the window is built and before it is
  // shown.
  UtilitTest() {
    // Builds the fields from a name and an indication, with the notes set separately.
    auto remedy = [](std::string name, std::string indication, std::string notes) {
      RemedyFields f{std::move(name), std::move(indication)};
      f.notes = std::move(notes);
      return f;
    };
    base.writeRemedies({remedy("Arnica", "Contusioni", "Fiori di ARNICA in olio"),
                        remedy("Calendula", "Ferite", "Con Arnica e calendula")});
    base.writeRepertory({{"Insonnia", "Valeriana", "20 gocce"}});
    window.show();
  }
  template <class Widget>
  Widget* control(const QString& name) {
    auto* found = window.findChild<Widget*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
  }
  QString text(const QString& name) { return control<QLineEdit>(name)->text(); }
  QString memo(const QString& name) { return control<QPlainTextEdit>(name)->toPlainText(); }
  // A click on a button; on a radio button's circle.
  void click(const QString& name) {
    auto* button = control<QAbstractButton>(name);
    // A radio button is clicked at x = 8 at half its height, where its circle is; any other button
    // is clicked at its centre.
    const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
  }
  // Answers the next question with `answer`.
  void answerNext(QMessageBox::StandardButton answer) {
    // The answer must be queued before the click that asks, because that click blocks in the
    // message box's own loop. Fifty milliseconds later the timer records the question and presses
    // `answer`; if no message box is open, it does nothing.
    QTimer::singleShot(50, [this, answer] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked << box->text();
        box->button(answer)->click();
      }
    });
  }
  std::string notesOf(std::size_t record) const {
    // Returns the joined note text of one record as now on disk. The tests read record 1 for
    // Arnica, the first remedy written.
    return qx::readRemedyRecords(base.work()).at(record).JoinedText(qx::RemedyText::Note);
  }

  QApplication& app = testApplication<QApplication>();
  RemedyBaseFolder base;
  qx::TFoUtilit window{base.work()};
  QStringList asked;
};

TEST_F(UtilitTest, SearchCorrectAndSave) {
  EXPECT_EQ(window.windowTitle(), "Utility Ricerca");
  EXPECT_TRUE(control<QRadioButton>("RadioButton5")->isChecked());
  EXPECT_TRUE(control<QRadioButton>("RbRime")->isChecked());
  EXPECT_FALSE(control<QWidget>("PanelTerap")->isVisible());
  EXPECT_FALSE(control<QWidget>("BBsalva")->isEnabled());

  click("RBnote");
  typeInto(control<QLineEdit>("EditCerca"), "arnica");
  click("BBcerca");
  // The case-blind search finds "ARNICA" in Arnica's notes. The text splits around the match:
  // Memo1 holds what comes before it, Memo2 the match and the rest.
  EXPECT_EQ(text("EdRime"), "Arnica");
  EXPECT_EQ(text("Edit1"), "2");
  EXPECT_EQ(text("Edit2"), "23/750");
  EXPECT_EQ(memo("Memo1"), "Fiori di ");
  EXPECT_EQ(memo("Memo2"), "ARNICA in olio");
  // With a match on show, the search button becomes "Continua".
  EXPECT_EQ(control<QAbstractButton>("BBcerca")->text(), "Continua");

  // A correction, then "Continua": the question; "Sì" saves and stays.
  auto* after = control<QPlainTextEdit>("Memo2");
  after->setFocus();
  after->moveCursor(QTextCursor::End);
  typeInto(after, " extravergine");
  // Any change to the split text enables Salva.
  EXPECT_TRUE(control<QWidget>("BBsalva")->isEnabled());
  answerNext(QMessageBox::Yes);
  click("BBcerca");
  EXPECT_EQ(asked, QStringList{"Salvare le modifiche apportate?"});
  // The saved note is Memo1 and Memo2 joined, with the added words. After "Sì" the window stays on
  // the same record.
  EXPECT_EQ(notesOf(1), "Fiori di ARNICA in olio extravergine");
  EXPECT_EQ(text("EdRime"), "Arnica");
  EXPECT_FALSE(control<QWidget>("BBsalva")->isEnabled());

  click("BBcerca");
  // The next match is Calendula, whose notes contain "Arnica".
  EXPECT_EQ(text("EdRime"), "Calendula");
  click("BBcerca");
  // Past the last match, both the name and the text read "FINE ARCHIVIO" and the button goes back
  // to "Cerca".
  EXPECT_EQ(text("EdRime"), "FINE ARCHIVIO");
  EXPECT_EQ(memo("Memo1"), "FINE ARCHIVIO");
  EXPECT_EQ(text("Edit1"), "2");
  EXPECT_EQ(control<QAbstractButton>("BBcerca")->text(), "Cerca");
}

// After a change of the phrase, "Salva" is gone: the correction cannot end up
// in another record.
TEST_F(UtilitTest, ChangingThePhraseTakesTheSaveAway) {
  click("RBnote");
  typeInto(control<QLineEdit>("EditCerca"), "arnica");
  click("BBcerca");
  auto* before = control<QPlainTextEdit>("Memo1");
  before->setFocus();
  typeInto(before, "Petali e ");
  ASSERT_TRUE(control<QWidget>("BBsalva")->isEnabled());
  // Typing in the phrase box takes Salva away and resets the button, so the record on disk keeps
  // its first note.
  typeInto(control<QLineEdit>("EditCerca"), "x");
  EXPECT_FALSE(control<QWidget>("BBsalva")->isEnabled());
  EXPECT_EQ(control<QAbstractButton>("BBcerca")->text(), "Cerca");
  EXPECT_EQ(notesOf(1), "Fiori di ARNICA in olio");

  // The repertory's fields.
  click("RadioButton6");
  EXPECT_TRUE(control<QWidget>("PanelTerap")->isVisible());
  EXPECT_FALSE(control<QWidget>("PanelPrima")->isVisible());
  EXPECT_TRUE(control<QRadioButton>("RBrimed")->isChecked());
  control<QLineEdit>("EditCerca")->clear();
  typeInto(control<QLineEdit>("EditCerca"), "valer");
  click("BBcerca");
  EXPECT_EQ(text("EdRime"), "Valeriana");
  EXPECT_EQ(text("Edit2"), "9/100");
  click("RadioButton5");
  EXPECT_TRUE(control<QRadioButton>("RBnote")->isChecked());
}

// A disk that fills up while a correction is saved: the error box, the record
// as it was, and the correction still there to be saved again.
TEST_F(UtilitTest, AFullDiskShowsTheErrorAndKeepsTheRecord) {
  const std::string before = fileBytes(base.work().resolve(qx::kRemedyFile));
  click("RBnote");
  typeInto(control<QLineEdit>("EditCerca"), "arnica");
  click("BBcerca");
  auto* after = control<QPlainTextEdit>("Memo2");
  after->setFocus();
  after->moveCursor(QTextCursor::End);
  typeInto(after, " di oliva");
  MessageCatcher messages;
  {
    // The file size limit holds only inside this block, so the second Salva below runs without it.
    FileSizeLimit full(4000);
    click("BBsalva");
  }
  EXPECT_EQ(messages.names, QStringList{"GeneralErrorBox"});
  // After the failed save the remedy file is byte for byte as before, and Salva stays enabled with
  // the correction kept.
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), before);
  EXPECT_TRUE(control<QWidget>("BBsalva")->isEnabled());
  click("BBsalva");
  EXPECT_EQ(notesOf(1), "Fiori di ARNICA in olio di oliva");
}

}  // namespace
}  // namespace qxtest
