#pragma once
// The deletion window "Eliminazione Dati da Archivio" (`TFoCancel`) without its
// widgets: the archive choice, the nine-line name list with the search by
// first letters, the subject shown for verification (`MemoSogg`,
// `MemoAnnotaz`, the text number of `Label10`) and "&OK Elimina Dato", which
// removes the subject verified from the name index and deletes its text.
//
// The subject removed is always the one shown: its index text and position
// are kept when it is shown, and the deletion checks that the index still
// holds that text there before it removes anything. The index is replaced in
// one step (killed at any moment, the subject is in the index or not, every
// other subject untouched); the text is deleted only afterwards, so a kill in
// between leaves an unused text, never a subject without its text. The
// subject's birth and annotation records stay in NAME.ST2 and NAME.ST3,
// unreferenced.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ArchiveRecords.h"
#include "NameList.h"
#include "RecordFile.h"
#include "SubjectArchive.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr const char* kDeleteCaption = "Eliminazione Dati da Archivio";
inline constexpr const char* kDoubleClickOnList = "Doppio Clic su Elenco";

// The seven lines of `MemoSogg` for a subject's index text and birth record.
std::vector<std::string> deletionSummary(std::string_view indexText, const BirthRecord& birth);

class DeletionModel {
 public:
  explicit DeletionModel(WorkFolder folder);

  // The window's activation: the archives but TMPR listed, BASE opened when
  // it exists, nothing shown.
  void activate();

  const std::vector<ArchiveEntry>& archives() const { return archives_; }
  const std::string& archive() const { return archive_; }  // `EditArchi`
  // A click on an archive line: that archive opened, the search field cleared
  // (red), nothing shown. Gives "Nome Archivio Non Ammesso" for TMPR or a name
  // not listed.
  std::optional<std::string> chooseArchiveLine(std::string_view line);

  // --- The name list, as the recall's ---
  const NameList& list() const { return list_; }
  bool searchEnabled() const { return list_.isOpen() && list_.count() > 0; }
  void typeSearch(std::string_view text) { list_.typeSearch(text); }
  // Entering the search field: it is cleared (red) and nothing is shown.
  void enterSearchField();
  // Enter in the search field: the record found is shown when it begins with
  // the key; otherwise "Doppio Clic sull'Elenco Nomi".
  std::optional<std::string> enterInSearch();
  void clickLine(int line);
  void keyToLine(int line) { list_.pickLine(line); }
  // Enter on a line: shown when the search field begins with the line's whole
  // text; otherwise "Doppio Clic sull'Elenco Nomi".
  std::optional<std::string> enterOnLine(int line);
  void doubleClickLine(int line);
  bool scrollBy(long long lines) { return list_.scrollBy(lines); }
  void dragTo(long long position) { list_.dragTo(position); }

  // --- The subject shown ---
  bool confirmed() const { return confirmed_; }  // "&OK Elimina Dato" enabled
  const std::vector<std::string>& summary() const { return summary_; }  // `MemoSogg`
  const std::string& annotations() const { return annotationsText_; }   // `MemoAnnotaz`
  // `Label10`: the text number, shown while a subject is; empty when the
  // subject has no text.
  const std::string& textNumber() const { return textNumber_; }

  // "&OK Elimina Dato": "Doppio Clic su Elenco" when no subject is shown;
  // "Scelta Non valida" when the index no longer holds the subject shown
  // where it was; otherwise the subject removed (see above), the archive noted
  // in "FileDum\\MMordina.dum", the list refilled within its limits, the memos
  // and the search field cleared. Failures raise IoError and leave the
  // subject in the archive.
  std::optional<std::string> deleteSubject();

  // "&Ritorna a Menu Principale" and leaving the window: the memos cleared,
  // the archive files closed.
  void leave();

 private:
  void openArchive();
  void closeFiles();
  void clearShown();
  void show(std::size_t record);

  WorkFolder folder_;
  std::vector<ArchiveEntry> archives_;
  std::string archive_;
  OpenArchiveFiles files_;
  NameList list_{kNameListLines};

  bool confirmed_ = false;
  std::vector<std::string> summary_;
  std::string annotationsText_;
  std::string textNumber_;
  std::string shownText_;
  std::size_t shownPosition_ = 0;
};

}  // namespace qx
