#pragma once
// The shell as the main window leaves it when a sheet command is given: a
// working folder copied from the installation tree, the start-up steps with a
// 1920 x 1080 screen and a printer (or none), the first activation, and the
// command's LoadCurrentSubject with `SheetCode` and `SheetOrientation`.

#include <memory>
#include <optional>
#include <vector>

#include "CurrentSubjectView.h"
#include "MainWindowModel.h"
#include "ShellState.h"
#include "Sheets.h"
#include "StartUpSteps.h"
#include "TempFolder.h"

namespace qxtest {

class ShellOnCopy {
 public:
  static constexpr int kScreenWidth = 1920;
  static constexpr int kScreenHeight = 1080;

  explicit ShellOnCopy(bool printer = true) {
    temp_.copyInstallation();
    shell_ = std::make_unique<qx::ShellState>(qx::WorkFolder(temp_.path()),
                                              std::vector<std::filesystem::path>{QX_DATA_DIR});
    model_ = std::make_unique<qx::MainWindowModel>(*shell_);
    qx::startUpState(*shell_, kScreenWidth, kScreenHeight);
    // A4 at 600 dots per inch, as a printer reports it.
    qx::takePrinter(*shell_, printer ? std::optional<qx::Extended>(4960) : std::nullopt);
    qx::ActivationView view;
    model_->activate(636, 456, view);
  }

  qx::ShellState& shell() { return *shell_; }
  // The main window's activation again (it reads the settings anew).
  void activate() {
    qx::ActivationView view;
    model_->activate(636, 456, view);
  }
  const qx::WorkFolder& folder() const { return shell_->folder(); }
  const std::filesystem::path& path() const { return temp_.path(); }

  // A summary-sheet command of the main window.
  void chooseSheet(int code) {
    qx::CurrentSubjectView view;
    model_->prepareSummarySheet(code, qx::isLandscapeSheet(code) ? 'L' : 'P', view);
  }

  // The calibration command.
  void chooseCalibration() { shell_->selectSheet(qx::kCalibrationSheet); }

 private:
  TempFolder temp_;
  std::unique_ptr<qx::ShellState> shell_;
  std::unique_ptr<qx::MainWindowModel> model_;
};

}  // namespace qxtest
