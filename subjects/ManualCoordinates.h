#pragma once
// The entry window's panel "Inserimento manuale coordinate" (`PanelMan`)
// without its widgets: the latitude in degrees and minutes, the longitude
// either in degrees and minutes or in hours, minutes and seconds of time, each
// form rebuilt from the other, and the 12-character coordinates text
// ("45N28-009E11") that "&OK" copies into the result panel.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "BirthEntry.h"

namespace qx {

// The panel's fields: `EditGrdLat`, `EditNS`, `EditPriLat`; `EditGrdLon`,
// `EditEWgrd`, `EditPriLon`; `EditOreLon`, `EditMinLon`, `EditSecLon`,
// `EditEWore`.
enum class ManualField {
  LatitudeDegrees,
  LatitudeLetter,
  LatitudeMinutes,
  LongitudeDegrees,
  LongitudeDegreeLetter,
  LongitudeMinutes,
  LongitudeHours,
  LongitudeTimeMinutes,
  LongitudeTimeSeconds,
  LongitudeHourLetter,
};
inline constexpr std::size_t kManualFieldCount = 10;

inline constexpr const char* kManualCoordinatesWrong = "Coordinate Scorrette";

// How many characters fill a field: 2, 1, 2, 3, 1, 2, 2, 2, 2, 1.
std::size_t manualFieldWidth(ManualField field);

class ManualCoordinatesModel {
 public:
  enum class Mode { Degrees, Hours };

  // Opening: the latitude and the degree-longitude fields from the
  // coordinates text (by position), the hour fields empty, degree mode.
  void open(std::string_view coordinatesText);

  const std::string& text(ManualField field) const { return fields_[std::size_t(field)]; }
  FieldColour colour(ManualField field) const { return colours_[std::size_t(field)]; }
  Mode mode() const { return mode_; }

  // The focus enters a field: a degree-longitude field selects degree mode
  // and empties the hour fields, an hour field selects hour mode and empties
  // the degree-longitude fields; entering a longitude field checks the panel.
  void enter(ManualField field);
  // A key released in a field with its text (letters upper-cased): the panel
  // is checked and, when valid, rebuilt. Gives whether the field is full.
  bool edit(ManualField field, std::string_view text);

  // The check: failing fields red and emptied, passing ones aqua, an empty
  // field makes the panel invalid without a mark. When valid, the other form
  // of the longitude is filled in and the coordinates text rebuilt.
  bool check();
  bool valid() const { return valid_; }
  const std::string& coordinatesText() const { return text_; }

  // "&OK": the coordinates text when the panel is valid, otherwise nothing
  // (the window says "Coordinate Scorrette").
  std::optional<std::string> accept();

 private:
  std::string& field(ManualField f) { return fields_[std::size_t(f)]; }
  std::optional<long long> checked(ManualField f, long long low, long long high, bool& valid);
  std::optional<char> checkedLetter(ManualField f, char a, char b, bool& valid);

  std::array<std::string, kManualFieldCount> fields_;
  std::array<FieldColour, kManualFieldCount> colours_{};
  Mode mode_ = Mode::Degrees;
  bool valid_ = false;
  std::string text_;
};

}  // namespace qx
