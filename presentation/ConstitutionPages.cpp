// The constitution pages of the chart window: the elementary and seasonal
// tables, their humoral attributions, and the energetic affinities joining
// pairs of signs on the inner circle.

#include "ChartPages.h"
#include "PointCodes.h"

namespace qx {

namespace {

constexpr Rgb kGrey = 0x808080;
constexpr Rgb kSilver = 0xC0C0C0;
constexpr Rgb kWhite_ = 0xFFFFFF;
constexpr Rgb kBlack_ = 0x000000;

constexpr Extended kCell = 7;      // the constitution tables' cells
constexpr Extended kHumourCell = 6;  // the humoral tables' columns
constexpr int kTablePen = 5;       // aqua
constexpr int kLeaderPen = 25;     // thin aqua

Rgb elementColour(int element) {
  switch (element) {
    case kElementFire: return 0xFF0000;
    case kElementEarth: return 0x00FF00;
    case kElementAir: return 0xFFFF00;
    default: return 0x00FFFF;
  }
}

// The table lines of a block of `rows` x `columns` cells from (y0, x0).
void drawGrid(Drawing& drawing, Extended y0, Extended x0, int rows, int columns, Extended width, Extended height) {
  drawing.selectPen(kTablePen);
  for (int r = 0; r <= rows; ++r) drawing.line(y0 + height * r, x0, y0 + height * r, x0 + width * columns);
  for (int c = 0; c <= columns; ++c) drawing.line(y0, x0 + width * c, y0 + height * rows, x0 + width * c);
}

// A value centred in the cell whose top-left corner is (y, x), in font 2.
void cellText(Drawing& drawing, std::string_view text, Extended y, Extended x, Extended width, Extended height) {
  drawing.textCentred(text, 2, y + (height - 4.8L) / 2, x + width / 2);
}

// A column label with a leader line from its text to the top or bottom of
// its column. `align` places the text about the column's centre: -1 ending
// just right of it, 0 centred, 1 starting just left of it.
void leaderLabel(Drawing& drawing, std::string_view text, Extended columnCentre, Extended textTop, int align,
                 Extended leaderFrom, Extended leaderTo) {
  drawing.setTextColourRole(4);
  if (align < 0)
    drawing.textRight(text, 15, textTop, columnCentre + 2);
  else if (align > 0)
    drawing.textLeft(text, 15, textTop, columnCentre - 2);
  else
    drawing.textCentred(text, 15, textTop, columnCentre);
  drawing.selectPen(kLeaderPen);
  drawing.line(leaderFrom, columnCentre, leaderTo, columnCentre);
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

void drawConstitutionTable(Drawing& drawing, const Constitution& constitution, ElementAssignment assignment) {
  const bool elementary = assignment == ElementAssignment::Elementary;
  const ConstitutionTable& table = elementary ? constitution.elementary : constitution.seasonal;
  const ConstitutionTexts& texts = elementary ? kElementaryTexts : kSeasonalTexts;
  const Extended y0 = elementary ? 89 : 85;
  const Extended x0 = elementary ? 79 : 81;
  const Extended right = x0 + 5 * kCell;  // after the "Tot" column
  const Extended bottom = y0 + 5 * kCell; // after the "Tot" row
  const auto columnCentre = [&](int column) { return x0 + kCell * (Extended(column) + 0.5L); };

  drawPageTitle(drawing, texts.title, texts.subtitle);
  drawPageTag(drawing, texts.tag);

  // The grid: the element symbol column, three groups and the total, four
  // element rows and the total; the elementary table's principle symbols in
  // a header row above its groups.
  drawGrid(drawing, y0, x0, 5, 5, kCell, kCell);
  Extended headerTop = y0;
  if (elementary) {
    headerTop = y0 - kCell;
    drawGrid(drawing, headerTop, x0 + kCell, 1, 3, kCell, kCell);
    for (int c = 1; c <= 3; ++c) drawing.elementSymbol(4 + c, 5, y0 - kCell / 2, columnCentre(c));
  }

  // Column labels above and below, staggered on two lines with leaders.
  const Extended nearAbove = headerTop - 5.6L, farAbove = headerTop - 10.2L;
  if (elementary) {
    leaderLabel(drawing, texts.topLabels[0], columnCentre(1), nearAbove, -1, nearAbove + 4.2L, headerTop);
    leaderLabel(drawing, texts.topLabels[1], columnCentre(2), farAbove, 0, farAbove + 4.2L, headerTop);
    leaderLabel(drawing, texts.topLabels[2], columnCentre(3), nearAbove, 1, nearAbove + 4.2L, headerTop);
    drawing.setTextColour(kSilver);
    drawing.textCentred("Tot", 15, y0 - 5, columnCentre(4));
  } else {
    leaderLabel(drawing, texts.topLabels[0], columnCentre(1), nearAbove, -1, nearAbove + 4.2L, headerTop);
    leaderLabel(drawing, texts.topLabels[1], columnCentre(2), farAbove, 0, farAbove + 4.2L, headerTop);
    leaderLabel(drawing, texts.topLabels[2], columnCentre(3), nearAbove, 1, nearAbove + 4.2L, headerTop);
    // "Totali" beside the total column, its leader slanting down to it.
    drawing.setTextColourRole(4);
    drawing.textLeft(texts.topLabels[3], 15, headerTop - 7.5L, right + 1);
    drawing.selectPen(kLeaderPen);
    drawing.line(headerTop - 3.2L, right + 1.5L, headerTop, columnCentre(4));
  }
  const Extended nearBelow = bottom + 1.2L, farBelow = bottom + 5.8L;
  leaderLabel(drawing, texts.bottomLabels[0], columnCentre(1), nearBelow, -1, bottom, nearBelow + 0.4L);
  leaderLabel(drawing, texts.bottomLabels[1], columnCentre(2), farBelow, 0, bottom, farBelow + 0.4L);
  leaderLabel(drawing, texts.bottomLabels[2], columnCentre(3), nearBelow, 1, bottom, nearBelow + 0.4L);

  // The element rows.
  for (int r = 0; r < 4; ++r) {
    const int element = table.rowOrder[std::size_t(r)];
    const Extended y = y0 + kCell * r;
    const Rgb colour = elementColour(element);
    drawing.setTextColour(colour);
    drawing.textRight(texts.rowLabels[std::size_t(r)], 15, y + 1.5L, x0 - 1);
    drawing.textLeft(texts.rowWords[std::size_t(r)], 15, y + 1.5L, right + 2);
    drawing.elementSymbol(element, 5, y + kCell / 2, columnCentre(0));
    drawing.setTextColour(kGrey);
    for (int c = 1; c <= 3; ++c)
      cellText(drawing, number(table.count[std::size_t(element)][std::size_t(c)]), y, x0 + kCell * c, kCell, kCell);
    drawing.setTextColour(colour);
    drawing.setTextBackground(true, kBlack_);
    cellText(drawing, number(table.elementTotal[std::size_t(element)]), y, x0 + kCell * 4, kCell, kCell);
    drawing.setTextBackground(false, kBlack_);
  }

  // The total row.
  const Extended totalY = y0 + kCell * 4;
  drawing.setTextColour(kSilver);
  cellText(drawing, "Tot", totalY, x0, kCell, kCell);
  drawing.setTextColour(kWhite_);
  for (int c = 1; c <= 3; ++c)
    cellText(drawing, number(table.columnTotal[std::size_t(c)]), totalY, x0 + kCell * c, kCell, kCell);
  cellText(drawing, number(table.total), totalY, x0 + kCell * 4, kCell, kCell);
}

void drawHumourTable(Drawing& drawing, const Constitution& constitution, ElementAssignment assignment) {
  const bool elementary = assignment == ElementAssignment::Elementary;
  const ConstitutionTable& table = elementary ? constitution.elementary : constitution.seasonal;
  const Humours& humours = elementary ? constitution.elementaryHumours : constitution.seasonalHumours;
  constexpr Extended y0 = 85, x0 = 77;
  constexpr Extended rightBlock = x0 + 4 * kHumourCell + 2;

  drawPageTitle(drawing, kHumourTitle, humourSubtitle(assignment));
  drawPageTag(drawing, elementary ? kElementaryTexts.tag : kSeasonalTexts.tag);

  drawGrid(drawing, y0, x0, 4, 4, kHumourCell, kCell);
  drawGrid(drawing, y0, rightBlock, 4, 2, kHumourCell, kCell);
  drawing.setTextColour(kSilver);
  drawing.textCentred("Tot", 15, y0 - 5, x0 + kHumourCell * 3.5L);
  drawing.textCentred("Tot", 15, y0 - 5, rightBlock + kHumourCell * 1.5L);

  for (int r = 0; r < 4; ++r) {
    const HumourRow& row = kHumourRows[std::size_t(r)];
    const Extended y = y0 + kCell * r;
    const Rgb colour = elementColour(row.element);
    drawing.elementSymbol(row.element, 5, y + kCell / 2, x0 + kHumourCell / 2);
    drawing.setTextColour(kSilver);
    cellText(drawing, row.firstQuality, y, x0 + kHumourCell, kHumourCell, kCell);
    cellText(drawing, row.secondQuality, y, x0 + 2 * kHumourCell, kHumourCell, kCell);
    drawing.textLeft(row.temperament, 15, y + 1.5L, x0 + 40);
    drawing.setTextColour(colour);
    cellText(drawing, number(table.elementTotal[std::size_t(row.element)]), y, x0 + 3 * kHumourCell, kHumourCell,
             kCell);
    drawing.setTextColour(kWhite_);
    cellText(drawing, row.totalQuality, y, rightBlock, kHumourCell, kCell);
    cellText(drawing, number(humourTotal(humours, r)), y, rightBlock + kHumourCell, kHumourCell, kCell);
  }

  drawing.setTextColour(kSilver);
  drawing.textLeft("C=caldo", 18, y0 + 30, x0);
  drawing.textLeft("U=umido", 18, y0 + 30, x0 + 25);
  drawing.textLeft("F=freddo", 18, y0 + 35, x0);
  drawing.textLeft("S=secco", 18, y0 + 35, x0 + 25);
}

void drawAffinityPage(Drawing& drawing, Extended ascendant, int position) {
  drawPageTitle(drawing, "AFFINITA' ENERGETICHE", "(Relazioni Magnetiche e Solilunari)");
  constexpr Extended kDotRadius = 38.8L;
  drawSignDots(drawing, ascendant, kDotRadius);
  for (const AffinityChord& chord : affinityChords(position)) {
    const WheelPoint a = mirrorWheelPoint(ascendant, midSignAngle(chord.from), kDotRadius);
    const WheelPoint b = mirrorWheelPoint(ascendant, midSignAngle(chord.to), kDotRadius);
    drawing.selectPen(chord.pen);
    if (chord.dotted) {
      drawing.selectBrush(penColour(chord.pen));
      drawing.dottedLine(a.y, a.x, b.y, b.x);
    } else {
      drawing.line(a.y, a.x, b.y, b.x);
    }
  }
  const std::string_view word = affinityWord(position);
  if (!word.empty()) {
    // On a box of the background, so that the chords do not cross it.
    drawing.setTextColourRole(4);
    drawing.setTextBackground(true, kBlack_);
    drawing.textLeft(word, 15, 98, 90);
    drawing.setTextBackground(false, kBlack_);
  }
}

}  // namespace qx
