/*
 * Builds the main window's view of the current subject from its archive records and two hand-off
 * files. A missing or short text reference only means no text, while a missing annotation file
 * propagates IoError out of viewCurrentSubject.
 */
#include "CurrentSubjectView.h"

#include "ChartEngine.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// Gives an empty string instead of letting substr throw when `first` is past the end; e.g.
// part("abc", 5, 2) is "" and part("abc", 1, 9) is "bc".
std::string part(const std::string& text, std::size_t first, std::size_t count) {
  return first < text.size() ? text.substr(first, count) : std::string();
}

}  // namespace

std::array<std::string, kSubjectLineCount> currentSubjectLines(const CurrentSubject& subject) {
  const std::string dateKey = subject.birth.DateKey();
  const std::string place = subject.birth.PlaceField();
  return {
      trimTrailingBlanks(part(subject.index.indexText(), 0, kIndexNameWidth)),
      "Nascita " + dateTimeTextOfDateKey(dateKey) + "  Correz. " + trimTrailingBlanks(part(dateKey, 12, 5)),
      "Localit\xE0: " + cleanPlaceText(part(place, 12, 28)),
      "Nazionalit\xE0: " + subject.birth.Nationality(),
      "Coordinate: " + part(place, 0, 12),
      subject.birth.CalendarCode() == "GR" ? "Calendario GREGORIANO" : "Calendario GIULIANO",
  };
}

std::optional<std::string> currentSubjectText(const WorkFolder& folder) {
  std::optional<SubjectTextRef> ref;
  try {
    ref = readSubjectTextRef(folder);
  } catch (const IoError&) {
    // A reference without its second line names no text.
    return std::nullopt;
  }
  // The reference is checked before subjectTextName builds a path from it, so a rejected archive
  // or number never reaches the folder lookup.
  if (!ref || !isSubjectTextRef(ref->archive, ref->number)) return std::nullopt;
  const std::string name = subjectTextName(ref->archive, ref->number);
  if (!folder.exists(name)) return std::nullopt;
  return name;
}

CurrentSubjectView viewCurrentSubject(const WorkFolder& folder, const CurrentSubject& subject) {
  CurrentSubjectView view;
  view.lines = currentSubjectLines(subject);
  view.annotation = readAnnotationsLine(folder);
  view.textName = currentSubjectText(folder);
  return view;
}

}  // namespace qx
