// The mirror figures of the chart window: the antiscia page's chords and
// quadrilaterals between the signs, the mirror lines of a clicked point or
// sign, and the column of the dodecatemoria page.

#include "ChartPages.h"
#include "PositionFormats.h"

namespace qx {

namespace {

// Radius on which the sign dots and every chord or quadrilateral corner are placed, so the lines
// end exactly on the dots.
constexpr Extended kDotRadius = 38.8L;
// The pen number for the dot outlines; penColour of the same number fills them, so outline and
// fill match.
constexpr int kDotPen = 60;

// Finds the middle of a sign as an angle and turns it into a wheel point at the given radius,
// measured relative to the ascendant.
WheelPoint signPoint(Extended ascendant, int sign, Extended radius) {
  return mirrorWheelPoint(ascendant, midSignAngle(sign), radius);
}

// A disc one unit across centred on p; as in every Drawing call in this file, y comes before x.
void dot(Drawing& drawing, WheelPoint p) { drawing.ellipse(p.y - 0.5L, p.x - 0.5L, p.y + 0.5L, p.x + 0.5L); }

}  // namespace

void drawSignDots(Drawing& drawing, Extended ascendant, Extended radius) {
  drawing.selectPen(kDotPen);
  drawing.selectBrush(penColour(kDotPen));
  // Signs are numbered 1..kSignCount, which is how signPoint expects them.
  for (int s = 1; s <= kSignCount; ++s) dot(drawing, signPoint(ascendant, s, radius));
}

// The position chooses the chords and the label, and position 3 adds the quadrilaterals. The dots
// are drawn first so the lines are drawn over them.
void drawMirrorFigure(Drawing& drawing, Extended ascendant, int position) {
  drawPageTitle(drawing, "ANTISCE E CONTRANTISCE", "");
  drawSignDots(drawing, ascendant, kDotRadius);
  for (const SignChord& chord : mirrorChords(position)) {
    const WheelPoint a = signPoint(ascendant, chord.from, kDotRadius);
    const WheelPoint b = signPoint(ascendant, chord.to, kDotRadius);
    drawing.selectPen(chord.pen);
    drawing.line(a.y, a.x, b.y, b.x);
  }
  if (position == 3) {
    for (const SignQuadrilateral& figure : kMirrorQuadrilaterals) {
      drawing.selectPen(figure.pen);
      const WheelPoint first = signPoint(ascendant, figure.signs[0], kDotRadius);
      drawing.moveTo(first.y, first.x);
      // k runs up to size, and k % size turns the last step back to signs[0], so a four-sign
      // figure makes four lineTo calls and closes on its start.
      for (std::size_t k = 1; k <= figure.signs.size(); ++k) {
        const WheelPoint p = signPoint(ascendant, figure.signs[k % figure.signs.size()], kDotRadius);
        drawing.lineTo(p.y, p.x);
      }
    }
  }
  const std::string_view label = mirrorLabel(position);
  if (!label.empty()) {
    // On a box of the background, so that the chords do not cross it.
    drawing.setTextColourRole(4);
    // The background box is turned on only for this label and off right after, so later text is
    // drawn without it.
    drawing.setTextBackground(true, kBlack);
    drawing.textCentred(label, 15, kWindowCentre - 2, kWindowCentre);
    drawing.setTextBackground(false, kBlack);
  }
}

// x is the clicked point or sign. Its dot is always drawn, and the triangle joining it to its
// antiscion and contra-antiscion only when mirrorLines says so.
void drawMirrorLines(Drawing& drawing, Extended ascendant, Extended x, Extended radius) {
  const MirrorLines lines = mirrorLines(x);
  const WheelPoint p = mirrorWheelPoint(ascendant, lines.point, radius);
  drawing.selectPen(kDotPen);
  drawing.selectBrush(penColour(kDotPen));
  dot(drawing, p);
  if (lines.drawn) {
    const WheelPoint a = mirrorWheelPoint(ascendant, lines.antiscion, radius);
    const WheelPoint c = mirrorWheelPoint(ascendant, lines.contraAntiscion, radius);
    // Each side of the triangle gets its own pen, 5, 2 and 9, so the three sides can be told
    // apart.
    drawing.selectPen(5);
    drawing.line(p.y, p.x, a.y, a.x);
    drawing.selectPen(2);
    drawing.line(p.y, p.x, c.y, c.x);
    drawing.selectPen(9);
    drawing.line(a.y, a.x, c.y, c.x);
  }
  // The legend over the lines, on boxes of the background.
  drawing.setTextBackground(true, kBlack);
  drawing.setTextColourRole(4);
  drawing.textLeft("ANTISCE e", 15, 103, 85);
  // The second word drops 4 units below the first (107 against 103) and is drawn in its own fixed
  // colour.
  drawing.setTextColour(0xFF0000);
  drawing.textLeft("CONTRANTISCE", 15, 107, 85);
  drawing.setTextBackground(false, kBlack);
}

void drawDodecatemoriaColumn(Drawing& drawing, const ElevenPointDivisions& divisions) {
  drawPageTitle(drawing, "DODECATEMORIE", "(Sul cerchio interno)");
  // Rows are 4.7 units apart from y 76, so the eleventh point sits at y 123. divisions.points is
  // read at 1..kElevenPoints.
  for (int p = 1; p <= kElevenPoints; ++p) {
    const Extended y = 76 + 4.7L * (p - 1);
    drawing.planetSymbol(p, 4, y, 85);
    drawing.setTextColourRole(4);
    drawing.textLeft(formatWithSignName(divisions.points[std::size_t(p)].dodecatemorion, ' '), 15, y - 1.5L, 89);
  }
}

}  // namespace qx
