#pragma once
// The main window `TFoMorva` without its widgets: the activation steps with
// the current subject, LoadCurrentSubject, the preparation of the chart window
// and of the summary sheets, the text hand-off of "Apri Testo", the choosers
// and the usage log, and the rule that shows an activation's error once. The
// Qt window shows what these steps give and does nothing else.
//
// Activation is the refresh point: settings, user name, orb settings, the
// current subject and the chart are read again at every activation, never
// kept from the previous one.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Choosers.h"
#include "CurrentSubjectView.h"
#include "UsageLog.h"

namespace qx {

class ShellState;

// The house system the main window computes with.
inline constexpr std::string_view kMainHouseSystem = "CASE_MEDIE";

// What an activation gives the main window to show. Each part is set once its
// step has run, so that after a failed step the parts already read are shown.
struct ActivationView {
  std::vector<std::string> restoredMessages;  // files put back, one message each
  std::optional<std::string> userDisplayName;
  std::optional<std::string> nodeChoice;
  std::optional<CurrentSubjectView> subject;
  std::optional<std::string> orbComboText;  // set when the choosers are locked
};

class MainWindowModel {
 public:
  explicit MainWindowModel(ShellState& state);

  ShellState& state() { return state_; }
  Choosers& choosers() { return choosers_; }

  // The activation, without the sizing of the full-screen windows (which the
  // windows do): the damaged files put back; the line settings prepared; the
  // personal archive; today's date; the main window's size; the user name; the
  // line settings and the orb settings read; the current subject and its
  // chart; the choosers locked with the orb set in force shown. `view`
  // receives each part as its step has run; a failure raises IoError and stops
  // there.
  void activate(int mainWidth, int mainHeight, ActivationView& view);

  // Whether the error of a failed activation is to be shown: once per
  // distinct cause (the code, file and system error of an IoError; the text
  // of any other error) until an activation succeeds, so that a read-only
  // working folder is told once and not at every return to the main window.
  bool activationErrorToShow(const std::exception& error);

  // LoadCurrentSubject: reads the current subject, sets `view` to what the
  // main window shows of it, then computes the chart with the house system
  // "CASE_MEDIE" and the node and apogee kinds of the orb settings.
  void loadCurrentSubject(CurrentSubjectView& view);

  // "Modello Propedeutico Interattivo" before the chart window shows:
  // LoadCurrentSubject, then the wheel layout of the sheets.
  void prepareChartWindow(CurrentSubjectView& view);

  // A summary-sheet command before the sheet window shows: LoadCurrentSubject,
  // then the sheet, the wheel layout of the sheets and the orientation ('L'
  // or 'P'). The mutual receptions and the sheet's copy of the positions are
  // the sheet window's own steps.
  void prepareSummarySheet(int sheetCode, char orientation, CurrentSubjectView& view);

  // The usage log, once per run: the dates of all uses for `Cbox1` the first
  // time, nothing afterwards.
  std::optional<std::vector<std::string>> updateUsageLogOnce();

  // "Apri Testo": reads the reference a, b of "FileDum\\StrText.dum", writes
  // subjectTextName(a, b) as the one line of "FileDum\\DatModif.dum" and gives
  // the text's real path. A missing reference, or one that would leave the
  // working folder, raises IoError.
  std::filesystem::path handOffTextForEditing();

 private:
  ShellState& state_;
  Choosers choosers_;
  UsageLogOnce usageLog_;
  std::optional<std::string> shownActivationError_;
};

}  // namespace qx
