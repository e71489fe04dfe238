#pragma once
// The objects the program holds for the whole run, owned in one place and
// handed to the windows' models: the working folder and the installation
// trees, the engine with the one chart, the orb settings in force, the drawing
// state, the user name and line settings as last read, the summary sheet the
// sheet window is to draw, the main window's geometry and today's date.
//
// The state runs no steps of its own. The start-up steps (StartUpSteps.h) and
// the main window's model (MainWindowModel.h) fill it; every activation of the
// main window reads the settings, the user name, the orb settings and the
// current subject into it again, never keeping them from the previous one.
// What the windows change, they change through the setters below.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ChartEngine.h"
#include "Drawing.h"
#include "Extended.h"
#include "LineSettings.h"
#include "OrbFiles.h"
#include "Sheets.h"
#include "UserName.h"
#include "WorkFolder.h"

namespace qx {

// The summary sheets the main window's commands select (`SheetCode`).
inline constexpr int kCalibrationSheet = 0;
inline constexpr int kVertical1Sheet = kSheetVertical1;  // 5; the sheets themselves: Sheets.h
inline constexpr int kHorizontal1Sheet = kSheetHorizontal1;  // 16
inline constexpr int kHorizontal2Sheet = kSheetHorizontal2;  // 17
inline constexpr int kVertical2Sheet = kSheetVertical2;  // 18

// The main window's outer geometry as recorded for placing children: left
// and top just before a child is placed, width and height at each activation.
struct MainWindowGeometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowPosition {
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// PlaceChildWindow: the child's lower-right corner lies `margin` pixels to the
// right of and below the main window's lower-right corner.
WindowPosition placeChildWindow(const MainWindowGeometry& main, int childWidth, int childHeight, int margin);

class ShellState {
 public:
  // `installationTrees`: where missing or damaged files are put back from
  // (see Installation.h).
  ShellState(WorkFolder folder, std::vector<std::filesystem::path> installationTrees);
  ShellState(const ShellState&) = delete;
  ShellState& operator=(const ShellState&) = delete;

  const WorkFolder& folder() const { return folder_; }
  const std::vector<std::filesystem::path>& installationTrees() const { return trees_; }

  // The engine and the program's one chart.
  ChartEngine& engine() { return engine_; }
  const ChartEngine& engine() const { return engine_; }
  ChartRecord& chart() { return engine_.chart(); }
  const ChartRecord& chart() const { return engine_.chart(); }

  // The orb settings in force ("FileSet\\OrbiDomi.stt" as last read or
  // written); the node choice is their `nodeKind`.
  const OrbSettings& orbSettings() const { return orbSettings_; }
  void setOrbSettings(OrbSettings settings) { orbSettings_ = std::move(settings); }

  // The user name as last read or written; the user-name window changes it
  // through this reference once the file holds the new names.
  UserName& userName() { return userName_; }
  const UserName& userName() const { return userName_; }

  // The line settings as last read; setting them also hands the line
  // thickness and the two circle factors to the drawing state.
  const LineSettings& lineSettings() const { return lineSettings_; }
  void setLineSettings(const LineSettings& settings);

  DrawingState& drawing() { return drawing_; }
  const DrawingState& drawing() const { return drawing_; }
  bool printerAvailable() const { return drawing_.PrinterAvailable; }

  // The chart window's associated panel lists plants (from "OpzioneS")
  // instead of remedies (from "OpzioneH") for the whole run; set at start.
  bool plantMode() const { return plantMode_; }
  void setPlantMode(bool plants) { plantMode_ = plants; }

  // The sheet the sheet window draws next: `SheetCode` and the page
  // orientation ("L" or "P"; empty until a sheet command sets it).
  int sheetCode() const { return sheetCode_; }
  const std::string& sheetOrientation() const { return sheetOrientation_; }
  void selectSheet(int sheetCode) { sheetCode_ = sheetCode; }
  void selectSheet(int sheetCode, char orientation);

  const MainWindowGeometry& mainGeometry() const { return mainGeometry_; }
  void setMainWindowPosition(int left, int top);
  void setMainWindowSize(int width, int height);

  // The Julian Day at 0 h of today, taken at each activation (0 before the
  // first).
  Extended todayJulianDay() const { return todayJulianDay_; }
  void setTodayJulianDay(Extended jd) { todayJulianDay_ = jd; }

 private:
  WorkFolder folder_;
  std::vector<std::filesystem::path> trees_;
  ChartEngine engine_;
  OrbSettings orbSettings_;
  UserName userName_;
  LineSettings lineSettings_;
  DrawingState drawing_;
  int sheetCode_ = kCalibrationSheet;
  std::string sheetOrientation_;
  MainWindowGeometry mainGeometry_;
  Extended todayJulianDay_ = 0;
  bool plantMode_ = false;
};

}  // namespace qx
