#pragma once
// The birth-data entry window "Introduzione Dati di Nascita" (`TFoInputMorva`)
// without its widgets: the name, date and time fields, the locality search
// with its seven-line list, the recomputation of the result panel from idle
// processing, the hand corrections of the unlocked panel, and "OK Prosegui"
// with its checks in their order and their messages. What it hands on to the
// register window is a `PendingBirthData`.
//
// Texts are Windows-1252. The window shows what this model holds and forwards
// every edit, key and click to it; the model never shows anything itself but
// gives the message to show.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Extended.h"
#include "Localities.h"
#include "TimeCorrection.h"
#include "WorkFolder.h"

namespace qx {

class RegimeSource;

// What the entry window hands to the register window.
struct PendingBirthData {
  std::string name;          // upper case, at most 38 characters
  std::string dateTimeText;  // "dd/mm/yyyy hh:mm" of the birth's date and clock time
  std::string place;         // the place name of the result panel
  std::string coordinates;   // the 12-character coordinates text
  std::string zoneText;      // the correction with the opposite sign ("-1" for Corr = +1)
  std::uint8_t gregorian = 1;  // 1 Gregorian, 0 Julian
  std::string nationality;
  Extended julianDay = 0;    // the number of the result panel's Julian Day

  friend bool operator==(const PendingBirthData&, const PendingBirthData&) = default;
};

// The colours that carry a field's state: aqua an accepted entry, red one that
// still needs attention.
enum class FieldColour { Plain, Aqua, Red };

// A message box to show: the error icon ("Data Scorretta", "Coordinate
// Scorrette") or the warning icon (the other checks).
struct EntryMessage {
  std::string text;
  bool error = false;
  friend bool operator==(const EntryMessage&, const EntryMessage&) = default;
};

inline constexpr const char* kEntryCaption = "Introduzione Dati di Nascita";
inline constexpr const char* kWrongDate = "Data Scorretta";
inline constexpr const char* kMissingName = "Manca il Nome del Soggetto";
inline constexpr const char* kMissingCalendar = "Manca indicazione Calendario (GREG/GIUL)";
inline constexpr const char* kMissingPlace = "Manca Nome Localit\xE0";
inline constexpr const char* kWrongCoordinates = "Coordinate Errate o Mancanti";
inline constexpr const char* kMissingCorrection = "Manca correzione Coordinate Totale";
inline constexpr const char* kEnterBirthDate = "Inserire Data di Nascita";
inline constexpr const char* kDoubleClickLocality = "Doppio Clic sull'Elenco Localit\xE0";
// The initial text of the name field when the window is first created.
inline constexpr const char* kInitialSubjectName = "OGGI";

// The five date and time fields, in the order the focus moves through them.
enum class DateField { Day, Month, Year, Hour, Minute };
inline constexpr std::array<DateField, 5> kDateFields = {DateField::Day, DateField::Month, DateField::Year,
                                                         DateField::Hour, DateField::Minute};
// How many characters fill a field (2, 2, 4, 2, 2).
std::size_t dateFieldWidth(DateField field);

// The editable fields of the result panel (`PanelResult`).
enum class ResultField { ExtendedDate, State, Place, Coordinates, JulianDay, Correction, Calendar };

// Whether the day exists in the month: 31 days in January, 30 in April, 28
// or 29 in February. The leap years are those of the calendar when it is
// known (`gregorian`); while it is not (before the derivation has chosen it)
// every fourth year may be a Julian leap year.
bool dayExists(int day, int month, int year, std::optional<bool> gregorian);

// The coordinates check of "OK Prosegui" on a 12-character coordinates text:
// characters 1-2 an integer 0 to 89, 3 "N" or "S", 4-5 0 to 60, 7-9 0 to 179,
// 10 "E" or "W", 11-12 0 to 60.
bool coordinatesTextValid(std::string_view text);

// The longitude in degrees (east positive) of a coordinates text that passes
// the check.
Extended longitudeOfCoordinates(std::string_view text);

// The zone text of a correction field: the opposite sign, then characters 2
// to 5 of the field, every "." turned into ",". A field without a sign is read
// as positive ("1" gives "-1", like "+1"); "-0,8333333" gives "+0,83".
std::string zoneTextOfCorrection(std::string_view correctionField);

class BirthEntryModel {
 public:
  // `regimes` is the calendars' source the window keeps for its lifetime.
  BirthEntryModel(WorkFolder folder, RegimeSource& regimes);

  // The window's activation: the date, time and result fields and `EditLocal`
  // cleared (`EditLocal` red), the Italian archive opened with the list at its
  // first position, `EditStato` "ITALIA", the name kept; a recomputation due.
  // `calendarOption` is line 4 of "FileSet\\MMVarLas.stt". A missing locality
  // archive raises IoError.
  void activate(int calendarOption);

  // "Archivio Italia" and "Archivio Estero": the archive in use closed, the
  // result fields and `EditLocal` cleared (red), the chosen archive opened at
  // its first position; a recomputation due.
  void openArchive(LocalityArchive archive);

  // "&Annulla e Ritorna": the locality archive closed, the results cleared.
  void cancel();

  // --- The subject's name (`EditSogg`) ---
  const std::string& name() const { return name_; }
  // Upper-cased and cut to 38 characters; a recomputation due.
  void setName(std::string_view text);

  // --- Date and time ---
  const std::string& dateText(DateField field) const { return date_[index(field)]; }
  FieldColour dateColour(DateField field) const { return dateColour_[index(field)]; }
  // A change of a field: blanks trimmed at both ends, a recomputation due.
  // Gives whether the field is now full (the focus moves on).
  bool setDateText(DateField field, std::string_view text);
  // "oggi" and the date picker: the date, and the clock time of now, with
  // leading zeros.
  void setDateAndTime(int day, int month, int year, int hour, int minute);
  // Whether every date and time field holds something.
  bool dateComplete() const;

  // --- The locality search (`EditLocal`, `ListBox1`, `ScrollBar1`) ---
  const std::string& localityText() const { return localityText_; }
  FieldColour localityColour() const { return localityChosen_ ? FieldColour::Aqua : FieldColour::Red; }
  bool localityChosen() const { return localityChosen_.has_value(); }
  const std::optional<Locality>& chosenLocality() const { return localityChosen_; }
  // The text of `EditLocal` as typed: it is the search key. The field turns
  // red and the list is centred on the record found.
  void typeLocality(std::string_view text);
  // A click in `EditLocal`: the key and the field cleared (red), the list back
  // at its first position.
  void clickLocality();
  // Enter in `EditLocal`: "Inserire Data di Nascita" while a date or time
  // field is empty; "Doppio Clic sull'Elenco Località" when the record the
  // letters found (the list's fourth line, except at the archive's ends) does
  // not begin with them; otherwise that record is chosen.
  std::optional<EntryMessage> enterLocality();
  // A double-click or Enter on list line 0..6: its record is chosen (an empty
  // line does nothing).
  void chooseLine(int line);

  const LocalityList* list() const { return list_ ? &*list_ : nullptr; }
  LocalityArchive archive() const { return archive_; }
  std::vector<std::string> listLines() const;
  std::size_t listPosition() const { return list_ ? list_->position() : LocalityList::kFirstPosition; }
  // Arrows, page keys and the scroll bar's steps move the list by `lines`
  // within its limits; the scroll bar's drag moves it to `position`. A list
  // action makes a recomputation due.
  bool scrollList(long long lines);
  void moveList(long long position);

  // --- The recomputation from idle processing ---
  bool recomputationDue() const { return recompute_; }
  // Runs when due (does nothing otherwise): the note hidden, the date check
  // (whose message it gives) and, with a valid date and a chosen locality,
  // the derivation of the time correction into the result panel, locked. The
  // due flag is cleared. A missing calendar raises IoError.
  std::optional<EntryMessage> recompute();
  // The field the last date check sent the focus to.
  std::optional<DateField> focusField() const { return focus_; }

  // --- The result panel (`PanelResult`) ---
  const std::string& resultText(ResultField field) const { return result_[std::size_t(field)]; }
  bool locked() const { return locked_; }
  bool localTime() const { return localTime_; }
  bool noteShown() const { return noteShown_; }
  // The correction field is read-only while "Usa Ora Locale" is checked.
  bool correctionReadOnly() const { return localTime_; }
  const std::string& regimeListName() const { return regimeListName_; }
  const std::vector<std::string>& regimeList() const { return regimeList_; }
  bool proceedEnabled() const { return proceedEnabled_; }

  // `BBLock`: unlocks the panel (and enables "OK Prosegui") or locks it.
  void toggleLock();
  // A change typed in an unlocked panel's field. The calendar field is
  // upper-cased and cut to 4 and recomputes the Julian Day; the coordinates
  // are upper-cased; the correction is cut to 6 characters.
  void editResult(ResultField field, std::string_view text);
  // A double-click in `EditLocEstesa`: its text upper-cased.
  void upperCasePlace();
  // "Usa Ora Locale" ticked or cleared by the user: ticked, the correction
  // becomes the local mean time of the coordinates (when they pass the
  // check); cleared, the correction is emptied.
  void setLocalTime(bool checked);

  // --- "OK Prosegui" ---
  struct ProceedOutcome {
    std::optional<EntryMessage> message;
    std::optional<PendingBirthData> pending;  // set when every check passed
  };
  ProceedOutcome proceed();

 private:
  static std::size_t index(DateField field) { return std::size_t(field); }
  // The date check: nothing while a field is empty; a field out of its range
  // (or a day the month does not have) red, cleared and the focus's; the
  // others aqua. Gives the date when valid.
  enum class DateState { Incomplete, Invalid, Valid };
  DateState checkDate(std::optional<bool> gregorian);
  void refuseDateField(DateField field);
  BirthDateTime birthDateTime() const;
  void clearResults();
  void chooseRecord(std::size_t record);
  void recomputeJulianDayFromCalendar();

  WorkFolder folder_;
  RegimeSource& regimes_;
  int calendarOption_ = 1;

  std::string name_ = kInitialSubjectName;
  std::array<std::string, 5> date_;
  std::array<FieldColour, 5> dateColour_{};
  std::optional<DateField> focus_;

  LocalityArchive archive_ = LocalityArchive::Italy;
  std::optional<LocalityList> list_;
  std::size_t found_ = 0;  // the record the typed letters found
  std::string localityText_;
  std::optional<Locality> localityChosen_;

  std::array<std::string, 7> result_;
  bool locked_ = true;
  bool localTime_ = false;
  bool noteShown_ = false;
  std::string regimeListName_;
  std::vector<std::string> regimeList_;
  bool proceedEnabled_ = false;
  bool recompute_ = false;
};

}  // namespace qx
