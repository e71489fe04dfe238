// The archetypal-structure page: one framed row for every planet in a
// dignity, a debility or a reception, with the planets it disposes of.

#include "ChartPages.h"
#include "PointCodes.h"

namespace qx {

namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kYellow = 0xFFFF00;

// Rows 13 units apart; slots 7 units wide from 18 units right of the centre
// leftwards.
constexpr Extended kRowStep = 13;
constexpr Extended kRowRight = kWindowCentre + 18;
constexpr Extended kSlotWidth = 7;
constexpr Extended kTableGlyph = 5;
// The frame round a row's items, above and below the row's line.
constexpr Extended kFrameAbove = 4.6L;
constexpr Extended kFrameBelow = 5.2L;

struct StateLook {
  int pen;
  Rgb text;
};

StateLook lookOf(int state) {
  switch (state) {
    case kDomicile:
    case kExaltation: return {5, kAqua};
    case kExile:
    case kFall: return {2, kRed};
    default: return {7, kYellow};
  }
}

}  // namespace

std::vector<HitArea> drawDignityRows(Drawing& drawing, const DignityAnalysis& analysis) {
  drawPageTitle(drawing, "STRUTTURA ARCHETIPALE", "");
  std::vector<HitArea> hits;
  if (analysis.hasNoState()) {
    drawing.setTextColourRole(4);
    drawing.textLeft(kNoDignityLine, 15, kWindowCentre - 2, kWindowCentre - 35);
    return hits;
  }
  const std::size_t n = analysis.rows.size();
  const Extended firstRow = kWindowCentre + 6.5L - 12 * (Extended(n) / 2);
  for (std::size_t k = 0; k < n; ++k) {
    const DispositionRow& row = analysis.rows[k];
    const Extended y = firstRow + kRowStep * Extended(k);
    const StateLook look = lookOf(row.state);
    const Extended left = kRowRight - kSlotWidth * Extended(row.chain.size());

    drawing.selectPen(look.pen);
    drawing.moveTo(y - kFrameAbove, left);
    drawing.lineTo(y - kFrameAbove, kRowRight);
    drawing.lineTo(y + kFrameBelow, kRowRight);
    drawing.lineTo(y + kFrameBelow, left);
    drawing.lineTo(y - kFrameAbove, left);
    if (row.joinedToNext) {
      drawing.selectPen(7);
      drawing.line(y + kFrameBelow, kRowRight - kSlotWidth / 2, y + kRowStep - kFrameAbove,
                   kRowRight - kSlotWidth / 2);
    }

    // The state word beside the row's own planet, outside the frame.
    drawing.setTextColour(look.text);
    drawing.textLeft(stateWord(row.state), 15, y - 2.4L, kRowRight + 1);
    for (std::size_t s = 0; s < row.chain.size(); ++s) {
      const DispositionSlot& slot = row.chain[s];
      const Extended x = kRowRight - kSlotWidth * (Extended(s) + 0.5L);
      const Extended glyphY = y - 1.2L;
      drawing.planetSymbol(slot.planet, kTableGlyph, glyphY, x);
      hits.push_back({HitKind::TablePlanet, slot.planet, {x, glyphY}, kTableGlyph});
      drawing.setTextColour(look.text);
      drawing.textLeft(std::to_string(slot.level), 0, y - 4.4L, x + 2.1L);
      // Under each planet the one that disposes of it; under the row's own
      // planet its level alone.
      if (s > 0) {
        const int parent = slot.parent >= 1 && slot.parent <= kTraditionalPlanets ? slot.parent : 0;
        drawing.textCentred(kPlanetCodesLower[std::size_t(parent)], 0, y + 1.9L, x);
      }
    }
  }
  return hits;
}

}  // namespace qx
