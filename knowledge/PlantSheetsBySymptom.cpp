/*
 * Backs the symptom window with the sorted symptom list, a typed-prefix search over it, and the
 * plant sheet records. showSymptom reads every record of the chosen symptom and turns each named
 * plant into a PlantLine that keeps its record index. showPlantLine uses that index to read one
 * record again and show its signatures and authors.
 */
#include "PlantSheetsBySymptom.h"

#include "Collation.h"
#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"
#include "KnowledgeTexts.h"
#include "RecordFile.h"
#include "TextHelpers.h"

namespace qx {

PlantSheetsBySymptom::PlantSheetsBySymptom(WorkFolder work) : work_(std::move(work)) {}

void PlantSheetsBySymptom::open() {
  symptoms_.clear();
  if (work_.exists(kPlantSymptomList.file)) {
    symptoms_ = readNameList(work_, kPlantSymptomList);
    // The halving search of the list needs the collation's order, whatever
    // order the file was left in.
    sortCollated(symptoms_);
  }
}

std::optional<std::size_t> PlantSheetsBySymptom::typeInSearch(char key) {
  prefix_.type(key);
  // The typed letters pick a line only in the sorted list that open produced.
  return prefix_.lineIn(symptoms_);
}

void PlantSheetsBySymptom::clearShown() {
  symptom_.clear();
  lines_.clear();
  plant_.clear();
  primary_.clear();
  secondary_.clear();
  zodiacal_.clear();
  authors_.clear();
  alternative_.reset();
}

void PlantSheetsBySymptom::showSymptom(std::size_t entry) {
  if (entry >= symptoms_.size()) return;
  clearShown();
  symptom_ = stripTrailingBlanks(symptoms_[entry]);
  const auto records = readPlantSheetRecords(work_);
  const std::string rule(kRuleLength, '-');
  std::optional<std::string> referral;
  // Each record with a blank plant field is a cross-reference, and a later one replaces an earlier
  // one in referral.
  for (std::size_t m : plantSheetsOfSymptom(records, symptom_)) {
    const PlantSheetRecord& sheet = records[m];
    const std::string plant = stripTrailingBlanks(sheet.Pianta());
    if (plant.empty()) {
      referral = sheet.Autori();
      continue;
    }
    // The record index m is padded to four digits (7 gives "0007") and is also kept as a number,
    // so showPlantLine can read that record directly.
    lines_.push_back({plant + rule, sheet.Sintesi(), padZeros(long(m), kNumberWidth), m});
    // Until a plant line is clicked, the details shown are those of the last plant line.
    plant_ = sheet.Pianta();
    primary_ = sheet.SegnPrimaria();
    secondary_ = sheet.SegnSecondaria();
    zodiacal_ = sheet.SegnZodiacale();
    authors_ = sheet.Autori();
  }
  // The cross-reference is shown only when no record names a plant. Otherwise it is dropped.
  if (lines_.empty()) alternative_ = referral;
}

void PlantSheetsBySymptom::showPlantLine(std::size_t row) {
  if (row >= lines_.size()) return;
  // Only the clicked line's record is read, by its stored index.
  const RecordFile file(work_.resolve(kPlantSheetFile), PlantSheetRecord::kSize, RecordFile::Mode::Read);
  const auto sheet = file.readRecord<PlantSheetRecord>(lines_[row].record);
  plant_ = sheet.Pianta();
  primary_ = sheet.SegnPrimaria();
  secondary_ = sheet.SegnSecondaria();
  zodiacal_ = sheet.SegnZodiacale();
  authors_ = sheet.Autori();
}

}  // namespace qx
