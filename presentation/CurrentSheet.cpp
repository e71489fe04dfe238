#include "CurrentSheet.h"

#include "ChartEngine.h"
#include "Houses.h"
#include "LineSettings.h"
#include "OrbFiles.h"
#include "UserName.h"

namespace qx {

SheetData prepareCurrentSheet(const WorkFolder& folder, int sheetCode, DrawingState& state) {
  OrbSettings settings = loadOrbSettings(folder);
  settings.houseSystem = std::string(kEqualFromAscendant);
  ChartEngine engine(folder);
  ChartRecord& chart = engine.chart();
  chart.HouseSystem = settings.houseSystem;
  chart.NodeKind = settings.nodeKind;
  chart.ApogeeKind = settings.apogeeKind;
  engine.computeChart();

  // A folder the program has not run in yet has no line settings: the
  // defaults the program would create.
  const LineSettings lines = folder.exists(kLineSettingsFile) ? readLineSettings(folder) : LineSettings{};
  state.LineThicknessFactor = lines.LineThicknessFactor;
  state.HorizontalFactor = lines.HorizontalFactor;
  state.VerticalFactor = lines.VerticalFactor;
  state.UserDisplayName = displayName(readUserName(folder));
  state.Wheel = kSheetWheelLayout;
  return prepareSheetData(folder, engine, settings, sheetCode);
}

}  // namespace qx
