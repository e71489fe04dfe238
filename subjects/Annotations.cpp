/*
 * Builds the annotation record of a registration, appends it to the archive's annotation file, and
 * can point a birth record at it. It also formats a stored record as one line. The annotation is
 * appended and synced before any birth record is changed, so a birth record never points at an
 * annotation missing from the disk.
 */
#include "Annotations.h"

#include "IoError.h"
#include "TextHelpers.h"

namespace qx {

bool hasAnnotations(const AnnotationFields& fields) {
  for (const std::string& line : fields.lines)
    if (!line.empty()) return true;
  // The fields count as empty only when all four lines and the text number are empty.
  return !fields.textNumber.empty();
}

AnnotationRecord buildRegistrationAnnotation(const AnnotationFields& fields) {
  AnnotationRecord record;
  for (int line = 1; line <= 3; ++line) record.setLine(line, fields.lines[std::size_t(line - 1)]);
  // The fourth line is cut, then padded with blanks to exactly kNoteWidth, so the text number
  // always starts at the same column. For example, "ab" with a text number "12" gives "ab", then
  // kNoteWidth - 2 blanks, then "12".
  std::string note = fields.lines[3].substr(0, AnnotationRecord::kNoteWidth);
  note.resize(AnnotationRecord::kNoteWidth, ' ');
  record.setLine(4, note + fields.textNumber);
  return record;
}

std::size_t appendAnnotationRecord(const SubjectArchive& archive, const AnnotationRecord& record) {
  RecordFile annotations = archive.openAnnotations(RecordFile::Mode::ReadWrite);
  // The new record takes index count(), just past the last one.
  const std::size_t number = annotations.count();
  // Numbers above kLargestRecordNumber are refused as a write failure, before anything is written.
  if (number > std::size_t(kLargestRecordNumber))
    throw IoError(IoErrorCode::WriteFailed, annotations.path().string());
  annotations.writeRecord(number, record);
  // The annotation is on the disk before a birth record points to it.
  annotations.sync();
  return number;
}

std::optional<std::size_t> appendRegistrationAnnotation(const SubjectArchive& archive,
                                                        const AnnotationFields& fields) {
  // A temporary archive, or fields with nothing in them, writes nothing and gives nullopt.
  if (archive.isTemporary() || !hasAnnotations(fields)) return std::nullopt;
  return appendAnnotationRecord(archive, buildRegistrationAnnotation(fields));
}

std::optional<std::size_t> writeRegistrationAnnotation(const SubjectArchive& archive, std::size_t birthNumber,
                                                       const AnnotationFields& fields) {
  const std::optional<std::size_t> written = appendRegistrationAnnotation(archive, fields);
  if (!written) return std::nullopt;
  const std::size_t number = *written;

  RecordFile births = archive.openBirths(RecordFile::Mode::ReadWrite);
  BirthRecord birth = births.readRecord<BirthRecord>(birthNumber);
  // The birth record's AnnotationIndex field holds the number as padZeros gives it at width 5.
  birth.setAnnotationIndex(padZeros(long(number), 5));
  births.writeRecord(birthNumber, birth);
  births.sync();
  return number;
}

std::string registeredAnnotationsLine(const AnnotationRecord& record) {
  return trimTrailingBlanks(record.Line(1)) + " " + trimTrailingBlanks(record.Line(2)) + " " +
         trimTrailingBlanks(record.Line(3)) + " " + record.Line(4);
}

std::string recalledAnnotationsLine(const AnnotationRecord& record) {
  std::string out;
  // Every line adds a leading blank, even when it is empty: the lines "a", "", "b", "" give " a  b
  // ".
  for (int line = 1; line <= 4; ++line) out += ' ' + trimmed(record.Line(line));
  return out;
}

}  // namespace qx
