#pragma once
// The remedy sheet ("RIMEDI e Sintomi correlati"), the reverse of the symptom
// search: the user picks a remedy of "OpzioneH\\ProdotB.txt" (every name, and
// an alias line for every coded product under its plant name) and the window
// shows every use of it recorded in "OpzioneH\\DBmain.rnd", one slot each with
// its indication, the remedy's warnings and psychic synthesis, and the
// product type its code stands for. Each slot's button shows that use's
// dosage, synthesis, notes and supplementary notes one after the other.
//
// This is the window's whole logic; the window (ui/TFoRimed) shows `view()`.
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

inline constexpr std::string_view kUseRemark =
    "Il numero tra parentesi si riferisce ad un impiego specifico del Rimedio e NON ad una variante del Rimedio "
    "stesso";

// The product type a remedy name's code stands for ("MSA", "TSA", "QSPC");
// empty for any other name. When a name holds more than one code, the last of
// that order stands.
std::string productCaption(std::string_view name);

// Whether a line names a specific use of a remedy: it holds "(1)" to "(9)".
bool namesSpecificUse(std::string_view line);

struct RemedySheetView {
  std::string prefix;    // EdCerca
  std::string remedy;    // EdRime
  std::string product;   // LabSpeci
  std::string warnings;  // EdAvve
  bool useRemark = false;  // MemoPare shown
  std::array<RemedySlot, ResultPages::kSlots> resultSlots;  // detail: the indication
  std::string pageText;  // Edit1
  PageColour pageColour = PageColour::Plain;
  NotePanel note;  // LabNote, MemoNote: the synthesis, or a slot's text
};

class RemedySheet {
 public:
  static constexpr std::string_view kCaption = "RIMEDI e Sintomi correlati";
  static constexpr std::string_view kHelpFile = "Appoggio\\InfoRimedi.txt";

  explicit RemedySheet(WorkFolder work);

  // The window became active: the remedy list is read again.
  void activate();
  const std::vector<std::string>& lines() const { return lines_; }

  // A character typed into "Cerca" (every letter in capitals): the line to
  // select, if any.
  std::optional<std::size_t> typeKey(char key);
  void clearPrefix();

  // A click on line `line` of the list: every use of the remedy (of the full
  // name of an alias line). A line the list does not hold does nothing.
  void lookUp(std::size_t line);
  // The sheet of a remedy named as stored (another window's remedy), as a
  // click on its own line gives it; the line, when the list holds it.
  std::optional<std::size_t> lookUpName(std::string_view name);
  const ResultPages& pages() const { return pages_; }
  const std::vector<std::size_t>& results() const { return found_; }

  void nextPage();
  void previousPage();

  // The button of slot `slot`: the next of dosage, psychic synthesis, notes
  // and supplementary notes of that use.
  void cycleSlot(std::size_t slot);

  // "Pulisci".
  void clearDisplay();

  std::vector<std::string> planetsPopup(std::size_t slot) const;
  std::vector<std::string> signsPopup(std::size_t slot) const;
  std::vector<std::string> helpText() const;

  const RemedySheetView& view() const { return view_; }

 private:
  const RemedyRecord* slotRecord(std::size_t slot) const;
  void lookUpText(std::string_view line);
  void showPage();

  WorkFolder work_;
  std::vector<std::string> lines_;
  TypedPrefix prefix_{PrefixCapitals::Every};
  std::vector<std::size_t> found_;
  std::vector<RemedyRecord> records_;
  ResultPages pages_;
  std::array<std::optional<std::size_t>, ResultPages::kSlots> shown_{};
  RemedySheetView view_;
};

}  // namespace qx
