// The two grids of the aspect page: the aspects of the eleven-aspect test
// with their orbs, and the spherical distances; and the aspect glyphs they
// show, drawn with lines.

#include <cmath>

#include "Angles.h"
#include "Aspetti.h"
#include "ChartPages.h"

namespace qx {

namespace {

// Draws the two grids of the aspect page on one staircase of cells: a diagonal of point glyphs,
// and below it one cell per pair of the eleven points, the pair (i, j) in column i and row j.
// drawAspectGrid asks aspectOf for the aspect of each pair's ecliptic separation and draws its
// glyph with drawAspectGlyph, with the orb beneath it. drawDistanceGrid writes each pair's
// great-circle distance instead. Both grids share the cell geometry of cellLeft and cellTop and
// the outlines of drawGridCells, and colour each entry through a Look.
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kGrey = 0x808080;
constexpr Rgb kSilver = 0xC0C0C0;

// Pen numbers paired with the text colours above: a Look uses the pen for a glyph's lines and the
// Rgb for its texts.
constexpr int kPenRed = 2, kPenAqua = 5, kPenYellow = 7, kPenGrey = 9, kPenSilver = 1;

// Grid glyph codes.
enum GlyphCode : int {
  kGlyphConjunction = 1,
  kGlyphSextile = 2,
  kGlyphSquare = 3,
  kGlyphTrine = 4,
  kGlyphOpposition = 5,
  kGlyphSesquiquadrate = 6,
  kGlyphSemisquare = 7,
  kGlyphQuincunx = 8,
  kGlyphSemisextile = 9,
  kGlyphQuintile = 10,
  kGlyphBiquintile = 11,
};

struct Look {
  int pen;
  Rgb text;
};

// Major aspects in the colours of the wheel's lines, conjunctions yellow,
// the minor ones silver.
Look aspectLook(int aspectIndex) {
  // Sesquiquadrate, semisquare, quincunx, semisextile, quintile and biquintile all fall to the
  // silver default.
  switch (aspectIndex) {
    case kConjunction: return {kPenYellow, kYellow};
    case kSextile:
    case kTrine: return {kPenAqua, kAqua};
    case kSquare:
    case kOpposition: return {kPenRed, kRed};
    default: return {kPenSilver, kSilver};
  }
}

// Any colour other than red, aqua or yellow is drawn grey.
Look distanceLook(AspectColour colour) {
  switch (colour) {
    case AspectColour::Red: return {kPenRed, kRed};
    case AspectColour::Aqua: return {kPenAqua, kAqua};
    case AspectColour::Yellow: return {kPenYellow, kYellow};
    default: return {kPenGrey, kGrey};
  }
}

// Cells are numbered from 1: column 1 starts at x 22, column 3 at 22 + 2 x 14 = 50; row 11 starts
// at y 27 + 10 x 14 = 167.
Extended cellLeft(int column) { return kGridLeft + kGridCell * (column - 1); }
Extended cellTop(int row) { return kGridTop + kGridCell * (row - 1); }

// The staircase of cells: the diagonal holds the points' glyphs, the cells
// below it the pairs.
void drawGridCells(Drawing& drawing) {
  // Row r holds r cells, so 1 + 2 + ... + 11 = 66 squares are outlined, each as a closed path of
  // four lines; neighbouring cells draw their shared edges twice.
  drawing.selectPen(8);
  for (int row = 1; row <= kElevenPoints; ++row) {
    for (int column = 1; column <= row; ++column) {
      const Extended x = cellLeft(column), y = cellTop(row);
      drawing.moveTo(y, x);
      drawing.lineTo(y, x + kGridCell);
      drawing.lineTo(y + kGridCell, x + kGridCell);
      drawing.lineTo(y + kGridCell, x);
      drawing.lineTo(y, x);
    }
  }
  // Each point's glyph sits in the middle of its diagonal cell (p, p).
  for (int p = 1; p <= kElevenPoints; ++p)
    drawing.planetSymbol(p, 8, cellTop(p) + kGridCell / 2, cellLeft(p) + kGridCell / 2);
}

}  // namespace

// Offsets are in units of `size`, with x first in the lambda and y first in Drawing::line; the
// shapes stay within about 0.42 of the centre. With size 6.5, for example, 0.42 is 2.73 units.
void drawAspectGlyph(Drawing& drawing, int glyphCode, Extended size, Extended y, Extended x) {
  const Extended s = size;
  const auto line = [&](Extended x1, Extended y1, Extended x2, Extended y2) {
    drawing.line(y + s * y1, x + s * x1, y + s * y2, x + s * x2);
  };
  switch (glyphCode) {
    case kGlyphConjunction: {
      // A circle of radius 0.2 left of and beside the centre; the stroke leaves its rim at 45
      // degrees (0.7071 is cos 45) and runs out to (0.38, -0.42).
      const Extended r = 0.2L * s;
      drawing.circle(r, y + 0.22L * s, x - 0.18L * s);
      line(-0.18L + 0.2L * 0.7071L, 0.22L - 0.2L * 0.7071L, 0.38L, -0.42L);
      break;
    }
    case kGlyphOpposition: {
      const Extended r = 0.16L * s;
      drawing.circle(r, y + 0.3L * s, x - 0.3L * s);
      drawing.circle(r, y - 0.3L * s, x + 0.3L * s);
      // The joining line is shortened by r x 0.7071 at each end, so it meets the two circles at
      // their rims rather than at their centres.
      const Extended d = 0.16L * 0.7071L;
      line(-0.3L + d, 0.3L - d, 0.3L - d, -0.3L + d);
      break;
    }
    case kGlyphTrine:
      line(0, -0.42L, -0.42L, 0.3L);
      line(-0.42L, 0.3L, 0.42L, 0.3L);
      line(0.42L, 0.3L, 0, -0.42L);
      break;
    case kGlyphSquare:
      line(-0.34L, -0.34L, 0.34L, -0.34L);
      line(0.34L, -0.34L, 0.34L, 0.34L);
      line(0.34L, 0.34L, -0.34L, 0.34L);
      line(-0.34L, 0.34L, -0.34L, -0.34L);
      break;
    case kGlyphSextile:
      // Three diameters of length 0.84 at 90, 30 and 150 degrees. At 90 degrees c is 0 and sn is
      // 0.42, which gives the vertical stroke.
      for (const Extended degrees : {90.0L, 30.0L, 150.0L}) {
        const Extended c = 0.42L * std::cos(degrees * kDegToRad), sn = 0.42L * std::sin(degrees * kDegToRad);
        line(-c, sn, c, -sn);
      }
      break;
    case kGlyphSemisextile:
      line(-0.36L, 0.36L, 0.36L, 0.36L);
      line(-0.3L, -0.36L, 0, 0.36L);
      line(0, 0.36L, 0.3L, -0.36L);
      break;
    // The same figure as the semisextile mirrored in y: the bar at -0.36 and the apex pointing the
    // other way.
    case kGlyphQuincunx:
      line(-0.36L, -0.36L, 0.36L, -0.36L);
      line(-0.3L, 0.36L, 0, -0.36L);
      line(0, -0.36L, 0.3L, 0.36L);
      break;
    case kGlyphSemisquare:
      line(0.4L, -0.36L, -0.4L, 0.36L);
      line(-0.4L, 0.36L, 0.4L, 0.36L);
      break;
    case kGlyphSesquiquadrate:
      // The semisquare's angle with a small square at its opening.
      line(0.4L, -0.2L, -0.4L, 0.4L);
      line(-0.4L, 0.4L, 0.4L, 0.4L);
      line(0.02L, -0.42L, 0.4L, -0.42L);
      line(0.4L, -0.42L, 0.4L, -0.06L);
      line(0.4L, -0.06L, 0.02L, -0.06L);
      line(0.02L, -0.06L, 0.02L, -0.42L);
      break;
    // The quintiles are text in the current text colour, raised 0.55 x size above the centre
    // (3.575 units at size 6.5).
    case kGlyphQuintile: drawing.textCentred("Q", 15, y - 0.55L * s, x); break;
    case kGlyphBiquintile: drawing.textCentred("bQ", 15, y - 0.55L * s, x); break;
    // An unknown code draws nothing.
    default: break;
  }
}

void drawAspectGrid(Drawing& drawing, const PositionArray& lon, const OrbTable& orbs) {
  drawPageTitle(drawing, "ASPETTI  &  ORBITE", "sull'eclittica");
  drawGridCells(drawing);
  // Only pairs with i < j are visited, so each pair appears once below the diagonal.
  for (int j = 2; j <= kElevenPoints; ++j) {
    for (int i = 1; i < j; ++i) {
      const std::optional<AspectMatch> match = aspectOf(separation(lon[std::size_t(i)], lon[std::size_t(j)]), orbs);
      // A pair with no aspect within its orb leaves its cell empty.
      if (!match) continue;
      const Look look = aspectLook(match->index);
      const Extended x = cellLeft(i) + kGridCell / 2, y = cellTop(j);
      drawing.selectPen(look.pen);
      drawing.setTextColour(look.text);
      // Inside the 14-unit cell, the glyph of size 6.5 is centred 5 units below the cell's top and
      // the orb text sits at 9 units.
      drawAspectGlyph(drawing, match->glyphCode, 6.5L, y + 5, x);
      drawing.setTextColour(look.text);
      drawing.textCentred(gridOrbText(match->difference()), 15, y + 9, x);
    }
  }
}

void drawDistanceGrid(Drawing& drawing, const PositionArray& lon, const PositionArray& lat, const OrbTable& orbs) {
  drawPageTitle(drawing, "DISTANZE SFERICHE", "");
  drawGridCells(drawing);
  // Unlike the aspect grid, every pair gets an entry. Only text is drawn, so only the text colour
  // is set.
  for (int j = 2; j <= kElevenPoints; ++j) {
    for (int i = 1; i < j; ++i) {
      const std::size_t a = std::size_t(i), b = std::size_t(j);
      const Extended distance = sphericalDistance(lon[a], lat[a], lon[b], lat[b]);
      drawing.setTextColour(distanceLook(distanceColour(distance, orbs)).text);
      drawing.textCentred(distanceText(distance), 15, cellTop(j) + 5, cellLeft(i) + kGridCell / 2);
    }
  }
}

}  // namespace qx
