#pragma once
// The symptom search ("SINTOMI e Rimedi Correlati"): which remedies treat a
// symptom. The user picks a symptom of "OpzioneH\\Sintomi.txt"; every record
// of "OpzioneH\\DBmain.rnd" whose indication is that symptom is found and
// shown fourteen to a page with its signatures and dosage, and each slot's
// button shows the remedy's warnings, psychic synthesis, notes and
// supplementary notes one after the other.
//
// This is the window's whole logic; the window (ui/TFoSintom1) shows `view()`
// and forwards the user's clicks and keys. Every operation that reads a file
// raises IoError when the file cannot be read, before it changes anything, so
// the window keeps what it showed.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KnowledgeRecords.h"
#include "RemedyNotes.h"
#include "ResultPages.h"
#include "TypedPrefix.h"
#include "WorkFolder.h"

namespace qx {

struct SymptomSearchView {
  std::string prefix;   // EdCerca
  std::string symptom;  // EdDist
  std::array<RemedySlot, ResultPages::kSlots> resultSlots;  // detail: the dosage
  std::string pageText;  // Edit1, "1/2"
  PageColour pageColour = PageColour::Plain;
  NotePanel note;  // LabNote, MemoNote
};

class SymptomSearch {
 public:
  static constexpr std::string_view kCaption = "SINTOMI e Rimedi Correlati";
  static constexpr std::string_view kHelpFile = "Appoggio\\InfoSintomi.txt";

  explicit SymptomSearch(WorkFolder work);

  // The window became active: the prefix is cleared and the symptom list read
  // again. The slots keep what they show.
  void activate();
  const std::vector<std::string>& symptoms() const { return symptoms_; }

  // A character typed into "Cerca" (the first one in capitals): the line of
  // the symptom list to select, if any.
  std::optional<std::size_t> typeKey(char key);
  // A click on "Cerca" empties it.
  void clearPrefix();

  // A click on line `line` of the symptom list. A line the list does not hold
  // (an empty list) does nothing.
  void search(std::size_t line);
  const ResultPages& pages() const { return pages_; }
  // The records found by the last search, in record order.
  const std::vector<std::size_t>& results() const { return found_; }

  void nextPage();
  void previousPage();

  // The button of slot `slot` (0 to 13): the next of warnings, psychic
  // synthesis, notes and supplementary notes of that slot's remedy. A slot
  // that shows nothing does nothing.
  void cycleSlot(std::size_t slot);

  // "Pulisci": the display only; the results and the page stay.
  void clearDisplay();

  // The words of the pop-ups of a slot's "Pianeti" and "Segni" edits (none for
  // an empty slot).
  std::vector<std::string> planetsPopup(std::size_t slot) const;
  std::vector<std::string> signsPopup(std::size_t slot) const;

  // The lines of the help text ("Informazioni On/Off").
  std::vector<std::string> helpText() const;

  const SymptomSearchView& view() const { return view_; }

 private:
  const RemedyRecord* slotRecord(std::size_t slot) const;
  void showPage();

  WorkFolder work_;
  std::vector<std::string> symptoms_;
  TypedPrefix prefix_{PrefixCapitals::First};
  std::vector<std::size_t> found_;
  std::vector<RemedyRecord> records_;  // the records found, parallel to found_
  ResultPages pages_;
  // The result each slot shows; none for an empty slot.
  std::array<std::optional<std::size_t>, ResultPages::kSlots> shown_{};
  SymptomSearchView view_;
};

}  // namespace qx
