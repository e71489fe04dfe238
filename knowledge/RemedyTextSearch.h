#pragma once
// The search behind two windows that find remedies by a word of one of their
// texts, without their widgets:
//   "PIANTE e PRINCIPI ATTIVI"  the composition (the notes, `Note1`..`Note3`):
//                               a plant or an active principle;
//   "SINTESI PSICHICA"          the psychic synthesis (`Sintesi1`..`Sintesi6`):
//                               a word or a phrase.
// List 1 holds the distinct remedy names (written with their first records to
// "FileDum\\Prdts.dum" at every opening; the reserved record 0 is never
// listed); a click shows the remedy's text. A search lists in list 2, in the
// order of list 1, every remedy whose text (of its first record) holds the
// term without regard to case; a click there shows the text with the first
// occurrence of the term in capitals. An empty term finds nothing.
//
// Every file failure raises IoError; the window shows it in the general
// error box and the step stops there.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HandOffLists.h"
#include "KnowledgeRecords.h"
#include "WorkFolder.h"

namespace qx {

enum class RemedyTextKind {
  Composition,  // the notes: "PIANTE e PRINCIPI ATTIVI"
  Synthesis,    // the psychic synthesis: "SINTESI PSICHICA"
};

// The texts a window of either kind shows, exactly as the user reads them.
struct RemedyTextSearchTexts {
  std::string_view caption;
  std::string_view searchLabel;      // above the search box
  std::string_view searchLabel2;     // its second line
  std::string_view list2Label;       // the second line of list 2's caption
  std::string_view labelAtRest;      // `LabelMemo` at the start and when a search starts
  std::string_view labelOnList1;     // `LabelMemo` as a click in list 1 begins
  std::string_view labelShown;       // `LabelMemo` before the name of a shown remedy
  std::string_view helpFile;         // the help memo's text, in "Appoggio"
};

class RemedyTextSearch {
 public:
  static constexpr std::string_view kNoResult = "**NESSUN RISULTATO**";
  static constexpr std::string_view kNoSynthesis = "Non \xE8 riportata una Sintesi Psichica";
  // A synthesis shorter than this, on a click in list 1, is shown as missing.
  static constexpr std::size_t kShortestSynthesis = 5;
  static constexpr std::string_view kList1Label1 = "Elenco Rimedi ";
  static constexpr std::string_view kList1Label2 = "disponibili";
  static constexpr std::string_view kList2Label1 = "Elenco Rimedi";
  static constexpr std::string_view kSearchCaption = "Cerca ";

  static const RemedyTextSearchTexts& texts(RemedyTextKind kind);

  RemedyTextSearch(WorkFolder work, RemedyTextKind kind);

  RemedyTextKind kind() const { return kind_; }

  // Opening the window: list 1 and "FileDum\\Prdts.dum" made anew.
  void open();
  // The help memo's lines ("Appoggio\\InfoPiante.txt" or "InfoSintesi.txt");
  // none when the file is missing.
  std::vector<std::string> helpText() const;

  // List 1: distinct names, sorted, without trailing blanks.
  const std::vector<std::string>& names() const { return index_.names; }

  // A click on entry `entry` of list 1: its text (of its first record).
  void showRemedy(std::size_t entry);

  // "Cerca": the remedies whose text holds `typed` without regard to case.
  // An empty term, or one of blanks only, finds nothing. List 2 then holds
  // the single line "**NESSUN RISULTATO**".
  void search(std::string_view typed);
  // List 2.
  const std::vector<std::string>& results() const { return results_; }
  // A click on line `row` of list 2: the text with the first occurrence of
  // the term in capitals. "**NESSUN RISULTATO**" does nothing.
  void showResult(std::size_t row);
  // The remedy of a line of list 2, none for "**NESSUN RISULTATO**".
  std::optional<std::string> remedyOfResult(std::size_t row) const;

  // The term of the last search, in capitals.
  const std::string& term() const { return term_; }
  // `LabelMemo` and `MemoNote`.
  const std::string& label() const { return label_; }
  const std::string& text() const { return text_; }

  // The letters of `text` in capitals: a to z and the accented letters of
  // Windows-1252 ("è" to "È"), byte for byte, so positions stay.
  static std::string capitals(std::string_view text);
  // `text` with the first occurrence of `term` (in capitals) written in
  // capitals; unchanged when the term does not occur.
  static std::string withTermInCapitals(std::string_view text, std::string_view term);

 private:
  // The searched text of the record that list 1's entry `entry` stands for.
  std::string textOfEntry(std::size_t entry) const;
  std::string textOf(const RemedyRecord& record) const;

  WorkFolder work_;
  RemedyTextKind kind_;
  RemedyNameIndex index_;
  std::vector<std::string> results_;
  std::vector<std::size_t> resultEntries_;  // the list-1 entry of each line of list 2
  std::string term_;
  std::string label_;
  std::string text_;
};

}  // namespace qx
