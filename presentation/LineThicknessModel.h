#pragma once
// What the line-thickness window (TFoSpeLin, "Spessore Linee") does: it shows
// the line thickness factor of the line settings file, steps it up (divided
// by 0.95) or down (multiplied by 0.95), resets it to 1, and takes a typed
// value when it closes; every change is kept between 0.5 and 4 and written to
// the whole settings file at once. A typed text that is not a number is
// refused with a message and nothing is written.

#include <optional>
#include <string>
#include <string_view>

#include "Extended.h"
#include "LineAdjustments.h"
#include "LineSettings.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr std::string_view kLineThicknessNotANumber =
    "Il fattore di spessore deve essere un numero, da 0,5 a 4 (ad esempio 1,25).";

// The factor as the edit shows it: the general decimal form ("1", "1,05")
// cut to 4 characters.
std::string lineThicknessText(Extended factor);

// A typed factor: a decimal number with "," or "." (blanks around it
// allowed), kept between 0.5 and 4; nothing for any other text.
std::optional<Extended> parseLineThickness(std::string_view typed);

class LineThicknessModel {
 public:
  explicit LineThicknessModel(const WorkFolder& folder) : folder_(folder) {}

  // Reads the line settings file (at each opening).
  void load();

  Extended factor() const { return settings_.LineThicknessFactor; }
  std::string text() const { return lineThicknessText(factor()); }
  const LineSettings& settings() const { return settings_; }

  // The spin button's arrows and "Reset"; each writes the file.
  void step(LineThicknessStep step);

  // Closing with the edit's text: a number is kept within 0.5..4, written,
  // and true is given (the edit then shows text()); any other text gives
  // false with `message` set and writes nothing.
  bool closeWith(std::string_view typed, std::string& message);

 private:
  const WorkFolder& folder_;
  LineSettings settings_;
};

}  // namespace qx
