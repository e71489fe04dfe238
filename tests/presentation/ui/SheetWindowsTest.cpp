// The sheet window and its companions as the user meets them: controls found
// by their names, clicked, typed into and dragged with QTest; what the window
// shows, what the files hold afterwards and what the messages say.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "Clipboard.h"
#include "LineSettings.h"
#include "LineThicknessModel.h"
#include "QtSheetPrinter.h"
#include "RealText.h"
#include "presentation/ShellFixture.h"
#include "SheetWindowModel.h"
#include "TFgrNaMorva.h"
#include "TFgrTxtMorva.h"
#include "TFoMetGra.h"
#include "TFoPrint.h"
#include "TFoSpeLin.h"
#include "TFoStampa.h"
#include "TextFile.h"
#include "WidgetTestSupport.h"

namespace qxtest {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, so the later
// substr(0, 5) checks fail with an empty prefix instead of throwing.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets its own ShellOnCopy. The QApplication is created in the constructor because the
// windows under test are widgets, and widgets need a QApplication rather than a QGuiApplication.
class SheetWindowsTest : public ::testing::Test {
 protected:
  SheetWindowsTest() { testApplication<QApplication>(); }

  // Finds a control by its objectName and returns it, or null after recording a failure that names
  // it. It uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  template <class Widget>
  static Widget* child(QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Re-reads the line settings file on every call, so each comparison sees what a dialog has
  // written up to that moment. The tests read entries 1, 4 and 6 by index.
  std::vector<std::string> settingsLines() const {
    return qx::readTextLines(shell.folder().resolve(qx::kLineSettingsFile));
  }

  ShellOnCopy shell;
};

// The steps depend on one another. Full width must follow zoom-in to show that it resets the zoom.
// The drag is measured at zoom 1. Esc comes last because it puts the drawing state back.
TEST_F(SheetWindowsTest, SheetWindowZoomsDragsSavesAndPrints) {
  shell.chooseSheet(qx::kSheetHorizontal1);
  qx::TFgrNaMorva window(shell.shell());
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  const std::filesystem::path pdf = shell.path() / "foglio.pdf";
  printer->setOutputFileName(QString::fromStdString(pdf.string()));
  window.setPrinter(std::move(printer));
  window.setGeometry(0, 0, 1280, 800);
  window.show();
  // Polls for up to 3 seconds until the sheet has been drawn, so the grab and the clicks below do
  // not meet an empty window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.sheetShown(); }, 3000));
  qx::DrawingState& state = shell.shell().drawing();

  // The tool panel and its hints.
  const struct {
    const char* name;
    const char* hint;
  } buttons[] = {{"BitBtnRitorna", "Ritorna ad Explorer Morva"}, {"BitBtnStampa", "Stampa del Grafico visualizzato"},
                 {"BitBtnSetup", "Variazione Parametri di Stampa"}, {"BitBtnFoglio", "Orientamento Foglio Stampato"},
                 {"BitBtnColNer", "Conversione Nero/Colore"}, {"BitBtnZoomPiu", "Ingrandimento"},
                 {"BitBtnZoomMeno", "Riduzione"}, {"BBaltezza", "mostra a tutta altezza"},
                 {"BBlargarghezza", "mostra a tutta larghezza"}, {"BBEMFout", "Copia su File"},
                 {"BBEMFin", "Richiama da File"}, {"BBFlagRiga", "Visualizz Aspetti"}};
  // The hints are compared word for word, so a change of wording or accents in a tooltip fails
  // here.
  for (const auto& b : buttons) EXPECT_EQ(child<QPushButton>(&window, b.name)->toolTip(), b.hint) << b.name;
  auto* panel = child<QWidget>(&window, "Panel1");
  // QRect::bottom() is inclusive, so a bottom of height - 1 means the panel touches the window's
  // lower edge.
  EXPECT_EQ(panel->geometry().bottom(), window.height() - 1);
  EXPECT_EQ(panel->width(), window.width());
  // On this horizontal sheet the orientation button is disabled and shows the SetupL glyph.
  EXPECT_FALSE(child<QPushButton>(&window, "BitBtnFoglio")->isEnabled());
  EXPECT_EQ(child<QPushButton>(&window, "BitBtnFoglio")->property("glyph").toString(), "SetupL");
  auto* combo = child<QComboBox>(&window, "ComboEMF");
  // The combo holds the fifteen metafile names, shows all of them without scrolling, and starts on
  // the first one.
  EXPECT_EQ(combo->count(), 15);
  EXPECT_EQ(combo->maxVisibleItems(), 15);
  EXPECT_EQ(combo->currentText(), "GRAF01.EMF");

  // The sheet is drawn: the screen is not all black.
  const QImage shown = window.grab().toImage();
  // Samples every 7th pixel across and down and counts those brighter than grey 60. A 1280 x 800
  // grab gives about 183 x 115 = 21,000 samples, so 300 is a low bar that only rules out an
  // all-black screen.
  int lit = 0;
  for (int y = 0; y < shown.height(); y += 7)
    for (int x = 0; x < shown.width(); x += 7) lit += qGray(shown.pixel(x, y)) > 60;
  EXPECT_GT(lit, 300);

  QTest::mouseClick(child<QPushButton>(&window, "BitBtnZoomPiu"), Qt::LeftButton);
  // One zoom-in step from 1 gives 1.15. The check is exact and uses the long double literal the
  // state holds.
  EXPECT_EQ(state.Zoom, 1.15L);
  QTest::mouseClick(child<QPushButton>(&window, "BBlargarghezza"), Qt::LeftButton);
  EXPECT_EQ(state.Zoom, 1);

  // Dragging by 60 and 40 pixels moves the sheet by as much.
  QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(500, 300));
  QTest::mouseMove(&window, QPoint(530, 320));
  QTest::mouseMove(&window, QPoint(560, 340));
  EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(560, 340));
  // At zoom 1 the offsets equal the pixel distance dragged.
  EXPECT_EQ(state.OffsetX, 60);
  EXPECT_EQ(state.OffsetY, 40);

  // The colour button switches the state to black, and its glyph follows. The aspects button then
  // switches the figure style to spindles.
  QTest::mouseClick(child<QPushButton>(&window, "BitBtnColNer"), Qt::LeftButton);
  EXPECT_TRUE(state.BlackMode);
  EXPECT_EQ(child<QPushButton>(&window, "BitBtnColNer")->property("glyph").toString(), "StNero");
  QTest::mouseClick(child<QPushButton>(&window, "BBFlagRiga"), Qt::LeftButton);
  EXPECT_EQ(window.model().aspectStyle(), qx::AspectFigureStyle::Spindles);
  EXPECT_EQ(child<QPushButton>(&window, "BBFlagRiga")->property("glyph").toString(), "LosLin");

  // A name with the wrong extension is refused with the program's message.
  {
    // Catches the message boxes shown while it lives, so each block sees only its own messages.
    MessageCatcher messages;
    // The edit text is cleared first, then the lower-case name is typed key by key.
    combo->setEditText(QString());
    typeInto(combo->lineEdit(), "graf02.emf");
    QTest::mouseClick(child<QPushButton>(&window, "BBEMFout"), Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList{"File deve essere .EMF"});
    EXPECT_FALSE(shell.folder().exists("Emf\\graf02.emf"));
  }
  // A name that is not one of the fifteen is refused too.
  {
    MessageCatcher messages;
    combo->setEditText("TEMA.EMF");
    QTest::mouseClick(child<QPushButton>(&window, "BBEMFout"), Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Nome di metafile non valido")) << messages.texts[0].toStdString();
  }
  // "GRAF04" is saved as "GRAF04.EMF" and put on the clipboard.
  combo->setEditText("GRAF04");
  QTest::mouseClick(child<QPushButton>(&window, "BBEMFout"), Qt::LeftButton);
  EXPECT_TRUE(shell.folder().exists("Emf\\GRAF04.EMF"));
  EXPECT_EQ(combo->currentText(), "GRAF04.EMF");
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  ASSERT_NE(clipboard, nullptr);
  EXPECT_EQ(clipboard->data(qx::kEmfMimeType).size(),
            qsizetype(std::filesystem::file_size(shell.folder().resolve("Emf\\GRAF04.EMF"))));

  // Showing it opens the viewer with the file's path in its caption.
  QString caption;
  bool drawn = false;
  QTimer::singleShot(300, [&] {
    auto* viewer = qobject_cast<qx::TFoMetGra*>(QApplication::activeModalWidget());
    if (!viewer) return;
    caption = viewer->windowTitle();
    drawn = viewer->metafile() != nullptr;
    QTest::mouseClick(viewer->findChild<QPushButton*>("BBClose"), Qt::LeftButton);
  });
  QTest::mouseClick(child<QPushButton>(&window, "BBEMFin"), Qt::LeftButton);
  // The caption is the file's full path followed by three spaces.
  EXPECT_EQ(caption, QString::fromStdString((shell.path() / "Emf" / "GRAF04.EMF").string() + "   "));
  EXPECT_TRUE(drawn);

  // Printing writes the page.
  QTest::mouseClick(child<QPushButton>(&window, "BitBtnStampa"), Qt::LeftButton);
  const std::string printed = fileText(pdf);
  ASSERT_GT(printed.size(), 1000u);
  EXPECT_EQ(printed.substr(0, 5), "%PDF-");
  EXPECT_NE(printed.find("/MediaBox [0 0 842"), std::string::npos) << "not a landscape page";

  // Esc closes the window and puts the drawing state back.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(state.BlackMode);
  EXPECT_FALSE(state.OwnerWindow);
  EXPECT_EQ(state.OffsetX, 0);
}

// A symbol file missing while the window prints: the general error box, the
// job ended (the PDF is complete), and the window goes on showing the sheet.
TEST_F(SheetWindowsTest, APrintThatFailsIsReportedAndTheWindowStaysUsable) {
  shell.chooseSheet(qx::kSheetVertical1);
  qx::TFgrNaMorva window(shell.shell());
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  const std::filesystem::path pdf = shell.path() / "foglio.pdf";
  printer->setOutputFileName(QString::fromStdString(pdf.string()));
  window.setPrinter(std::move(printer));
  window.setGeometry(0, 0, 1280, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.sheetShown(); }, 3000));
  // The screen target is kept so the test can check afterwards that the failed print handed
  // drawing back to it.
  const qx::DrawTarget* screenTarget = shell.shell().drawing().Target;
  // The symbol file is moved out of Simboli during the print. It is moved back before zooming out,
  // so the last redraw finds it again.
  std::filesystem::rename(shell.folder().resolve("Simboli\\PiaX04.emf"), shell.path() / "PiaX04.emf");
  // The screen's own redraw meets the same missing file: every box is answered.
  MessageCatcher messages;
  QTest::mouseClick(child<QPushButton>(&window, "BitBtnStampa"), Qt::LeftButton);
  // Waits up to 3 seconds for the first box, which must be the general error box naming the
  // missing file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.names.isEmpty(); }, 3000));
  EXPECT_EQ(messages.names.front(), "GeneralErrorBox");
  EXPECT_TRUE(messages.texts.front().contains("PiaX04.emf")) << messages.texts.front().toStdString();
  // A short wait lets pending events run before the PDF is read for its end marker.
  QTest::qWait(100);
  const std::string printed = fileText(pdf);
  EXPECT_EQ(printed.substr(0, 5), "%PDF-");
  EXPECT_NE(printed.find("%%EOF"), std::string::npos) << "the job was not ended";
  EXPECT_EQ(shell.shell().drawing().Target, screenTarget);
  std::filesystem::rename(shell.path() / "PiaX04.emf", shell.folder().resolve("Simboli\\PiaX04.emf"));
  QTest::mouseClick(child<QPushButton>(&window, "BitBtnZoomMeno"), Qt::LeftButton);
  EXPECT_TRUE(window.isVisible());
  window.close();
}

TEST_F(SheetWindowsTest, BlankJobGoesFirstWithItsOwnTitle) {
  // The compatibility mode prints the empty editor of TFoPrint as a job
  // titled "Dummy" before the sheet.
  qx::TFoPrint blank;
  EXPECT_EQ(blank.objectName(), "FoPrint");
  EXPECT_NE(blank.findChild<QWidget*>("Memo1"), nullptr);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((shell.path() / "dummy.pdf").string()));
  printer.setDocName("Tema");
  QString titleDuringBlankJob;
  // The callback runs while the blank job is printing. It records the job's title then, and
  // afterwards the printer's own title must be "Tema" again.
  qx::QtSheetPrinter sheetPrinter(printer, [&](QPrinter& p) {
    titleDuringBlankJob = p.docName();
    blank.printBlankJob(p);
  });
  sheetPrinter.printBlankJob();
  EXPECT_EQ(titleDuringBlankJob, "Dummy");
  EXPECT_EQ(printer.docName(), "Tema");
  EXPECT_EQ(fileText(shell.path() / "dummy.pdf").substr(0, 5), "%PDF-");
}

TEST_F(SheetWindowsTest, LineThicknessWindowRefusesWhatIsNotANumber) {
  qx::TFoSpeLin dialog(shell.folder());
  EXPECT_EQ(dialog.windowTitle(), "Spessore Linee");
  dialog.show();
  auto* edit = child<QLineEdit>(&dialog, "EditSpeLin");
  EXPECT_EQ(edit->maxLength(), 4);
  EXPECT_EQ(edit->text(), "1");
  // One step up or down is 0.05, and the text is written with a decimal comma.
  QTest::mouseClick(child<QToolButton>(&dialog, "SpinButton1Up"), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "1,05");
  QTest::mouseClick(child<QToolButton>(&dialog, "SpinButton1Down"), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "1");

  const std::vector<std::string> before = settingsLines();
  {
    MessageCatcher messages;
    // Typing "ab" and pressing Ritorna shows the thickness message. The dialog stays open, the
    // edit goes back to "1", and the settings file stays untouched.
    typeInto(edit, "ab", true);
    QTest::mouseClick(child<QPushButton>(&dialog, "BBRitorna"), Qt::LeftButton);
    ASSERT_EQ(messages.names, QStringList{"MessaggioSpessore"});
    EXPECT_EQ(messages.texts.front().toStdString(), qx::kLineThicknessNotANumber);
  }
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(edit->text(), "1");
  EXPECT_EQ(settingsLines(), before);

  // Return accepts 2,5, closes the dialog and writes it to entry 4 of the settings.
  typeInto(edit, "2,5", true);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(settingsLines()[4], qx::formatRealText(2.5L));
  // Opened again with a value beyond the range typed: kept to 4 and shown.
  dialog.show();
  EXPECT_EQ(edit->text(), "2,5");
  // Escape with 12 typed still writes a value, clamped to the maximum of 4, and shows 4 in the
  // edit.
  typeInto(edit, "12", true);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit->text(), "4");
  EXPECT_EQ(settingsLines()[4], qx::formatRealText(4));
}

TEST_F(SheetWindowsTest, PrinterTypeWindowSwitchesTheModeAndClosesAfterItsWait) {
  qx::TFoStampa dialog(shell.folder());
  EXPECT_EQ(dialog.windowTitle(), "Stampante");
  dialog.show();
  auto* panel1 = child<QWidget>(&dialog, "Panel1");
  auto* panel2 = child<QWidget>(&dialog, "Panel2");
  EXPECT_TRUE(panel1->isVisible());
  EXPECT_FALSE(panel2->isVisible());
  EXPECT_FALSE(child<QLabel>(&dialog, "LabModifica")->isVisible());
  QStringList texts;
  for (const QLabel* label : panel1->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("a stampare, cliccate \"Modifica per Epson\""));

  // The Epson button shows the confirmation and the wait labels, switches to Panel2, and closes
  // the dialog by itself within 3 seconds. Entry 1 of the settings becomes "1".
  QTest::mouseClick(child<QPushButton>(&dialog, "BBEpson"), Qt::LeftButton);
  EXPECT_TRUE(child<QLabel>(&dialog, "LabModifica")->isVisible());
  EXPECT_EQ(child<QLabel>(&dialog, "LabModifica")->text(), "MODIFICA  ATTUATA !");
  EXPECT_TRUE(child<QLabel>(&dialog, "LabAttendere")->isVisible());
  EXPECT_TRUE(panel2->isVisible());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 3000));
  EXPECT_EQ(settingsLines()[1], "1");

  // Reopened, the dialog shows Panel2 at once, and Ritorna leaves entry 1 at "1".
  dialog.show();
  EXPECT_TRUE(panel2->isVisible());
  QTest::mouseClick(child<QPushButton>(&dialog, "BBRitorna"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(settingsLines()[1], "1");
}

TEST_F(SheetWindowsTest, CalibrationPageWritesTheFactorsItsSlidersSet) {
  shell.chooseCalibration();
  qx::TFgrTxtMorva page(shell.shell());
  page.setGeometry(0, 0, 1280, 800);
  page.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.pageShown(); }, 3000));
  auto* horizontal = child<QScrollBar>(&page, "ScBO");
  auto* vertical = child<QScrollBar>(&page, "ScBV");
  EXPECT_EQ(horizontal->minimum(), -200);
  EXPECT_EQ(horizontal->maximum(), 200);
  EXPECT_EQ(horizontal->pageStep(), 10);
  EXPECT_EQ(vertical->orientation(), Qt::Vertical);
  const QRect panelBefore = child<QWidget>(&page, "Panel1")->geometry();

  // A horizontal value of 50 gives a factor of 0.95, both in entry 6 of the settings and in the
  // drawing state, and the panel grows wider. BBres sets the slider back to 0 and the factor back
  // to 1.
  horizontal->setValue(50);
  EXPECT_EQ(settingsLines()[6], qx::formatRealText(0.95L));
  EXPECT_EQ(shell.shell().drawing().HorizontalFactor, 0.95L);
  EXPECT_GT(child<QWidget>(&page, "Panel1")->width(), panelBefore.width());
  QTest::mouseClick(child<QPushButton>(&page, "BBres"), Qt::LeftButton);
  EXPECT_EQ(horizontal->value(), 0);
  EXPECT_EQ(settingsLines()[6], qx::formatRealText(1));
  QTest::mouseClick(child<QPushButton>(&page, "BBok"), Qt::LeftButton);
  EXPECT_FALSE(page.isVisible());
}

TEST_F(SheetWindowsTest, MetafileViewerStaysBlankWithoutItsFile) {
  qx::TFoMetGra viewer;
  // With no GRAF09.EMF present, the viewer still takes the requested size and the path caption,
  // and it has no metafile.
  viewer.prepare(shell.folder(), "GRAF09.EMF", {450, 680});
  EXPECT_EQ(viewer.size(), QSize(450, 680));
  EXPECT_EQ(viewer.windowTitle(), QString::fromStdString((shell.path() / "Emf" / "GRAF09.EMF").string() + "   "));
  EXPECT_EQ(viewer.metafile(), nullptr);
  auto* close = child<QPushButton>(&viewer, "BBClose");
  EXPECT_EQ(close->text(), "Chiudi");
  // right() is inclusive, so the Close button ends 8 pixels inside the viewer's right edge.
  EXPECT_EQ(close->geometry().right(), viewer.width() - 9);
}

}  // namespace
}  // namespace qxtest
