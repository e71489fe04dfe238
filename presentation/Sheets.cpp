#include "Sheets.h"

#include "AffinitySheets.h"
#include "SheetData.h"
#include "SummarySheets.h"

namespace qx {

bool isSheetCode(int code) {
  return code == kSheetVertical1 || code == kSheetHorizontal1 || code == kSheetHorizontal2 ||
         code == kSheetVertical2;
}

bool isLandscapeSheet(int code) { return code == kSheetHorizontal1 || code == kSheetHorizontal2; }

Extended sheetZoomFactor(int code) {
  switch (code) {
    case kSheetHorizontal1: return 1 / 1.22L;
    case kSheetHorizontal2: return 1 / 1.32L;
    default: return 1.15L;
  }
}

std::string_view sheetTitle(int code) {
  switch (code) {
    case kSheetVertical1: return "Verticale 1";
    case kSheetHorizontal1: return "Orizzontale 1 ";
    case kSheetHorizontal2: return "Orizzontale 2";
    case kSheetVertical2: return "Verticale 2";
    default: return "";
  }
}

void drawSheet(Drawing& drawing, const SheetData& data, AspectFigureStyle style) {
  if (!isSheetCode(data.sheetCode)) return;
  DrawingState& state = drawing.state();
  // The zoom and the wheel layout come back on every path.
  const DrawingStateGuard keep(state);
  // Divided, not multiplied by the reciprocal, for the landscape sheets, so
  // that the zoom is the one Z / 1.22 gives.
  switch (data.sheetCode) {
    case kSheetHorizontal1: state.Zoom = state.Zoom / 1.22L; break;
    case kSheetHorizontal2: state.Zoom = state.Zoom / 1.32L; break;
    default: state.Zoom = state.Zoom * 1.15L; break;
  }
  switch (data.sheetCode) {
    case kSheetVertical1: drawVertical1(drawing, data, style); break;
    case kSheetHorizontal1: drawHorizontal1(drawing, data, style); break;
    case kSheetHorizontal2: drawHorizontal2(drawing, data); break;
    case kSheetVertical2: drawVertical2(drawing, data); break;
    default: break;
  }
}

}  // namespace qx
