/*
 * Backs the plant window with the plants file, kept sorted, and the plant sheet records. open
 * reloads the list and returns to page 1. showPlant first calls clearShown, then reads every sheet
 * record, keeps the signatures and synthesis of the last record that matches, and deals its
 * symptom and author lines over the pages. nextPage and previousPage only move page_ between 1 and
 * pageCount_.
 */
#include "PlantSheetsByPlant.h"

#include <algorithm>

#include "Collation.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"

namespace qx {

PlantSheetsByPlant::PlantSheetsByPlant(WorkFolder work) : work_(std::move(work)) {}

void PlantSheetsByPlant::open() {
  plants_.clear();
  page_ = 1;
  if (work_.exists(kPlantNameList.file)) {
    plants_ = readNameList(work_, kPlantNameList);
    // The halving search of the list needs the collation's order, whatever
    // order the file was left in.
    sortCollated(plants_);
  }
}

void PlantSheetsByPlant::clearShown() {
  plant_.clear();
  primary_.clear();
  secondary_.clear();
  zodiacal_.clear();
  synthesis_.clear();
  for (Page& p : pages_) p = Page{};
  // Both go back to 1, so a plant with no records shows one empty page.
  page_ = pageCount_ = 1;
}

void PlantSheetsByPlant::showPlant(std::size_t entry) {
  if (entry >= plants_.size()) return;
  clearShown();
  // The plant is matched and shown without its trailing blanks.
  plant_ = stripTrailingBlanks(plants_[entry]);
  const auto records = readPlantSheetRecords(work_);
  const std::string rule(kRuleLength, '-');
  std::size_t i = 0;
  for (std::size_t r : plantSheetsOfPlant(records, plant_)) {
    const PlantSheetRecord& sheet = records[r];
    // Each matching record overwrites these, so the last one stands.
    primary_ = sheet.SegnPrimaria();
    secondary_ = sheet.SegnSecondaria();
    zodiacal_ = sheet.SegnZodiacale();
    synthesis_ = sheet.Sintesi();
    const int page = int(std::min<std::size_t>(i / kLinesPerPage, kPages - 1)) + 1;
    pages_[std::size_t(page - 1)].symptoms.push_back(sheet.Sintomo() + rule);
    pages_[std::size_t(page - 1)].authors.push_back(sheet.Autori() + rule);
    // pageCount_ becomes the highest page that received a line.
    pageCount_ = std::max(pageCount_, page);
    ++i;
  }
}

bool PlantSheetsByPlant::nextPage() {
  if (page_ >= pageCount_) return false;
  ++page_;
  return true;
}

bool PlantSheetsByPlant::previousPage() {
  if (page_ <= 1) return false;
  --page_;
  return true;
}

std::string PlantSheetsByPlant::pageLabel() const {
  return "Pagina " + std::to_string(page_) + "/" + std::to_string(pageCount_);
}

}  // namespace qx
