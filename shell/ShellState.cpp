/*
 * Implements the child-placement formula and the ShellState setters that update more than one
 * field.
 */
#include "ShellState.h"

namespace qx {

WindowPosition placeChildWindow(const MainWindowGeometry& main, int childWidth, int childHeight, int margin) {
  // E.g. main at 100,50 sized 800x600, child 300x200, margin 10: left 100+800+10-300 = 610, top
  // 50+600+10-200 = 460.
  return {main.left + main.width + margin - childWidth, main.top + main.height + margin - childHeight};
}

ShellState::ShellState(WorkFolder folder, std::vector<std::filesystem::path> installationTrees)
    : folder_(folder), trees_(std::move(installationTrees)), engine_(std::move(folder)) {}

void ShellState::setLineSettings(const LineSettings& settings) {
  lineSettings_ = settings;
  // Only the three factors reach the drawing state.
  drawing_.LineThicknessFactor = settings.LineThicknessFactor;
  drawing_.HorizontalFactor = settings.HorizontalFactor;
  drawing_.VerticalFactor = settings.VerticalFactor;
}

void ShellState::selectSheet(int sheetCode, char orientation) {
  sheetCode_ = sheetCode;
  sheetOrientation_ = std::string(1, orientation);
}

void ShellState::setMainWindowPosition(int left, int top) {
  mainGeometry_.left = left;
  mainGeometry_.top = top;
}

void ShellState::setMainWindowSize(int width, int height) {
  mainGeometry_.width = width;
  mainGeometry_.height = height;
}

}  // namespace qx
