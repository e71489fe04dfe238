#pragma once
// What the circle calibration page (TFgrTxtMorva) does with the line
// settings: at each opening it reads the file and sets the sliders from the
// two circle factors (position round((1 - factor) x 1000), -200 to 200);
// moving a slider sets its factor to 1 - position / 1000, "Reset" sets both
// to 1; after each change the whole file is written and the drawing state
// takes the new factors, so the page is redrawn with them.

#include "Drawing.h"
#include "LineSettings.h"
#include "WorkFolder.h"

namespace qx {

class CalibrationModel {
 public:
  CalibrationModel(const WorkFolder& folder, DrawingState& state) : folder_(folder), state_(state) {}

  // Reads the file; zoom 1; the factors into the drawing state.
  void activate();

  int horizontalPosition() const;
  int verticalPosition() const;

  void setHorizontalPosition(int position);
  void setVerticalPosition(int position);
  void reset();
  // `BBok`: the file written once more.
  void confirm();

  const LineSettings& settings() const { return settings_; }

 private:
  void apply();

  const WorkFolder& folder_;
  DrawingState& state_;
  LineSettings settings_;
  int horizontal_ = 0;
  int vertical_ = 0;
};

}  // namespace qx
