/*
 * Finds the remedies for a symptom picked from a list reached by typing its first letters, and
 * shows them fourteen to a page through ResultPages. search keeps the matching records in
 * records_, in the order of found_. showPage stores each slot's index into records_ in shown_, so
 * cycles and pop-ups go to that slot's record. clearDisplay empties shown_, and those calls then
 * do nothing until a page is shown again.
 */
#include "SymptomSearch.h"

#include <utility>

#include "KnowledgeFiles.h"
#include "SignaturePopup.h"

namespace qx {

namespace {

// What a slot's button shows, click after click.
constexpr std::array<RemedyNote, 4> kCycle{RemedyNote::Warnings, RemedyNote::Synthesis, RemedyNote::Notes,
                                           RemedyNote::SupplementaryNotes};

}  // namespace

SymptomSearch::SymptomSearch(WorkFolder work) : work_(std::move(work)) {}

void SymptomSearch::activate() {
  prefix_.clear();
  view_.prefix.clear();
  // The symptom list is read again at each activation.
  symptoms_ = readTextList(work_, kSymptomListFile);
}

std::optional<std::size_t> SymptomSearch::typeKey(char key) {
  prefix_.type(key);
  view_.prefix = prefix_.text();
  return prefix_.lineIn(symptoms_);
}

void SymptomSearch::clearPrefix() {
  prefix_.clear();
  view_.prefix.clear();
}

void SymptomSearch::search(std::size_t line) {
  if (line >= symptoms_.size()) return;
  const std::vector<RemedyRecord> all = readRemedyRecords(work_);
  found_ = remediesForSymptom(all, symptoms_[line]);
  records_.clear();
  // found_ holds indexes into all. The matching records are copied, so page turns need no new
  // read.
  for (std::size_t r : found_) records_.push_back(all[r]);
  pages_.start(found_.size());

  // The symptom text is taken from the indications of the last record found, and is empty when
  // none was found.
  view_.symptom = records_.empty() ? std::string() : records_.back().Indicazioni();
  showPage();
}

void SymptomSearch::showPage() {
  // Each page shown starts with an empty note panel.
  view_.note = NotePanel{};
  for (std::size_t k = 0; k < ResultPages::kSlots; ++k) {
    shown_[k] = pages_.resultInSlot(k);
    // Empty slots get a default RemedySlot.
    view_.resultSlots[k] = shown_[k] ? remedySlot(records_[*shown_[k]], RemedyDetail::Dosage) : RemedySlot{};
  }
  view_.pageText = pages_.indicator();
  view_.pageColour = pages_.colour();
}

void SymptomSearch::nextPage() {
  if (pages_.next()) showPage();
}

void SymptomSearch::previousPage() {
  if (pages_.previous()) showPage();
}

const RemedyRecord* SymptomSearch::slotRecord(std::size_t slot) const {
  if (slot >= shown_.size() || !shown_[slot]) return nullptr;
  return &records_[*shown_[slot]];
}

void SymptomSearch::cycleSlot(std::size_t slot) {
  const RemedyRecord* record = slotRecord(slot);
  if (!record) return;
  // On a slot, the first click after a search shows the warnings, then the synthesis, notes and
  // supplementary notes, then the warnings again. Page turns leave the positions as they are.
  view_.note = remedyNote(*record, kCycle[std::size_t(pages_.cycle(slot, int(kCycle.size())))]);
}

void SymptomSearch::clearDisplay() {
  const PageColour colour = view_.pageColour;
  view_ = SymptomSearchView{};
  view_.pageColour = colour;  // "Pulisci" empties the indicator and leaves its colour
  // records_ and pages_ are kept, so a later page turn shows the results again.
  shown_.fill(std::nullopt);
  prefix_.clear();
}

std::vector<std::string> SymptomSearch::planetsPopup(std::size_t slot) const {
  const RemedyRecord* record = slotRecord(slot);
  return record ? planetaryPopupWords(record->SegnPrimaria(), record->SegnSecondaria()) : std::vector<std::string>{};
}

std::vector<std::string> SymptomSearch::signsPopup(std::size_t slot) const {
  const RemedyRecord* record = slotRecord(slot);
  return record ? zodiacalPopupWords(record->SegnZodiacale()) : std::vector<std::string>{};
}

// The help lines are read from the file on each call.
std::vector<std::string> SymptomSearch::helpText() const { return readTextList(work_, kHelpFile); }

}  // namespace qx
