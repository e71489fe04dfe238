/*
 * Holds the state behind the birth-data entry panel: the name, five date fields, a locality list
 * opened on a locality archive, and the result fields. It turns all of these into a
 * PendingBirthData. Each edit sets recompute_. recompute() then checks the date and, once a
 * locality is chosen, fills the result fields from deriveTimeCorrection and locks them. When the
 * user unlocks the panel, the results can be edited by hand. proceed() locks the panel again and
 * checks name, calendar, date, place, coordinates and correction in that order, giving either a
 * warning or the pending data.
 */
#include "BirthEntry.h"

#include <cmath>

#include "Calendar.h"
#include "FirstLetters.h"
#include "RealText.h"
#include "Regimes.h"
#include "TextHelpers.h"

namespace qx {

namespace {

struct Range {
  long long low, high;
};

// The accepted values of the five fields.
constexpr std::array<Range, 5> kDateRanges = {{{1, 31}, {1, 12}, {0, 2080}, {0, 23}, {0, 59}}};
constexpr std::size_t kNameWidth = 38;
constexpr std::size_t kCalendarWidth = 4;
constexpr std::size_t kCorrectionWidth = 6;
constexpr const char* kHomeState = "ITALIA";

std::optional<long long> integerIn(std::string_view text, long long low, long long high) {
  const std::optional<long long> value = parseInteger(text);
  // Text that does not parse and a value out of range both give nothing, so callers treat them
  // alike.
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::string part(std::string_view text, std::size_t first, std::size_t count) {
  // A start past the end gives an empty string instead of throwing, and substr clamps the count to
  // what is left.
  return first < text.size() ? std::string(text.substr(first, count)) : std::string();
}

// 1900 is not a leap year here, 2000 is.
bool gregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// 1 for "GREG", 0 for "GIUL", nothing for any other text.
std::optional<int> calendarFlag(std::string_view text) {
  if (text == "GREG") return 1;
  if (text == "GIUL") return 0;
  return std::nullopt;
}

}  // namespace

std::size_t dateFieldWidth(DateField field) { return field == DateField::Year ? 4 : 2; }

bool dayExists(int day, int month, int year, std::optional<bool> gregorian) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  int days = kDays[month - 1];
  if (month == 2) {
    // With no calendar known, or the Julian one, every fourth year has 29 February, so 29/02/1900
    // passes unless gregorian is true.
    const bool leap = gregorian.value_or(false) ? gregorianLeapYear(year) : year % 4 == 0;
    if (leap) days = 29;
  }
  return day <= days;
}

bool coordinatesTextValid(std::string_view text) {
  if (text.size() < 12) return false;
  const char ns = text[2];
  const char ew = text[9];
  // The expected layout is "45N28 009E11": latitude degrees 0-89, N or S, minutes 0-60, one
  // unchecked character, longitude degrees 0-179, E or W, minutes 0-60.
  return integerIn(text.substr(0, 2), 0, 89) && (ns == 'N' || ns == 'S') && integerIn(text.substr(3, 2), 0, 60) &&
         integerIn(text.substr(6, 3), 0, 179) && (ew == 'E' || ew == 'W') && integerIn(text.substr(10, 2), 0, 60);
}

Extended longitudeOfCoordinates(std::string_view text) {
  // Unparsable parts count as 0; "009E11" gives 9 + 11/60, about 9.18, and W makes it negative.
  const Extended degrees = Extended(parseInteger(text.substr(6, 3)).value_or(0));
  const Extended minutes = Extended(parseInteger(text.substr(10, 2)).value_or(0));
  const Extended longitude = degrees + minutes / 60;
  return text[9] == 'W' ? -longitude : longitude;
}

std::string zoneTextOfCorrection(std::string_view correctionField) {
  std::string field = trimmed(correctionField);
  // A correction typed without its sign is a positive one.
  if (!field.empty() && field.front() != '+' && field.front() != '-') field.insert(field.begin(), '+');
  // The zone takes the opposite sign and at most four characters after it, with the point turned
  // into a comma: " 1.5" becomes "+1.5" and then "-1,5"; an empty field gives "-" alone.
  std::string zone = field.empty() || field.front() == '+' ? "-" : "+";
  zone += part(field, 1, 4);
  for (char& c : zone)
    if (c == '.') c = ',';
  return zone;
}

BirthEntryModel::BirthEntryModel(WorkFolder folder, RegimeSource& regimes)
    : folder_(std::move(folder)), regimes_(regimes) {}

void BirthEntryModel::activate(int calendarOption) {
  calendarOption_ = calendarOption;
  for (std::size_t i = 0; i < date_.size(); ++i) {
    date_[i].clear();
    dateColour_[i] = FieldColour::Plain;
  }
  focus_.reset();
  locked_ = true;
  proceedEnabled_ = false;
  openArchive(LocalityArchive::Italy);
  // Set after openArchive, because openArchive clears every result field.
  result_[std::size_t(ResultField::State)] = kHomeState;
}

void BirthEntryModel::openArchive(LocalityArchive archive) {
  // The chosen locality and the typed text are dropped together with the list, so recompute cannot
  // derive results from a place of the previous archive.
  list_.reset();
  clearResults();
  localityText_.clear();
  localityChosen_.reset();
  found_ = 0;
  archive_ = archive;
  list_.emplace(folder_, archive);
  recompute_ = true;
}

void BirthEntryModel::cancel() {
  list_.reset();
  clearResults();
}

void BirthEntryModel::clearResults() {
  for (std::string& text : result_) text.clear();
  localTime_ = false;
  noteShown_ = false;
  regimeListName_.clear();
  regimeList_.clear();
  // Only a locked panel loses "OK Prosegui"; an unlocked one keeps it for the values typed by
  // hand.
  if (locked_) proceedEnabled_ = false;
}

void BirthEntryModel::setName(std::string_view text) {
  name_ = upperCaseText(text.substr(0, kNameWidth));
  recompute_ = true;
}

bool BirthEntryModel::setDateText(DateField field, std::string_view text) {
  std::string& value = date_[index(field)];
  value = trimmed(text);
  recompute_ = true;
  // True once the field reaches its full width (four digits for the year, two for the others);
  // shorter text is kept as typed.
  return value.size() >= dateFieldWidth(field);
}

void BirthEntryModel::setDateAndTime(int day, int month, int year, int hour, int minute) {
  date_[index(DateField::Day)] = padZeros(day, 2);
  date_[index(DateField::Month)] = padZeros(month, 2);
  date_[index(DateField::Year)] = padZeros(year, 4);
  date_[index(DateField::Hour)] = padZeros(hour, 2);
  date_[index(DateField::Minute)] = padZeros(minute, 2);
  recompute_ = true;
}

bool BirthEntryModel::dateComplete() const {
  for (const std::string& text : date_)
    if (text.empty()) return false;
  return true;
}

void BirthEntryModel::refuseDateField(DateField field) {
  date_[index(field)].clear();
  dateColour_[index(field)] = FieldColour::Red;
  // checkDate resets focus_ first, so focus goes to the first refused field in kDateFields order.
  if (!focus_) focus_ = field;
}

BirthEntryModel::DateState BirthEntryModel::checkDate(std::optional<bool> gregorian) {
  focus_.reset();
  // An incomplete date gets no colours and no message.
  if (!dateComplete()) return DateState::Incomplete;
  std::array<std::optional<long long>, 5> values;
  for (DateField field : kDateFields) {
    const Range range = kDateRanges[index(field)];
    values[index(field)] = integerIn(date_[index(field)], range.low, range.high);
  }
  // A day the month does not have is as wrong as day 32: 31/02 would
  // otherwise become 2 or 3 March.
  const auto& day = values[index(DateField::Day)];
  const auto& month = values[index(DateField::Month)];
  const auto& year = values[index(DateField::Year)];
  if (day && month && year && !dayExists(int(*day), int(*month), int(*year), gregorian))
    values[index(DateField::Day)].reset();

  bool valid = true;
  for (DateField field : kDateFields) {
    if (values[index(field)]) {
      dateColour_[index(field)] = FieldColour::Aqua;
    } else {
      refuseDateField(field);
      valid = false;
    }
  }
  return valid ? DateState::Valid : DateState::Invalid;
}

BirthDateTime BirthEntryModel::birthDateTime() const {
  // Fields that do not parse become 0; the callers use it only after the fields have been checked.
  auto value = [this](DateField field) { return int(parseInteger(date_[index(field)]).value_or(0)); };
  return {value(DateField::Year), value(DateField::Month), value(DateField::Day), value(DateField::Hour),
          value(DateField::Minute)};
}

// --- Localities ---

std::vector<std::string> BirthEntryModel::listLines() const {
  // Without an open list, kLines empty lines are returned so the view keeps its size.
  if (!list_) return std::vector<std::string>(LocalityList::kLines);
  return list_->lines();
}

void BirthEntryModel::typeLocality(std::string_view text) {
  localityText_ = upperCaseText(text);
  localityChosen_.reset();
  found_ = 0;
  if (list_) {
    // found_ is the record the typed letters reach, and the list moves there; 0 is read by
    // enterLocality as nothing found.
    found_ = reachLastRecord(list_->search(localityText_), list_->count(), localityKey(localityText_),
                             [this](std::size_t i) { return list_->file().record(i).name(); });
    list_->moveTo(static_cast<long long>(found_));
  }
  recompute_ = true;
}

void BirthEntryModel::clickLocality() {
  localityText_.clear();
  found_ = 0;
  localityChosen_.reset();
  if (list_) list_->moveTo(static_cast<long long>(LocalityList::kFirstPosition));
  recompute_ = true;
}

std::optional<EntryMessage> BirthEntryModel::enterLocality() {
  if (!dateComplete()) return EntryMessage{kEnterBirthDate, false};
  if (!list_) return EntryMessage{kDoubleClickLocality, false};
  // The record the letters found, the one the list is centred on; at the
  // ends of the archive, where the list cannot centre it, still that one.
  // Nothing typed matches nothing: Enter never picks a place the user did
  // not name.
  const std::size_t record = found_ ? found_ : list_->position();
  // Refused when nothing is typed or when the record's name does not begin with the typed letters.
  if (trimmed(localityText_).empty() || !list_->beginsWithTyped(record, localityText_))
    return EntryMessage{kDoubleClickLocality, false};
  chooseRecord(record);
  return std::nullopt;
}

void BirthEntryModel::chooseLine(int line) {
  if (!list_) return;
  if (const auto record = list_->recordAtLine(line)) chooseRecord(*record);
}

void BirthEntryModel::chooseRecord(std::size_t record) {
  const Locality locality = list_->file().locality(record);
  localityText_ = trimTrailingBlanks(locality.name);
  localityChosen_ = locality;
  // Clearing these means that, until recompute derives them again, no calendar or correction from
  // the previous place is shown.
  result_[std::size_t(ResultField::Correction)].clear();
  result_[std::size_t(ResultField::Calendar)].clear();
  recompute_ = true;
}

bool BirthEntryModel::scrollList(long long lines) {
  if (!list_) return false;
  recompute_ = true;
  return list_->scrollBy(lines);
}

void BirthEntryModel::moveList(long long position) {
  if (!list_) return;
  list_->moveTo(position);
  recompute_ = true;
}

// --- Recomputation ---

std::optional<EntryMessage> BirthEntryModel::recompute() {
  // Runs only after an edit has set recompute_; a second call with no edit in between returns
  // nothing.
  if (!recompute_) return std::nullopt;
  recompute_ = false;
  noteShown_ = false;
  // No calendar is known yet, so the leap rule of every fourth year applies here, and the day is
  // checked again below once the calendar has been found.
  const DateState state = checkDate(std::nullopt);
  const bool derive = state == DateState::Valid && localityChosen_;
  // Results derived for other fields must not be handed on: while the panel
  // is locked, "OK Prosegui" waits for a derivation that matches the fields.
  if (!derive && locked_) proceedEnabled_ = false;
  if (state == DateState::Invalid) return EntryMessage{kWrongDate, true};
  if (!derive) return std::nullopt;

  proceedEnabled_ = false;
  const BirthDateTime birth = birthDateTime();
  const TimeCorrectionResult derived = deriveTimeCorrection(regimes_, *localityChosen_, birth, calendarOption_);
  // 29 February of a year the calendar found has no leap day in.
  if (!dayExists(birth.day, birth.month, birth.year, derived.gregorian)) {
    refuseDateField(DateField::Day);
    return EntryMessage{kWrongDate, true};
  }
  auto set = [this](ResultField field, std::string text) { result_[std::size_t(field)] = std::move(text); };
  set(ResultField::Calendar, derived.calendarText);
  set(ResultField::Correction, derived.correctionText);
  localTime_ = derived.localMeanTime;
  set(ResultField::ExtendedDate, derived.extendedDateText);
  set(ResultField::JulianDay, derived.julianDayText);
  set(ResultField::Place, trimTrailingBlanks(localityChosen_->name));
  set(ResultField::State, trimTrailingBlanks(localityChosen_->state));
  set(ResultField::Coordinates, derived.coordinatesText);
  regimeListName_ = derived.regimeListName;
  regimeList_ = derived.regimeList;
  noteShown_ = derived.outdatedNote;
  locked_ = true;
  while (!name_.empty() && name_.back() == ' ') name_.pop_back();
  // Trailing blanks are dropped, so a name made only of blanks leaves "OK Prosegui" disabled.
  proceedEnabled_ = !name_.empty();
  return std::nullopt;
}

// --- The result panel by hand ---

void BirthEntryModel::toggleLock() {
  locked_ = !locked_;
  // Unlocking enables "OK Prosegui" at once; locking again leaves it as it was.
  if (!locked_) proceedEnabled_ = true;
}

void BirthEntryModel::editResult(ResultField field, std::string_view text) {
  // While the panel is locked, hand edits are ignored.
  if (locked_) return;
  std::string& value = result_[std::size_t(field)];
  switch (field) {
    case ResultField::Calendar:
      value = upperCaseText(text.substr(0, kCalendarWidth));
      recomputeJulianDayFromCalendar();
      break;
    case ResultField::Coordinates: value = upperCaseText(text); break;
    case ResultField::Correction: value = std::string(text.substr(0, kCorrectionWidth)); break;
    default: value = std::string(text); break;
  }
}

void BirthEntryModel::recomputeJulianDayFromCalendar() {
  std::string& julianDay = result_[std::size_t(ResultField::JulianDay)];
  julianDay.clear();
  const std::optional<int> flag = calendarFlag(result_[std::size_t(ResultField::Calendar)]);
  // If the calendar text is neither "GREG" nor "GIUL", or any date field does not parse, the
  // Julian day stays empty.
  if (!flag) return;
  for (const std::string& text : date_)
    if (!parseInteger(text)) return;
  const BirthDateTime b = birthDateTime();
  julianDay = fixedDecimal(qx::julianDay(*flag, b.year, b.month, b.day, b.hour, b.minute), 11);
}

void BirthEntryModel::upperCasePlace() {
  if (locked_) return;
  std::string& place = result_[std::size_t(ResultField::Place)];
  place = upperCaseText(place);
}

void BirthEntryModel::setLocalTime(bool checked) {
  if (locked_) return;
  localTime_ = checked;
  std::string& correction = result_[std::size_t(ResultField::Correction)];
  if (!checked) {
    correction.clear();
    return;
  }
  const std::string& coordinates = result_[std::size_t(ResultField::Coordinates)];
  // If the coordinates are not valid, the correction keeps its previous value; unchecking always
  // clears it.
  if (coordinatesTextValid(coordinates)) correction = localMeanTimeText(longitudeOfCoordinates(coordinates), false);
}

// --- "OK Prosegui" ---

BirthEntryModel::ProceedOutcome BirthEntryModel::proceed() {
  // Locking first means any later hand edit needs the panel to be unlocked again.
  locked_ = true;
  auto warning = [](const char* text) { return ProceedOutcome{EntryMessage{text, false}, std::nullopt}; };
  auto result = [this](ResultField field) -> const std::string& { return result_[std::size_t(field)]; };

  if (trimmed(name_).empty()) return warning(kMissingName);
  const std::optional<int> flag = calendarFlag(result(ResultField::Calendar));
  if (!flag) return warning(kMissingCalendar);
  // The date is checked with the panel's calendar: flag 1 applies the Gregorian leap rule. An
  // incomplete date gives an outcome with neither message nor data.
  switch (checkDate(*flag == 1)) {
    case DateState::Incomplete: return {};
    case DateState::Invalid: return {EntryMessage{kWrongDate, true}, std::nullopt};
    case DateState::Valid: break;
  }
  PendingBirthData pending;
  const BirthDateTime b = birthDateTime();
  const Extended j = julianDay(*flag, b.year, b.month, b.day, b.hour, b.minute);
  pending.dateTimeText = jdToText(j, *flag == 1);
  if (trimmed(result(ResultField::Place)).empty()) return warning(kMissingPlace);
  pending.place = result(ResultField::Place);
  const std::string& coordinates = result(ResultField::Coordinates);
  if (!coordinatesTextValid(coordinates)) return warning(kWrongCoordinates);
  pending.coordinates = coordinates.substr(0, 12);
  if (trimmed(result(ResultField::Correction)).empty()) return warning(kMissingCorrection);
  pending.zoneText = zoneTextOfCorrection(result(ResultField::Correction));
  // The register turns the zone text back into the correction: what follows
  // the sign must be a number (a sign alone stands for 0).
  if (pending.zoneText.size() > 1 && !parseReal(pending.zoneText)) return warning(kMissingCorrection);
  // A Julian day that does not parse is handed on as 0.
  pending.julianDay = parseReal(result(ResultField::JulianDay)).value_or(0);
  pending.nationality = result(ResultField::State);
  pending.name = name_.substr(0, kNameWidth);
  pending.gregorian = std::uint8_t(*flag);
  return {std::nullopt, pending};
}

}  // namespace qx
