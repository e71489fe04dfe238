#pragma once
// The recall window "Richiamo Dati da Archivio" (`TFormRich`) without its
// widgets: the archive choice, the search by first letters with its nine-line
// name list, `showRecalledSubject`, the name-order button (`invertName`), the
// place and nation the user may adjust, and "&OK", which makes the shown
// subject the current one.
//
// Showing a subject writes nothing. "&OK" writes, in this order, "TMPR.ST2"
// and "TMPR.ST1" with exactly one record, then the current subject's hand-off
// files ("FileDum\\Annotaz.dum", "FileDum\\StrText.dum", "FileDum\\PointGlo.dum");
// a subject only looked at and then left behind leaves the current subject
// and its hand-off files as they were.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ArchiveRecords.h"
#include "BirthEntry.h"
#include "NameList.h"
#include "RecordFile.h"
#include "SubjectArchive.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr const char* kRecallCaption = "Richiamo Dati da Archivio";

// The name of a stored subject as the recall shows it: the index text up to,
// not including, its first "(", cut to 38 characters, so the birth-record
// number at the end of the text never belongs to it ("VERDI ANNA (MI)" gives
// "VERDI ANNA ").
std::string recalledName(std::string_view indexText);

// The first three blank-separated words of a name (empty strings for missing
// ones).
std::array<std::string, 3> nameWords(std::string_view name);

// The name-order button: the name in the order `state` stands for, and the
// state advanced. Two words: 0 gives w2 w1, 1 gives w1 w2 and returns to 0.
// Three words: 0 w2 w3 w1, 1 w1 w3 w2, 2 w2 w1 w3, 3 w3 w1 w2, 4 w3 w2 w1,
// 5 w1 w2 w3 and returns to 0. A state left beyond the orders of this name by
// a name of more words counts from the start of this name's orders. Fewer
// than two words: nothing (the state is left alone).
std::optional<std::string> invertName(const std::array<std::string, 3>& words, int& state);

// The subject panel `GroupBox4` and the memo `MemoAnnotaz`.
struct RecalledSubject {
  std::string name;         // `EditNome`: editable, upper case
  std::string dateTime;     // `EditData`: dd/mm/yyyy hh:mm
  std::string place;        // `EditLocal`: editable, upper case, cleaned ("ROMA (RM)")
  std::string nation;       // `EditNaz`: editable, upper case
  std::string correction;   // `EditCorr`
  std::string coordinates;  // `EditCoord`
  std::string calendar;     // `EditCal`: "GREG" or "GIUL"
  std::string annotations;  // `MemoAnnotaz`
};

class RecallModel {
 public:
  explicit RecallModel(WorkFolder folder);

  // The window's activation: the state reset (the name order too), the search
  // field cleared and red, the archives but TMPR listed, BASE opened when it
  // exists.
  void activate();

  const std::vector<ArchiveEntry>& archives() const { return archives_; }
  const std::string& archive() const { return archive_; }  // `EditArchi`
  // A click on an archive line: the files in use closed, the search field
  // cleared (red), the list and the subject panel cleared, the line's first
  // four characters in `EditArchi`, that archive opened. Gives the message
  // "Nome Archivio Non Ammesso" for TMPR (the search panel then disabled).
  // A missing NAME.ST2 raises IoError.
  std::optional<std::string> chooseArchiveLine(std::string_view line);

  // Whether the search field, the name list and the scroll bar take input
  // (not for an empty or refused archive).
  bool searchEnabled() const { return searchEnabled_; }
  std::size_t count() const { return list_.count(); }
  // The record at the list's middle line while the archive holds more than
  // nine subjects.
  std::size_t position() const { return list_.position(); }
  // Whether the list scrolls (more than nine subjects); its limits.
  bool scrolls() const { return list_.scrolls(); }
  std::size_t firstPosition() const { return list_.firstPosition(); }
  std::size_t lastPosition() const { return list_.lastPosition(); }

  // The list's lines: the index texts of the records shown, or the single
  // line "ARCHIVIO VUOTO".
  std::vector<std::string> nameLines() const { return list_.nameLines(); }
  std::optional<std::size_t> recordAtLine(int line) const { return list_.recordAtLine(line); }
  int selectedLine() const { return list_.selectedLine(); }  // -1 for none
  const NameList& list() const { return list_; }

  // --- The search field `EditSoggetto` ---
  const std::string& searchText() const { return list_.searchText(); }
  FieldColour searchColour() const { return list_.searchColour(); }
  // Typing: the field's text (upper-cased) is the key; the field aqua when
  // the record found begins with it, red otherwise; the list centred on it.
  void typeSearch(std::string_view text);
  // A click in (or the focus entering) the field: it is cleared (red), the
  // subject panel cleared and disabled.
  void enterSearchField();
  // Enter in the field: the record found is shown when it begins with the
  // key, otherwise "Doppio Clic sull'Elenco Nomi".
  std::optional<std::string> enterInSearch();

  // --- The name list `ListaNomi` ---
  // A click: the line's index text in the search field (aqua), the subject
  // panel cleared and disabled.
  void clickLine(int line);
  // The arrow keys moving to a line copy its text into the search field.
  void keyToLine(int line);
  // Enter on a line: shown when the search field begins with the line's whole
  // text, otherwise "Doppio Clic sull'Elenco Nomi".
  std::optional<std::string> enterOnLine(int line);
  // A double-click shows the line's subject.
  void doubleClickLine(int line);
  // The down arrow on the last line and the scroll bar's line step (by 1),
  // the scroll bar's page (by 9), its drag (to a position): within the list's
  // limits, 5 .. count - 4, the last record on the last line at the most.
  // Each gives whether the list moved.
  bool scrollBy(long long lines) { return list_.scrollBy(lines); }
  void dragTo(long long position) { list_.dragTo(position); }

  // --- The subject shown ---
  bool subjectShown() const { return shown_; }
  bool panelEnabled() const { return panelEnabled_; }
  const RecalledSubject& subject() const { return subject_; }
  // The user's edits of the three editable fields (upper-cased).
  void setName(std::string_view text);
  void setPlace(std::string_view text);
  void setNation(std::string_view text);
  // "&Inverti Cognome/Nome".
  void invertName();
  // The subject's text number (characters 65 to 69 of annotation line 4,
  // trimmed), empty when it has none.
  const std::string& textNumber() const { return textNumber_; }

  // "&OK": with a red search field, the field is cleared and turned aqua and
  // nothing else happens (false). Otherwise the shown subject becomes current
  // (see above), the window is left and the model cleared (true).
  bool ok();
  // Leaving the window: "FileDum\\MMDatArc.dum" when an archive, an index text
  // and a position are known; the archive files closed.
  void leave();

 private:
  void openArchive();
  void closeFiles();
  void clearPanel();
  void showRecord(std::size_t record);
  void showRecalledSubject();
  std::string indexTextAt(std::size_t record) const { return list_.indexTextAt(record); }

  WorkFolder folder_;
  std::vector<ArchiveEntry> archives_;
  std::string archive_;
  OpenArchiveFiles files_;
  bool searchEnabled_ = false;
  NameList list_{kNameListLines};

  bool panelEnabled_ = false;
  bool shown_ = false;
  RecalledSubject subject_;
  BirthRecord birth_;
  std::string birthNumber_;  // the 5 digits of the index text
  std::string textNumber_;
  std::array<std::string, 3> words_;
  int order_ = 0;

  // What "FileDum\\MMDatArc.dum" receives when the window is left.
  std::string chosenIndexText_;
  std::size_t chosenPosition_ = 0;
  std::string chosenArchive_;
};

}  // namespace qx
