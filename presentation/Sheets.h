#pragma once
// The four printable sheets and the one place that draws them: each is one
// page drawn through the drawing layer, so the same code draws it in the
// sheet window, on the printer, into a PDF and into an enhanced metafile.
//
//   code  sheet              orientation  zoom while drawing
//    5    "Verticale 1"      portrait     Z x 1.15   natal wheel and the analysis blocks
//   16    "Orizzontale 1 "   landscape    Z / 1.22   natal wheel and the analysis blocks
//   17    "Orizzontale 2"    landscape    Z / 1.32   affinity wheels and constitution tables
//   18    "Verticale 2"      portrait     Z x 1.15   affinity wheels and constitution tables
//
// A sheet changes the zoom and the wheel layout while it draws and puts both
// back afterwards, also when it stops on an error (a missing symbol file).

#include <string_view>

#include "Drawing.h"
#include "Extended.h"
#include "Wheel.h"

namespace qx {

struct SheetData;

// A place (y, x) on a sheet, in its logical units.
struct SheetPosition {
  Extended y = 0;
  Extended x = 0;
};

// `SheetCode` values of the four sheets (0 is the calibration page).
inline constexpr int kSheetVertical1 = 5;
inline constexpr int kSheetHorizontal1 = 16;
inline constexpr int kSheetHorizontal2 = 17;
inline constexpr int kSheetVertical2 = 18;

bool isSheetCode(int code);
// True for the two landscape sheets.
bool isLandscapeSheet(int code);
// The factor the sheet applies to the zoom while it draws.
Extended sheetZoomFactor(int code);
// "Orizzontale 1 ", "Verticale 1", "Orizzontale 2", "Verticale 2".
std::string_view sheetTitle(int code);

// The printable page in logical units of the drawing layer (before the
// sheet's zoom): 270 units wide, whatever the paper, since the printer scale
// is the page width / 210 x 0.776. An A4 page without margins is 191 units
// high in landscape and 382 in portrait; margins take from the landscape
// height (186 with 10 mm) and add to the portrait one. Every sheet keeps its
// drawing inside this box.
inline constexpr Extended kPageWidth = 268;
inline constexpr Extended kLandscapePageHeight = 186;
inline constexpr Extended kPortraitPageHeight = 382;

// Draws sheet `code` on the state's current target with its zoom factor and
// wheel layout, then puts the zoom and layout back.
void drawSheet(Drawing& drawing, const SheetData& data, AspectFigureStyle style);

}  // namespace qx
