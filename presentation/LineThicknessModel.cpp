/*
 * Converts a line thickness factor to and from the text of an edit box, and drives the model that
 * loads the line settings, steps them and saves a typed value on closing.
 */
#include "LineThicknessModel.h"

#include <algorithm>
#include <cmath>

#include "RealText.h"
#include "TextHelpers.h"

namespace qx {

// Only the first 4 characters of the general decimal form are kept, so longer forms lose their
// later digits.
std::string lineThicknessText(Extended factor) { return generalFloatText(factor).substr(0, 4); }

std::optional<Extended> parseLineThickness(std::string_view typed) {
  const std::optional<Extended> value = parseReal(typed);
  // A NaN would pass through std::clamp unchanged, so non-finite values are refused like any other
  // non-number.
  if (!value || !std::isfinite(double(*value))) return std::nullopt;
  return std::clamp(*value, kMinLineThickness, kMaxLineThickness);
}

void LineThicknessModel::load() { settings_ = readLineSettings(folder_); }

void LineThicknessModel::step(LineThicknessStep step) { applyLineThicknessStep(folder_, settings_, step); }

bool LineThicknessModel::closeWith(std::string_view typed, std::string& message) {
  const std::optional<Extended> value = parseLineThickness(typed);
  if (!value) {
    message = std::string(kLineThicknessNotANumber);
    return false;
  }
  settings_.LineThicknessFactor = *value;
  writeLineSettings(folder_, settings_);
  return true;
}

}  // namespace qx
