/*
 * Fills fourteen slots either remedy by remedy from the list, or from one page of the last search.
 * search keeps only the count of what searchSignatures found; loadPage reads each page back
 * through readSignaturePage by page number. resultMode_ records which way the slots were filled,
 * so the first click on the list after a search clears the page.
 */
#include "SignatureSearch.h"

#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"
#include "RecordFile.h"

namespace qx {

SignatureSearch::SignatureSearch(WorkFolder work) : work_(std::move(work)) {}

void SignatureSearch::open() {
  // The index is emptied first, so if writing the index throws, the list shows no stale names.
  index_ = RemedyNameIndex{};
  clearSlots();
  resultMode_ = false;
  results_ = 0;
  page_ = pages_ = 0;
  totalText_ = "0";
  pageText_.clear();
  pageColour_ = PageColour::White;
  index_ = writeRemedyNameIndex(work_);
}

std::optional<std::size_t> SignatureSearch::typeInSearch(char key) {
  prefix_.type(key);
  return prefix_.lineIn(index_.names);
}

void SignatureSearch::showRemedy(std::size_t entry) {
  if (entry >= index_.names.size()) return;
  if (resultMode_) {
    clearSlots();
    pageText_.clear();
    pageColour_ = PageColour::White;
    totalText_.clear();
    resultMode_ = false;
  }
  Slot* free = nullptr;
  for (Slot& s : slots_)
    if (!s.occupied) {
      free = &s;
      break;
    }
  // With all fourteen slots taken the click is ignored.
  if (!free) return;
  const RecordFile file(work_.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
  // index_.records maps a list entry to its first record in the database.
  const auto record = file.readRecord<RemedyRecord>(index_.records[entry]);
  free->occupied = true;
  free->line = {record.Rimedio(), record.SegnPrimaria(), record.SegnSecondaria(), record.SegnZodiacale()};
}

void SignatureSearch::search() {
  clearSlots();
  resultMode_ = true;
  results_ = searchSignatures(work_, index_, planet_, sign_).size();
  totalText_ = std::to_string(results_);
  pages_ = signaturePages(results_);
  page_ = 1;
  pageColour_ = results_ > kResultsPerPage ? PageColour::Red : PageColour::White;
  showPageText();
  loadPage();
}

bool SignatureSearch::nextPage() {
  if (page_ >= pages_) return false;
  ++page_;
  // Turning forward sets the colour to white; turning back leaves it as it is.
  pageColour_ = PageColour::White;
  showPageText();
  loadPage();
  return true;
}

bool SignatureSearch::previousPage() {
  if (page_ <= 1) return false;
  --page_;
  showPageText();
  loadPage();
  return true;
}

void SignatureSearch::clearSlots() { slots_.fill(Slot{}); }

std::optional<std::string> SignatureSearch::remedyInSlot(std::size_t slot) const {
  if (slot >= slots_.size() || !slots_[slot].occupied) return std::nullopt;
  return slots_[slot].line.name;
}

void SignatureSearch::loadPage() {
  clearSlots();
  const auto page = readSignaturePage(work_, page_);
  for (std::size_t k = 0; k < page.size(); ++k) {
    // Rows with an empty name leave their slot empty, for example at the end of a partly filled
    // last page.
    if (page[k].name.empty()) continue;
    slots_[k] = {true, page[k]};
  }
}

void SignatureSearch::showPageText() { pageText_ = std::to_string(page_) + "/" + std::to_string(pages_); }

}  // namespace qx
