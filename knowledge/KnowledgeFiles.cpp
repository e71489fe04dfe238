/*
 * Reads and writes the knowledge-base files through the WorkFolder. Record files are copied in and
 * out whole as fixed-size records, text lists as CR LF lines, and name lists as one short string
 * per record after any reserved leading records. Readers open work.resolve paths and writers pass
 * work.pathForWrite paths to replaceFileContents. The lookups scan from record 1 on, comparing
 * normalized key texts, either over in-memory record spans or over the name fields of the remedy
 * file alone.
 */
#include "KnowledgeFiles.h"

#include <algorithm>

#include "KnowledgeTexts.h"
#include "RecordFile.h"
#include "SafeReplace.h"
#include "TextFile.h"

namespace qx {

namespace {

// Copies each whole record of the file into its own Record, and a tail shorter than Record::kSize
// is ignored: a 9630-byte remedy file gives 2 records of 4814 bytes and drops the last 2 bytes.
template <class Record>
std::vector<Record> readAll(const WorkFolder& work, std::string_view file) {
  const std::vector<std::uint8_t> bytes = readWholeFile(work.resolve(file));
  const std::size_t count = bytes.size() / Record::kSize;
  std::vector<Record> records(count);
  for (std::size_t i = 0; i < count; ++i)
    std::copy_n(bytes.begin() + std::ptrdiff_t(i * Record::kSize), Record::kSize, records[i].bytes().begin());
  return records;
}

// Concatenates the raw bytes of the records in span order, so record 0 must come first; an empty
// span passes no bytes to replaceFileContents.
template <class Record>
void writeAll(const WorkFolder& work, std::string_view file, std::span<const Record> records) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(records.size() * Record::kSize);
  for (const Record& r : records) bytes.insert(bytes.end(), r.bytes().begin(), r.bytes().end());
  replaceFileContents(work.pathForWrite(file), bytes);
}

}  // namespace

std::size_t recordCount(const WorkFolder& work, std::string_view file, std::size_t recordSize) {
  return RecordFile(work.resolve(file), recordSize, RecordFile::Mode::Read).count();
}

std::vector<RemedyRecord> readRemedyRecords(const WorkFolder& work) { return readAll<RemedyRecord>(work, kRemedyFile); }

std::vector<RepertoryRecord> readRepertoryRecords(const WorkFolder& work) {
  return readAll<RepertoryRecord>(work, kRepertoryFile);
}

std::vector<PlantSheetRecord> readPlantSheetRecords(const WorkFolder& work) {
  return readAll<PlantSheetRecord>(work, kPlantSheetFile);
}

void writeRemedyRecords(const WorkFolder& work, std::span<const RemedyRecord> records) {
  writeAll(work, kRemedyFile, records);
}

void writeRepertoryRecords(const WorkFolder& work, std::span<const RepertoryRecord> records) {
  writeAll(work, kRepertoryFile, records);
}

void writePlantSheetRecords(const WorkFolder& work, std::span<const PlantSheetRecord> records) {
  writeAll(work, kPlantSheetFile, records);
}

// Reads just the Rimedio field of each record with readPart at its offset instead of whole
// 4814-byte records; names stays indexed by record number, so names[0] is the reserved record's.
std::vector<std::string> readRemedyNames(const WorkFolder& work) {
  const RecordFile file(work.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
  const std::size_t count = file.count();
  const Field& f = RemedyRecord::kRimedio;
  std::vector<std::string> names;
  names.reserve(count);
  std::array<std::uint8_t, RemedyRecord::kRimedio.width> field{};
  for (std::size_t i = 0; i < count; ++i) {
    file.readPart(i, f.offset, field);
    names.push_back(shortStringText(field.data(), f.capacity()));
  }
  return names;
}

std::vector<std::string> readTextList(const WorkFolder& work, std::string_view file) {
  return readTextLines(work.resolve(file));
}

void writeTextList(const WorkFolder& work, std::string_view file, std::span<const std::string> lines) {
  std::size_t size = 0;
  // Each line needs its own bytes plus the two terminator bytes; every line, the last included,
  // ends with CR LF, and an empty span gives no bytes.
  for (const std::string& line : lines) size += line.size() + 2;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  replaceFileContents(work.pathForWrite(file), bytes);
}

// Records before firstEntry are skipped, and a file with no more records than that gives no names;
// the text capacity passed is the record size less one, as a 51-byte remedy record holds 50
// characters.
std::vector<std::string> readNameList(const WorkFolder& work, const NameListFile& list) {
  const std::vector<std::uint8_t> bytes = readWholeFile(work.resolve(list.file));
  const std::size_t count = bytes.size() / list.recordSize;
  std::vector<std::string> names;
  for (std::size_t i = list.firstEntry; i < count; ++i)
    names.push_back(shortStringText(bytes.data() + i * list.recordSize, list.recordSize - 1));
  return names;
}

void writeNameList(const WorkFolder& work, const NameListFile& list, std::span<const std::string> names) {
  // The buffer starts zeroed, so the reserved records before firstEntry are all zero bytes; for
  // the plant list, 3 names give (1 + 3) * 21 = 84 bytes, with the names at offsets 21, 42 and 63.
  std::vector<std::uint8_t> bytes((list.firstEntry + names.size()) * list.recordSize, 0);
  for (std::size_t i = 0; i < names.size(); ++i)
    assignShortString(bytes.data() + (list.firstEntry + i) * list.recordSize, list.recordSize - 1, names[i]);
  replaceFileContents(work.pathForWrite(list.file), bytes);
}

// Normalizes the wanted name once, then reads only the name field of each record from 1 on and
// returns the first whose listText form equals it.
std::optional<std::size_t> FindRemedyByName(const WorkFolder& work, std::string_view name) {
  const std::string wanted = listText(name);
  const RecordFile file(work.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
  const std::size_t count = file.count();
  const Field& f = RemedyRecord::kRimedio;
  std::array<std::uint8_t, RemedyRecord::kRimedio.width> field{};
  for (std::size_t i = 1; i < count; ++i) {
    file.readPart(i, f.offset, field);
    if (listText(shortStringText(field.data(), f.capacity())) == wanted) return i;
  }
  return std::nullopt;
}

namespace {

// Compares textOf of each record from 1 on against the already normalized key and keeps matches in
// ascending record order; a span of zero or one record gives none.
template <class Record, class TextOf>
std::vector<std::size_t> recordsWhere(std::span<const Record> records, std::string_view wanted, TextOf textOf) {
  std::vector<std::size_t> found;
  for (std::size_t i = 1; i < records.size(); ++i)
    if (textOf(records[i]) == wanted) found.push_back(i);
  return found;
}

}  // namespace

std::vector<std::size_t> remedyUses(std::span<const RemedyRecord> records, std::string_view name) {
  return recordsWhere(records, listText(name), [](const RemedyRecord& r) { return listText(r.Rimedio()); });
}

std::vector<std::size_t> remediesForSymptom(std::span<const RemedyRecord> records, std::string_view symptom) {
  return recordsWhere(records, listText(symptom), [](const RemedyRecord& r) { return listText(r.Indicazioni()); });
}

std::vector<std::size_t> remediesForListLine(std::span<const RemedyRecord> records, std::string_view line) {
  std::vector<std::size_t> found = remedyUses(records, line);
  // The retry runs only when the whole line finds nothing and is longer than kAliasDisplayWidth:
  // an 80-character line is retried with its last 10 characters, the text after the 70 display
  // characters.
  if (found.empty() && line.size() > kAliasDisplayWidth) found = remedyUses(records, line.substr(kAliasDisplayWidth));
  return found;
}

std::vector<std::size_t> repertoryForPathology(std::span<const RepertoryRecord> records, std::string_view pathology) {
  return recordsWhere(records, listText(pathology), [](const RepertoryRecord& r) { return listText(r.Patologia()); });
}

std::optional<std::size_t> findRepertoryPair(std::span<const RepertoryRecord> records, std::string_view pathology,
                                             std::string_view remedy) {
  // Both keys are normalized once outside the loop; a record must match on both Patologia and
  // Rimedio, and the lowest such record number is returned.
  const std::string p = listText(pathology), m = listText(remedy);
  for (std::size_t i = 1; i < records.size(); ++i)
    if (listText(records[i].Patologia()) == p && listText(records[i].Rimedio()) == m) return i;
  return std::nullopt;
}

std::vector<std::size_t> plantSheetsOfPlant(std::span<const PlantSheetRecord> records, std::string_view plant) {
  // Plant keys are compared with only trailing blanks stripped, not in listText form, on both the
  // wanted text and each record's Pianta.
  return recordsWhere(records, stripTrailingBlanks(plant),
                      [](const PlantSheetRecord& r) { return stripTrailingBlanks(r.Pianta()); });
}

std::vector<std::size_t> plantSheetsOfSymptom(std::span<const PlantSheetRecord> records, std::string_view symptom) {
  return recordsWhere(records, stripTrailingBlanks(symptom),
                      [](const PlantSheetRecord& r) { return stripTrailingBlanks(r.Sintomo()); });
}

}  // namespace qx
