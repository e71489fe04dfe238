/*
 * Runs the deletion window's state. Activation opens the base archive when it is listed. The name
 * list and search feed `show`, which reads the subject's birth and annotation records and keeps
 * its index text and list position. `deleteSubject` acts only on that kept subject. Every change
 * of archive or selection first closes the files or clears what is shown, so no earlier
 * confirmation carries over. After the index entry is removed the archive is reopened, and the
 * subject's text file is deleted last.
 */
#include "Deletion.h"

#include <filesystem>
#include <system_error>

#include "Annotations.h"
#include "HandOffFiles.h"
#include "IndexSorting.h"
#include "IoError.h"
#include "RealText.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// Gives the substring from `first`, or an empty string when `first` is at or past the end, so
// short record fields never make `substr` throw.
std::string part(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos) {
  return first < text.size() ? std::string(text.substr(first, count)) : std::string();
}

// True only for exactly five characters, each '0' to '9'; an empty or six-character text fails.
bool fiveDigits(std::string_view text) {
  if (text.size() != 5) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Characters 0-11 of the place field are the coordinates and 12-39 the place name, trimmed at the
// end. The date key's characters from 12 on are the correction. Only calendar code "GR" reads as
// Gregorian; any other code shows GIULIANO.
std::vector<std::string> deletionSummary(std::string_view indexText, const BirthRecord& birth) {
  const std::string key = birth.DateKey();
  const std::string place = birth.PlaceField();
  return {
      part(indexText, 0, kIndexNameWidth),
      "Nascita " + dateTimeTextOfDateKey(key) + "  Correz. " + part(key, 12),
      "Localit\xE0: " + trimTrailingBlanks(part(place, 12, 28)),
      "Nazionalit\xE0: " + birth.Nationality(),
      "Coordinate: " + part(place, 0, 12),
      birth.CalendarCode() == "GR" ? "Calendario: GREGORIANO" : "Calendario: GIULIANO",
      birth.Reserved2(),
  };
}

DeletionModel::DeletionModel(WorkFolder folder) : folder_(std::move(folder)) {}

void DeletionModel::activate() {
  closeFiles();
  clearShown();
  archives_ = listArchives(folder_, false);
  // When several entries are named BASE the last one wins; when none is, nothing is opened and the
  // list stays closed.
  archive_.clear();
  for (const ArchiveEntry& entry : archives_)
    if (entry.name == kBaseArchive) archive_ = entry.name;
  if (!archive_.empty()) openArchive();
}

std::optional<std::string> DeletionModel::chooseArchiveLine(std::string_view line) {
  closeFiles();
  clearShown();
  // The archive is named by the line's first four characters, upper-cased. The files were closed
  // above, so a refused name leaves no archive open.
  archive_ = upperCaseText(line.substr(0, 4));
  if (archive_ == kTemporaryArchive || !isListedArchive(archives_, archive_)) return std::string(kArchiveNotAllowed);
  openArchive();
  return std::nullopt;
}

void DeletionModel::openArchive() {
  const SubjectArchive archive(folder_, archive_);
  // The files go first: the list opens on the index that `files_` has just opened.
  files_.open(archive);
  list_.open(*files_.index);
  list_.setSearch("", FieldColour::Red);
}

void DeletionModel::closeFiles() {
  list_.close();
  files_.close();
}

void DeletionModel::clearShown() {
  confirmed_ = false;
  summary_.clear();
  annotationsText_.clear();
  textNumber_.clear();
  shownText_.clear();
  shownPosition_ = 0;
}

void DeletionModel::enterSearchField() {
  list_.setSearch("", FieldColour::Red);
  clearShown();
}

std::optional<std::string> DeletionModel::enterInSearch() {
  const std::optional<std::size_t> found = list_.foundMatching();
  if (!found) return std::string(kDoubleClickNames);
  show(*found);
  return std::nullopt;
}

void DeletionModel::clickLine(int line) {
  if (list_.pickLine(line)) clearShown();
}

std::optional<std::string> DeletionModel::enterOnLine(int line) {
  // A line without a record, such as an empty one, gives the message.
  const auto record = list_.recordAtLine(line);
  if (!record) return std::string(kDoubleClickNames);
  const std::string text = list_.indexTextAt(*record);
  // The search text's first `text.size()` characters must equal the line's whole text; a shorter
  // search text fails.
  if (list_.searchText().compare(0, text.size(), text) != 0) return std::string(kDoubleClickNames);
  show(*record);
  return std::nullopt;
}

void DeletionModel::doubleClickLine(int line) {
  if (const auto record = list_.pickLine(line)) show(*record);
}

void DeletionModel::show(std::size_t record) {
  // Cleared first, so a read that raises IoError leaves no subject confirmed.
  clearShown();
  const std::string text = list_.indexTextAt(record);
  const std::optional<long> number = indexNumber(text);
  if (!number) {
    // An index text without a birth number shows nothing and resets the search field.
    list_.setSearch("", FieldColour::Red);
    return;
  }
  const BirthRecord birth = files_.births->readRecord<BirthRecord>(std::size_t(*number));
  summary_ = deletionSummary(text, birth);
  if (files_.annotations) {
    const std::optional<long long> annotation = parseInteger(birth.AnnotationIndex());
    // A missing or negative annotation index is reported against the births file.
    if (!annotation || *annotation < 0) throw IoError(IoErrorCode::InvalidNumber, files_.births->path().string());
    const AnnotationRecord notes = files_.annotations->readRecord<AnnotationRecord>(std::size_t(*annotation));
    annotationsText_ = recalledAnnotationsLine(notes);
    // Only the subject's own record names its text: the default lines of
    // record 0 name none.
    if (*annotation != 0) textNumber_ = trimmed(notes.TextNumber());
  }
  list_.setSearch(text, FieldColour::Aqua);
  shownText_ = text;
  shownPosition_ = record;
  // Confirmation comes only after every read succeeded, together with the text and position that
  // the deletion rechecks.
  confirmed_ = true;
}

std::optional<std::string> DeletionModel::deleteSubject() {
  if (!confirmed_) return std::string(kDoubleClickOnList);
  // The subject verified, and only that one: the index must still hold its
  // text at its place, whatever the list shows now.
  if (!files_.index || !indexHolds(SubjectArchive(folder_, archive_), shownPosition_, shownText_)) {
    list_.setSearch("", FieldColour::Aqua);
    clearShown();
    return std::string(kChoiceNotValid);
  }
  const SubjectArchive archive(folder_, archive_);
  // Taken before the files close and `clearShown` runs, which would lose the position, the list
  // place and the text number.
  const std::size_t removed = shownPosition_;
  const std::size_t position = list_.position();
  const std::string number = textNumber_;

  noteArchiveInList(folder_, archive_);
  removeIndex(archive, removed);
  closeFiles();
  openArchive();
  // The list now has one record fewer, so it steps back one place unless already at the first. For
  // example, position 5 becomes 4.
  list_.dragTo(static_cast<long long>(position > list_.firstPosition() ? position - 1 : position));
  clearShown();

  // The text goes after the index entry that names it: a text is never lost
  // while its subject is listed. A number that is not five digits names no
  // file.
  if (fiveDigits(number) && isSubjectTextRef(archive_, number)) {
    // Deleted only when the file exists. A failure raises IoError after the index already lacks
    // the subject.
    const std::string name = subjectTextName(archive_, number);
    if (folder_.exists(name)) {
      std::error_code failed;
      std::filesystem::remove(folder_.resolve(name), failed);
      if (failed)
        throw IoError(ioErrorCodeFromErrno(failed.value()), folder_.resolve(name).string(), IoAction::Write,
                      failed.value());
    }
  }
  return std::nullopt;
}

void DeletionModel::leave() {
  clearShown();
  closeFiles();
}

}  // namespace qx
