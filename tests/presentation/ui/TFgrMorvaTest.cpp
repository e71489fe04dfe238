// The chart window as the user meets it: opened on the installation's
// current subject, its page buttons pressed through their cycles, every
// planet and sign clicked, the associated lists, the sizes and fonts, the
// files it writes and the error box.

#include "ChartWindowModel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "Cp1252.h"
#include "KnowledgeFiles.h"
#include "OrbFiles.h"
#include "TFgrMorva.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "TextHelpers.h"
#include "WidgetTestSupport.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;

// The installation's texts are Windows-1252 bytes; converting through UTF-8 lets them compare with
// widget text, which Qt holds as Unicode.
QString text(std::string_view cp1252) { return QString::fromStdString(qx::cp1252ToUtf8(cp1252)); }

// Lines are joined with '\n' and no trailing newline, the form a memo's plain text is compared
// against; an empty vector gives an empty string.
QString joined(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << text(line);
  return out.join('\n');
}

// Each test copies the installation into its own temporary folder, so files the window writes or a
// file a test deletes never reach another test.
class ChartWindowTest : public ::testing::Test {
 protected:
  // A single QApplication serves the whole suite and exists before any widget is built.
  static void SetUpTestSuite() { testApplication<QApplication>(); }

  // The order matters. The folder wraps the copied installation, the engine reads that folder, and
  // the house system, node kind and apogee kind are set before computeChart, so the computed chart
  // is the one the window shows (EdDomif reads "CASE_MEDIE"). The screen size matches the geometry
  // open gives the window.
  ChartWindowTest() {
    work.copyInstallation();
    folder = std::make_unique<qx::WorkFolder>(work.path());
    engine = std::make_unique<qx::ChartEngine>(*folder);
    orbs = qx::loadOrbSettings(*folder);
    engine->chart().HouseSystem = "CASE_MEDIE";
    engine->chart().NodeKind = orbs.nodeKind;
    engine->chart().ApogeeKind = orbs.apogeeKind;
    engine->computeChart();
    drawing.setScreenSize(1366, 768);
  }

  // Each call builds a new window and replaces any earlier one. The wait of up to 5 s lets the
  // first paint finish, since hit areas, the canvas image and the memos are checked only after it.
  // A timeout records a failure but still returns the window.
  qx::TFgrMorva& open(bool plantMode = false) {
    window = std::make_unique<qx::TFgrMorva>(*engine, orbs, drawing, plantMode);
    window->setGeometry(0, 0, 1366, 768);
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->firstPaintDone(); }, 5000));
    return *window;
  }

  // The lookup is by objectName among all descendants. A missing child records a failure carrying
  // its name and returns null.
  template <class Widget>
  Widget* find(const char* name) {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  QString memo(const char* name) { return find<QPlainTextEdit>(name)->toPlainText(); }
  // This is the window's message number n, read from the installation with messageLines and
  // converted like any other installation text.
  QString message(int n) { return joined(qx::messageLines(*folder, n)); }

  // QTest clicks at the widget's centre with the left button.
  void press(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

  // A click on a glyph of the canvas, where the window drew it.
  void clickGlyph(qx::HitKind kind, int number) {
    // The areas and the pixels run in parallel: pixel k is where area k was drawn. The loop
    // therefore clicks the first area whose kind and number both match.
    const auto& areas = window->model().hitAreas();
    const std::vector<qx::DevicePoint> pixels = window->model().hitPixels();
    for (std::size_t k = 0; k < areas.size(); ++k) {
      if (areas[k].kind != kind || areas[k].number != number) continue;
      QTest::mouseClick(find<QWidget>("ChartCanvas"), Qt::LeftButton, {}, QPoint(int(pixels[k].x), int(pixels[k].y)));
      return;
    }
    // This fails when the current page registers no area of that kind and number.
    ADD_FAILURE() << "no glyph " << number;
  }

  // Members are destroyed in reverse order: the window goes first, before the engine, orbs and
  // drawing state it was built on, and the temporary folder is removed last.
  TempFolder work;
  std::unique_ptr<qx::WorkFolder> folder;
  std::unique_ptr<qx::ChartEngine> engine;
  qx::OrbSettings orbs;
  qx::DrawingState drawing;
  std::unique_ptr<qx::TFgrMorva> window;
};

// This checks the names, captions, tooltips and "glyph" properties at opening, together with which
// panels start shown or hidden.
TEST_F(ChartWindowTest, ControlsCarryTheirNamesCaptionsAndHints) {
  open();
  EXPECT_EQ(window->objectName(), "FgrMorva");
  EXPECT_EQ(window->windowTitle(), "FgrMorva");
  const struct {
    const char* name;
    QString caption;
  } buttons[] = {
      {"BBcoordi", "Coordinate Planetarie"},      {"BBstoffa", "Costituzione (Stoffa)"},
      {"BBarchetip", "Struttura Archetipale"},     {"BBaspetti", "Aspetti Planetari"},
      {"BBEnergi", QStringLiteral("Affinità Energetiche")}, {"BBantisce", "Antisce e Contrantisce"},
      {"BBdodecate", "Dodecatemorie"},             {"BBvolguine", "Dominante Volguine"},
      {"BBmaestri", "Maestri"},                    {"BBprivato", "Ritorna"},
      {"BBchiudiAsp", "Chiudi"},                   {"BBFont", "Font +"},
      {"BBchiudiIlvo", "Chiudi"},                  {"BBFontIlvo", "Font +"},
      {"BBsuGiu", "Espandi"},                      {"BBextraOk", "cerca"},
      {"BBchiudiExtra", "Chiudi"},
  };
  // The ASSERT stops the test at the first missing button, so text() is never read through a null
  // pointer.
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    ASSERT_NE(find<QPushButton>(b.name), nullptr);
    EXPECT_EQ(find<QPushButton>(b.name)->text(), b.caption);
  }
  EXPECT_EQ(find<QPushButton>("BBsizeFont")->toolTip(), "Ingrandisci/Riduci Caratteri");
  EXPECT_EQ(find<QPushButton>("BBprivato")->toolTip(), "Ritorna ad AstroMorva");
  EXPECT_EQ(find<QPushButton>("BBsizeFont")->property("glyph").toString(), "AumentaFont");
  EXPECT_EQ(find<QPushButton>("BBsuGiu")->property("glyph").toString(), "FrecciaGiu");
  const struct {
    const char* name;
    QString caption;
  } labels[] = {{"LabNome", "Soggetto"},       {"LabData", "Data Nasc"},     {"LabLocal", QStringLiteral("Località")},
                {"LabCoordi", "Coordinate"},   {"LabDomif", "Domificazione"}, {"LabNodo", "Nodo Lunare"},
                {"LabJd", "Giorno astronomico JD"}, {"LabSpecific", "ATTRIBUZIONI SPECIFICHE"},
                {"LabGeneral", "ATTRIBUZIONI GENERALI"}, {"LabPianta", "RIMEDIO associato"},
                {"LbExtraPia", "Qualsiasi"},    {"LbExtraSeg", "Qualsiasi"}};
  for (const auto& l : labels) EXPECT_EQ(find<QLabel>(l.name)->text(), l.caption) << l.name;
  for (const char* name : {"Memo1", "MemoAspetti", "Memo3"})
    EXPECT_EQ(find<QPlainTextEdit>(name)->toolTip(), "doppio clic per espandere/ridurre") << name;
  for (const char* name : {"PanelDati", "PanelPulsanti", "PanelInfo", "PanelBase"})
    EXPECT_TRUE(find<QWidget>(name)->isVisible()) << name;
  for (const char* name : {"Panel3", "PanelIlvo", "PanelExtra", "PanelSegnaPato", "Panel1", "Edit1", "Edit2",
                           "ListBoxAppoggio", "ListBoxPiante", "Image1", "Image2"})
    EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
  ASSERT_NE(find<QComboBox>("ComboBoxPiante"), nullptr);
  ASSERT_NE(find<QWidget>("SpinButton1"), nullptr);
  // The timer is not a widget, so it is looked up as a plain QObject.
  ASSERT_NE(window->findChild<QObject*>("Timer1"), nullptr);
}

TEST_F(ChartWindowTest, OpeningDrawsTheWheelWritesTheKeysAndShowsTheSubject) {
  open();
  EXPECT_EQ(memo("Memo1"), message(1));
  // The two leading blanks are part of the name as the field shows it.
  EXPECT_EQ(find<QLineEdit>("EdNome")->text(), "  ROSSI MARIA");
  EXPECT_EQ(find<QLineEdit>("EdData")->text(), "15/06/1968 14:30 (GMT+2.00)");
  EXPECT_EQ(find<QLineEdit>("EdLocal")->text(), "ROMA (RM) - ITALIA");
  EXPECT_EQ(find<QLineEdit>("EdCoordi")->text(), "41N54-012E30");
  EXPECT_EQ(find<QLineEdit>("EdDomif")->text(), "CASE_MEDIE");
  EXPECT_EQ(find<QLineEdit>("EdNodo")->text(), "VERO");
  EXPECT_EQ(find<QLineEdit>("EdJd")->text(), "2440023.0208");
  // Opening writes PosiPian.txt with exactly the point keys that chartKeys derives from the same
  // chart and orbs, and writes PosiSegn.txt with 24 lines.
  EXPECT_EQ(qx::readTextLines(work.path() / "OpzioneT/PosiPian.txt"),
            qx::chartKeys(engine->chart(), orbs.orbs).pointKeys);
  EXPECT_EQ(qx::readTextLines(work.path() / "OpzioneT/PosiSegn.txt").size(), 24u);
  // The wheel is on the canvas: its picture is not all black.
  const QImage& canvas = window->canvasImage();
  ASSERT_EQ(canvas.size(), QSize(1366, 768));
  // Every seventh pixel in the left 730 columns is sampled, which is 105 columns × 110 rows =
  // 11,550 samples; more than 200 must be non-black.
  int lit = 0;
  for (int x = 0; x < 730; x += 7)
    for (int y = 0; y < 768; y += 7) lit += canvas.pixel(x, y) != qRgb(0, 0, 0);
  EXPECT_GT(lit, 200);
}

// Each case lists the message shown in Memo1 after each successive press and whether Panel3 is
// visible. The last entry repeats the first, so the cycle wraps; BBcoordi, for example, shows 2,
// 3, 4 and then 2 again. BBarchetip and BBdodecate stay on one page. All cases run on the same
// window, and each button's first press shows its own first page whatever page the previous button
// left.
TEST_F(ChartWindowTest, EveryPageButtonThroughItsCycle) {
  open();
  const struct {
    const char* button;
    std::vector<int> messages;
    std::vector<bool> panel3;
  } cases[] = {
      {"BBcoordi", {2, 3, 4, 2}, {true, false, false, true}},
      {"BBstoffa", {5, 6, 7, 8, 5}, {false, false, false, false, false}},
      {"BBarchetip", {9, 9}, {false, false}},
      {"BBaspetti", {10, 24, 25, 26, 10}, {true, true, false, false, true}},
      {"BBEnergi", {11, 12, 13, 11}, {false, false, false, false}},
      {"BBantisce", {14, 15, 16, 17, 14}, {false, false, false, false, false}},
      {"BBdodecate", {18, 18}, {true, true}},
      {"BBvolguine", {19, 20, 27, 21, 19}, {false, false, false, false, false}},
      {"BBmaestri", {22, 23, 22}, {false, false, false}},
  };
  for (const auto& c : cases) {
    for (std::size_t k = 0; k < c.messages.size(); ++k) {
      SCOPED_TRACE(testing::Message() << c.button << " press " << k + 1);
      // Every press must redraw the canvas, as a rise in drawingCount shows, and no page button
      // opens PanelIlvo.
      const int drawings = window->drawingCount();
      press(c.button);
      EXPECT_GT(window->drawingCount(), drawings);
      EXPECT_EQ(memo("Memo1"), message(c.messages[k]));
      EXPECT_EQ(find<QWidget>("Panel3")->isVisible(), c.panel3[k]);
      EXPECT_FALSE(find<QWidget>("PanelIlvo")->isVisible());
    }
  }
  // After the loop, this press shows the aspects text in MemoAspetti, from its heading down to its
  // closing sentence.
  press("BBaspetti");
  EXPECT_TRUE(memo("MemoAspetti").startsWith("ASPETTI PLANETARI\n"));
  EXPECT_TRUE(memo("MemoAspetti").endsWith(QStringLiteral("più è piccolo il numero che lo precede")));
  // BBchiudiAsp hides Panel3. A later BBcoordi press shows Panel3 again, now with the terms table,
  // and the window has written at least three lines to FileDum/Dati3.dum.
  press("BBchiudiAsp");
  EXPECT_FALSE(find<QWidget>("Panel3")->isVisible());
  press("BBcoordi");
  EXPECT_TRUE(memo("MemoAspetti").startsWith("PIANETI NEI TERMINI\n"));
  EXPECT_GE(qx::readTextLines(work.path() / "FileDum/Dati3.dum").size(), 3u);
}

// For all eleven wheel points, MemoL1 starts with the point's name, two blanks and a Dodecatemorie
// line, and Memo1 shows message 28. Image2 is shown, with a picture, only for points 1 to 7.
TEST_F(ChartWindowTest, EveryPlanetAndSignShowsItsTexts) {
  open();
  const char* points[] = {"SOLE", "LUNA", "MERCURIO", "VENERE", "MARTE", "GIOVE",
                          "SATURNO", "NODO NORD", "NODO SUD", "ASCENDENTE", "MEDIOCIELO"};
  for (int p = 1; p <= 11; ++p) {
    SCOPED_TRACE(p);
    clickGlyph(qx::HitKind::WheelPoint, p);
    EXPECT_TRUE(memo("MemoL1").startsWith(QString::fromLatin1(points[p - 1]) + "  "));
    EXPECT_TRUE(memo("MemoL1").contains("\nDodecatemorie " + QString::fromLatin1(points[p - 1]) + " = "));
    EXPECT_FALSE(memo("MemoL2").isEmpty());
    EXPECT_EQ(find<QLabel>("LabSpecific")->text(), "ATTRIBUZIONI SPECIFICHE al PIANETA");
    EXPECT_EQ(memo("Memo1"), message(28));
    EXPECT_TRUE(find<QWidget>("PanelBase")->isVisible());
    EXPECT_EQ(find<QLabel>("Image2")->isVisible(), p <= 7);
    if (p <= 7) {
      EXPECT_FALSE(find<QLabel>("Image2")->pixmap().isNull());
    }
  }
  const char* signs[] = {"ARIETE", "TORO",     "GEMELLI",    "CANCRO",     "LEONE",    "VERGINE",
                         "BILANCIA", "SCORPIONE", "SAGITTARIO", "CAPRICORNO", "ACQUARIO", "PESCI"};
  // For a sign, MemoL1 is exactly its name, MemoL2 opens with the name on its own line, and Memo1
  // shows message 31.
  for (int s = 1; s <= 12; ++s) {
    SCOPED_TRACE(s);
    clickGlyph(qx::HitKind::Sign, s);
    EXPECT_EQ(memo("MemoL1"), QString::fromLatin1(signs[s - 1]));
    EXPECT_TRUE(memo("MemoL2").startsWith(QString::fromLatin1(signs[s - 1]) + "\n"));
    EXPECT_EQ(find<QLabel>("LabGeneral")->text(), "ATTRIBUZIONI GENERALI al SEGNO");
    EXPECT_EQ(memo("Memo1"), message(31));
    EXPECT_TRUE(find<QLabel>("Image2")->isVisible());
  }
  // Between the glyphs: nothing chosen, the specific texts cleared.
  QTest::mouseClick(find<QWidget>("ChartCanvas"), Qt::LeftButton, {}, QPoint(366, 366));
  EXPECT_TRUE(memo("MemoL1").isEmpty());
}

// The second click on the same point moves to its next state: message 29, with PanelIlvo listing
// that point's remedies.
TEST_F(ChartWindowTest, TheSunsCycleAndItsRemedies) {
  open();
  clickGlyph(qx::HitKind::WheelPoint, 1);
  clickGlyph(qx::HitKind::WheelPoint, 1);
  EXPECT_EQ(memo("Memo1"), message(29));
  ASSERT_TRUE(find<QWidget>("PanelIlvo")->isVisible());
  EXPECT_EQ(find<QLabel>("LabPianta")->text(), "RIMEDI associabili al SOLE");
  auto* combo = find<QComboBox>("ComboBoxPiante");
  const std::vector<std::string> remedies = qx::readNameList(*folder, qx::kRemedyBodyLists[0]);
  // The combo holds one entry per remedy read from the first body list, while ListBoxPiante stays
  // empty in this mode.
  ASSERT_EQ(combo->count(), int(remedies.size()));
  EXPECT_EQ(combo->currentText(), "RIMEDI");
  EXPECT_EQ(find<QListWidget>("ListBoxPiante")->count(), 0);
  EXPECT_FALSE(find<QLabel>("Image1")->pixmap().isNull());
  // The list shows itself for a moment and closes.
  EXPECT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }, 2000));

  // The user picks the second remedy, then steps with the spin button.
  emit combo->activated(1);
  EXPECT_TRUE(memo("Memo3").startsWith("SINTOMI CURABILI con \n" + text(qx::trimTrailingBlanks(remedies[1])) + "\n"));
  EXPECT_TRUE(memo("Memo4").startsWith("RIMEDIO: " + text(qx::trimTrailingBlanks(remedies[1])) + "\nSEGNATURA PRIMARIA: "));
  // ListBoxAppoggio holds one entry fewer than the newlines in Memo3; for example, 7 newlines mean
  // 6 entries.
  EXPECT_EQ(find<QListWidget>("ListBoxAppoggio")->count(), memo("Memo3").count('\n') - 1);
  // The Down arrow steps forward through the list (1 → 2) and Up steps back (2 → 1), and Memo4
  // follows the choice.
  QTest::mouseClick(find<QToolButton>("SpinButton1Down"), Qt::LeftButton);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_TRUE(memo("Memo4").startsWith("RIMEDIO: " + text(qx::trimTrailingBlanks(remedies[2]))));
  QTest::mouseClick(find<QToolButton>("SpinButton1Up"), Qt::LeftButton);
  EXPECT_EQ(combo->currentIndex(), 1);

  // Third click: the panel goes; fourth: the Sun's mirror lines.
  clickGlyph(qx::HitKind::WheelPoint, 1);
  EXPECT_FALSE(find<QWidget>("PanelIlvo")->isVisible());
  EXPECT_EQ(memo("Memo1"), message(28));
  clickGlyph(qx::HitKind::WheelPoint, 1);
  EXPECT_EQ(memo("Memo1"), message(30));
  EXPECT_EQ(window->model().scene().mirrorPoint, 1);
}

// In plant mode the panel names plants instead of remedies. Two clicks on sign 4 open it with the
// fourth sign list, index 3, and in this mode the hidden list holds as many rows as the combo.
TEST_F(ChartWindowTest, PlantModeListsThePlants) {
  open(true);
  EXPECT_EQ(find<QLabel>("LabPianta")->text(), "PIANTA associata");
  clickGlyph(qx::HitKind::Sign, 4);
  clickGlyph(qx::HitKind::Sign, 4);
  EXPECT_EQ(memo("Memo1"), message(32));
  EXPECT_EQ(find<QLabel>("LabPianta")->text(), "PIANTE associate al CANCRO");
  const std::vector<std::string> plants = qx::readNameList(*folder, qx::kPlantSignLists[3]);
  auto* combo = find<QComboBox>("ComboBoxPiante");
  ASSERT_EQ(combo->count(), int(plants.size()));
  ASSERT_GT(combo->count(), 0);
  EXPECT_EQ(find<QListWidget>("ListBoxPiante")->count(), combo->count());
  EXPECT_EQ(combo->currentText(), "PIANTE");
  emit combo->activated(0);
  EXPECT_TRUE(memo("Memo4").startsWith("PIANTA: " + text(qx::trimTrailingBlanks(plants[0])) + "\n"));
  EXPECT_TRUE(memo("Memo4").contains("\nSINTESI PSICHICA: "));
  // A choice in the hidden list does the same.
  find<QListWidget>("ListBoxPiante")->setCurrentRow(combo->count() - 1);
  EXPECT_TRUE(memo("Memo4").startsWith("PIANTA: " + text(qx::trimTrailingBlanks(plants.back())) + "\n"));
}

TEST_F(ChartWindowTest, SizesFontsAndExpansions) {
  open();
  auto* coordinates = find<QPushButton>("BBcoordi");
  // Fonts are compared in pixels. One BBsizeFont click enlarges the buttons, makes the name field
  // larger than the date field, and switches the glyph to RiduciFont; a second click restores the
  // exact original size.
  const int small = coordinates->font().pixelSize();
  QTest::mouseClick(find<QPushButton>("BBsizeFont"), Qt::LeftButton);
  EXPECT_GT(coordinates->font().pixelSize(), small);
  EXPECT_GT(find<QLineEdit>("EdNome")->font().pixelSize(), find<QLineEdit>("EdData")->font().pixelSize());
  EXPECT_EQ(find<QPushButton>("BBsizeFont")->property("glyph").toString(), "RiduciFont");
  QTest::mouseClick(find<QPushButton>("BBsizeFont"), Qt::LeftButton);
  EXPECT_EQ(coordinates->font().pixelSize(), small);

  press("BBaspetti");
  auto* panel3 = find<QWidget>("Panel3");
  const int reduced = panel3->height();
  // BBFont changes its caption to "Font -". A double click on the memo's viewport, which is what
  // receives a QPlainTextEdit's mouse events, makes Panel3 more than half again as tall, and a
  // second double click restores the exact height.
  QTest::mouseClick(find<QPushButton>("BBFont"), Qt::LeftButton);
  EXPECT_EQ(find<QPushButton>("BBFont")->text(), "Font -");
  QTest::mouseDClick(find<QPlainTextEdit>("MemoAspetti")->viewport(), Qt::LeftButton);
  EXPECT_GT(panel3->height(), reduced * 3 / 2);
  QTest::mouseDClick(find<QPlainTextEdit>("MemoAspetti")->viewport(), Qt::LeftButton);
  EXPECT_EQ(panel3->height(), reduced);

  auto* info = find<QWidget>("PanelInfo");
  const int infoHeight = info->height();
  // A double click on Memo1 toggles PanelInfo's height in the same way.
  QTest::mouseDClick(find<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
  EXPECT_GT(info->height(), infoHeight * 3 / 2);
  QTest::mouseDClick(find<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
  EXPECT_EQ(info->height(), infoHeight);

  // Two clicks on point 2 open PanelIlvo. BBsuGiu then expands it and swaps its caption and glyph
  // to the reducing form.
  clickGlyph(qx::HitKind::WheelPoint, 2);
  clickGlyph(qx::HitKind::WheelPoint, 2);
  auto* ilvo = find<QWidget>("PanelIlvo");
  ASSERT_TRUE(ilvo->isVisible());
  const int ilvoHeight = ilvo->height();
  QTest::mouseClick(find<QPushButton>("BBsuGiu"), Qt::LeftButton);
  EXPECT_EQ(find<QPushButton>("BBsuGiu")->text(), "Riduci");
  EXPECT_EQ(find<QPushButton>("BBsuGiu")->property("glyph").toString(), "FrecciaSu");
  EXPECT_GT(ilvo->height(), ilvoHeight * 3 / 2);
  // A click on the symptoms reduces the panel again, a double click too, once.
  QTest::mouseClick(find<QPlainTextEdit>("Memo3")->viewport(), Qt::LeftButton);
  EXPECT_EQ(ilvo->height(), ilvoHeight);
  EXPECT_EQ(find<QPushButton>("BBsuGiu")->text(), "Espandi");
  QTest::mouseDClick(find<QPlainTextEdit>("Memo3")->viewport(), Qt::LeftButton);
  EXPECT_GT(ilvo->height(), ilvoHeight * 3 / 2);
  const int memo3 = find<QPlainTextEdit>("Memo3")->font().pixelSize();
  // BBFontIlvo enlarges Memo3's font and swaps its glyph to RiduciFont, and BBchiudiIlvo hides the
  // panel.
  QTest::mouseClick(find<QPushButton>("BBFontIlvo"), Qt::LeftButton);
  EXPECT_GT(find<QPlainTextEdit>("Memo3")->font().pixelSize(), memo3);
  EXPECT_EQ(find<QPushButton>("BBFontIlvo")->property("glyph").toString(), "RiduciFont");
  press("BBchiudiIlvo");
  EXPECT_FALSE(ilvo->isVisible());
}

// Two BBaspetti presses leave the aspects cycle on message 24, and a point's texts fill MemoL1.
// BBprivato only hides the window, so showing the same object again must wait for a fresh first
// paint.
TEST_F(ChartWindowTest, RitornaAndEscapeCloseTheWindowAndAReopeningStartsAfresh) {
  open();
  press("BBaspetti");
  press("BBaspetti");
  clickGlyph(qx::HitKind::WheelPoint, 4);
  ASSERT_FALSE(memo("MemoL1").isEmpty());
  press("BBprivato");
  EXPECT_FALSE(window->isVisible());
  window->show();
  EXPECT_TRUE(QTest::qWaitFor([this] { return window->firstPaintDone(); }, 5000));
  // After reopening, the window is back to message 1 with empty texts, the plain label and a
  // hidden Panel3, and the aspects cycle restarts at 10 rather than continuing from 24.
  EXPECT_EQ(memo("Memo1"), message(1));
  // Nothing of the earlier opening stays on the panels.
  EXPECT_TRUE(memo("MemoL1").isEmpty());
  EXPECT_TRUE(memo("MemoL2").isEmpty());
  EXPECT_EQ(find<QLabel>("LabSpecific")->text(), "ATTRIBUZIONI SPECIFICHE");
  EXPECT_FALSE(find<QWidget>("Panel3")->isVisible());
  press("BBaspetti");
  EXPECT_EQ(memo("Memo1"), message(10));
  // Escape hides the window the same way BBprivato does.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ChartWindowTest, AMissingFileShowsTheErrorBoxAndTheWindowStaysUsable) {
  // The file is removed before opening, so the window starts without it.
  fs::remove(work.path() / "OpzioneT/SpgPianSpe.Txt");
  open();
  MessageCatcher boxes;
  // The wait spins the event loop until the catcher records a box. The first box must be
  // GeneralErrorBox, and its text must name the missing file.
  clickGlyph(qx::HitKind::WheelPoint, 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.names.isEmpty(); }, 3000));
  EXPECT_EQ(boxes.names.front(), "GeneralErrorBox");
  EXPECT_TRUE(boxes.texts.front().contains("SpgPianSpe"));
  // Signs and pages go on working.
  clickGlyph(qx::HitKind::Sign, 2);
  EXPECT_EQ(memo("MemoL1"), "TORO");
  press("BBantisce");
  EXPECT_EQ(memo("Memo1"), message(14));
}

// The pixel is copied on the chart page before BBvolguine is pressed, because that page registers
// no hit areas, and a click there changes neither Memo1 nor MemoL1.
TEST_F(ChartWindowTest, OnThePowersWheelClicksDoNothing) {
  open();
  clickGlyph(qx::HitKind::WheelPoint, 1);
  const QString texts = memo("MemoL1");
  const auto sun = window->model().hitPixels();
  press("BBvolguine");
  EXPECT_TRUE(window->model().hitAreas().empty());
  QTest::mouseClick(find<QWidget>("ChartCanvas"), Qt::LeftButton, {}, QPoint(int(sun[0].x), int(sun[0].y)));
  EXPECT_EQ(memo("Memo1"), message(19));
  EXPECT_EQ(memo("MemoL1"), texts);
  // Returning to BBcoordi brings the hit areas back, so a sign click works again.
  press("BBcoordi");
  clickGlyph(qx::HitKind::Sign, 9);
  EXPECT_EQ(memo("MemoL1"), "SAGITTARIO");
}

}  // namespace
}  // namespace qxtest
