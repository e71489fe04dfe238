/*
 * Runs the remedy sheet. activate reads the remedy list, and typeKey moves the selection by
 * prefix. lookUp and lookUpName go through lookUpText, which reads every remedy record, copies the
 * matching uses into records_, starts pages_ over them and fills the view. showPage maps each slot
 * to an index in records_ through shown_. The page, cycle and popup calls all read through shown_,
 * so they act only on slots of the page being shown.
 */
#include "RemedySheet.h"

#include <algorithm>
#include <utility>

#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "SignaturePopup.h"

namespace qx {

namespace {

// Each slot's button steps through these four texts in this order. The position comes from
// pages_.cycle for that slot.
constexpr std::array<RemedyNote, 4> kCycle{RemedyNote::Dosage, RemedyNote::Synthesis, RemedyNote::Notes,
                                           RemedyNote::SupplementaryNotes};

}  // namespace

std::string productCaption(std::string_view name) {
  std::string caption;
  // The checks run in this order and each match overwrites the last, so a name holding both "MSA"
  // and "QSPC" gets the QSPC caption.
  if (name.find("MSA") != std::string_view::npos) caption = "(Macerato Spagirico-Alchemico)";
  if (name.find("TSA") != std::string_view::npos) caption = "(Tintura Spagirico-Alchemica)";
  if (name.find("QSPC") != std::string_view::npos) caption = "(Quintessenza Spagirica di Paracelso Canonica)";
  return caption;
}

// Only a single digit from 1 to 9 between parentheses counts, so "(0)" and "(10)" do not.
bool namesSpecificUse(std::string_view line) {
  for (char digit = '1'; digit <= '9'; ++digit)
    if (line.find(std::string{'(', digit, ')'}) != std::string_view::npos) return true;
  return false;
}

RemedySheet::RemedySheet(WorkFolder work) : work_(std::move(work)) {}

void RemedySheet::activate() { lines_ = readTextList(work_, kRemedyAliasListFile); }

std::optional<std::size_t> RemedySheet::typeKey(char key) {
  prefix_.type(key);
  // The view's search box mirrors the prefix after every key.
  view_.prefix = prefix_.text();
  return prefix_.lineIn(lines_);
}

void RemedySheet::clearPrefix() {
  prefix_.clear();
  view_.prefix.clear();
}

void RemedySheet::lookUp(std::size_t line) {
  if (line < lines_.size()) lookUpText(lines_[line]);
}

std::optional<std::size_t> RemedySheet::lookUpName(std::string_view name) {
  // Lines are compared by list form, so a stored name "Arnica, " finds the line "Arnica".
  const auto at = std::find_if(lines_.begin(), lines_.end(),
                               [&](const std::string& line) { return sameListText(line, name); });
  // When no line matches, the given name itself is looked up, and no line is reported.
  lookUpText(at == lines_.end() ? name : std::string_view(*at));
  if (at == lines_.end()) return std::nullopt;
  return std::size_t(at - lines_.begin());
}

void RemedySheet::lookUpText(std::string_view line) {
  // The whole remedy file is read before anything changes, so a read error leaves the sheet as it
  // was.
  const std::vector<RemedyRecord> all = readRemedyRecords(work_);
  found_ = remediesForListLine(all, line);
  records_.clear();
  // records_ keeps copies in found_'s order, so the indexes that pages_ gives for slots point into
  // records_.
  for (std::size_t r : found_) records_.push_back(all[r]);
  // Paging must restart before showPage asks pages_ for the slots.
  pages_.start(found_.size());

  // This resets the view, keeping only the page colour, and clears the typed prefix. The use
  // remark must be set after it.
  clearDisplay();
  view_.useRemark = namesSpecificUse(line);
  showPage();
  // The sheet shows the last use: its name, product type, warnings and
  // synthesis.
  if (!records_.empty()) {
    const RemedyRecord& last = records_.back();
    view_.remedy = last.Rimedio();
    view_.product = productCaption(view_.remedy);
    view_.warnings = warningsText(last);
    // The panel's caption stays at its default "Note" while it shows the synthesis.
    view_.note.text = last.JoinedText(RemedyText::Sintesi);
  }
}

void RemedySheet::showPage() {
  for (std::size_t k = 0; k < ResultPages::kSlots; ++k) {
    shown_[k] = pages_.resultInSlot(k);
    view_.resultSlots[k] = shown_[k] ? remedySlot(records_[*shown_[k]], RemedyDetail::Indication) : RemedySlot{};
  }
  view_.pageText = pages_.indicator();
  view_.pageColour = pages_.colour();
}

void RemedySheet::nextPage() {
  // When there is no next page, the view stays exactly as it was.
  if (!pages_.next()) return;
  // The remedy's name stays; its sheet belongs to the first page's reading.
  view_.warnings.clear();
  view_.product.clear();
  view_.useRemark = false;
  view_.note = NotePanel{};
  showPage();
}

void RemedySheet::previousPage() {
  if (!pages_.previous()) return;
  view_.warnings.clear();
  view_.product.clear();
  view_.useRemark = false;
  view_.note = NotePanel{};
  showPage();
}

const RemedyRecord* RemedySheet::slotRecord(std::size_t slot) const {
  if (slot >= shown_.size() || !shown_[slot]) return nullptr;
  return &records_[*shown_[slot]];
}

void RemedySheet::cycleSlot(std::size_t slot) {
  const RemedyRecord* record = slotRecord(slot);
  if (!record) return;
  // The slot's index from pages_.cycle, with a count of four, picks the entry of kCycle to show.
  view_.note = remedyNote(*record, kCycle[std::size_t(pages_.cycle(slot, int(kCycle.size())))]);
}

void RemedySheet::clearDisplay() {
  const PageColour colour = view_.pageColour;
  // A fresh view, keeping only the page colour.
  view_ = RemedySheetView{};
  view_.pageColour = colour;
  shown_.fill(std::nullopt);
  prefix_.clear();
}

std::vector<std::string> RemedySheet::planetsPopup(std::size_t slot) const {
  const RemedyRecord* record = slotRecord(slot);
  // An empty or out-of-range slot gives an empty popup.
  return record ? planetaryPopupWords(record->SegnPrimaria(), record->SegnSecondaria()) : std::vector<std::string>{};
}

std::vector<std::string> RemedySheet::signsPopup(std::size_t slot) const {
  const RemedyRecord* record = slotRecord(slot);
  return record ? zodiacalPopupWords(record->SegnZodiacale()) : std::vector<std::string>{};
}

// The help file is read again on every call.
std::vector<std::string> RemedySheet::helpText() const { return readTextList(work_, kHelpFile); }

}  // namespace qx
