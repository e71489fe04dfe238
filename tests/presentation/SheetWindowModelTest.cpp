// The graphic sheet window's logic without its window: opening, zoom, drag
// and wheel, the colour and aspect switches, the metafile names, saving and
// showing metafiles, and the order of the printing steps, on the shell as the
// main window leaves it.

#include "SheetWindowModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Drawing.h"
#include "IoError.h"
#include "LineSettings.h"
#include "MetafileOrientations.h"
#include "RecordingTarget.h"
#include "ShellFixture.h"
#include "SheetData.h"
#include "TextFile.h"

namespace qxtest {
namespace {

using qx::Extended;

// A printer that records the steps it is asked for and draws on a recording
// page of an A4 landscape width at 300 dots per inch.
class FakePrinter : public qx::SheetPrinter {
 public:
  // Each call logs the orientation it was asked for, so a test can see the orientation step first
  // in the sequence.
  void setLandscape(bool landscape) override {
    landscape_ = landscape;
    steps.push_back(landscape ? "landscape" : "portrait");
  }
  bool landscape() const override { return landscape_; }
  void printBlankJob() override { steps.push_back("Dummy"); }
  // The page is logged as "begin" … "end". End's destructor logs "end" even when draw() throws,
  // and the missing-symbol print test relies on this.
  bool printPage(qx::DrawingState& state, const std::function<void()>& draw) override {
    steps.push_back("begin");
    // End is declared before the guard, so it is destroyed after it: "end" is logged once the
    // guard has already put the state back.
    struct End {
      std::vector<std::string>& steps;
      ~End() { steps.push_back("end"); }
    } end{steps};
    // PrintScaleGuard switches the shared state to the recording page and the 3508 given here for
    // as long as draw() runs.
    const qx::PrintScaleGuard printing(state, page, 3508);
    // The snapshot is taken after the guard has changed the state and before drawing, so tests can
    // read the printing values after the state has been restored.
    stateWhilePrinting = state;
    draw();
    return true;
  }

  std::vector<std::string> steps;
  qx::RecordingTarget page{qx::TargetKind::Printer};
  qx::DrawingState stateWhilePrinting;

 private:
  // Starts as landscape; landscape() reports whatever setLandscape last set.
  bool landscape_ = true;
};

// shellOnCopy is built with a printer by default. open(code, false) replaces it with a shell that
// has none, which discards anything set on the previous shell's state.
class SheetWindowModelTest : public ::testing::Test {
 protected:
  // The order matters: the sheet is chosen on the shell, the model is built on that shell, and
  // only then is the model opened with the screen size.
  void open(int code, bool printer = true) {
    if (!printer) shellOnCopy = std::make_unique<ShellOnCopy>(false);
    shellOnCopy->chooseSheet(code);
    model = std::make_unique<qx::SheetWindowModel>(shellOnCopy->shell());
    model->open(kWidth, kHeight);
  }
  qx::DrawingState& state() { return shellOnCopy->shell().drawing(); }
  const qx::WorkFolder& folder() const { return shellOnCopy->folder(); }

  static constexpr int kWidth = ShellOnCopy::kScreenWidth, kHeight = ShellOnCopy::kScreenHeight;
  std::unique_ptr<ShellOnCopy> shellOnCopy = std::make_unique<ShellOnCopy>();
  std::unique_ptr<qx::SheetWindowModel> model;
};

// A landscape sheet opens at zoom 1 with offset 0. A portrait one opens at zoom 0.5, centred
// across the width: (kWidth - kWidth / 2) / 2 = kWidth / 4. On a 1920-wide screen that is an
// offset of 480.
TEST_F(SheetWindowModelTest, OpeningShowsALandscapeSheetWholeAndAPortraitOneAtHalfSize) {
  struct Case {
    int code;
    bool printer;
    Extended zoom;
    int offsetX;
    const char* glyph;
  };
  const Case cases[] = {
      {qx::kSheetHorizontal1, true, 1, 0, "SetupL"},
      {qx::kSheetVertical1, true, 0.5L, kWidth / 4, "SetupP"},
      {qx::kSheetVertical2, true, 0.5L, kWidth / 4, "SetupP"},
      {qx::kSheetHorizontal2, true, 1, 0, "SetupL"},
      // Without a printer the sheet's own orientation stands for the printer's.
      {qx::kSheetVertical1, false, 0.5L, kWidth / 4, "SetupP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << qx::sheetTitle(c.code) << (c.printer ? "" : " without a printer"));
    // A non-default zoom and vertical offset are set before opening, to prove that opening resets
    // them.
    state().Zoom = 3;
    state().OffsetY = 77;
    open(c.code, c.printer);
    EXPECT_EQ(model->data().sheetCode, c.code);
    EXPECT_EQ(state().Zoom, c.zoom);
    EXPECT_EQ(state().OffsetX, c.offsetX);
    EXPECT_EQ(state().OffsetY, 0);
    EXPECT_EQ(model->orientationGlyph(), c.glyph);
    EXPECT_EQ(model->aspectStyle(), qx::AspectFigureStyle::Lines);
    EXPECT_EQ(model->metafileName(), "GRAF01.EMF");
    EXPECT_TRUE(state().OwnerWindow);
  }
  // Black mode is switched on so the test can show that close clears it, along with the owner
  // flag, the zoom and the horizontal offset.
  state().BlackMode = true;
  model->close();
  EXPECT_FALSE(state().OwnerWindow);
  EXPECT_FALSE(state().BlackMode);
  EXPECT_EQ(state().Zoom, 1);
  EXPECT_EQ(state().OffsetX, 0);
}

TEST_F(SheetWindowModelTest, ZoomStopsAtItsLimitsAndKeepsTheMiddleOfTheScreen) {
  open(qx::kSheetHorizontal1);
  // Converts the screen's centre pixel into logical units: (pixel - offset) / (DisplayScale ·
  // Zoom).
  const auto logicalAtCentre = [&] {
    return std::pair<double, double>{(kWidth / 2 - state().OffsetX) / double(state().DisplayScale * state().Zoom),
                                     (kHeight / 2 - state().OffsetY) / double(state().DisplayScale * state().Zoom)};
  };
  const auto centre = logicalAtCentre();
  // Twenty steps in are enough to reach the upper limit, and forty out to reach the lower one; the
  // asserts check that zoom then stays at those limits.
  for (int i = 0; i < 20; ++i) {
    model->zoomIn();
    const auto now = logicalAtCentre();
    // Within a pixel of the zoomed scale.
    EXPECT_NEAR(now.first, centre.first, 1 / double(state().DisplayScale * state().Zoom));
    EXPECT_NEAR(now.second, centre.second, 1 / double(state().DisplayScale * state().Zoom));
  }
  EXPECT_EQ(state().Zoom, qx::kMaxZoom);
  for (int i = 0; i < 40; ++i) model->zoomOut();
  EXPECT_EQ(state().Zoom, qx::kMinZoom);

  // On a landscape sheet both whole-height and whole-width come back to zoom 1, and whole-width
  // also clears both offsets.
  model->wholeHeight();
  EXPECT_EQ(state().Zoom, 1);
  model->zoomIn();
  model->wholeWidth();
  EXPECT_EQ(state().Zoom, 1);
  EXPECT_EQ(state().OffsetX, 0);
  EXPECT_EQ(state().OffsetY, 0);
}

// While dragging, only the drawing is shifted. On release each axis is committed separately, and
// only if it moved more than 2 pixels: from the press at (100, 100) to the release at (102, 130),
// x moved 2 and is dropped, while y moved 30 and is kept.
TEST_F(SheetWindowModelTest, DraggingMovesTheSheetOnlyAlongAxesMovedMoreThanTwoPixels) {
  open(qx::kSheetHorizontal1);
  model->pressMouse(100, 100);
  // moveMouse returns true only while a drag is under way; after release it returns false.
  EXPECT_TRUE(model->moveMouse(160, 130));
  EXPECT_EQ(model->dragShiftX(), 60);
  EXPECT_EQ(model->dragShiftY(), 30);
  // The drawing during the drag is shifted, the state is not.
  qx::RecordingTarget screen(qx::TargetKind::Screen);
  model->drawScreen(screen);
  EXPECT_EQ(state().OffsetX, 0);
  model->releaseMouse(102, 130);
  EXPECT_FALSE(model->dragging());
  EXPECT_EQ(state().OffsetX, 0);   // 2 pixels: not moved
  EXPECT_EQ(state().OffsetY, 30);  // 30 pixels: moved
  EXPECT_FALSE(model->moveMouse(300, 300));

  // Each wheel notch moves OffsetY by 20, with true adding: 30 becomes 50, then two notches back
  // give 10.
  model->scrollWheel(true);
  EXPECT_EQ(state().OffsetY, 50);
  model->scrollWheel(false);
  model->scrollWheel(false);
  EXPECT_EQ(state().OffsetY, 10);
}

TEST_F(SheetWindowModelTest, ColourAndAspectSwitchesShowTheirGlyphs) {
  open(qx::kSheetVertical1);
  EXPECT_EQ(model->colourGlyph(), "StColor");
  model->toggleBlackMode();
  EXPECT_TRUE(state().BlackMode);
  EXPECT_EQ(model->colourGlyph(), "StNero");
  EXPECT_EQ(model->aspectGlyph(), "LinLos");
  model->toggleAspectStyle();
  EXPECT_EQ(model->aspectStyle(), qx::AspectFigureStyle::Spindles);
  EXPECT_EQ(model->aspectGlyph(), "LosLin");
  model->toggleAspectStyle();
  EXPECT_EQ(model->aspectStyle(), qx::AspectFigureStyle::Lines);
}

// The screen is cleared to black first and the printer's yellow frame is drawn last. Drawing onto
// the passed target leaves state().Target as it was.
TEST_F(SheetWindowModelTest, TheScreenIsBlackWithTheSheetAndThePrintersFrame) {
  open(qx::kSheetHorizontal1);
  qx::RecordingTarget screen(qx::TargetKind::Screen);
  const qx::DrawTarget* before = state().Target;
  model->drawScreen(screen);
  // At least 100 calls are required as evidence that the whole sheet was drawn, not just the
  // clear.
  ASSERT_GE(screen.calls().size(), 100u);
  EXPECT_EQ(screen.calls().front().op, qx::DrawOp::Clear);
  EXPECT_EQ(screen.calls().front().colour, qx::kBlack);
  // The frame, last: a yellow rectangle through (1, 1) and (202, 279).
  const std::vector<qx::DrawCall> lines = screen.callsOf(qx::DrawOp::LineTo);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.back().pen.colour, 0xFFFF00u);
  EXPECT_EQ(state().Target, before);
}

// Accepted names run from GRAF01 to GRAF15 with an upper-case .EMF or no extension, which is
// added. The base is accepted in any case and surrounding spaces are trimmed. Every other name is
// refused, with one of two messages according to the cases below.
TEST(MetafileNameTest, OnlyTheFifteenMetafilesAreAccepted) {
  struct Case {
    const char* typed;
    const char* name;     // accepted as
    const char* message;  // refused with
  };
  const std::string wrongName(qx::kMetafileNameRefused);
  const Case cases[] = {
      {"GRAF01.EMF", "GRAF01.EMF", ""},
      {"GRAF15.EMF", "GRAF15.EMF", ""},
      {"GRAF07", "GRAF07.EMF", ""},
      {"graf03.EMF", "GRAF03.EMF", ""},
      {" GRAF02.EMF ", "GRAF02.EMF", ""},
      {"GRAF01.emf", nullptr, "File deve essere .EMF"},
      {"GRAF01.EMF.EMF", nullptr, "File deve essere .EMF"},
      {"../GRAF01.EMF", nullptr, "File deve essere .EMF"},
      {"GRAF01.wmf", nullptr, "File deve essere .EMF"},
      {"GRAF16.EMF", nullptr, wrongName.c_str()},
      {"GRAF00.EMF", nullptr, wrongName.c_str()},
      {"GRAF1.EMF", nullptr, wrongName.c_str()},
      {"Emf/GRAF01", nullptr, wrongName.c_str()},
      {"/etc/passwd", nullptr, wrongName.c_str()},
      {"", nullptr, wrongName.c_str()},
      {"TEMA01.EMF", nullptr, wrongName.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // check.name is set only when the name is accepted; otherwise only check.message is
    // meaningful.
    const qx::MetafileNameCheck check = qx::checkMetafileName(c.typed);
    if (c.name) {
      ASSERT_TRUE(check.accepted());
      EXPECT_EQ(*check.name, c.name);
    } else {
      EXPECT_FALSE(check.accepted());
      EXPECT_EQ(check.message, c.message);
    }
  }
  EXPECT_EQ(qx::metafileNames().size(), 15u);
  EXPECT_EQ(qx::metafileNames().back(), "GRAF15.EMF");
}

TEST(MetafileViewerTest, SizeFollowsTheSavedOrientationAndTheScreensShape) {
  // Any code other than 'L', blank included, gets the portrait size. On a 1280 × 800 screen the
  // widths grow to 755 and 525 while the heights stay the same.
  EXPECT_EQ(qx::metafileViewerSize('L', 1920, 1080), (qx::ViewerSize{660, 510}));
  EXPECT_EQ(qx::metafileViewerSize('P', 1920, 1080), (qx::ViewerSize{450, 680}));
  EXPECT_EQ(qx::metafileViewerSize(' ', 1920, 1080), (qx::ViewerSize{450, 680}));
  EXPECT_EQ(qx::metafileViewerSize('L', 1280, 800), (qx::ViewerSize{755, 510}));  // 0.625
  EXPECT_EQ(qx::metafileViewerSize('P', 1280, 800), (qx::ViewerSize{525, 680}));
  EXPECT_EQ(qx::metafileViewerSize('L', 1000, 620), (qx::ViewerSize{660, 510}));  // 0.62: not strictly inside
  EXPECT_EQ(qx::metafileViewerSize('L', 1000, 630), (qx::ViewerSize{660, 510}));
}

// The caption is the Emf file's path built from the real working folder, followed by three spaces.
TEST_F(SheetWindowModelTest, TheViewersCaptionNamesTheWorkingFolderAsItIs) {
  const std::string caption = qx::metafileViewerCaption(folder(), "GRAF04.EMF");
  EXPECT_EQ(caption, (shellOnCopy->path() / "Emf" / "GRAF04.EMF").string() + "   ");
  EXPECT_EQ(caption.find(":\\"), std::string::npos);
}

// Only the orientation list's line for this file changes: GRAF03 maps to index 2, which becomes
// "P". All other lines stay as they were.
TEST_F(SheetWindowModelTest, SavingWritesTheMetafileAndOnlyItsLineOfTheOrientationList) {
  open(qx::kSheetVertical1);
  const std::vector<std::string> listBefore = qx::readTextLines(folder().resolve("Emf\\TipGraf.Set"));
  // A non-default zoom and offset are set, to prove that saving draws at zoom 1 and leaves the
  // view reset.
  state().Zoom = 2;
  state().OffsetX = 33;
  // A name without an extension is accepted and stored as GRAF03.EMF.
  const qx::SheetWindowModel::SavedMetafile saved = model->saveMetafile("GRAF03");
  ASSERT_TRUE(saved.message.empty()) << saved.message;
  ASSERT_TRUE(saved.metafile.has_value());
  EXPECT_TRUE(folder().exists("Emf\\GRAF03.EMF"));
  EXPECT_EQ(model->metafileName(), "GRAF03.EMF");
  // A portrait page: the screen's width and twice its height, drawn at zoom 1
  // (the view was reset).
  EXPECT_EQ(saved.metafile->header().devicePixelsX, kWidth);
  EXPECT_EQ(saved.metafile->header().devicePixelsY, 2 * kHeight);
  EXPECT_EQ(state().Zoom, 1);
  EXPECT_EQ(state().OffsetX, 0);
  std::vector<std::string> listAfter = qx::readTextLines(folder().resolve("Emf\\TipGraf.Set"));
  EXPECT_EQ(listAfter[2], "P");
  listAfter[2] = listBefore[2];
  EXPECT_EQ(listAfter, listBefore);

  // Showing it: the viewer's size from its line.
  const qx::SheetWindowModel::MetafileToShow show = model->metafileToShow("GRAF03.EMF");
  ASSERT_TRUE(show.accepted());
  EXPECT_EQ(show.size, (qx::ViewerSize{450, 680}));
  EXPECT_TRUE(qx::loadSavedMetafile(folder(), "GRAF03.EMF").has_value());
  EXPECT_FALSE(qx::loadSavedMetafile(folder(), "GRAF09.EMF").has_value());

  // A refused name writes nothing and changes nothing.
  const qx::SheetWindowModel::SavedMetafile refused = model->saveMetafile("GRAF05.emf");
  EXPECT_EQ(refused.message, "File deve essere .EMF");
  EXPECT_FALSE(folder().exists("Emf\\GRAF05.emf"));
  EXPECT_EQ(model->metafileName(), "GRAF03.EMF");
}

// A symbol file missing in the middle of the page: the error reaches the
// caller, no metafile is written, the orientation list is untouched and the
// drawing state is the screen's again.
TEST_F(SheetWindowModelTest, AFailedSaveWritesNothingAndRestoresTheState) {
  open(qx::kSheetHorizontal1);
  // A symbol file the horizontal sheet draws is removed, so the save fails partway through
  // drawing.
  std::filesystem::remove(folder().resolve("Simboli\\PiaX07.emf"));
  const std::vector<std::string> listBefore = qx::readTextLines(folder().resolve("Emf\\TipGraf.Set"));
  qx::RecordingTarget screen(qx::TargetKind::Screen);
  // A known target is installed so that restoring it can be checked by pointer.
  state().Target = &screen;
  const qx::DrawingState before = state();
  EXPECT_THROW(model->saveMetafile("GRAF06.EMF"), qx::IoError);
  EXPECT_FALSE(folder().exists("Emf\\GRAF06.EMF"));
  EXPECT_EQ(qx::readTextLines(folder().resolve("Emf\\TipGraf.Set")), listBefore);
  EXPECT_EQ(state().Target, &screen);
  EXPECT_EQ(state().Wheel, before.Wheel);
  EXPECT_EQ(state().DisplayScale, before.DisplayScale);
}

// In compatibility mode 1 a blank job is printed between the orientation step and the page; mode 0
// goes straight to the page. Non-unit factors and a half zoom are set to show that printing
// ignores them and restores them afterwards.
TEST_F(SheetWindowModelTest, PrintingFollowsItsStepsAndTheBlankJobOfTheCompatibilityMode) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    qx::LineSettings settings = qx::readLineSettings(folder());
    settings.PrinterCompatibilityMode = mode;
    qx::writeLineSettings(folder(), settings);
    // The shell must be activated again, or the model would still see the old mode.
    shellOnCopy->activate();  // the main window reads the settings again
    open(qx::kSheetVertical2);
    state().HorizontalFactor = 1.1L;
    state().VerticalFactor = 0.9L;
    state().Zoom = 0.5L;

    FakePrinter printer;
    EXPECT_TRUE(model->print(printer));
    const std::vector<std::string> expected =
        mode == 1 ? std::vector<std::string>{"portrait", "Dummy", "begin", "end"}
                  : std::vector<std::string>{"portrait", "begin", "end"};
    EXPECT_EQ(printer.steps, expected);
    // On paper: the view reset, round circles, the printer's scale.
    EXPECT_EQ(printer.stateWhilePrinting.Zoom, 1);
    EXPECT_EQ(printer.stateWhilePrinting.HorizontalFactor, 1);
    // On paper the scale is derived from the 3508 that FakePrinter passes to the guard: 3508 / 210
    // · 0.776.
    EXPECT_EQ(printer.stateWhilePrinting.DisplayScale, Extended(3508) / 210 * 0.776L);
    EXPECT_GT(printer.page.count(qx::DrawOp::Text), 50u);
    // Afterwards the screen's factors, and the screen's fonts from the
    // rounded factor.
    EXPECT_EQ(state().HorizontalFactor, 1.1L);
    EXPECT_EQ(state().VerticalFactor, 0.9L);
    // After printing, FontFactor is recomputed from the screen scale as the nearest integer of
    // DisplayScale · 3.7.
    EXPECT_EQ(state().FontFactor, float(std::nearbyint(double(state().DisplayScale * 3.7L))));
  }
}

TEST_F(SheetWindowModelTest, APrintStoppedByAMissingSymbolEndsTheJobAndRestoresTheState) {
  open(qx::kSheetHorizontal1);
  // A zodiac symbol file is removed, so drawing throws inside printPage.
  std::filesystem::remove(folder().resolve("Zodiaco\\SegM05.emf"));
  qx::RecordingTarget screen(qx::TargetKind::Screen);
  state().Target = &screen;
  const qx::DrawingState before = state();
  FakePrinter printer;
  EXPECT_THROW(model->print(printer), qx::IoError);
  ASSERT_FALSE(printer.steps.empty());
  // The IoError passes through print(), but End still logs "end", so the job is closed.
  EXPECT_EQ(printer.steps.back(), "end");
  EXPECT_EQ(state().Target, &screen);
  EXPECT_EQ(state().DisplayScale, before.DisplayScale);
  EXPECT_EQ(state().Wheel, before.Wheel);
  EXPECT_EQ(state().Zoom, 1);
}

// Without a printer, print() returns false without calling the printer at all, and the screen
// drawing has no yellow frame.
TEST_F(SheetWindowModelTest, WithoutAPrinterNothingIsPrinted) {
  open(qx::kSheetHorizontal1, false);
  FakePrinter printer;
  EXPECT_FALSE(model->print(printer));
  EXPECT_TRUE(printer.steps.empty());
  // Nor is the frame drawn.
  qx::RecordingTarget screen(qx::TargetKind::Screen);
  model->drawScreen(screen);
  for (const qx::DrawCall& call : screen.callsOf(qx::DrawOp::LineTo)) EXPECT_NE(call.pen.colour, 0xFFFF00u);
}

}  // namespace
}  // namespace qxtest
