/*
 * Draws the sheets with two small chart wheels and the constitution tables, in a vertical and a
 * horizontal page layout. Each small wheel is drawn from the outside in: the zodiac ring, the
 * planet ring, the house ring, the angle marks and a figure of chords between signs inside the
 * houses. affinityFigureChords builds the figure for a mode, from affinityChords(2) or from the
 * sides of each mirror quadrilateral, and maps the chart window's pens to print pens;
 * affinityPoint places a sign on the wheel. Every drawing call here takes y before x.
 */
#include "AffinitySheets.h"

#include <cmath>

#include "Angles.h"
#include "Constitution.h"
#include "ConstitutionTables.h"
#include "PlanetSpread.h"
#include "SheetBlocks.h"
#include "SheetData.h"
#include "Sheets.h"
#include "TextHelpers.h"
#include "ZodiacDivisions.h"

namespace qx {

namespace {

// Pens chosen by role: the main role for rings and captions, the thin role for ticks, connector
// lines and the planets' inner circle.
constexpr int kRoleMain = 0;
constexpr int kRoleThin = 10;

// The chart window draws its chords with pens 77, 22 and 33; the sheets with
// the print pens of the same colours.
int printPen(int chartWindowPen) {
  // Any pen other than 77 and 22, such as 33, maps to 80.
  switch (chartWindowPen) {
    case 77: return 78;  // yellow -> olive
    case 22: return 79;  // red
    default: return 80;  // aqua
  }
}

// The glyphs of the small planet ring are 5 units on a ring of radius 49.5:
// kept this far apart (in degrees), they do not touch.
constexpr float kSmallRingSpacing = 7.0f;

// Drawing takes each point as y then x, so a LogicalPoint's coordinates are swapped into that
// order here.
void lineBetween(Drawing& drawing, LogicalPoint a, LogicalPoint b) { drawing.line(a.y, a.x, b.y, b.x); }

// Two circles, a 10-unit stub out of the outer circle on the left and on the right at the centre's
// height, a line across the ring at each boundary and thin ticks 3 units inward from the outer
// circle.
void drawSmallZodiacRing(Drawing& drawing, const WheelFrame& frame, Extended inner, Extended outer) {
  const Extended cx = frame.centreX, cy = frame.centreY;
  drawing.selectRolePen(kRoleMain);
  drawing.circle(outer, cy, cx);
  drawing.circle(inner, cy, cx);
  drawing.line(cy, cx - outer, cy, cx - (outer + 10));
  drawing.line(cy, cx + outer, cy, cx + (outer + 10));
  const ZodiacWalk walk = zodiacWalk(frame.ascendant);
  for (std::size_t k = 0; k < walk.boundaries.size(); ++k) {
    const Extended theta = frame.angleOf(walk.boundaries[k].longitude);
    lineBetween(drawing, frame.at(theta, outer), frame.at(theta, inner));
    // Only the first twelve boundaries get a glyph, drawn 15 degrees back from its boundary and
    // halfway between the circles.
    if (k < 12) {
      const LogicalPoint p = frame.at(theta - 15, (inner + outer) / 2);
      drawing.signSymbol(walk.boundaries[k].sign, "M", 7, p.y, p.x);
    }
  }
  drawing.selectRolePen(kRoleThin);
  for (const Extended longitude : walk.ticks) {
    const Extended theta = frame.angleOf(longitude);
    lineBetween(drawing, frame.at(theta, outer), frame.at(theta, outer - 3));
  }
}

void drawSmallPlanetRing(Drawing& drawing, const WheelFrame& frame, const std::vector<RingBody>& bodies,
                         Extended outer, Extended inner) {
  // Glyphs sit halfway between the two circles.
  const Extended glyphRadius = (outer + inner) / 2;
  std::vector<Extended> trueAngle;
  std::vector<float> angles;
  for (const RingBody& body : bodies) {
    // True angles are normalised into one turn and kept at full precision for the connector lines;
    // the float copy goes to the spreading.
    trueAngle.push_back(normalize360(frame.angleOf(body.longitude)));
    angles.push_back(float(trueAngle.back()));
  }
  // spread must hold one angle per body, in the bodies' order: it is read by the same index k
  // below.
  const std::vector<float> spread = spreadAngles(angles, kSmallRingSpacing);

  for (std::size_t k = 0; k < bodies.size(); ++k) {
    const LogicalPoint p = frame.at(spread[k], glyphRadius);
    drawing.planetSymbol(bodies[k].code, 5, p.y, p.x);
    // A retrograde mark, "r" or "R", adds a small "r" up and to the right of the glyph, in text
    // colour 0xFF0000.
    if (bodies[k].retroMark == "r" || bodies[k].retroMark == "R") {
      drawing.setTextColour(0xFF0000);
      drawing.textLeft("r", 0, p.y - 4, p.x + 2);
    }
  }
  drawing.selectRolePen(kRoleThin);
  // The brush fills the dots at the ring ends: white on screen, black in print.
  drawing.selectBrush(drawing.onScreen() ? kWhite : kBlack);
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    const LogicalPoint atOuter = frame.at(trueAngle[k], outer), atInner = frame.at(trueAngle[k], inner);
    // Each connector runs from the body's true angle on a circle to 3.5 units short of its spread
    // glyph, so a glyph moved aside stays tied to its true longitude; dots of 0.2 units mark both
    // ring ends.
    lineBetween(drawing, atOuter, frame.at(spread[k], glyphRadius + 3.5L));
    lineBetween(drawing, atInner, frame.at(spread[k], glyphRadius - 3.5L));
    for (const LogicalPoint& dot : {atOuter, atInner}) drawing.ellipse(dot.y - 0.2L, dot.x - 0.2L, dot.y + 0.2L, dot.x + 0.2L);
  }
  drawing.selectRolePen(kRoleThin);
  // The inner circle is drawn last, over the connectors' inner ends.
  drawing.circle(inner, frame.centreY, frame.centreX);
}

void drawAffinityFigure(Drawing& drawing, const WheelFrame& frame, Extended radius, AffinityMode mode) {
  for (const AffinityFigureChord& chord : affinityFigureChords(mode)) {
    const LogicalPoint a = affinityPoint(frame, chord.from, radius), b = affinityPoint(frame, chord.to, radius);
    drawing.selectPen(chord.pen);
    // Dotted chords fill their dots with the brush, so the brush takes the chord's pen colour
    // first.
    if (chord.dotted) {
      drawing.selectBrush(penColour(chord.pen));
      drawing.dottedLine(a.y, a.x, b.y, b.x);
    } else {
      lineBetween(drawing, a, b);
    }
  }
}

}  // namespace

// Magnetic and soli-lunar mode takes affinityChords(2) with their pens mapped for print; any other
// mode closes each mirror quadrilateral, wrapping the last sign back to the first: for four signs,
// 0-1, 1-2, 2-3 and 3-0, all solid.
std::vector<AffinityFigureChord> affinityFigureChords(AffinityMode mode) {
  std::vector<AffinityFigureChord> chords;
  if (mode == AffinityMode::MagneticAndSoliLunar) {
    for (const AffinityChord& c : affinityChords(2))
      chords.push_back({c.from, c.to, printPen(c.pen), c.dotted});
    return chords;
  }
  for (const SignQuadrilateral& q : kMirrorQuadrilaterals)
    for (std::size_t k = 0; k < q.signs.size(); ++k)
      chords.push_back({q.signs[k], q.signs[(k + 1) % q.signs.size()], printPen(q.pen), false});
  return chords;
}

LogicalPoint affinityPoint(const WheelFrame& frame, int sign, Extended radius) {
  // Both angles are rounded to whole degrees before the difference: an ascendant of 123.6 and a
  // mid-sign angle of 45 give 124 - 45 = 79.
  const Extended theta = std::nearbyint(frame.ascendant) - std::nearbyint(midSignAngle(sign));
  return frame.at(theta, radius);
}

void drawSmallWheel(Drawing& drawing, const SheetData& data, Extended centreY, Extended centreX, AffinityMode mode) {
  const WheelLayout& w = drawing.state().Wheel;
  const ChartRecord& chart = data.chart;
  // The frame turns longitudes into wheel angles from the first house cusp and the sheet's wheel
  // stretch.
  const WheelFrame frame{centreX, centreY, chart.Cusp[1], drawing.state().WheelStretch};
  const Extended zodiacOuter = w[2] - 2, zodiacInner = w[3] - 2;  // 65, 55
  drawSmallZodiacRing(drawing, frame, zodiacInner, zodiacOuter);
  drawSmallPlanetRing(drawing, frame, sheetRingBodies(chart), w[4] - 2, w[5]);  // 55, 44
  drawHouseRing(drawing, frame, HouseRingVariant::CaseMedie, w[6] - 3, w[7] - 3, chart.Cusp);  // 41, 35
  // The angle marks get true only when the chart's house system, trailing blanks trimmed, is
  // "CASE_MEDIE".
  drawAngleMarks(drawing, frame, chart.Cusp, chart.Lon[kMidheaven], zodiacOuter,
                 trimTrailingBlanks(chart.HouseSystem) == "CASE_MEDIE");
  // The figure's radius is half a unit inside the house ring's inner circle.
  drawAffinityFigure(drawing, frame, w[7] - 3.5L, mode);  // 34.5
}

namespace {

// The elementary constitution and humour tables, then the seasonal pair, each drawn at its own
// position.
void drawTables(Drawing& drawing, const Constitution& c, SheetPosition elementary, SheetPosition elementaryHumours,
                SheetPosition seasonal, SheetPosition seasonalHumours) {
  drawSheetConstitutionTable(drawing, c.elementary, elementary.y, elementary.x);
  drawSheetHumourTable(drawing, c.elementary, elementaryHumours.y, elementaryHumours.x);
  drawSheetConstitutionTable(drawing, c.seasonal, seasonal.y, seasonal.x);
  drawSheetHumourTable(drawing, c.seasonal, seasonalHumours.y, seasonalHumours.x);
}

}  // namespace

// Two wheels, one above the other and 150 units apart, with their captions and tables in the left
// column.
void drawVertical2(Drawing& drawing, const SheetData& data) {
  const WheelLayout& w = drawing.state().Wheel;
  const Extended w1 = w[0], w2 = w[1];
  drawSheetHeader(drawing, data.header, false, 230);
  drawing.titleBox(35, 190);
  drawing.dateAndUserStamp(181, 225);

  // The wheels stand 6 units further left than W1 - 12, so that their horizon
  // marks stay on the page. The column to their left holds the tables, each
  // wheel's caption above the tables that follow it: beside a wheel the
  // captions would meet the wheel's degrees.
  drawSmallWheel(drawing, data, w2, w1 - 18, AffinityMode::MagneticAndSoliLunar);
  drawSmallWheel(drawing, data, w2 + 150, w1 - 18, AffinityMode::Specular);
  // The planet ring may change the text colour for retrograde marks, so the main role's colour is
  // set again before the captions.
  drawing.setTextColourRole(kRoleMain);
  drawing.textLeft("AFFINITA' ENERGETICHE", 15, 52, 6);
  drawing.textLeft("(Magnetiche e Solilunari)", 15, 56.5L, 6);
  drawing.textLeft("AFFINITA' SPECULARI", 15, 189, 6);
  drawing.textLeft("(per Antisce e Contrantisce)", 15, 193.5L, 6);

  drawTables(drawing, data.constitution, {64, 6}, {131, 14}, {201, 6}, {270, 14});
}

// Two wheels side by side at the same height, 160 units apart, each caption 160 units from the
// other to match.
void drawHorizontal2(Drawing& drawing, const SheetData& data) {
  const WheelLayout& w = drawing.state().Wheel;
  const Extended w1 = w[0], w2 = w[1];
  drawSheetHeader(drawing, data.header, true, w1 + 165);
  drawing.titleBox(w2 - 220, w1 - 10);
  drawing.dateAndUserStamp(w2 - 75, w1 + 40);

  drawSmallWheel(drawing, data, w2 + 5, w1 - 60, AffinityMode::MagneticAndSoliLunar);
  // Set again after each wheel, since its planet ring may leave another text colour selected.
  drawing.setTextColourRole(kRoleMain);
  drawing.textLeft("AFFINITA' ENERGETICHE", 15, 60, 15);
  drawing.textLeft("(Magnetiche e Solilunari)", 15, 65, 15);

  drawSmallWheel(drawing, data, w2 + 5, w1 + 100, AffinityMode::Specular);
  drawing.setTextColourRole(kRoleMain);
  drawing.textLeft("AFFINITA' SPECULARI", 15, 60, 175);
  drawing.textLeft("(per Antisce e Contrantisce)", 15, 65, 175);

  // The tables stand in a row under the wheels, as high as the wheels' lowest
  // marks allow, so that they end on the page.
  drawTables(drawing, data.constitution, {180, 36}, {188, 118}, {180, 200}, {188, 290});
}

}  // namespace qx
