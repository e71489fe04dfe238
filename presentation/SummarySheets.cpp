/*
 * Draws the two summary sheets. Each first shifts the wheel centre in the drawing state's layout,
 * since the natal wheel reads its centre from there. It then draws the header, the wheel and the
 * analysis blocks at fixed places, followed by the title badge, the date stamp and a note. The
 * caller restores the layout afterwards.
 */
#include "SummarySheets.h"

#include "SheetBlocks.h"
#include "SheetData.h"

namespace qx {

namespace {

void drawNatalWheel(Drawing& drawing, const SheetData& data, AspectFigureStyle style) {
  drawSheetNatalWheel(drawing, data.chart, data.orbs, style);
}

}  // namespace

SheetPosition horizontal1BadgePosition(const WheelLayout& sheetWheel) {
  // Applies the sheet's own shift of 5 and 7 before offsetting: with W1 = 173 and W2 = 105 this
  // gives (98 - 21, 168 - 60) = (77, 108).
  const Extended w1 = Extended(sheetWheel[0] - 5), w2 = Extended(sheetWheel[1] - 7);
  return {w2 - 21, w1 - 60};
}

void drawVertical1(Drawing& drawing, const SheetData& data, AspectFigureStyle style) {
  WheelLayout& wheel = drawing.state().Wheel;
  // These edits change the shared state and must come before drawNatalWheel, which reads its
  // centre from it.
  wheel[0] -= 25;
  wheel[1] += 18;

  drawSheetHeader(drawing, data.header, false, 230);
  drawNatalWheel(drawing, data, style);
  drawHourBlock(drawing, data, 55, 16);
  drawLongitudes(drawing, data.chart, 115, 18);
  drawSphericalDistances(drawing, data.chart, data.orbs, 202, 15);
  drawLatitudes(drawing, data.chart, 219, 205);
  drawTerms(drawing, data, 220, 115);
  drawDodecatemoria(drawing, data.chart, 277, 115);
  // Skipped when the chart has no dignities.
  if (data.dignities) drawArchetypalStructure(drawing, *data.dignities, 315, 25, {4, 22, 6});
  drawing.titleBox(170, 190);
  drawing.dateAndUserStamp(316, 225);
  drawing.setTextColourRole(0);
  drawing.textLeft("NOTA: sul grafico zodiacale non", 2, 267.5L, 165);
  drawing.textLeft("sono tracciati gli Aspetti", 2, 272.5L, 165);
  drawing.textLeft("che coinvolgono i Nodi Lunari", 2, 277.5L, 165);
}

void drawHorizontal1(Drawing& drawing, const SheetData& data, AspectFigureStyle style) {
  WheelLayout& wheel = drawing.state().Wheel;
  // Taken before the shift, since the function subtracts 5 and 7 itself; taken after it, the badge
  // would move twice.
  const SheetPosition badge = horizontal1BadgePosition(wheel);
  wheel[0] -= 5;
  wheel[1] -= 7;
  const Extended w1 = wheel[0], w2 = wheel[1];

  drawSheetHeader(drawing, data.header, true, w1 + 145);
  drawNatalWheel(drawing, data, style);
  drawHourBlock(drawing, data, 35, 263);
  drawLatitudes(drawing, data.chart, 65, 18);
  drawDodecatemoria(drawing, data.chart, 90, 265);
  drawSphericalDistances(drawing, data.chart, data.orbs, 105, 15);
  drawTerms(drawing, data, 150, 243);
  drawRelativeLongitudes(drawing, data.chart, 210, 165);
  if (data.dignities) drawArchetypalStructure(drawing, *data.dignities, 218, 25, {4, 22, 6});
  drawing.titleBox(badge.y, badge.x);
  drawing.dateAndUserStamp(w2 + 120, w1 - 10);
  drawing.setTextColourRole(0);
  drawing.textCentred("NOTA: sul grafico zodiacale non sono tracciati gli Aspetti", 15, 185, 170);
  drawing.textCentred("che coinvolgono i Nodi Lunari", 15, 190, 170);
}

}  // namespace qx
