#pragma once
// The modification window "Modifica Dati di Nascita" (`TFoModifi`) without its
// widgets: the archive choice, the eight-line name list with the search by
// first letters, the subject's birth data and annotations loaded into fields
// the user corrects, the checks of "&OK  Registra" in their order, and the
// rewrite of the subject with its codes computed again; "Crea / Aggiorna
// Testo Esteso" creates or opens the subject's free text.
//
// A modification changes the subject by one write that replaces the old state
// with the new one. New annotations are appended to NAME.ST3 (forced to the
// disk) before anything points to them. Then:
// - the same name with new birth data: the birth record is rewritten in
//   place, one record in one write, and the index is left as it is;
// - a new name with the same birth data: the index alone is replaced in one
//   step, with the subject moved to its sorted place;
// - a new name and new birth data: a new birth record, already pointing to
//   its annotations, is appended to NAME.ST2 and forced to the disk, and the
//   index is replaced in one step naming it. Rewriting the old record in
//   place there would let a kill between the two writes leave the new name
//   over the old data or the reverse. The old record stays in its file,
//   unreferenced, as a deleted subject's does, and the subject takes a new
//   birth-record number within the 99,999 of the 5-digit field.
// Killed at any moment, or stopped by a full disk, the subject is the old one
// or the new one, never a mix.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ArchiveRecords.h"
#include "BirthEntry.h"
#include "Ephemeris.h"
#include "NameList.h"
#include "RecordFile.h"
#include "SubjectArchive.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr const char* kModifyCaption = "Modifica Dati di Nascita";
inline constexpr int kModifyListLines = 8;
// The modification window's own spelling of the message.
inline constexpr const char* kDoubleClickNameList = "Doppio Click sull'Elenco Nomi";
inline constexpr const char* kWrongBirthDate = "Data Nascita Scorretta o Incompleta";
inline constexpr const char* kWrongBirthTime = "Ora Nascita Scorretta o Incompleta";
inline constexpr const char* kIncompleteCoordinates = "Coordinate Scorrette o Incomplete";
inline constexpr const char* kWrongCalendar = "Errore definizione Calendario";
inline constexpr const char* kWrongCorrection = "Errore alla voce \"Corr\" (Correzione Totale)";
inline constexpr const char* kImpossibleCorrection = "\"Corr\" riporta un valore impossibile";
inline constexpr const char* kLongitudeQuestion =
    "Possibile Incongruenza tra Longitudine e \"Corr\", Confermi i Dati?";
inline constexpr const char* kLongitudeQuestionTitle = "Explorer";

// The fields of the data and annotation panels.
enum class ModifyField {
  Name,         // `EditNomeSogg`, 38 characters
  Date,         // `EditDataNasc`, dd/mm/yyyy
  Time,         // `EditOraNasc`, hh:mm
  Calendar,     // `EditCalend`, "GREGORIANO" or "GIULIANO"
  Place,        // `EditLocalita`, 27 characters, as stored (with "*")
  Correction,   // `EditGmt`, Corr as a number (UT = local time + Corr)
  Coordinates,  // `EditCoordi`, the 12-character coordinates text
  Nation,       // `EditStato`, 20 characters
  Memo1,        // `EditMemo1` .. `EditMemo3`, 70 characters
  Memo2,
  Memo3,
  Memo4,        // `EditMemo4`, 65 characters typed, 64 stored
};
inline constexpr std::size_t kModifyFieldCount = 12;

// The widest text each field takes. The correction is held to the five
// characters that the readers of a date key take (characters 13 to 17), so
// what is stored is what is read.
std::size_t modifyFieldWidth(ModifyField field);

class ModificationModel {
 public:
  // `ephemeris` computes the codes again; `settings` gives the node and apogee
  // kinds in force at each save.
  ModificationModel(WorkFolder folder, Ephemeris& ephemeris, std::function<EphemerisSettings()> settings);

  // The window's activation: the archives but TMPR listed, BASE opened when it
  // exists, the list state with the search field cleared (aqua).
  void activate();

  const std::vector<ArchiveEntry>& archives() const { return archives_; }
  const std::string& archive() const { return archive_; }  // `EditArchi`
  // A click on an archive line: that archive opened, the search field
  // cleared (aqua). Gives "Nome Archivio Non Ammesso" for TMPR or a name
  // that is not listed. A missing NAME.ST2 raises IoError.
  std::optional<std::string> chooseArchiveLine(std::string_view line);
  // Whether the archive list takes clicks (not while a subject is loaded).
  bool archivesEnabled() const { return !loaded_; }

  // --- The list panel `GroupBoxElenco` ---
  const NameList& list() const { return list_; }
  bool searchEnabled() const { return list_.isOpen() && list_.count() > 0; }
  void typeSearch(std::string_view text);
  // The focus entering `EditSoggetto`: the field and the key cleared, the
  // archive reopened and the list back at its first position.
  void enterSearchField();
  // Enter in `EditSoggetto`: the record found is loaded when it begins with
  // the key; otherwise "Doppio Click sull'Elenco Nomi".
  std::optional<std::string> enterInSearch();
  void clickLine(int line);
  void keyToLine(int line);
  // Enter on a line: loaded when the search field begins with the line's
  // whole text; otherwise "Doppio Click sull'Elenco Nomi".
  std::optional<std::string> enterOnLine(int line);
  void doubleClickLine(int line);
  bool scrollBy(long long lines) { return list_.scrollBy(lines); }
  void dragTo(long long position) { list_.dragTo(position); }

  // --- The loaded subject ---
  // The data state (data and annotation panels) rather than the list state.
  bool dataShown() const { return loaded_; }
  // Whether the data panel and "Elenco" take input (not after a save).
  bool dataEnabled() const { return loaded_ && !saved_; }
  bool saveEnabled() const { return loaded_ && !saved_; }  // "&OK  Registra"
  bool textEnabled() const { return loaded_ && !saved_; }  // "Crea / Aggiorna Testo Esteso"
  bool againEnabled() const { return saved_; }             // "&Ancora"

  const std::string& field(ModifyField which) const { return fields_.at(std::size_t(which)); }
  // The user's typing: upper-cased and cut to the field's width.
  void setField(ModifyField which, std::string_view text);
  const std::string& textNumber() const { return textNumber_; }  // `EditNfile`

  struct SaveOutcome {
    std::optional<std::string> message;  // the check that stopped the save
    bool stored = false;
  };
  // "&OK  Registra": the fields stripped and written back, the checks in
  // their order (the first failing one gives its message), the longitude
  // question put to `confirm` (No stops without storing), then the subject
  // stored as described above. Failures of the files raise IoError and leave
  // the archive as it was.
  SaveOutcome save(const std::function<bool(const std::string& question)>& confirm);

  struct TextOutcome {
    std::string textName;  // "BASEtxt\\00007.txt"
    SaveOutcome save;
  };
  // "Crea / Aggiorna Testo Esteso": the archive's text folder created when
  // missing; the subject's text used when its file exists, otherwise a new
  // number drawn (shown in `EditNfile`) and its file created with the name
  // line; then the save; whatever its outcome, "FileDum\\DatModif.dum"
  // receives the text's name for the editor.
  TextOutcome openText(const std::function<bool(const std::string& question)>& confirm);

  // "&Ancora" and "Elenco": back to the list state, the fields cleared.
  void backToList();
  // Leaving the window: the archive files closed.
  void leave();

 private:
  void openArchive();
  void closeFiles();
  void clearFields();
  void load(std::size_t record);
  std::optional<std::string> check(const std::function<bool(const std::string&)>& confirm);
  void store();

  WorkFolder folder_;
  Ephemeris& ephemeris_;
  std::function<EphemerisSettings()> settings_;
  std::vector<ArchiveEntry> archives_;
  std::string archive_;
  OpenArchiveFiles files_;
  NameList list_{kModifyListLines};

  bool loaded_ = false;
  bool saved_ = false;
  std::array<std::string, kModifyFieldCount> fields_;
  std::string textNumber_;
  // The subject loaded: its index text and position, its annotation number.
  std::string chosenText_;
  std::size_t chosenPosition_ = 0;
  BirthRecord loadedBirth_;
  // The checked values the save stores.
  int day_ = 0, month_ = 0, year_ = 0, hour_ = 0, minute_ = 0;
  float corr_ = 0;
};

}  // namespace qx
