#include "Modification.h"

#include <cmath>
#include <cstdlib>

#include "Annotations.h"
#include "BirthCodes.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "HandOffFiles.h"
#include "IndexSorting.h"
#include "IoError.h"
#include "RealText.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

std::string part(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos) {
  return first < text.size() ? std::string(text.substr(first, count)) : std::string();
}

// An integer in characters first .. first + count - 1 within low .. high.
std::optional<int> numberIn(std::string_view text, std::size_t first, std::size_t count, int low, int high) {
  if (first + count > text.size()) return std::nullopt;
  const std::optional<long long> value = parseInteger(text.substr(first, count));
  if (!value || *value < low || *value > high) return std::nullopt;
  return int(*value);
}

std::string replaced(std::string text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
  return text;
}

}  // namespace

std::size_t modifyFieldWidth(ModifyField field) {
  switch (field) {
    case ModifyField::Name: return kIndexNameWidth;
    case ModifyField::Date: return 10;
    case ModifyField::Time: return 5;
    case ModifyField::Calendar: return 10;
    case ModifyField::Place: return 27;
    case ModifyField::Correction: return 5;
    case ModifyField::Coordinates: return 12;
    case ModifyField::Nation: return 20;
    case ModifyField::Memo4: return 65;
    default: return AnnotationRecord::kLineWidth;
  }
}

ModificationModel::ModificationModel(WorkFolder folder, Ephemeris& ephemeris,
                                     std::function<EphemerisSettings()> settings)
    : folder_(std::move(folder)), ephemeris_(ephemeris), settings_(std::move(settings)) {}

void ModificationModel::activate() {
  closeFiles();
  clearFields();
  archives_ = listArchives(folder_, false);
  archive_.clear();
  for (const ArchiveEntry& entry : archives_)
    if (entry.name == kBaseArchive) archive_ = entry.name;
  if (!archive_.empty()) openArchive();
}

std::optional<std::string> ModificationModel::chooseArchiveLine(std::string_view line) {
  if (loaded_) return std::nullopt;
  closeFiles();
  archive_ = upperCaseText(line.substr(0, 4));
  if (archive_ == kTemporaryArchive || !isListedArchive(archives_, archive_)) return std::string(kArchiveNotAllowed);
  openArchive();
  return std::nullopt;
}

void ModificationModel::openArchive() {
  const SubjectArchive archive(folder_, archive_);
  files_.open(archive);
  list_.open(*files_.index);
  list_.setSearch("", FieldColour::Aqua);
}

void ModificationModel::closeFiles() {
  list_.close();
  files_.close();
}

void ModificationModel::clearFields() {
  for (std::string& f : fields_) f.clear();
  textNumber_.clear();
  loaded_ = false;
  saved_ = false;
  chosenText_.clear();
  chosenPosition_ = 0;
}

// --- The list ---

void ModificationModel::typeSearch(std::string_view text) {
  if (!loaded_) list_.typeSearch(text);
}

void ModificationModel::enterSearchField() {
  if (loaded_ || archive_.empty()) return;
  closeFiles();
  openArchive();
}

std::optional<std::string> ModificationModel::enterInSearch() {
  if (loaded_) return std::nullopt;
  const std::optional<std::size_t> found = list_.foundMatching();
  if (!found) return std::string(kDoubleClickNameList);
  load(*found);
  return std::nullopt;
}

void ModificationModel::clickLine(int line) {
  if (!loaded_) list_.pickLine(line);
}

void ModificationModel::keyToLine(int line) {
  if (!loaded_) list_.pickLine(line);
}

std::optional<std::string> ModificationModel::enterOnLine(int line) {
  if (loaded_) return std::nullopt;
  const auto record = list_.recordAtLine(line);
  if (!record) return std::string(kDoubleClickNameList);
  const std::string text = list_.indexTextAt(*record);
  if (list_.searchText().compare(0, text.size(), text) != 0) return std::string(kDoubleClickNameList);
  load(*record);
  return std::nullopt;
}

void ModificationModel::doubleClickLine(int line) {
  if (loaded_) return;
  if (const auto record = list_.pickLine(line)) load(*record);
}

// --- Loading a subject ---

void ModificationModel::load(std::size_t record) {
  if (list_.searchColour() == FieldColour::Red) {
    list_.setSearch("", FieldColour::Red);
    return;
  }
  const std::string text = list_.indexTextAt(record);
  const std::optional<long> number = indexNumber(text);
  if (!number) {
    list_.setSearch("", FieldColour::Red);
    return;
  }
  const BirthRecord birth = files_.births->readRecord<BirthRecord>(std::size_t(*number));
  AnnotationRecord notes;
  bool hasNotes = false;
  const std::optional<long long> annotation = parseInteger(birth.AnnotationIndex());
  if (!annotation || *annotation < 0) throw IoError(IoErrorCode::InvalidNumber, files_.births->path().string());
  if (*annotation != 0 && files_.annotations) {
    notes = files_.annotations->readRecord<AnnotationRecord>(std::size_t(*annotation));
    hasNotes = true;
  }

  clearFields();
  const std::string key = birth.DateKey();
  const std::string place = birth.PlaceField();
  auto set = [this](ModifyField f, std::string value) { fields_[std::size_t(f)] = std::move(value); };
  set(ModifyField::Name, trimTrailingBlanks(text.substr(0, kIndexNameWidth)));
  const std::string dateTime = dateTimeTextOfDateKey(key);  // dd/mm/yyyy hh:mm
  set(ModifyField::Date, dateTime.substr(0, 10));
  set(ModifyField::Time, dateTime.substr(11, 5));
  set(ModifyField::Correction, part(key, 12, 5));
  set(ModifyField::Place, trimTrailingBlanks(part(place, 12, 28)));
  set(ModifyField::Nation, birth.Nationality());
  set(ModifyField::Coordinates, part(place, 0, 12));
  set(ModifyField::Calendar, birth.CalendarCode() == "GR" ? "GREGORIANO" : "GIULIANO");
  if (hasNotes) {
    set(ModifyField::Memo1, notes.Line(1));
    set(ModifyField::Memo2, notes.Line(2));
    set(ModifyField::Memo3, notes.Line(3));
    // The note without the blanks that pad it to 64, so that it can be typed
    // on; the save pads it again.
    set(ModifyField::Memo4, trimTrailingBlanks(notes.Line4Note()));
    textNumber_ = trimmed(notes.TextNumber());
  }
  loadedBirth_ = birth;
  chosenText_ = text;
  chosenPosition_ = record;
  loaded_ = true;
  saved_ = false;
  list_.setSearch("", FieldColour::Aqua);
}

void ModificationModel::setField(ModifyField which, std::string_view text) {
  if (!dataEnabled()) return;
  fields_[std::size_t(which)] = upperCaseText(text.substr(0, std::min(text.size(), modifyFieldWidth(which))));
}

// --- Saving ---

std::optional<std::string> ModificationModel::check(const std::function<bool(const std::string&)>& confirm) {
  auto f = [this](ModifyField which) -> std::string& { return fields_[std::size_t(which)]; };
  for (ModifyField which : {ModifyField::Name, ModifyField::Place, ModifyField::Nation, ModifyField::Date,
                            ModifyField::Time, ModifyField::Coordinates, ModifyField::Calendar})
    f(which) = trimmed(f(which));

  const std::string& date = f(ModifyField::Date);
  const auto day = numberIn(date, 0, 2, 1, 31);
  const auto month = numberIn(date, 3, 2, 1, 12);
  const auto year = numberIn(date, 6, 4, 1, 2080);
  // A day the month does not have (31/04, 29/02 of a common year) is refused
  // here rather than silently becoming another date; whether 29/02 of a
  // century year exists waits for the calendar below.
  if (!day || !month || !year || date.size() != 10 || !dayExists(*day, *month, *year, std::nullopt))
    return std::string(kWrongBirthDate);

  const std::string& time = f(ModifyField::Time);
  const auto hour = numberIn(time, 0, 2, 0, 23);
  const auto minute = numberIn(time, 3, 2, 0, 59);
  if (!hour || !minute || time.size() != 5) return std::string(kWrongBirthTime);

  // Exactly the 12 characters of the text: the place name follows them in the
  // birth record and is read from character 13.
  const std::string& c = f(ModifyField::Coordinates);
  if (c.size() != 12 || !numberIn(c, 0, 2, 0, 89) || !numberIn(c, 3, 2, 0, 59) || !numberIn(c, 6, 3, 0, 179) ||
      !numberIn(c, 10, 2, 0, 59) || (c[2] != 'N' && c[2] != 'S') || (c[9] != 'E' && c[9] != 'W'))
    return std::string(kIncompleteCoordinates);

  const std::string& calendar = f(ModifyField::Calendar);
  if (calendar != "GREGORIANO" && calendar != "GIULIANO") return std::string(kWrongCalendar);
  if (!dayExists(*day, *month, *year, calendar == "GREGORIANO")) return std::string(kWrongBirthDate);

  std::string& correction = f(ModifyField::Correction);
  correction = replaced(trimmed(correction), ',', '.');
  const std::optional<Extended> corr = parseReal(correction);
  if (!corr) return std::string(kWrongCorrection);
  const float value = float(*corr);
  if (!(value >= -12 && value <= 12)) return std::string(kImpossibleCorrection);

  int longitude = *numberIn(c, 6, 3, 0, 179);
  if (c[9] == 'W') longitude = -longitude;
  if (std::fabs((double(value) * 15 + longitude) / 15) > 2 && !confirm(kLongitudeQuestion))
    return std::string();  // No: stopped without a message

  day_ = *day;
  month_ = *month;
  year_ = *year;
  hour_ = *hour;
  minute_ = *minute;
  corr_ = value;
  return std::nullopt;
}

ModificationModel::SaveOutcome ModificationModel::save(const std::function<bool(const std::string&)>& confirm) {
  SaveOutcome outcome;
  if (!saveEnabled()) return outcome;
  if (std::optional<std::string> stop = check(confirm)) {
    if (!stop->empty()) outcome.message = std::move(stop);
    return outcome;
  }
  // The subject loaded must still be where it was in the index: the save
  // changes that subject and no other.
  if (!indexHolds(SubjectArchive(folder_, archive_), chosenPosition_, chosenText_)) {
    outcome.message = kChoiceNotValid;
    return outcome;
  }
  store();
  outcome.stored = true;
  return outcome;
}

void ModificationModel::store() {
  auto f = [this](ModifyField which) -> const std::string& { return fields_[std::size_t(which)]; };
  const SubjectArchive archive(folder_, archive_);

  // Everything is computed before the first file is touched.
  const std::string& coordinates = f(ModifyField::Coordinates);
  const std::string& calendar = f(ModifyField::Calendar);
  BirthRecord birth = loadedBirth_;
  birth.setDateKey(padZeros(year_, 4) + padZeros(month_, 2) + padZeros(day_, 2) + padZeros(hour_, 2) +
                   padZeros(minute_, 2) + replaced(f(ModifyField::Correction), '.', ','));
  birth.setPlaceField((coordinates + f(ModifyField::Place)).substr(0, 39));
  birth.setCalendarCode(calendar.substr(0, 2));
  birth.setNationality(f(ModifyField::Nation));
  const Extended localJd = julianDay(calendar == "GREGORIANO" ? 1 : 0, year_, month_, day_, hour_, minute_);
  const BirthCodes codes = buildCodes(ephemeris_, settings_(), localJd, Extended(corr_), hour_, minute_,
                                      geoPositionOfCoordinates(coordinates));
  birth.setPlanetsCode(codes.PlanetsCode);
  birth.setCuspsCode(codes.CuspsCode);
  birth.setAspectsCode(codes.AspectsCode);
  birth.setReserved1("");
  birth.setReserved2("");

  // Each line stripped; line 4 the stripped note padded or cut to 64, then
  // the text number, which so always stands in characters 65 to 69.
  AnnotationFields notes;
  for (std::size_t line = 0; line < 4; ++line)
    notes.lines[line] = trimmed(fields_[std::size_t(ModifyField::Memo1) + line]);
  notes.textNumber = trimmed(textNumber_);
  // Annotations left empty keep the subject's record as it is, and so do
  // annotations unchanged: a new record only for new lines.
  const AnnotationRecord newNotes = buildRegistrationAnnotation(notes);
  bool writeNotes = hasAnnotations(notes);
  const std::optional<long long> oldNotes = parseInteger(loadedBirth_.AnnotationIndex());
  if (writeNotes && oldNotes && *oldNotes > 0 && files_.annotations && std::size_t(*oldNotes) < files_.annotations->count()) {
    const AnnotationRecord stored = files_.annotations->readRecord<AnnotationRecord>(std::size_t(*oldNotes));
    bool same = true;
    for (int line = 1; line <= 4; ++line) same = same && stored.Line(line) == newNotes.Line(line);
    writeNotes = !same;
  }
  // The annotation first, then the birth record pointing to it, then the
  // index naming the birth record: each file is written only once what it
  // points to is on the disk. A new annotation is always appended, so the
  // subject's old lines stay whole until its birth record points elsewhere.
  if (writeNotes) {
    const std::size_t number = appendAnnotationRecord(archive, newNotes);
    birth.setAnnotationIndex(padZeros(long(number), 5));
  }
  // The subject changes by one write whenever it can, and keeps its birth
  // record number: new birth data under the same name rewrite the birth
  // record in place (one record, one write, the index untouched); a new name
  // with the same birth data replaces the index alone. Only a subject whose
  // name and birth data both change gets a new birth record, appended, which
  // the index then names in one step; so a kill between two writes never
  // leaves the new name over the old data or the reverse. The record left
  // behind stays unused, as a deleted subject's does.
  const long oldNumber = indexNumber(chosenText_).value_or(0);
  const bool nameKept = makeIndexText(f(ModifyField::Name), oldNumber) == chosenText_;
  const bool dataKept = birth.bytes() == loadedBirth_.bytes();
  std::size_t position = chosenPosition_;
  if (nameKept && !dataKept) {
    RecordFile births = archive.openBirths(RecordFile::Mode::ReadWrite);
    births.writeRecord(std::size_t(oldNumber), birth);
    births.sync();
  } else if (!nameKept) {
    const long birthNumber = dataKept ? oldNumber : long(archive.appendBirthRecord(birth));
    position = relocateSorted(archive, chosenPosition_, IndexRecord(makeIndexText(f(ModifyField::Name), birthNumber)));
  }

  // The index was replaced: the archive opened again, the list on the
  // subject's new place.
  closeFiles();
  openArchive();
  list_.dragTo(static_cast<long long>(position));
  saved_ = true;
  chosenText_.clear();
  chosenPosition_ = 0;
}

ModificationModel::TextOutcome ModificationModel::openText(
    const std::function<bool(const std::string&)>& confirm) {
  TextOutcome outcome;
  if (!textEnabled()) return outcome;
  ensureTextFolder(folder_, archive_);
  const std::string number = trimmed(textNumber_);
  if (isSubjectTextRef(archive_, number) && folder_.exists(subjectTextName(archive_, number))) {
    outcome.textName = subjectTextName(archive_, number);
  } else {
    const long drawn = drawTextNumber(folder_, archive_);
    textNumber_ = padZeros(drawn, 5);
    outcome.textName = createSubjectText(folder_, archive_, drawn, trimmed(field(ModifyField::Name)));
  }
  outcome.save = save(confirm);
  writeTextToEdit(folder_, outcome.textName);
  return outcome;
}

void ModificationModel::backToList() {
  clearFields();
  if (!archive_.empty() && list_.isOpen()) list_.setSearch("", FieldColour::Aqua);
}

void ModificationModel::leave() {
  closeFiles();
  clearFields();
}

}  // namespace qx
