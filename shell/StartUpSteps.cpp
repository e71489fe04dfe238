/*
 * Sets up the shell state at start: startUpState resets the drawing state, selects the calibration
 * sheet and reloads the orb settings once any damaged installed files are put back, and
 * takePrinter records whether a printer answered and, if so, its scale.
 */
#include "StartUpSteps.h"

#include "Installation.h"
#include "ShellState.h"

namespace qx {

std::vector<std::string> startUpState(ShellState& state, int screenWidth, int screenHeight) {
  state.selectSheet(kCalibrationSheet);
  DrawingState& drawing = state.drawing();
  // Assigning a fresh DrawingState wipes every printer and screen value, so takePrinter must run
  // after this function or its results are lost.
  drawing = DrawingState{};
  drawing.setScreenSize(screenWidth, screenHeight);

  std::vector<std::string> messages;
  for (const std::string& name :
       restoreInstalledFiles(state.folder(), state.installationTrees(), CheckedFiles::OrbSettingsOnly))
    messages.push_back(restoredFileMessage(name));
  // The settings are read only after the restore loop, so a damaged file has already been replaced
  // when it is loaded.
  state.setOrbSettings(loadOrbSettings(state.folder()));
  return messages;
}

bool takePrinter(ShellState& state, std::optional<Extended> pageWidth) {
  DrawingState& drawing = state.drawing();
  drawing.PrinterAvailable = pageWidth.has_value();
  // Without a printer the scale and orientation keep their defaults, and true asks for the
  // warning.
  if (!pageWidth) return true;
  drawing.PrinterScale = printerScaleFor(*pageWidth);
  drawing.PrinterLandscape = true;
  return false;
}

}  // namespace qx
