// The line-thickness window, the printer-type window and the calibration page
// without their windows: what each reads, refuses and writes to the line
// settings file, and the calibration page's drawing and panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalibrationModel.h"
#include "CalibrationPage.h"
#include "LineSettings.h"
#include "LineThicknessModel.h"
#include "Metafile.h"
#include "PrinterTypeModel.h"
#include "RealText.h"
#include "RecordingTarget.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace qxtest {
namespace {

using qx::Extended;

// Each test gets its own temporary folder with a fresh default line settings file, so no test sees
// another's writes. lines() rereads the file from disk on every call, so each check sees what was
// actually written rather than what a model holds in memory.
class SettingsWindowsTest : public ::testing::Test {
 protected:
  SettingsWindowsTest() {
    // The defaults are written first and the backup destination after them. Every writer under
    // test therefore starts from a file that already holds it at index 5, where the tests look for
    // it.
    qx::writeDefaultLineSettings(folder);
    // A chosen backup destination must survive every writer.
    qx::writeBackupDestination(folder, "D:\\QxmorvaBck");
  }
  std::vector<std::string> lines() const { return qx::readTextLines(folder.resolve(qx::kLineSettingsFile)); }

  TempFolder temp;
  // Members are built in declaration order, so temp exists before folder takes its path; swapping
  // the two declarations would hand folder the path of an unconstructed TempFolder.
  qx::WorkFolder folder{temp.path()};
};

// Both comma and dot are accepted as the decimal separator, and surrounding spaces are ignored.
// Numbers are clamped into [0.5, 4]: "9" gives 4, and "0,1" and "-2" give 0.5. Text that is not
// exactly one number, such as "1,2,3", "1x", "e", "," or an empty string, gives nullopt.
TEST(LineThicknessTest, TypedValuesAreNumbersKeptBetweenHalfAndFour) {
  struct Case {
    const char* typed;
    std::optional<Extended> value;
  };
  const Case cases[] = {
      {"1,5", 1.5L}, {"2.25", 2.25L}, {" 3 ", 3}, {"9", 4}, {"0,1", 0.5L}, {"-2", 0.5L},
      {"abc", std::nullopt}, {"", std::nullopt}, {"1,2,3", std::nullopt}, {"1x", std::nullopt},
      {"e", std::nullopt}, {",", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(qx::parseLineThickness(c.typed), c.value);
  }
  EXPECT_EQ(qx::lineThicknessText(1), "1");
  // The display text uses a comma and two decimals with no trailing zeros: 1 / 0.95 = 1.0526...
  // shows as "1,05", while 1 and 4 show with no decimals.
  EXPECT_EQ(qx::lineThicknessText(1 / 0.95L), "1,05");
  EXPECT_EQ(qx::lineThicknessText(4), "4");
}

TEST_F(SettingsWindowsTest, LineThicknessStepsAndTypedValuesAreWrittenAndNonNumbersRefused) {
  qx::LineThicknessModel model(folder);
  model.load();
  EXPECT_EQ(model.text(), "1");
  // An Increase step divides the factor by 0.95 and writes it at once, with no close needed: 1
  // becomes 1.0526..., displayed as "1,05".
  model.step(qx::LineThicknessStep::Increase);
  EXPECT_EQ(model.text(), "1,05");
  // Index 4 holds the full factor in real-number text, not the two-decimal display text.
  EXPECT_EQ(lines()[4], qx::formatRealText(model.factor()));

  std::string message;
  const std::vector<std::string> before = lines();
  EXPECT_FALSE(model.closeWith("spesso", message));
  EXPECT_EQ(message, qx::kLineThicknessNotANumber);
  EXPECT_EQ(lines(), before);  // nothing written

  // An accepted typed value is written; the next Increase step starts from 3.9.
  EXPECT_TRUE(model.closeWith("3,9", message));
  model.step(qx::LineThicknessStep::Increase);  // 3.9 / 0.95 = 4.105: capped
  EXPECT_EQ(model.factor(), 4);
  EXPECT_EQ(lines()[4], qx::formatRealText(4));
  // Reset writes a factor of 1 back to index 4.
  model.step(qx::LineThicknessStep::Reset);
  EXPECT_EQ(lines()[4], qx::formatRealText(1));
  EXPECT_EQ(lines()[5], "D:\\QxmorvaBck");
}

TEST_F(SettingsWindowsTest, PrinterTypeTogglesLineTwoAndWritesLineOneAsOne) {
  std::vector<std::string> text = lines();
  // Index 0 starts with an arbitrary 7, to show that toggling rewrites it as "1" whatever it held.
  text[0] = "7";
  qx::writeTextLines(folder.resolve(qx::kLineSettingsFile), text);
  qx::PrinterTypeModel model(folder);
  model.load();
  EXPECT_EQ(model.mode(), 0);
  model.toggle();
  EXPECT_EQ(model.mode(), 1);
  EXPECT_EQ(lines()[0], "1");
  EXPECT_EQ(lines()[1], "1");
  // The model is reloaded so its next toggle starts from what the file now holds, flipping index 1
  // from "1" back to "0".
  model.load();
  model.toggle();
  EXPECT_EQ(lines()[1], "0");
  EXPECT_EQ(lines()[5], "D:\\QxmorvaBck");
}

// The slider position maps to the factor as 1 - position / 1000. A factor of 0.95 shows as 50, 1
// shows as 0, -100 gives 1.1, and the slider's end of 200 gives 0.8.
TEST_F(SettingsWindowsTest, CalibrationSlidersSetTheFactorsAndWriteTheFile) {
  qx::LineSettings settings = qx::readLineSettings(folder);
  settings.HorizontalFactor = 0.95L;
  settings.VerticalFactor = 0;  // read as 1
  qx::writeLineSettings(folder, settings);

  qx::DrawingState state;
  state.Zoom = 2;
  qx::CalibrationModel model(folder, state);
  // Activating resets the shared zoom to 1 and loads the file's factors into the drawing state.
  model.activate();
  EXPECT_EQ(state.Zoom, 1);
  EXPECT_EQ(model.horizontalPosition(), 50);
  EXPECT_EQ(model.verticalPosition(), 0);
  EXPECT_EQ(state.HorizontalFactor, 0.95L);

  // Each slider move updates the drawing state and writes the file straight away, as the readback
  // shows.
  model.setVerticalPosition(-100);
  EXPECT_EQ(state.VerticalFactor, 1.1L);
  EXPECT_EQ(qx::readLineSettings(folder).VerticalFactor, 1.1L);
  model.setHorizontalPosition(500);  // beyond the slider: its end
  EXPECT_EQ(model.horizontalPosition(), 200);
  EXPECT_EQ(state.HorizontalFactor, 0.8L);
  // Reset sets both factors to 1 in the state and in the file, including the value at index 6.
  model.reset();
  EXPECT_EQ(state.HorizontalFactor, 1);
  EXPECT_EQ(state.VerticalFactor, 1);
  EXPECT_EQ(lines()[6], qx::formatRealText(1));
  EXPECT_EQ(lines()[5], "D:\\QxmorvaBck");
}

TEST_F(SettingsWindowsTest, TheCalibrationPageDividesItsLinesAndPanelByTheFactors) {
  qx::RecordingTarget screen(qx::TargetKind::Screen);
  qx::DrawingState state;
  state.setScreenSize(1920, 1080);
  state.HorizontalFactor = 1.25L;
  state.VerticalFactor = 0.8L;
  state.PrinterAvailable = true;
  state.Target = &screen;
  qx::MetafileCache symbols(folder);
  qx::Drawing drawing(state, symbols);
  qx::drawCalibrationPage(drawing);
  ASSERT_FALSE(screen.calls().empty());
  EXPECT_EQ(screen.calls().front().op, qx::DrawOp::Clear);
  // The red circle at zoom 1 on the screen is one arc, its box 95 / HF and
  // 95 / VF about the centre.
  const std::vector<qx::DrawCall> arcs = screen.callsOf(qx::DrawOp::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  // DisplayScale comes from setScreenSize; every expected device length below is logical units
  // times s.
  const double s = double(state.DisplayScale);
  EXPECT_NEAR(arcs[0].box.right - arcs[0].box.left, 2 * 95 / 1.25 * s, 1);
  EXPECT_NEAR(arcs[0].box.bottom - arcs[0].box.top, 2 * 95 / 0.8 * s, 1);
  EXPECT_EQ(arcs[0].pen.colour, 0xFF0000u);
  // The horizontal line runs 100 / HF either way of x 140 (in logical units,
  // which the mapping divides by HF once more).
  const std::vector<qx::DrawCall> moves = screen.callsOf(qx::DrawOp::MoveTo);
  const std::vector<qx::DrawCall> lines = screen.callsOf(qx::DrawOp::LineTo);
  ASSERT_FALSE(moves.empty());
  // Worked numbers: 100 / 1.25 = 80, so the line spans x 60 to 220 in logical units. The mapping
  // divides by 1.25 again, giving 48·s and 176·s.
  EXPECT_NEAR(moves[0].points[0].x, (140 - 100 / 1.25) / 1.25 * s, 1);
  EXPECT_NEAR(lines[0].points[0].x, (140 + 100 / 1.25) / 1.25 * s, 1);
  // 2 lines, 11 ticks each way across each (the centre twice), the frame.
  EXPECT_EQ(lines.size(), 2u + 44u + 4u);
  EXPECT_EQ(lines.back().pen.colour, 0xFFFF00u);

  const qx::CalibrationPanelLayout layout = qx::calibrationPanelLayout(state);
  // Panel and slider sizes are logical lengths divided by the matching factor, scaled and rounded
  // to the nearest integer: 70 / 1.25 = 56 gives a width of round(56·s).
  EXPECT_EQ(layout.panel.width, int(std::lround(70 / 1.25 * s)));
  EXPECT_EQ(layout.panel.height, int(std::lround(70 / 0.8 * s)));
  EXPECT_EQ(layout.panel.left, int(std::lround(105 / 1.25 * s)));
  EXPECT_EQ(layout.horizontalSlider.top, int(std::lround(65 / 0.8 * s)));
  EXPECT_EQ(layout.verticalSlider.height, int(std::lround(64 / 0.8 * s)));
  EXPECT_EQ(layout.resetButton.top, int(std::lround(27 / 0.8 * s)));
}

}  // namespace
}  // namespace qxtest
