#pragma once
// What the main window shows of the current subject (record 0 of "TMPR.ST1"
// and "TMPR.ST2"): the six lines of `MemoDati`, the annotation line of
// `MemoAnnotaz` and the subject's text behind "Apri Testo".
//
// The annotation and the text come from the hand-off files
// "FileDum\\Annotaz.dum" and "FileDum\\StrText.dum". The register and recall
// windows write both together with record 0 of TMPR whenever a subject
// becomes current, and at no other time (an empty line, an empty reference,
// for a subject without annotation or text), so the files always belong to
// the current subject and are taken as they are: line 1 of
// "FileDum\\Annotaz.dum" is the annotation; "Apri Testo" is offered when the
// text subjectTextName(a, b) (a + "txt\\" + b + ".txt") named by the two
// lines of "FileDum\\StrText.dum" exists.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ArchiveRecords.h"
#include "SubjectArchive.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr std::size_t kSubjectLineCount = 6;

// The lines of `MemoDati` (Windows-1252), from 0:
//   0 the first 38 characters of the name;
//   1 "Nascita " + dd/mm/yyyy hh:mm + "  Correz. " + the correction text;
//   2 "Località: " + the place, cleaned;
//   3 "Nazionalità: " + the nationality;
//   4 "Coordinate: " + the coordinates text;
//   5 "Calendario GREGORIANO" or "Calendario GIULIANO".
std::array<std::string, kSubjectLineCount> currentSubjectLines(const CurrentSubject& subject);

// The subject's text subjectTextName(a, b) named by "FileDum\\StrText.dum",
// when that file names one (a missing or empty file, or one without its second
// line, names none) and the text exists. A reference whose archive or number
// could not be the name of an archive or of a text names none either.
std::optional<std::string> currentSubjectText(const WorkFolder& folder);

struct CurrentSubjectView {
  std::array<std::string, kSubjectLineCount> lines;
  std::string annotation;
  std::optional<std::string> textName;  // "Apri Testo" is shown when set
};

// Everything the main window shows of the subject. A missing
// "FileDum\\Annotaz.dum", or one without a line, raises IoError.
CurrentSubjectView viewCurrentSubject(const WorkFolder& folder, const CurrentSubject& subject);

}  // namespace qx
