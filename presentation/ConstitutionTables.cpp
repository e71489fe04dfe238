#include "ConstitutionTables.h"

#include <string>

#include "SheetBlocks.h"

namespace qx {

namespace {

constexpr Extended kCell = kConstitutionCell;
constexpr int kTitleFont = 2;
constexpr int kLabelFont = 15;
constexpr int kColumnLabelFont = 0;
constexpr int kCellFont = 2;
// Heights of the fonts' cells in logical units (F x 30 / N over S).
constexpr Extended kColumnLabelHeight = 2.9L;

// Row colours of the elements (index = element number).
Rgb elementColour(int element) {
  switch (element) {
    case kElementFire: return kSheetRed;
    case kElementEarth: return kSheetGreen;
    case kElementAir: return kSheetYellow;
    default: return kSheetAqua;
  }
}

// The principle symbols Sale, Zolfo, Mercurio are element symbols 5, 6, 7.
constexpr int kFirstPrincipleSymbol = 5;

// A text centred in a cell whose top-left corner is (top, left).
void cellText(Drawing& drawing, const std::string& text, int font, Extended top, Extended left, Extended width,
              Extended height, Rgb colour) {
  setSheetTextColour(drawing, colour);
  // Font 2 is about 4.8 units high: its top this far into a 7-unit cell
  // centres it.
  drawing.textCentred(text, font, top + (height - 4.8L) / 2, left + width / 2);
}

void titleLines(Drawing& drawing, std::string_view title, std::string_view subtitle, Extended y, Extended x) {
  drawing.setTextColourRole(4);
  drawing.textLeft(title, kTitleFont, y, x);
  drawing.textLeft(subtitle, kLabelFont, y + 4.6L, x);
}

// A label above or below a column, on one of two levels so that labels of
// neighbouring columns do not meet, with a leader line to the table.
void columnLabel(Drawing& drawing, std::string_view text, Extended labelTop, Extended centreX, Extended lineFrom,
                 Extended lineTo) {
  drawing.setTextColourRole(0);
  drawing.textCentred(text, kColumnLabelFont, labelTop, centreX);
  drawing.selectRolePen(10);
  drawing.line(lineFrom, centreX, lineTo, centreX);
}

}  // namespace

void drawSheetConstitutionTable(Drawing& drawing, const ConstitutionTable& table, Extended y, Extended x) {
  const Extended y0 = y + 23, x0 = x + 12;
  const bool elementary = table.assignment == ElementAssignment::Elementary;
  const ConstitutionTexts& texts = elementary ? kElementaryTexts : kSeasonalTexts;
  const Extended bottom = y0 + 5 * kCell;
  const Extended right = x0 + 5 * kCell;
  const auto columnCentre = [&](int column) { return x0 + kCell * column + kCell / 2; };

  titleLines(drawing, texts.title, texts.subtitle, y, x);

  // Labels above the three groups (and "Totali" above the totals), on two
  // levels: the first and third columns higher, the others lower.
  const Extended headerTop = y0 - kCell;
  for (int c = 1; c <= 4; ++c) {
    const std::string_view label = texts.topLabels[std::size_t(c - 1)];
    if (label.empty()) continue;
    const Extended top = c % 2 == 1 ? y + 9.5L : y + 12.5L;
    columnLabel(drawing, label, top, columnCentre(c), top + kColumnLabelHeight, elementary ? headerTop : y0);
  }
  // The principles' symbols head their columns; "Tot" heads the totals.
  if (elementary)
    for (int c = 1; c <= 3; ++c)
      drawing.elementSymbol(kFirstPrincipleSymbol + c - 1, 5, y0 - kCell / 2, columnCentre(c));
  if (elementary) cellText(drawing, "Tot", kLabelFont, headerTop, x0 + 4 * kCell, kCell, kCell, kSheetSilver);

  // Labels below the groups, on two levels.
  for (int c = 1; c <= 3; ++c) {
    const Extended top = c % 2 == 1 ? bottom + 0.5L : bottom + 3.5L;
    columnLabel(drawing, texts.bottomLabels[std::size_t(c - 1)], top, columnCentre(c), bottom, top);
  }

  // The grid.
  drawing.selectRolePen(4);
  for (int r = 0; r <= 5; ++r) drawing.line(y0 + kCell * r, x0, y0 + kCell * r, right);
  for (int c = 0; c <= 5; ++c) drawing.line(y0, x0 + kCell * c, bottom, x0 + kCell * c);

  for (int r = 0; r < 4; ++r) {
    const int element = table.rowOrder[std::size_t(r)];
    const Rgb colour = elementColour(element);
    const Extended top = y0 + kCell * r;
    drawing.elementSymbol(element, 5, top + kCell / 2, x0 + kCell / 2);
    for (int c = 1; c <= 3; ++c)
      cellText(drawing, std::to_string(table.count[std::size_t(element)][std::size_t(c)]), kCellFont, top,
               x0 + kCell * c, kCell, kCell, kSheetGrey);
    // The row's total in its colour, on black on the screen.
    if (drawing.onScreen()) drawing.setTextBackground(true, kBlack);
    cellText(drawing, std::to_string(table.elementTotal[std::size_t(element)]), kCellFont, top, x0 + 4 * kCell,
             kCell, kCell, colour);
    drawing.setTextBackground(false, kWhite);
    // The element's name to the left, its word to the right.
    setSheetTextColour(drawing, colour);
    drawing.textRight(texts.rowLabels[std::size_t(r)], kLabelFont, top + 1.5L, x0 - 1);
    setSheetTextColour(drawing, colour);
    drawing.textLeft(texts.rowWords[std::size_t(r)], kLabelFont, top + 1.5L, right + 1);
  }
  const Extended totalTop = y0 + 4 * kCell;
  cellText(drawing, "Tot", kLabelFont, totalTop, x0, kCell, kCell, kSheetSilver);
  for (int c = 1; c <= 3; ++c)
    cellText(drawing, std::to_string(table.columnTotal[std::size_t(c)]), kCellFont, totalTop, x0 + kCell * c,
             kCell, kCell, kWhite);
  cellText(drawing, std::to_string(table.total), kCellFont, totalTop, x0 + 4 * kCell, kCell, kCell, kWhite);
}

void drawSheetHumourTable(Drawing& drawing, const ConstitutionTable& table, Extended y, Extended x) {
  const Extended y0 = y + 14, x0 = x;
  const Humours humours = humoursOf(table);
  const Extended w = kHumourColumn, h = kCell;
  const Extended rightBlock = x0 + 4 * w + 2;
  const Extended bottom = y0 + 4 * h;

  titleLines(drawing, kHumourTitle, humourSubtitle(table.assignment), y, x);
  setSheetTextColour(drawing, kSheetSilver);
  drawing.textCentred("Tot", kColumnLabelFont, y0 - 3.4L, x0 + 3.5L * w);
  setSheetTextColour(drawing, kSheetSilver);
  drawing.textCentred("Tot", kColumnLabelFont, y0 - 3.4L, rightBlock + 1.5L * w);

  drawing.selectRolePen(4);
  for (int r = 0; r <= 4; ++r) {
    drawing.line(y0 + h * r, x0, y0 + h * r, x0 + 4 * w);
    drawing.line(y0 + h * r, rightBlock, y0 + h * r, rightBlock + 2 * w);
  }
  for (int c = 0; c <= 4; ++c) drawing.line(y0, x0 + w * c, bottom, x0 + w * c);
  for (int c = 0; c <= 2; ++c) drawing.line(y0, rightBlock + w * c, bottom, rightBlock + w * c);

  for (int r = 0; r < 4; ++r) {
    const HumourRow& row = kHumourRows[std::size_t(r)];
    const Extended top = y0 + h * r;
    drawing.elementSymbol(row.element, 5, top + h / 2, x0 + w / 2);
    cellText(drawing, std::string(row.firstQuality), kCellFont, top, x0 + w, w, h, kSheetSilver);
    cellText(drawing, std::string(row.secondQuality), kCellFont, top, x0 + 2 * w, w, h, kSheetSilver);
    cellText(drawing, std::to_string(table.elementTotal[std::size_t(row.element)]), kCellFont, top, x0 + 3 * w, w,
             h, elementColour(row.element));
    cellText(drawing, std::string(row.totalQuality), kCellFont, top, rightBlock, w, h, kWhite);
    cellText(drawing, std::to_string(humourTotal(humours, r)), kCellFont, top, rightBlock + w, w, h, kWhite);
    setSheetTextColour(drawing, kSheetSilver);
    drawing.textLeft(row.temperament, kLabelFont, top + 1.5L, x0 + 40);
  }

  setSheetTextColour(drawing, kSheetSilver);
  drawing.textLeft("C=caldo", 18, bottom + 2, x0);
  setSheetTextColour(drawing, kSheetSilver);
  drawing.textLeft("U=umido", 18, bottom + 2, x0 + 25);
  setSheetTextColour(drawing, kSheetSilver);
  drawing.textLeft("F=freddo", 18, bottom + 7, x0);
  setSheetTextColour(drawing, kSheetSilver);
  drawing.textLeft("S=secco", 18, bottom + 7, x0 + 25);
}

}  // namespace qx
