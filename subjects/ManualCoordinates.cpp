/*
 * Keeps the ten field texts and their colours by ManualField index and turns them into a
 * coordinates text. open seeds them from an existing text, enter picks the longitude form by
 * clearing the other form, and edit stores a key's text and reruns check. check validates only the
 * fields of the current mode. When it passes, it refills the other longitude form and rebuilds
 * text_. accept reruns check, so it never returns a text older than the fields.
 */
#include "ManualCoordinates.h"

#include <cmath>

#include "RealText.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// Indexed by ManualField's order, so this table must follow the enum.
constexpr std::array<std::size_t, kManualFieldCount> kWidths = {2, 1, 2, 3, 1, 2, 2, 2, 2, 1};

bool isLetterField(ManualField f) {
  return f == ManualField::LatitudeLetter || f == ManualField::LongitudeDegreeLetter ||
         f == ManualField::LongitudeHourLetter;
}

bool isDegreeLongitude(ManualField f) {
  return f == ManualField::LongitudeDegrees || f == ManualField::LongitudeDegreeLetter ||
         f == ManualField::LongitudeMinutes;
}

bool isHourLongitude(ManualField f) {
  return f == ManualField::LongitudeHours || f == ManualField::LongitudeTimeMinutes ||
         f == ManualField::LongitudeTimeSeconds || f == ManualField::LongitudeHourLetter;
}

// A text shorter than `first` gives an empty field instead of a failing substr.
std::string part(std::string_view text, std::size_t first, std::size_t count) {
  return first < text.size() ? trimmed(text.substr(first, count)) : std::string();
}

}  // namespace

std::size_t manualFieldWidth(ManualField field) { return kWidths[std::size_t(field)]; }

void ManualCoordinatesModel::open(std::string_view coordinatesText) {
  for (std::size_t i = 0; i < kManualFieldCount; ++i) {
    fields_[i].clear();
    colours_[i] = FieldColour::Plain;
  }
  // The positions follow "45N28-009E11". Degrees sit at 0-1, the letter at 2, minutes at 3-4, and
  // "-" at 5. The longitude degrees sit at 6-8, its letter at 9, and its minutes at 10-11.
  field(ManualField::LatitudeDegrees) = part(coordinatesText, 0, 2);
  field(ManualField::LatitudeLetter) = part(coordinatesText, 2, 1);
  field(ManualField::LatitudeMinutes) = part(coordinatesText, 3, 2);
  field(ManualField::LongitudeDegrees) = part(coordinatesText, 6, 3);
  field(ManualField::LongitudeDegreeLetter) = part(coordinatesText, 9, 1);
  field(ManualField::LongitudeMinutes) = part(coordinatesText, 10, 2);
  mode_ = Mode::Degrees;
  valid_ = false;
  text_.clear();
}

// Latitude fields change nothing here. The cleared form is refilled by check only when the panel
// is valid.
void ManualCoordinatesModel::enter(ManualField f) {
  if (isDegreeLongitude(f)) {
    mode_ = Mode::Degrees;
    for (ManualField hour : {ManualField::LongitudeHours, ManualField::LongitudeTimeMinutes,
                             ManualField::LongitudeTimeSeconds, ManualField::LongitudeHourLetter})
      field(hour).clear();
    check();
  } else if (isHourLongitude(f)) {
    mode_ = Mode::Hours;
    for (ManualField degree :
         {ManualField::LongitudeDegrees, ManualField::LongitudeDegreeLetter, ManualField::LongitudeMinutes})
      field(degree).clear();
    check();
  }
}

bool ManualCoordinatesModel::edit(ManualField f, std::string_view text) {
  // Upper-casing lets a typed "n" pass the check as "N". The full flag lets the window move the
  // focus on.
  field(f) = isLetterField(f) ? upperCaseText(text) : std::string(text);
  const bool full = field(f).size() >= manualFieldWidth(f);
  check();
  return full;
}

std::optional<long long> ManualCoordinatesModel::checked(ManualField f, long long low, long long high, bool& valid) {
  std::string& text = field(f);
  // An empty field fails without changing its colour, so a red mark from an earlier failure stays.
  if (text.empty()) {
    valid = false;
    return std::nullopt;
  }
  const std::optional<long long> value = parseInteger(text);
  if (!value || *value < low || *value > high) {
    // The wrong entry is erased, so the next check sees the field as empty.
    text.clear();
    colours_[std::size_t(f)] = FieldColour::Red;
    valid = false;
    return std::nullopt;
  }
  colours_[std::size_t(f)] = FieldColour::Aqua;
  return value;
}

std::optional<char> ManualCoordinatesModel::checkedLetter(ManualField f, char a, char b, bool& valid) {
  std::string& text = field(f);
  if (text.empty()) {
    valid = false;
    return std::nullopt;
  }
  if (text != std::string(1, a) && text != std::string(1, b)) {
    text.clear();
    colours_[std::size_t(f)] = FieldColour::Red;
    valid = false;
    return std::nullopt;
  }
  colours_[std::size_t(f)] = FieldColour::Aqua;
  return text.front();
}

// Every field is checked even after one fails, because validity flows through `valid` and is not
// tested between calls. This way each field gets its colour.
bool ManualCoordinatesModel::check() {
  bool valid = true;
  const auto latDegrees = checked(ManualField::LatitudeDegrees, 0, 90, valid);
  const auto latLetter = checkedLetter(ManualField::LatitudeLetter, 'N', 'S', valid);
  const auto latMinutes = checked(ManualField::LatitudeMinutes, 0, 59, valid);

  std::optional<long long> lonDegrees, lonMinutes, hours, minutes, seconds;
  std::optional<char> lonLetter;
  if (mode_ == Mode::Degrees) {
    lonDegrees = checked(ManualField::LongitudeDegrees, 0, 180, valid);
    lonLetter = checkedLetter(ManualField::LongitudeDegreeLetter, 'E', 'W', valid);
    lonMinutes = checked(ManualField::LongitudeMinutes, 0, 59, valid);
  } else {
    hours = checked(ManualField::LongitudeHours, 0, 12, valid);
    lonLetter = checkedLetter(ManualField::LongitudeHourLetter, 'E', 'W', valid);
    minutes = checked(ManualField::LongitudeTimeMinutes, 0, 59, valid);
    seconds = checked(ManualField::LongitudeTimeSeconds, 0, 59, valid);
  }
  // Cleared before the early returns, so valid() is never true over a failed check.
  valid_ = false;
  if (!valid) return false;

  // This catches 90 with nonzero minutes, such as 90N30. No field is marked for it.
  if (Extended(*latDegrees) + Extended(*latMinutes) / 60 > 90) return false;
  std::string text = padZeros(long(*latDegrees), 2) + *latLetter + padZeros(long(*latMinutes), 2) + "-";

  const std::string letter(1, *lonLetter);
  long degreesShown = 0, minutesShown = 0;
  if (mode_ == Mode::Degrees) {
    const Extended longitude = Extended(*lonDegrees) + Extended(*lonMinutes) / 60;
    if (longitude > 180) return false;
    // The same longitude in time: 15 degrees an hour, to the nearest second.
    const long totalSeconds = std::lround(double(longitude / 15 * 3600));
    field(ManualField::LongitudeHours) = padZeros(totalSeconds / 3600, 2);
    field(ManualField::LongitudeTimeMinutes) = padZeros(totalSeconds % 3600 / 60, 2);
    field(ManualField::LongitudeTimeSeconds) = padZeros(totalSeconds % 60, 2);
    field(ManualField::LongitudeHourLetter) = letter;
    degreesShown = long(*lonDegrees);
    minutesShown = long(*lonMinutes);
  } else {
    // Example: 11h 59m 59s gives 179.9958 degrees, which becomes 179 degrees and round(59.75) =
    // 60, so "179E60". 12h 0m 1s exceeds 180 and is refused.
    const Extended longitude =
        (Extended(*hours) + Extended(*minutes) / 60 + Extended(*seconds) / 3600) * 15;
    if (longitude > 180) return false;
    degreesShown = long(std::trunc(longitude));
    // Rounded and not carried into the degrees: 60 may appear, as in every
    // coordinates text.
    minutesShown = std::lround(double((longitude - std::trunc(longitude)) * 60));
    field(ManualField::LongitudeDegrees) = padZeros(degreesShown, 3);
    field(ManualField::LongitudeMinutes) = padZeros(minutesShown, 2);
    field(ManualField::LongitudeDegreeLetter) = letter;
  }
  // For example, "45N28-" followed by "009E11".
  text_ = text + padZeros(degreesShown, 3) + letter + padZeros(minutesShown, 2);
  valid_ = true;
  return true;
}

std::optional<std::string> ManualCoordinatesModel::accept() {
  if (!check()) return std::nullopt;
  return text_;
}

}  // namespace qx
