#include "MainWindowModel.h"

#include "ArchiveBackup.h"
#include "Calendar.h"
#include "HandOffFiles.h"
#include "Installation.h"
#include "IoError.h"
#include "ShellState.h"
#include "SubjectArchive.h"
#include "SubjectTexts.h"

namespace qx {

namespace {

// What tells two errors apart for the activation's error rule.
std::string causeOf(const std::exception& error) {
  if (const auto* io = dynamic_cast<const IoError*>(&error))
    return std::to_string(int(io->code())) + "|" + std::to_string(io->systemError()) + "|" +
           std::to_string(int(io->action())) + "|" + io->file();
  return std::string("other|") + error.what();
}

}  // namespace

MainWindowModel::MainWindowModel(ShellState& state) : state_(state), choosers_(state) {}

void MainWindowModel::activate(int mainWidth, int mainHeight, ActivationView& view) {
  const WorkFolder& folder = state_.folder();
  // The files every activation reads, checked before they are used.
  for (const std::string& name : restoreInstalledFiles(folder, state_.installationTrees(), CheckedFiles::All))
    view.restoredMessages.push_back(restoredFileMessage(name));

  // The backup placeholder rule (or a new settings file); a restore of the
  // personal archive cut short finished; the personal archive when it is
  // missing.
  prepareLineSettings(folder);
  finishRestoreSwitch(folder);
  ensureBaseArchive(folder);
  // Today, for the usage log; the main window's size, for placing children.
  state_.setTodayJulianDay(todayJulianDay());
  state_.setMainWindowSize(mainWidth, mainHeight);
  // The user name.
  state_.userName() = readUserName(folder);
  DrawingState& drawing = state_.drawing();
  drawing.UserDisplayName = displayName(state_.userName());
  view.userDisplayName = drawing.UserDisplayName;
  // The line settings into the drawing layer, and the orb settings, which the
  // orb window may have changed on disk.
  state_.setLineSettings(readLineSettings(folder));
  state_.setOrbSettings(loadOrbSettings(folder));
  view.nodeChoice = state_.orbSettings().nodeKind;
  // The current subject and its chart.
  view.subject.emplace();
  loadCurrentSubject(*view.subject);
  // The choosers locked, the orb set in force shown.
  choosers_.lock();
  view.orbComboText = std::string(orbComboText(orbSetLetter(state_.orbSettings().setLetter)));
  shownActivationError_.reset();
}

bool MainWindowModel::activationErrorToShow(const std::exception& error) {
  const std::string cause = causeOf(error);
  if (shownActivationError_ == cause) return false;
  shownActivationError_ = cause;
  return true;
}

void MainWindowModel::loadCurrentSubject(CurrentSubjectView& view) {
  const CurrentSubject subject = readCurrentSubject(state_.folder());
  view = viewCurrentSubject(state_.folder(), subject);

  OrbSettings settings = state_.orbSettings();
  settings.houseSystem = std::string(kMainHouseSystem);
  state_.setOrbSettings(settings);
  ChartRecord& c = state_.chart();
  c.HouseSystem = settings.houseSystem;
  c.NodeKind = settings.nodeKind;
  c.ApogeeKind = settings.apogeeKind;
  state_.engine().computeChart();
}

void MainWindowModel::prepareChartWindow(CurrentSubjectView& view) {
  loadCurrentSubject(view);
  state_.drawing().Wheel = kSheetWheelLayout;
}

void MainWindowModel::prepareSummarySheet(int sheetCode, char orientation, CurrentSubjectView& view) {
  loadCurrentSubject(view);
  state_.selectSheet(sheetCode, orientation);
  state_.drawing().Wheel = kSheetWheelLayout;
}

std::optional<std::vector<std::string>> MainWindowModel::updateUsageLogOnce() {
  if (state_.todayJulianDay() == 0) state_.setTodayJulianDay(todayJulianDay());
  return usageLog_.update(state_.folder(), state_.todayJulianDay());
}

std::filesystem::path MainWindowModel::handOffTextForEditing() {
  const WorkFolder& folder = state_.folder();
  const std::optional<SubjectTextRef> ref = readSubjectTextRef(folder);
  if (!ref) throw IoError(IoErrorCode::FileNotFound, folder.resolve(kSubjectTextHandOff).string());
  const std::string name = subjectTextName(ref->archive, ref->number);
  // Refused before anything is written when it would leave the folder.
  const std::filesystem::path path = folder.resolve(name);
  writeTextToEdit(folder, name);
  return path;
}

}  // namespace qx
