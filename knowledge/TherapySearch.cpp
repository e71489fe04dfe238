/*
 * Carries out the therapy window's logic. activate reads the pathology list and typeKey moves the
 * prefix to a line of it. search reads the repertory, keeps the indices of the chosen pathology's
 * records in found_ with copies in records_, and gives their count to pages_. showPage fills the
 * slots from the page that pages_ gives and records in shown_ which result each slot holds, so
 * cycleSlot can reach the record behind a button. The note panel is emptied on each search and
 * page turn, and clearDisplay blanks the view and shown_ but keeps the results and the page.
 */
#include "TherapySearch.h"

#include <utility>

#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "RecordFile.h"

namespace qx {

TherapySearch::TherapySearch(WorkFolder work) : work_(std::move(work)) {}

void TherapySearch::activate() {
  // A missing list file gives an empty list instead of an error.
  pathologies_ = work_.exists(kPathologyListFile) ? readTextList(work_, kPathologyListFile)
                                                  : std::vector<std::string>{};
}

std::optional<std::size_t> TherapySearch::typeKey(char key) {
  prefix_.type(key);
  view_.prefix = prefix_.text();
  return prefix_.lineIn(pathologies_);
}

void TherapySearch::clearPrefix() {
  prefix_.clear();
  view_.prefix.clear();
}

void TherapySearch::search(std::size_t line) {
  // A line out of range returns before any file is read, and so does any line of an empty list, so
  // the previous results stay shown.
  if (line >= pathologies_.size()) return;
  // found_ holds indices into this whole read; records_ keeps copies of the matches, so page turns
  // do not read the file again.
  const std::vector<RepertoryRecord> all = readRepertoryRecords(work_);
  found_ = repertoryForPathology(all, pathologies_[line]);
  records_.clear();
  for (std::size_t r : found_) records_.push_back(all[r]);
  pages_.start(found_.size());

  view_.note = NotePanel{};
  // The pathology shown is taken from the last found record rather than from the list line, and it
  // is empty when nothing was found.
  view_.pathology = records_.empty() ? std::string() : records_.back().Patologia();
  showPage();
}

void TherapySearch::showPage() {
  for (std::size_t k = 0; k < ResultPages::kSlots; ++k) {
    // resultInSlot gives an index into found_ and records_, or none for a slot past the page's
    // last result.
    shown_[k] = pages_.resultInSlot(k);
    view_.resultSlots[k] = shown_[k] ? TherapySlot{records_[*shown_[k]].Rimedio(), records_[*shown_[k]].Posologia()}
                               : TherapySlot{};
  }
  view_.pageText = pages_.indicator();
  view_.pageColour = pages_.colour();
}

void TherapySearch::nextPage() {
  // next() reports whether the page changed; at the last page nothing is redrawn and the note
  // stays.
  if (!pages_.next()) return;
  view_.note = NotePanel{};
  showPage();
}

void TherapySearch::previousPage() {
  if (!pages_.previous()) return;
  view_.note = NotePanel{};
  showPage();
}

// The repertory is read anew on every click. The panel starts with the no-note text and keeps it
// when the pair is not found or its joined note turns out blank.
NotePanel TherapySearch::pairNote(const RepertoryRecord& pair) const {
  const std::vector<RepertoryRecord> all = readRepertoryRecords(work_);
  NotePanel panel{"Note su " + pair.Rimedio() + " / " + pair.Patologia(), std::string(kNoPairNote)};
  if (const auto found = findRepertoryPair(all, pair.Patologia(), pair.Rimedio())) {
    // The note is the three parts joined; a note whose first part is empty
    // but whose later parts hold text is still shown.
    std::string note = all[*found].JoinedText(RepertoryText::Note);
    if (!listText(note).empty()) panel.text = std::move(note);
  }
  return panel;
}

NotePanel TherapySearch::remedyWarnings(const RepertoryRecord& pair) const {
  const std::string remedy = pair.Rimedio();
  // A remedy missing from the main base gives a panel whose caption says so and whose text is
  // empty.
  const std::optional<std::size_t> found = FindRemedyByName(work_, remedy);
  if (!found) return {remedy + std::string(kRemedyNotInBase), ""};
  const RecordFile file(work_.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
  const RemedyRecord record = file.readRecord<RemedyRecord>(*found);
  std::string warnings = record.JoinedText(RemedyText::Avvertenze);
  if (listText(warnings).empty()) warnings = kNoRemedyWarnings;
  return {record.Rimedio() + " - Avvertenze", std::move(warnings)};
}

void TherapySearch::cycleSlot(std::size_t slot) {
  // The click is ignored for a slot past the array and for a slot that holds no result.
  if (slot >= shown_.size() || !shown_[slot]) return;
  const RepertoryRecord& pair = records_[*shown_[slot]];
  // The position moves on only once its text was read.
  ResultPages turn = pages_;
  // With two positions the slot alternates 0 and 1: 0 is the pair note and 1 the warnings. If a
  // read throws, pages_ is never assigned, so the next click retries the same position.
  const int position = turn.cycle(slot, 2);
  view_.note = position == 0 ? pairNote(pair) : remedyWarnings(pair);
  pages_ = turn;
}

void TherapySearch::clearDisplay() {
  // "Pulisci" leaves the "Cerca" box and the indicator's colour alone.
  TherapySearchView cleared;
  cleared.prefix = view_.prefix;
  cleared.pageColour = view_.pageColour;
  view_ = std::move(cleared);
  // Once shown_ is emptied, every slot button does nothing until a search or a page turn redraws
  // the slots.
  shown_.fill(std::nullopt);
}

std::vector<std::string> TherapySearch::helpText() const { return readTextList(work_, kHelpFile); }

}  // namespace qx
