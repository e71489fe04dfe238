/*
 * Draws the sheet blocks onto a Drawing, each placed from a position (y, x) in logical units and
 * fed by the chart record, the sheet data or the dignity analysis. Most row blocks follow one
 * pattern: a title through drawBlockTitle, then one row per body code, with the symbol at the
 * row's y and its text raised a little to line up with it. Fixed colours pass through sheetInk so
 * that screen and paper get different inks, while role colours are left to the Drawing. No block
 * keeps state between calls, and each sets a text colour before it writes text.
 */
#include "SheetBlocks.h"

#include <cmath>

#include "Angles.h"
#include "Aspetti.h"
#include "PositionFormats.h"
#include "TextHelpers.h"
#include "ZodiacDivisions.h"

namespace qx {

namespace {

// Colour roles passed to setTextColourRole: the main row text and the block titles.
constexpr int kRoleMain = 0;
constexpr int kRoleTitle = 4;

// The body codes of the symbols and rows: the eleven points of the display
// layout (1 Sun .. 7 Saturn, 8 and 9 the nodes, 10 Ascendant, 11 Midheaven).
constexpr int kPoints = 11;
// Only these body codes have latitudes in the chart record; the two nodes after them are taken at
// latitude 0.
constexpr int kPlanets = 7;

// A longitude in the sign with the sign's name: "12°34' Vergine".
std::string longitudeInSign(Extended longitude) { return formatWithSignName(longitude, ' '); }

// Domicile and exaltation give aqua, exile and fall red, and any other state yellow; the result
// still goes through sheetInk before use.
Rgb stateColour(int state) {
  switch (state) {
    case kDomicile:
    case kExaltation: return kSheetAqua;
    case kExile:
    case kFall: return kSheetRed;
    default: return kSheetYellow;
  }
}

// Grey, and any value outside the listed cases, falls out of the switch to grey.
Rgb aspectColourRgb(AspectColour colour) {
  switch (colour) {
    case AspectColour::Red: return kSheetRed;
    case AspectColour::Aqua: return kSheetAqua;
    case AspectColour::Yellow: return kSheetYellow;
    case AspectColour::Blue: return kSheetBlue;
    case AspectColour::Grey: break;
  }
  return kSheetGrey;
}

}  // namespace

// Colours not listed come back unchanged on paper too, so red 0xFF0000 and blue 0x0000FF stay as
// they are.
Rgb sheetInk(const Drawing& drawing, Rgb screenColour) {
  if (drawing.onScreen()) return screenColour;
  switch (screenColour) {
    case kWhite: return kBlack;
    case kSheetSilver: return kSheetGrey;
    case kSheetGrey: return 0x454545;
    case kSheetAqua: return kSheetBlue;
    case kSheetYellow: return 0xA0A000;
    case kSheetGreen: return 0x008000;
    default: return screenColour;
  }
}

void setSheetTextColour(Drawing& drawing, Rgb screenColour) {
  drawing.setTextColour(sheetInk(drawing, screenColour));
}

// The title is written 8 units above y and 2 units left of x, so a block needs that much free
// space above and to the left of its position.
void drawBlockTitle(Drawing& drawing, std::string_view title, Extended y, Extended x) {
  drawing.setTextColourRole(kRoleTitle);
  drawing.textLeft(title, 2, y - 8, x - 2);
}

void drawSheetHeader(Drawing& drawing, const SheetHeader& header, bool landscape, Extended rightX) {
  drawing.setTextColourRole(kRoleMain);
  // Only the first 38 characters of the name are written; a shorter name is written whole.
  drawing.textLeft(header.name.substr(0, 38), 4, 15, 15);
  drawing.textRight("TEMA DI NASCITA", 3, 15, rightX);
  drawing.textLeft(header.birthLine, 2, 25, 15);
  drawing.textLeft(header.placeLine, 2, 30, 15);
  drawing.textLeft(header.coordinates, 2, 35, 15);
  drawing.textLeft(header.julianDay, 2, 40, 15);

  drawing.setTextColourRole(kRoleTitle);
  // The landscape form writes a fixed house-system label and sits lower (20.5 and 25) than the
  // portrait form (19.8 and 23.5).
  if (landscape) {
    drawing.textRight("DOMIFICAZIONE: CASE MEDIE", 15, 20.5L, rightX);
    drawing.textRight("NODO: " + header.nodeChoice, 15, 25, rightX);
  } else {
    drawing.textRight("DOMIFICAZIONE: " + header.houseSystem, 15, 19.8L, rightX);
    drawing.textRight("NODO: " + header.nodeChoice, 15, 23.5L, rightX);
  }
}

// hourLines must hold at least nine entries, 0..8; the first three use the title colour and the
// rest the main colour, with font 2 for the headline lines and font 15 for the lines beneath them.
void drawHourBlock(Drawing& drawing, const SheetData& data, Extended y, Extended x) {
  const auto& lines = data.hourLines;
  drawing.setTextColourRole(kRoleTitle);
  drawing.textLeft(lines[0], 2, y, x);       // Giorno Planetario
  drawing.textLeft(lines[1], 15, y + 4.5L, x);  // Ora Planetaria
  drawing.textLeft(lines[2], 15, y + 8, x);     // Governata
  drawing.setTextColourRole(kRoleMain);
  drawing.textLeft(lines[3], 2, y + 14, x);      // Ascendente
  drawing.textLeft(lines[4], 15, y + 18.5L, x);  // Governato
  drawing.textLeft(lines[5], 2, y + 23, x);      // Mediocielo
  drawing.textLeft(lines[6], 15, y + 27.5L, x);  // Governato
  drawing.textLeft(lines[7], 2, y + 33, x);      // Anno
  drawing.textLeft(lines[8], 15, y + 37, x);     // nel Ciclo
}

// Example: 123.4567 gives 12345.67, floored to 12345, and is written as 123 and "45". padZeros
// keeps the second part at two digits, so 7.05 gives 705 and "(7°,05)".
std::string absoluteLongitudeText(Extended longitude) {
  // Hundredths, cut: 123.4567 gives 12345. A tiny allowance keeps a value
  // such as 123.45, held as 123.4499999.., at its written hundredths.
  const long hundredths = long(std::floor(normalize360(longitude) * 100 + 1e-7L));
  return "(" + std::to_string(hundredths / 100) + "\xB0," + padZeros(hundredths % 100, 2) + ")";
}

// Rows are 7 units apart because each one takes two lines: the sign text 2.5 units above the row
// and the absolute value in font 0 1.5 units below it, with the symbol at rowY + 1.
void drawLongitudes(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x) {
  drawBlockTitle(drawing, "LONGITUDINI", y, x);
  for (int p = 1; p <= kPoints; ++p) {
    const Extended rowY = y + 7 * (p - 1);
    const Extended longitude = chart.Lon[std::size_t(p)];
    drawing.planetSymbol(p, 4, rowY + 1, x);
    drawing.setTextColourRole(kRoleMain);
    drawing.textLeft(longitudeInSign(longitude), 2, rowY - 2.5L, x + 5);
    drawing.textLeft(absoluteLongitudeText(longitude), 0, rowY + 1.5L, x + 5);
  }
}

// Only the planets 1..7 are listed, so only Lat[1..7] is read.
void drawLatitudes(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x) {
  drawBlockTitle(drawing, "LATITUDINI", y, x);
  for (int p = 1; p <= kPlanets; ++p) {
    const Extended rowY = y + 4.5L * (p - 1);
    drawing.planetSymbol(p, 4, rowY, x);
    drawing.setTextColourRole(kRoleMain);
    drawing.textLeft(formatLatitude(chart.Lat[std::size_t(p)]), 2, rowY - 2.5L, x + 5);
  }
}

// The dodecatemorion is worked out from each point's longitude and is shown in the same sign form
// as the longitudes.
void drawDodecatemoria(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x) {
  drawBlockTitle(drawing, "DODECATEMORIE", y, x);
  for (int p = 1; p <= kPoints; ++p) {
    const Extended rowY = y + 4.5L * (p - 1);
    drawing.planetSymbol(p, 4, rowY, x);
    drawing.setTextColourRole(kRoleMain);
    drawing.textLeft(longitudeInSign(dodecatemorion(chart.Lon[std::size_t(p)])), 2, rowY - 2.5L, x + 5);
  }
}

// termTexts is indexed by body code and needs entries 1..11; this text sits at x + 4 and 2.6 units
// up, not at x + 5 like the other blocks.
void drawTerms(Drawing& drawing, const SheetData& data, Extended y, Extended x) {
  drawBlockTitle(drawing, "TERMINI", y, x);
  for (int p = 1; p <= kPoints; ++p) {
    const Extended rowY = y + 4.5L * (p - 1);
    drawing.planetSymbol(p, 4, rowY, x);
    drawing.setTextColourRole(kRoleMain);
    drawing.textLeft(data.termTexts[std::size_t(p)], 2, rowY - 2.6L, x + 4);
  }
}

void drawArchetypalStructure(Drawing& drawing, const DignityAnalysis& dignities, Extended y, Extended x,
                             const ArchetypalLayout& layout) {
  drawBlockTitle(drawing, "STRUTTURA ARCHETIPALE", y, x);
  // When no planet has a state, a single line takes the block's place and no cells are drawn.
  if (dignities.hasNoState()) {
    drawing.setTextColourRole(kRoleMain);
    drawing.textLeft(kNoDignityLine, 2, y - 2.5L, x);
    return;
  }
  const int columns = std::max(1, layout.columns);
  int index = 0;
  for (const DispositionRow& row : dignities.rows) {
    const Extended cellY = y + layout.pitchY * (index / columns);
    const Extended cellX = x + layout.pitchX * (index % columns);
    drawing.planetSymbol(row.planet, 5.5L, cellY, cellX);
    setSheetTextColour(drawing, stateColour(row.state));
    drawing.textLeft(sheetStateWord(row.state), 1, cellY - 1.9L, cellX + 3.5L);
    ++index;
  }
}

// The top row holds symbols 1..8 and the left column symbols 2..9; cell (j, i) exists only for i <
// j, which gives 36 cells in a lower triangle.
void drawSphericalDistances(Drawing& drawing, const ChartRecord& chart, const OrbTable& orbs, Extended y,
                            Extended x) {
  // The planets and the two nodes; the nodes' latitudes are 0.
  constexpr int kBodies = 9;
  drawBlockTitle(drawing, "DISTANZE SFERICHE", y, x);

  const Extended w = kDistanceCellWidth, h = kDistanceCellHeight;
  const Extended left = x + 6;  // the column of the row symbols is 6 wide
  const Extended top = y + 5;   // the row of the column symbols is 5 high
  for (int i = 1; i < kBodies; ++i) drawing.planetSymbol(i, 4.5L, y + 2.5L, left + w * (i - 1) + w / 2);
  for (int j = 2; j <= kBodies; ++j) drawing.planetSymbol(j, 4.5L, top + h * (j - 2) + h / 2, x + 2.5L);

  drawing.selectRolePen(10);
  for (int j = 2; j <= kBodies; ++j) {
    const Extended rowTop = top + h * (j - 2);
    for (int i = 1; i < j; ++i) {
      const Extended cellLeft = left + w * (i - 1);
      // Codes 8 and 9 are the nodes and take latitude 0, as the record has no latitude for them.
      const Extended latI = i <= kPlanets ? chart.Lat[std::size_t(i)] : Extended(0);
      const Extended latJ = j <= kPlanets ? chart.Lat[std::size_t(j)] : Extended(0);
      const Extended distance =
          sphericalDistance(chart.Lon[std::size_t(i)], latI, chart.Lon[std::size_t(j)], latJ);
      // distanceColour checks the distance against the orb table to pick the aspect colour, and
      // sheetInk then adapts that colour to the target.
      setSheetTextColour(drawing, aspectColourRgb(distanceColour(distance, orbs)));
      drawing.textCentred(distanceText(distance), 0, rowTop + 1, cellLeft + w / 2);
    }
    // The lower edge of the row, as far as its last cell.
    drawing.line(rowTop + h, left, rowTop + h, left + w * (j - 1));
  }
}

// Four points go to a column: 1–4 in column 0, 5–8 in column 1 and 9–11 in column 2. For example,
// point 6 is column 1, row 1, at (y + 4.5, x + 55).
void drawRelativeLongitudes(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x) {
  drawBlockTitle(drawing, "LONGITUDINI Relative (tra parentesi: Longitudini Assolute)", y, x);
  constexpr int kRowsPerColumn = 4;
  for (int p = 1; p <= kPoints; ++p) {
    const int column = (p - 1) / kRowsPerColumn, row = (p - 1) % kRowsPerColumn;
    const Extended rowY = y + 4.5L * row;
    const Extended colX = x + 55 * column;
    const Extended longitude = chart.Lon[std::size_t(p)];
    drawing.planetSymbol(p, 4, rowY, colX);
    drawing.setTextColourRole(kRoleMain);
    drawing.textLeft(longitudeInSign(longitude) + " " + absoluteLongitudeText(longitude), 15, rowY - 2.2L,
                     colX + 4);
  }
}

}  // namespace qx
