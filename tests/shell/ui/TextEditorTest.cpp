// The subject text editor driven as a user drives it: the text handed to it,
// typing, the status bar, the edit commands' enabling, saving, the question
// on closing a modified text, a missing text, and printing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontComboBox>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "HandOffFiles.h"
#include "TFoReMaiH.h"
#include "TempFolder.h"
#include "WidgetTestSupport.h"
#include "shell/FileBytes.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;

// Answers the next question box with `button`, recording its text.
void answerNextQuestion(QMessageBox::StandardButton button, QString* text, QString* name = nullptr) {
  // A modal box blocks inside the call that opens it, so the answer has to come from the event
  // loop: this timer checks every 10 ms for an active message box. Once one is found, it stops and
  // deletes itself so that only that box is answered.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [=] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      *text = box->text();
      if (name) *name = box->objectName();
      box->done(button);
    }
  });
  timer->start(10);
}

class TextEditorTest : public ::testing::Test {
 protected:
  TextEditorTest() {
    // The subject text is one line: 11 letters, 27 spaces and CRLF. The first test expects the
    // editor to show the 38 characters without the trailing line break.
    writeBytes(work.path() / "BASEtxt" / "00001.txt", "ROSSI MARIO" + std::string(27, ' ') + "\r\n");
    fs::create_directories(work.path() / "MieiTesti");
    // Members are built before this body runs, so the editor exists before this name is written.
    // The name is therefore read when the window is shown, and the missing-text test relies on
    // that by changing the name between two opens.
    qx::writeTextToEdit(folder, "BASEtxt\\00001.txt");
  }

  void open() {
    editor.show();
    // The wait lets the work done on showing the window run before the checks, such as loading the
    // handed-off text or raising the message about a missing text.
    QTest::qWait(20);
  }

  QAction* action(const char* name) { return editor.findChild<QAction*>(QString::fromLatin1(name)); }
  QString status(const char* name) { return editor.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  QTextEdit* text() { return editor.editor(); }

  // Members are initialised in declaration order. The application must exist before any widget,
  // and the temp folder, work folder and editor each depend on the one declared before it.
  QApplication& app = testApplication<QApplication>();
  TempFolder work;
  qx::WorkFolder folder{work.path()};
  qx::TFoReMaiH editor{folder};
};

TEST_F(TextEditorTest, OpensTheHandedOffTextAndSavesItAsWindowsText) {
  open();
  EXPECT_EQ(editor.windowTitle(), "00001.txt   ");
  EXPECT_EQ(text()->objectName(), "Editor");
  EXPECT_EQ(text()->toPlainText(), "ROSSI MARIO" + QString(27, ' '));
  EXPECT_EQ(text()->font().family(), "Arial Narrow");
  EXPECT_EQ(text()->font().pointSize(), 12);
  EXPECT_EQ(text()->palette().color(QPalette::Base), QColor(0xE2, 0xE2, 0xE2));
  EXPECT_EQ(status("StatusPosition"), "Line:   1   Col:   1");
  EXPECT_EQ(status("StatusModified"), "");
  EXPECT_EQ(editor.findChild<QFontComboBox*>("FontName")->maxVisibleItems(), 10);
  EXPECT_EQ(editor.findChild<QSpinBox*>("FontSize")->value(), 12);
  // Nothing selected: Cut and Copy are off; nothing done: Undo is off.
  EXPECT_FALSE(action("ActionTaglia")->isEnabled());
  EXPECT_FALSE(action("ActionCopia")->isEnabled());
  EXPECT_FALSE(action("ActionAnnulla")->isEnabled());
  EXPECT_FALSE(action("ActionNuovo")->isVisible());
  EXPECT_FALSE(action("ActionApri")->isVisible());
  EXPECT_FALSE(action("ActionSalvaCome")->isVisible());
  EXPECT_EQ(action("ActionSalva")->toolTip(), "Salva il File Attuale");
  EXPECT_EQ(action("ActionStampa")->text(), "Stam&Pa");

  QTest::keyClick(text(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(text(), Qt::Key_Return);
  typeInto(text(), QStringLiteral("Città natale: Roma"));
  EXPECT_EQ(status("StatusPosition"), "Line:   2   Col:  19");
  EXPECT_EQ(status("StatusModified"), "Modified");
  EXPECT_TRUE(action("ActionAnnulla")->isEnabled());
  // Shift+Home selects the typed line, which is what turns Cut and Copy on.
  QTest::keyClick(text(), Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_TRUE(action("ActionTaglia")->isEnabled());
  EXPECT_TRUE(action("ActionCopia")->isEnabled());

  // The saved file ends every line with CRLF, including the new last one, and stores "à" as the
  // single byte E0.
  QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(status("StatusModified"), "");
  EXPECT_EQ(readBytes(work.path() / "BASEtxt" / "00001.txt"),
            "ROSSI MARIO" + std::string(27, ' ') + "\r\nCitt\xE0 natale: Roma\r\n");
  editor.reject();
  EXPECT_FALSE(editor.isVisible()) << "a saved text closes without a question";
}

TEST_F(TextEditorTest, ClosingAModifiedTextAsks) {
  open();
  typeInto(text(), "X");
  QString question, name;
  // The answer is armed before close() because the question box blocks inside that call.
  answerNextQuestion(QMessageBox::Cancel, &question, &name);
  editor.close();
  EXPECT_EQ(question, "Save changes to BASEtxt\\00001.txt?");
  EXPECT_EQ(name, "DomandaSalva");
  EXPECT_TRUE(editor.isVisible()) << "Cancel keeps the window open";

  answerNextQuestion(QMessageBox::No, &question);
  // Escape goes through the same question as close(). No discards the typed "X", so the file keeps
  // its original bytes.
  QTest::keyClick(text(), Qt::Key_Escape);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(readBytes(work.path() / "BASEtxt" / "00001.txt"), "ROSSI MARIO" + std::string(27, ' ') + "\r\n");

  // Yes saves, then closes.
  open();
  // After reopening, the caret is at the start of the text, so "Y" lands before "ROSSI".
  typeInto(text(), "Y");
  answerNextQuestion(QMessageBox::Yes, &question);
  action("ActionFine")->trigger();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(readBytes(work.path() / "BASEtxt" / "00001.txt"), "YROSSI MARIO" + std::string(27, ' ') + "\r\n");
}

TEST_F(TextEditorTest, MissingTextIsSaidAndNoOtherTextIsOverwritten) {
  open();
  editor.reject();
  // The next subject's text is missing: the window says so and forgets the
  // text it had.
  qx::writeTextToEdit(folder, "BASEtxt\\00007.txt");
  {
    MessageCatcher messages;
    open();
    // The extra wait gives the window time to raise its message about the missing text while the
    // catcher is still alive.
    QTest::qWait(40);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].name, "MessaggioTesto");
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Il testo \"BASEtxt\\00007.txt\" non esiste: non c'è nulla da modificare."));
  }
  EXPECT_EQ(editor.windowTitle(), "Untitled   ");
  EXPECT_EQ(text()->toPlainText(), "");

  // "&Salva" of what is typed now asks where (here: nowhere), and the text of
  // the subject before stays as it was.
  int asked = 0;
  // With no subject text, saving asks this chooser for a file, starting from the MieiTesti folder.
  // An empty answer saves nowhere.
  editor.setSaveFileChooser([&](const QString& start) {
    ++asked;
    EXPECT_EQ(fs::path(start.toStdString()), work.path() / "MieiTesti");
    return QString();
  });
  typeInto(text(), "appunti");
  QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(readBytes(work.path() / "BASEtxt" / "00001.txt"), "ROSSI MARIO" + std::string(27, ' ') + "\r\n");
  EXPECT_FALSE(fs::exists(work.path() / "BASEtxt" / "00007.txt"));

  // A file chosen that exists: overwritten only after Yes.
  const fs::path chosen = work.path() / "MieiTesti" / "Tema1.txt";
  writeBytes(chosen, "vecchio\r\n");
  editor.setSaveFileChooser([&](const QString&) { return QString::fromStdString(chosen.string()); });
  QString question, name;
  answerNextQuestion(QMessageBox::No, &question, &name);
  // save() reports false when the user declines to overwrite, and the chosen file keeps its old
  // bytes.
  EXPECT_FALSE(editor.save());
  EXPECT_EQ(question, QString::fromStdString("OK to overwrite " + chosen.string()));
  EXPECT_EQ(name, "DomandaSovrascrivi");
  EXPECT_EQ(readBytes(chosen), "vecchio\r\n");
  answerNextQuestion(QMessageBox::Yes, &question);
  // After Yes the typed text is written with a CRLF ending, and the title switches to the new
  // file.
  EXPECT_TRUE(editor.save());
  EXPECT_EQ(readBytes(chosen), "appunti\r\n");
  EXPECT_EQ(editor.windowTitle(), "C:\\Programmi\\Wendrel\\QX5P\\MieiTesti\\Tema1.txt   ");
  editor.reject();
}

TEST_F(TextEditorTest, PrintsTheTextOnThePrinterPath) {
  open();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const fs::path pdf = work.path() / "testo.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  // printTo names the print job after the handed-off text. Checking the first five bytes of the
  // output is enough to confirm that a PDF was written.
  EXPECT_TRUE(editor.printTo(printer));
  EXPECT_EQ(printer.docName(), "BASEtxt\\00001.txt");
  EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
  editor.reject();
}

}  // namespace
}  // namespace qxtest
