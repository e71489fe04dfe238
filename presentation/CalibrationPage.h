#pragma once
// The circle calibration page ("Rotondità Cerchi e Ridimensionamento
// Schermo"): a red circle of radius 95 about (x 140, y 101.6) with a
// horizontal and a vertical white line through its centre, each 100 units
// either way divided by its circle factor and crossed by ticks every 10
// units (divided by the factor), and the yellow page frame. The user moves
// two sliders until the circle looks round and the frame fits the screen;
// the sliders' panel is laid out in logical units converted with the same
// factors, so it keeps its place in the middle of the circle.

#include "Drawing.h"
#include "Extended.h"

namespace qx {

inline constexpr Extended kCalibrationCentreX = 140;
inline constexpr Extended kCalibrationCentreY = 101.6L;
inline constexpr Extended kCalibrationRadius = 95;

// Clears the target to black and draws the page.
void drawCalibrationPage(Drawing& drawing);

// A box in device pixels.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The panel `Panel1` (70 x 70 units centred on the circle's centre) and,
// relative to it, the sliders `ScBO` (64 x 4 at (1, 65)) and `ScBV` (4 x 64
// at (65, 1)), the buttons `BBok` and `BBres` (26 x 6 at (20, 20) and
// (20, 27)) and the three lines of text at x 2 and y 42, 45, 48, in pixels
// of the state's scale and circle factors.
struct CalibrationPanelLayout {
  PixelBox panel;
  PixelBox horizontalSlider;
  PixelBox verticalSlider;
  PixelBox okButton;
  PixelBox resetButton;
  PixelBox labels[3];
};
CalibrationPanelLayout calibrationPanelLayout(const DrawingState& state);

}  // namespace qx
