#pragma once
// The two summary sheets, "Verticale 1" (portrait) and "Orizzontale 1 "
// (landscape): the header, the natal wheel with its aspect figure, and the
// blocks of the analyses (planetary hour, longitudes, latitudes,
// dodecatemoria, terms, archetypal structure, spherical distances), the
// notes, the title badge and the date and user stamp.
//
// Each moves the wheel's centre from the sheet layout (W1 = 173, W2 = 105):
// "Verticale 1" to (148, 123), "Orizzontale 1 " to (168, 98). The caller
// (drawSheet) has set the sheet's zoom and puts zoom and layout back.

#include "Drawing.h"
#include "Sheets.h"
#include "Wheel.h"

namespace qx {

struct SheetData;

void drawVertical1(Drawing& drawing, const SheetData& data, AspectFigureStyle style);
void drawHorizontal1(Drawing& drawing, const SheetData& data, AspectFigureStyle style);

// The position (y, x) of the title badge on "Orizzontale 1 ": W2 - 21 and
// W1 - 60 of the sheet's wheel centre, so (77, 108). The badge's own offset
// of 130 units puts its top at y 207 of the sheet, 170 of the page.
SheetPosition horizontal1BadgePosition(const WheelLayout& sheetWheel);

}  // namespace qx
