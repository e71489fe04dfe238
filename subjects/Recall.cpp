/*
 * Models the recall window: it picks an archive, finds a subject through the name list and shows
 * it, then makes that subject current. activate and chooseArchiveLine close the open files and
 * open the chosen archive's files; typing, clicks and keys go to list_, whose search field holds
 * the chosen index text. showRecord and showRecalledSubject take the five digits at the end of
 * that text as a birth-record number and fill subject_ from that record and its annotation record.
 * ok writes the current subject and its hand-off files, then leave writes the chosen archive, text
 * and position before closing the files.
 */
#include "Recall.h"

#include <algorithm>

#include "Annotations.h"
#include "ChartEngine.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "RealText.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// Returns an empty string when first lies past the end, so callers can slice short fields without
// substr throwing.
std::string part(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos) {
  return first < text.size() ? std::string(text.substr(first, count)) : std::string();
}

// The five digits at the end of an index text, or nothing.
std::optional<std::string> birthNumberOf(std::string_view indexText) {
  if (indexText.size() < kIndexNumberWidth) return std::nullopt;
  // The last kIndexNumberWidth characters; any non-digit among them rejects the text.
  const std::string digits(indexText.substr(indexText.size() - kIndexNumberWidth));
  for (const char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return digits;
}

std::string dateTimeOfKey(std::string_view key) {
  // Blank-pads the key to 12 characters so every substr below stays in range: "202401150930" gives
  // "15/01/2024 09:30".
  const std::string k = part(key, 0, 12) + std::string(12 - std::min<std::size_t>(12, key.size()), ' ');
  return k.substr(6, 2) + "/" + k.substr(4, 2) + "/" + k.substr(0, 4) + " " + k.substr(8, 2) + ":" + k.substr(10, 2);
}

}  // namespace

std::string recalledName(std::string_view indexText) {
  // Without a "(" the whole text is the name, still cut to kIndexNameWidth.
  const std::size_t bracket = indexText.find('(');
  const std::string_view name = bracket == std::string_view::npos ? indexText : indexText.substr(0, bracket);
  return std::string(name.substr(0, kIndexNameWidth));
}

std::array<std::string, 3> nameWords(std::string_view name) {
  std::array<std::string, 3> words;
  std::size_t n = 0, i = 0;
  // Runs of blanks are skipped, and scanning stops after three words, so any further words are
  // dropped.
  while (n < words.size() && i < name.size()) {
    while (i < name.size() && name[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < name.size() && name[i] != ' ') ++i;
    if (i > start) words[n++] = std::string(name.substr(start, i - start));
  }
  return words;
}

std::optional<std::string> invertName(const std::array<std::string, 3>& w, int& state) {
  if (w[0].empty() || w[1].empty()) return std::nullopt;
  const bool three = !w[2].empty();
  const int orders = three ? 6 : 2;
  // A negative state starts at 0, and a larger one wraps: state 4 left by a three-word name gives
  // order 0 (w2 w1) for a two-word name.
  const int s = state < 0 ? 0 : state % orders;
  std::string name;
  if (!three) {
    name = s == 0 ? w[1] + " " + w[0] : w[0] + " " + w[1];
  } else {
    // Each row gives the word indices for one state: row 0 {1, 2, 0} puts w2, w3 and w1 in that
    // order.
    static constexpr int kOrders[6][3] = {{1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {0, 1, 2}};
    name = w[std::size_t(kOrders[s][0])] + " " + w[std::size_t(kOrders[s][1])] + " " + w[std::size_t(kOrders[s][2])];
  }
  state = s + 1 == orders ? 0 : s + 1;
  return name;
}

RecallModel::RecallModel(WorkFolder folder) : folder_(std::move(folder)) {}

void RecallModel::activate() {
  // Files and the list are closed before the state resets, so no archive stays open from an
  // earlier activation.
  closeFiles();
  list_.setSearch("", FieldColour::Red);
  clearPanel();
  order_ = 0;
  chosenIndexText_.clear();
  chosenArchive_.clear();
  chosenPosition_ = 0;
  archives_ = listArchives(folder_, false);
  archive_.clear();
  searchEnabled_ = false;
  for (const ArchiveEntry& entry : archives_)
    if (entry.name == kBaseArchive) archive_ = entry.name;
  if (!archive_.empty()) openArchive();
}

std::optional<std::string> RecallModel::chooseArchiveLine(std::string_view line) {
  closeFiles();
  list_.setSearch("", FieldColour::Red);
  clearPanel();
  archive_ = upperCaseText(line.substr(0, 4));
  // TMPR is refused after the files are closed and before anything is opened, so the list stays
  // empty.
  if (archive_ == kTemporaryArchive) {
    searchEnabled_ = false;
    return std::string(kArchiveNotAllowed);
  }
  openArchive();
  return std::nullopt;
}

void RecallModel::openArchive() {
  const SubjectArchive archive(folder_, archive_);
  files_.open(archive);
  list_.open(*files_.index);
  // An archive with no index records leaves search disabled.
  searchEnabled_ = list_.count() > 0;
}

void RecallModel::closeFiles() {
  list_.close();
  files_.close();
}

void RecallModel::clearPanel() {
  subject_ = {};
  panelEnabled_ = false;
  shown_ = false;
  textNumber_.clear();
}

// --- The search field ---

void RecallModel::typeSearch(std::string_view text) { list_.typeSearch(text); }

void RecallModel::enterSearchField() {
  list_.setSearch("", FieldColour::Red);
  clearPanel();
}

std::optional<std::string> RecallModel::enterInSearch() {
  // Once a subject is shown, Enter does nothing until clearPanel resets shown_.
  if (shown_) return std::nullopt;
  // The record found is the one the field's colour speaks of: aqua, it is
  // taken, wherever the list's limits left the middle line.
  const std::optional<std::size_t> found = list_.foundMatching();
  if (!found) return std::string(kDoubleClickNames);
  showRecord(*found);
  return std::nullopt;
}

// --- The name list ---

void RecallModel::clickLine(int line) {
  if (list_.pickLine(line)) clearPanel();
}

void RecallModel::keyToLine(int line) { list_.pickLine(line); }

std::optional<std::string> RecallModel::enterOnLine(int line) {
  if (shown_) return std::nullopt;
  const auto record = recordAtLine(line);
  if (!record) return std::string(kDoubleClickNames);
  const std::string text = indexTextAt(*record);
  // The search text must begin with the line's whole index text; a shorter search text never
  // matches.
  if (list_.searchText().compare(0, text.size(), text) != 0) return std::string(kDoubleClickNames);
  showRecord(*record);
  return std::nullopt;
}

void RecallModel::doubleClickLine(int line) {
  const auto record = recordAtLine(line);
  if (!record) return;
  // clickLine clears the panel first, so shown_ is false and showRecord fills it again.
  clickLine(line);
  showRecord(*record);
}

// --- Showing a subject ---

void RecallModel::showRecord(std::size_t record) {
  list_.setSearch(indexTextAt(record), FieldColour::Aqua);
  chosenPosition_ = record;
  showRecalledSubject();
}

void RecallModel::showRecalledSubject() {
  panelEnabled_ = true;
  // A red field means no record was found: the panel is enabled but left empty.
  if (list_.searchColour() == FieldColour::Red) {
    list_.setSearch("", FieldColour::Red);
    return;
  }
  std::string text = list_.searchText();
  std::optional<std::string> digits = birthNumberOf(text);
  if (!digits) {
    // Without trailing digits, the record at the middle line is used, and its position replaces
    // chosenPosition_.
    if (const auto middle = recordAtLine(kNameListLines / 2)) {
      text = indexTextAt(*middle);
      chosenPosition_ = *middle;
      digits = birthNumberOf(text);
    }
  }
  if (!digits) {
    list_.setSearch("", FieldColour::Red);
    return;
  }
  birthNumber_ = *digits;
  // The five digits give the record number: "00042" reads birth record 42.
  birth_ = files_.births->readRecord<BirthRecord>(std::size_t(std::stol(*digits)));

  subject_ = {};
  const std::string name = recalledName(text);
  words_ = nameWords(name);
  subject_.name = name;
  const std::string key = birth_.DateKey();
  subject_.dateTime = dateTimeOfKey(key);
  subject_.correction = part(key, 12);
  // Characters 0 to 11 of the place field are the coordinates and characters 12 to 39 are the
  // place.
  subject_.place = cleanPlaceText(trimTrailingBlanks(part(birth_.PlaceField(), 12, 28)));
  subject_.nation = birth_.Nationality();
  subject_.coordinates = part(birth_.PlaceField(), 0, 12);
  subject_.calendar = birth_.CalendarCode() == "GR" ? "GREG" : "GIUL";

  textNumber_.clear();
  if (files_.annotations) {
    const std::optional<long long> number = parseInteger(birth_.AnnotationIndex());
    // An annotation index that is not a number, or is negative, raises IoError naming the births
    // file.
    if (!number || *number < 0) throw IoError(IoErrorCode::InvalidNumber, files_.births->path().string());
    const AnnotationRecord record = files_.annotations->readRecord<AnnotationRecord>(std::size_t(*number));
    subject_.annotations = recalledAnnotationsLine(record);
    textNumber_ = trimmed(record.TextNumber());
  }

  // The field is emptied but keeps its colour, so ok() does not take it for a red field.
  list_.setSearch("", list_.searchColour());
  shown_ = true;
  chosenIndexText_ = text;
  chosenArchive_ = archive_;
}

void RecallModel::setName(std::string_view text) { subject_.name = upperCaseText(text); }
void RecallModel::setPlace(std::string_view text) { subject_.place = upperCaseText(text); }
void RecallModel::setNation(std::string_view text) { subject_.nation = upperCaseText(text); }

void RecallModel::invertName() {
  if (!shown_) return;
  if (const auto name = qx::invertName(words_, order_)) {
    subject_.name = *name;
    list_.setSearch(*name, list_.searchColour());
  }
}

bool RecallModel::ok() {
  // The first ok on a red field only turns it aqua; a later ok goes on when a subject is shown.
  if (list_.searchColour() == FieldColour::Red) {
    list_.setSearch("", FieldColour::Aqua);
    return false;
  }
  if (!shown_) return false;

  BirthRecord current = birth_;
  // The stored coordinates are kept, the edited place is appended, and the result is cut to 39
  // characters.
  current.setPlaceField((part(birth_.PlaceField(), 0, 12) + subject_.place).substr(0, 39));
  current.setNationality(subject_.nation.substr(0, 20));
  replaceCurrentSubject(folder_, IndexRecord(subject_.name.substr(0, kIndexTextWidth)), current);
  std::optional<SubjectTextRef> text;
  if (files_.annotations && isSubjectTextRef(archive_, textNumber_)) text = SubjectTextRef{archive_, textNumber_};
  handOffCurrentSubject(folder_, files_.annotations ? subject_.annotations : std::string(), text);
  writeRecalledSubjectRef(folder_, {birthNumber_, archive_});

  // leave runs before clearPanel because it writes subject_.name.
  leave();
  list_.setSearch("", list_.searchColour());
  clearPanel();
  searchEnabled_ = false;
  return true;
}

void RecallModel::leave() {
  // A position of 0 counts as none, so record 0 is never written as a last use.
  if (!chosenArchive_.empty() && !chosenIndexText_.empty() && chosenPosition_ > 0) {
    writeLastArchiveUse(folder_, {chosenArchive_, chosenIndexText_, long(chosenPosition_), subject_.name});
    chosenArchive_.clear();
    chosenIndexText_.clear();
    chosenPosition_ = 0;
  }
  closeFiles();
}

}  // namespace qx
