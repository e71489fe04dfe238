/*
 * Keeps the calibration page's two slider positions, the line settings and the drawing state in
 * step. activate loads the settings and derives the positions from them. Each slider move or reset
 * then updates the settings and the file through the LineAdjustments helpers and copies the new
 * factors into the state. The setters work on the settings_ that activate loaded, so activate
 * comes first.
 */
#include "CalibrationModel.h"

#include "LineAdjustments.h"

namespace qx {

void CalibrationModel::activate() {
  state_.Zoom = 1;
  settings_ = readLineSettings(folder_);
  // Positions come from the factors; for example, a factor of 0.95 gives position 50.
  horizontal_ = circleShapeSliderPosition(settings_.HorizontalFactor);
  vertical_ = circleShapeSliderPosition(settings_.VerticalFactor);
  state_.HorizontalFactor = settings_.HorizontalFactor;
  state_.VerticalFactor = settings_.VerticalFactor;
  // The line thickness is copied only here; later changes touch only the two circle factors.
  state_.LineThicknessFactor = settings_.LineThicknessFactor;
}

int CalibrationModel::horizontalPosition() const { return horizontal_; }

int CalibrationModel::verticalPosition() const { return vertical_; }

void CalibrationModel::apply() {
  applyCircleShape(folder_, settings_, horizontal_, vertical_);
  state_.HorizontalFactor = settings_.HorizontalFactor;
  state_.VerticalFactor = settings_.VerticalFactor;
}

void CalibrationModel::setHorizontalPosition(int position) {
  // The position goes through its factor and back, so the stored position is the one the resulting
  // factor yields.
  horizontal_ = circleShapeSliderPosition(circleShapeFactor(position));
  apply();
}

void CalibrationModel::setVerticalPosition(int position) {
  vertical_ = circleShapeSliderPosition(circleShapeFactor(position));
  apply();
}

void CalibrationModel::reset() {
  // Position 0 corresponds to factor 1, the value that resetCircleShape restores.
  horizontal_ = vertical_ = 0;
  resetCircleShape(folder_, settings_);
  state_.HorizontalFactor = settings_.HorizontalFactor;
  state_.VerticalFactor = settings_.VerticalFactor;
}

// Writes settings_ unchanged; the drawing state is not touched.
void CalibrationModel::confirm() { writeLineSettings(folder_, settings_); }

}  // namespace qx
