#pragma once
// The four constitution tables of the printable sheets, drawn through the
// drawing layer: the elementary and the seasonal constitution (elements
// against the principles or the modalities, with totals) and the humoral
// attribution of each. A table is placed by its top-left corner (y, x), where
// its title begins; below the title stand the subtitle, the column labels,
// the grid and, for the constitution tables, the labels below the columns.
// The layout is compact, so that two wheels and four tables share one page:
// the column labels are in font 0, on two levels so that neighbouring ones do
// not meet, each with a short leader line to its column.
//
// Colours follow the target (sheetInk): the grey counts, the white totals and
// the silver labels of the screen become dark grey, black and grey on paper,
// the aqua lines blue, the yellow row of air olive; the black boxes behind
// the row totals are drawn on the screen only. In black drawing texts take
// the role-0 colour and the element symbols their black or white pictures.

#include "Constitution.h"
#include "Drawing.h"
#include "Extended.h"

namespace qx {

// Cells of the constitution tables are 7 units square; rows of the humoral
// tables 7 units high and their columns 6 wide.
inline constexpr Extended kConstitutionCell = 7;
inline constexpr Extended kHumourColumn = 6;

// The size of a table from its corner, in logical units: how far down and
// how far to the right it reaches at most.
inline constexpr Extended kConstitutionTableHeight = 65;
inline constexpr Extended kConstitutionTableWidth = 72;
inline constexpr Extended kHumourTableHeight = 55;
inline constexpr Extended kHumourTableWidth = 60;

// "STOFFA ELEMENTARE" (elementary) or "STOFFA STAGIONALE" (seasonal): the
// grid's first element row begins 23 units below the corner and 12 units to
// its right (the row labels stand in those 12 units).
void drawSheetConstitutionTable(Drawing& drawing, const ConstitutionTable& table, Extended y, Extended x);

// "ATTRIBUZIONE UMORALE" "(Elementare)" or "(Stagionale)": the first row
// begins 14 units below the corner.
void drawSheetHumourTable(Drawing& drawing, const ConstitutionTable& table, Extended y, Extended x);

}  // namespace qx
