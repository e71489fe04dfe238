/*
 * Draws the calibration page and lays out its control panel in pixels. Both are scaled by the
 * circle factors in the drawing state, so the drawing and the panel move together as the sliders
 * change.
 */
#include "CalibrationPage.h"

#include <cmath>

namespace qx {

void drawCalibrationPage(Drawing& drawing) {
  const DrawingState& state = drawing.state();
  const Extended hf = state.HorizontalFactor, vf = state.VerticalFactor;
  const Extended cx = kCalibrationCentreX, cy = kCalibrationCentreY;
  drawing.target().clear(kBlack);

  drawing.selectPen(64);
  drawing.circle(kCalibrationRadius, cy, cx);

  drawing.selectPen(1);
  drawing.line(cy, cx - 100 / hf, cy, cx + 100 / hf);
  drawing.line(cy - 100 / vf, cx, cy + 100 / vf, cx);
  // Eleven ticks each way from the centre, 6 units long, across each line.
  for (int k = 0; k <= 10; ++k) {
    for (const int side : {-1, 1}) {
      const Extended x = cx + side * k * 10 / hf;
      drawing.line(cy - 3, x, cy + 3, x);
      const Extended y = cy + side * k * 10 / vf;
      drawing.line(y, cx - 3, y, cx + 3);
    }
  }
  drawing.pageFrame();
}

namespace {

// Rounds to the nearest pixel, halves away from zero.
int pixels(Extended v) { return int(std::lround(double(v))); }

}  // namespace

CalibrationPanelLayout calibrationPanelLayout(const DrawingState& state) {
  // Logical units to pixels. With a scale of 4 and factor 1, the panel's left edge is (140 - 35) x
  // 4 = 420.
  const Extended sx = state.DisplayScale / state.HorizontalFactor;
  const Extended sy = state.DisplayScale / state.VerticalFactor;
  const auto box = [&](Extended x, Extended y, Extended w, Extended h) {
    return PixelBox{pixels(x * sx), pixels(y * sy), pixels(w * sx), pixels(h * sy)};
  };
  CalibrationPanelLayout layout;
  // Only the panel is placed in page units; the boxes below are in the panel's own units.
  layout.panel = box(kCalibrationCentreX - 35, kCalibrationCentreY - 35, 70, 70);
  layout.horizontalSlider = box(1, 65, 64, 4);
  layout.verticalSlider = box(65, 1, 4, 64);
  layout.okButton = box(20, 20, 26, 6);
  layout.resetButton = box(20, 27, 26, 6);
  // The three text lines fall at y 42, 45 and 48.
  for (int i = 0; i < 3; ++i) layout.labels[i] = box(2, 42 + 3 * i, 62, 3);
  return layout;
}

}  // namespace qx
