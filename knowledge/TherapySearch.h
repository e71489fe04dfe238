#pragma once
// The therapies ("TERAPIE"): the remedies the repertory gives for a
// pathology. The user picks a pathology of "OpzioneH\\Patolog.txt"; every
// record of "OpzioneH\\Repertorio.rnd" for it is shown fourteen to a page with
// the dosage for that pathology, and each slot's button shows in turn the note
// recorded for the pathology-remedy pair and the remedy's general warnings
// from "OpzioneH\\DBmain.rnd".
//
// This is the window's whole logic; the window (ui/TFoTerapi) shows `view()`.
// Every operation that reads a file raises IoError before it changes anything.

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

inline constexpr std::string_view kNoPairNote = "Nessuna Nota registrata per questa combinazione Patologia-Rimedio";
inline constexpr std::string_view kNoRemedyWarnings =
    "Il Database Primario non contempla Avvertenze per l'uso di questo Rimedio";
inline constexpr std::string_view kRemedyNotInBase = " non \xE8 stato rintracciato nel Database Primario";

struct TherapySlot {
  std::string remedy;  // EdP
  std::string dosage;  // EdD
  friend bool operator==(const TherapySlot&, const TherapySlot&) = default;
};

struct TherapySearchView {
  std::string prefix;     // EditCerca
  std::string pathology;  // EdPato
  std::array<TherapySlot, ResultPages::kSlots> resultSlots;
  std::string pageText;  // Edit1
  PageColour pageColour = PageColour::Plain;
  NotePanel note;  // LabNote, MemoNote
};

class TherapySearch {
 public:
  static constexpr std::string_view kCaption = "TERAPIE";
  static constexpr std::string_view kHelpFile = "Appoggio\\InfoTerapie.txt";

  explicit TherapySearch(WorkFolder work);

  // The window became active: the pathology list is read again; without
  // "OpzioneH\\Patolog.txt" it is empty, and that is no error.
  void activate();
  const std::vector<std::string>& pathologies() const { return pathologies_; }

  // A character typed into "Cerca" (every letter in capitals): the line to
  // select, if any.
  std::optional<std::size_t> typeKey(char key);
  void clearPrefix();

  // A click on line `line` of the pathology list. A line the list does not
  // hold does nothing.
  void search(std::size_t line);
  const ResultPages& pages() const { return pages_; }
  // The repertory records found, in record order.
  const std::vector<std::size_t>& results() const { return found_; }

  void nextPage();
  void previousPage();

  // The button of slot `slot`: the note of the pair, then the remedy's
  // warnings, then the note again. Each reads its file anew.
  void cycleSlot(std::size_t slot);

  // "Pulisci".
  void clearDisplay();

  std::vector<std::string> helpText() const;

  const TherapySearchView& view() const { return view_; }

 private:
  void showPage();
  NotePanel pairNote(const RepertoryRecord& pair) const;
  NotePanel remedyWarnings(const RepertoryRecord& pair) const;

  WorkFolder work_;
  std::vector<std::string> pathologies_;
  TypedPrefix prefix_{PrefixCapitals::Every};
  std::vector<std::size_t> found_;
  std::vector<RepertoryRecord> records_;
  ResultPages pages_;
  std::array<std::optional<std::size_t>, ResultPages::kSlots> shown_{};
  TherapySearchView view_;
};

}  // namespace qx
