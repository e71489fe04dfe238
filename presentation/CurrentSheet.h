#pragma once
// A sheet of a working folder's current subject prepared without the program's
// windows, as the main window's sheet command and the sheet window's opening
// prepare it: the chart computed with the "CASE_MEDIE" houses and the node and
// apogee of the orb settings in force, the line settings and the user's name
// handed to the drawing state, the sheet wheel layout, and the sheet's data
// (SheetData.h). The sheet renderer, the tests and the benchmarks start here.

#include "Drawing.h"
#include "SheetData.h"
#include "WorkFolder.h"

namespace qx {

// Fills `state`'s line thickness, circle factors, user name and wheel layout
// from the folder (the defaults where the folder has no line settings yet)
// and gives the data of sheet `sheetCode`. File errors raise IoError.
SheetData prepareCurrentSheet(const WorkFolder& folder, int sheetCode, DrawingState& state);

}  // namespace qx
