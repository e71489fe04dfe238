/*
 * Builds the sorted index of remedy names with each name's first record number, hands it on
 * through a text file of record numbers, and uses it to search the remedy database by signature.
 * searchSignatures reads only the indexed records. It keeps those whose name still matches the
 * index and whose signature passes matchesSignature, and writes the matches four lines each.
 * readSignaturePage reads them back page by page.
 */
#include "HandOffLists.h"

#include <charconv>
#include <unordered_map>

#include "Collation.h"
#include "DerivedLists.h"
#include "IoError.h"
#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"
#include "KnowledgeTexts.h"
#include "RecordFile.h"

namespace qx {

RemedyNameIndex buildRemedyNameIndex(std::span<const std::string> storedNames) {
  std::unordered_map<std::string, std::size_t> firstRecord;
  std::vector<std::string> names;
  // Record 0 is the reserved record: never a remedy, whatever it holds.
  for (std::size_t r = 1; r < storedNames.size(); ++r) {
    std::string name = stripTrailingBlanks(storedNames[r]);
    if (name.empty() || name.find("Errore") != std::string::npos) continue;
    // emplace fails for a repeated name, so each name keeps its first record and is listed once.
    if (firstRecord.emplace(name, r).second) names.push_back(std::move(name));
  }
  RemedyNameIndex index;
  index.names = sortedDistinct(std::move(names));
  index.records.reserve(index.names.size());
  // records runs parallel to names: records[k] is the first record of names[k], looked up after
  // sorting.
  for (const std::string& name : index.names) index.records.push_back(firstRecord.at(name));
  return index;
}

RemedyNameIndex writeRemedyNameIndex(const WorkFolder& work) {
  RemedyNameIndex index = buildRemedyNameIndex(readRemedyNames(work));
  std::vector<std::string> lines;
  lines.reserve(index.records.size());
  for (std::size_t r : index.records) lines.push_back(std::to_string(r));
  // Only the record numbers are written, one per line, in the collated order of the names.
  writeTextList(work, kRemedyIndexFile, lines);
  return index;
}

std::vector<std::size_t> readRemedyNameIndex(const WorkFolder& work) {
  std::vector<std::size_t> records;
  for (const std::string& line : readTextList(work, kRemedyIndexFile)) {
    const std::string text = stripTrailingBlanks(line);
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty line, a leading blank or sign, any non-digit, or a value beyond size_t fails the
    // whole read, naming the file's path.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
      throw IoError(IoErrorCode::InvalidNumber, work.resolve(kRemedyIndexFile).string());
    records.push_back(value);
  }
  return records;
}

bool matchesSignature(std::string_view primary, std::string_view secondary, std::string_view zodiacal,
                      std::string_view planet, std::string_view sign) {
  const bool planetPasses = planet == kAnyChoice || primary.find(planet) != std::string_view::npos ||
                            secondary.find(planet) != std::string_view::npos;
  const bool signPasses = sign == kAnyChoice || zodiacal.find(sign) != std::string_view::npos;
  return planetPasses && signPasses;
}

std::vector<SignatureLine> searchSignatures(const WorkFolder& work, const RemedyNameIndex& index,
                                            std::string_view planet, std::string_view sign) {
  std::vector<SignatureLine> results;
  {
    // The file closes at the end of this block, before writeSignatureResults writes.
    const RecordFile file(work.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
    // Checking both sizes keeps a mismatched index from reading past either vector.
    for (std::size_t k = 0; k < index.names.size() && k < index.records.size(); ++k) {
      const auto record = file.readRecord<RemedyRecord>(index.records[k]);
      // A record whose stripped name differs from the indexed one is skipped, so an index older
      // than the database yields no wrong name.
      if (stripTrailingBlanks(record.Rimedio()) != index.names[k]) continue;
      SignatureLine line{record.Rimedio(), record.SegnPrimaria(), record.SegnSecondaria(), record.SegnZodiacale()};
      if (matchesSignature(line.primary, line.secondary, line.zodiacal, planet, sign))
        results.push_back(std::move(line));
    }
  }
  // Written even when there are no matches.
  writeSignatureResults(work, results);
  return results;
}

void writeSignatureResults(const WorkFolder& work, std::span<const SignatureLine> results) {
  std::vector<std::string> lines;
  lines.reserve(results.size() * 4);
  for (const SignatureLine& r : results) {
    lines.push_back(r.name);
    lines.push_back(r.primary);
    lines.push_back(r.secondary);
    lines.push_back(r.zodiacal);
  }
  writeTextList(work, kSignatureResultFile, lines);
}

std::array<SignatureLine, kResultsPerPage> readSignaturePage(const WorkFolder& work, int page) {
  const std::vector<std::string> lines = readTextList(work, kSignatureResultFile);
  // Lines past the end read as empty, so a short last page is filled with empty entries.
  auto lineAt = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  std::array<SignatureLine, kResultsPerPage> out;
  const std::size_t first = std::size_t(page > 1 ? page - 1 : 0) * kResultsPerPage * 4;
  for (std::size_t k = 0; k < kResultsPerPage; ++k) {
    const std::size_t at = first + 4 * k;
    out[k] = {lineAt(at), lineAt(at + 1), lineAt(at + 2), lineAt(at + 3)};
  }
  return out;
}

// Rounds up: kResultsPerPage + 1 results need 2 pages, and 0 results give 0 pages.
int signaturePages(std::size_t results) { return int((results + kResultsPerPage - 1) / kResultsPerPage); }

}  // namespace qx
