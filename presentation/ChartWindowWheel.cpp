/*
 * Draws the chart window's wheels about the centre (100, 100) and returns the glyphs that react to
 * the mouse. Each wheel builds a frame from cusp 1, draws its sign ring, then one or two planet
 * bands, then its houses and title badge. A planet band turns chart longitudes into band bodies,
 * spreads their screen angles so glyphs do not overlap, draws ticks, pointers and glyphs, and
 * returns the glyph centres. The wheels append those centres to their hit lists. The remaining
 * functions draw selection marks, aspect figures in a thin or band style, and page titles and
 * tags.
 */
#include "ChartWindowWheel.h"

#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "PlanetSpread.h"
#include "PointCodes.h"
#include "PositionFormats.h"
#include "TextHelpers.h"
#include "ZodiacDivisions.h"

namespace qx {

namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kWhite_ = 0xFFFFFF;

constexpr int kRoleMain = 0;   // white on the screen, black on paper
constexpr int kRoleAqua = 4;   // aqua on the screen, blue on paper
constexpr int kRoleThin = 10;  // the thin white (black) pen

// The glyph of a retrograde body: a red "R" in font 0, this far inside the
// band's outer circle.
constexpr Extended kRetroInset = 1.6L;
// The pointer's tick from the true place on the inner circle.
constexpr Extended kTickLength = 1.5L;
// Room left between two glyphs side by side.
constexpr Extended kGlyphMargin = 0.6L;

// The drawing layer takes y before x, so these helpers swap a point's fields into that order.
void lineBetween(Drawing& drawing, LogicalPoint from, LogicalPoint to) { drawing.line(from.y, from.x, to.y, to.x); }

// The ellipse is given by the square of side 2r about p, so it draws a circle of radius r.
void dot(Drawing& drawing, LogicalPoint p, Extended r) { drawing.ellipse(p.y - r, p.x - r, p.y + r, p.x + r); }

// Normalising first means 370 prints as 10 and -10 as 350.
std::string degreeText(Extended longitude) { return formatDegMin(normalize360(longitude), 0); }

// The sign ring of the default wheel: circles at 83, 78 and 65, the horizon,
// the twelve glyphs of size 9 at 71.5 and the 36 decan rulers at 80.5.
void drawWindowSignRing(Drawing& drawing, const WheelFrame& frame) {
  drawZodiacRing(drawing, frame, "", kSignGlyphSize, kSignRingInner, kSignRingRadius);
}

void addSignHits(std::vector<HitArea>& hits, const WheelFrame& frame, Extended inner, Extended radius,
                 Extended glyphSize) {
  // Each hit centre sits midway across the ring band: for the default ring, (65 + 78) / 2 = 71.5,
  // the radius where the sign glyphs stand.
  for (int s = 1; s <= kSignCount; ++s)
    hits.push_back({HitKind::Sign, s, signGlyphCentre(frame, s, (inner + radius) / 2), glyphSize});
}

// The sixty term marks of 6 degrees from 15 degrees before the Ascendant,
// between the inner circle and the term circle.
void drawTermMarks(Drawing& drawing, const WheelFrame& frame, Extended inner, Extended outer) {
  drawing.selectRolePen(kRoleThin);
  drawing.circle(outer, frame.centreY, frame.centreX);
  // The marks start 15 degrees before the Ascendant. Sixty steps of 6 degrees cover the circle
  // exactly once, so the last mark falls 6 degrees short of the first.
  const Extended first = frame.angleOf(frame.ascendant - 15);
  for (int k = 0; k < 60; ++k) {
    const Extended theta = first - 6 * k;
    lineBetween(drawing, frame.at(theta, inner), frame.at(theta, outer));
  }
}

// An angle of the powers wheel: a red line from r to r + 10, the degree of
// the cusp within its sign and the angle's label beside the line.
void drawAngle(Drawing& drawing, const WheelFrame& frame, Extended longitude, std::string_view label, Extended r) {
  const Extended theta = frame.angleOf(longitude);
  drawing.selectPen(2);
  lineBetween(drawing, frame.at(theta, r), frame.at(theta, r + 10));
  drawing.setTextColourRole(kRoleMain);
  // The degree and the label sit 5 degrees either side of the line, at r + 6. The powers wheel
  // passes 83, so both stand at radius 89.
  const LogicalPoint degree = frame.at(theta + 5, r + 6);
  drawing.textCentred(degreeText(longitude), 1, degree.y - 1.5L, degree.x);
  const LogicalPoint name = frame.at(theta - 5, r + 6);
  drawing.textCentred(label, 4, name.y - 2, name.x);
}

}  // namespace

// The ascendant sets the wheel's rotation; every wheel in this file passes cusp 1.
WheelFrame windowFrame(Extended ascendant) { return {kWindowCentre, kWindowCentre, ascendant, 1}; }

float planetBandSpacing(Extended glyphSize, Extended radius) {
  // The half-width passed is half the glyph plus the margin: 3.5 + 0.6 = 4.1 for a 7-unit glyph.
  return footprintSpacing(double(glyphSize / 2 + kGlyphMargin), double(radius), kWindowPlanetSpacing);
}

// Repeats drawPlanetBand's placement without drawing, so the same inputs give the same centres.
std::vector<LogicalPoint> planetBandPlaces(const WheelFrame& frame, const std::vector<BandBody>& bodies,
                                           Extended outerRadius, Extended innerRadius, Extended glyphSize) {
  const Extended radius = (outerRadius + innerRadius) / 2;
  std::vector<float> angles;
  // Angles are normalised to 0..360 before narrowing to float, the form spreadAngles takes.
  for (const BandBody& body : bodies) angles.push_back(float(normalize360(frame.angleOf(body.longitude))));
  const std::vector<float> spread = spreadAngles(angles, planetBandSpacing(glyphSize, radius));
  std::vector<LogicalPoint> places;
  for (const float theta : spread) places.push_back(frame.at(theta, radius));
  return places;
}

std::vector<LogicalPoint> drawPlanetBand(Drawing& drawing, const WheelFrame& frame,
                                         const std::vector<BandBody>& bodies, Extended outerRadius,
                                         Extended innerRadius, Extended glyphSize) {
  const Extended radius = (outerRadius + innerRadius) / 2;
  std::vector<float> angles;
  for (const BandBody& body : bodies) angles.push_back(float(normalize360(frame.angleOf(body.longitude))));
  // The loops below index spread by body, so they rely on one spread angle per body, in body
  // order.
  const std::vector<float> spread = spreadAngles(angles, planetBandSpacing(glyphSize, radius));

  std::vector<LogicalPoint> places;
  drawing.selectRolePen(kRoleThin);
  // All ticks and pointers are drawn before any glyph, so the glyphs cover the pointers' ends.
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    // The tick at the true place and the pointer from it to the glyph.
    const Extended trueTheta = frame.angleOf(bodies[k].longitude);
    const LogicalPoint tickEnd = frame.at(trueTheta, innerRadius + kTickLength);
    lineBetween(drawing, frame.at(trueTheta, innerRadius), tickEnd);
    // The pointer stops just inside the glyph's inner edge: on the default band, 57.5 - 3.5 - 0.3
    // = 53.7.
    lineBetween(drawing, tickEnd, frame.at(spread[k], radius - glyphSize / 2 - 0.3L));
    places.push_back(frame.at(spread[k], radius));
  }
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    drawing.planetPicture(bodies[k].picture, glyphSize, places[k].y, places[k].x);
    if (bodies[k].retrograde) {
      // The mark stands 1.6 inside the outer circle, at 63.4 on the default band.
      const LogicalPoint mark = frame.at(spread[k], outerRadius - kRetroInset);
      drawing.setTextColour(kRed);
      drawing.textCentred("R", 0, mark.y - 1.45L, mark.x);
    }
  }
  // Restores the main text colour, which the red "R" may have replaced.
  drawing.setTextColourRole(kRoleMain);
  return places;
}

std::vector<BandBody> elevenPointBodies(const ChartRecord& chart) {
  std::vector<BandBody> bodies;
  for (int p = 1; p <= kElevenPoints; ++p) {
    const std::string& mark = chart.RetroMark[std::size_t(p)];
    // Only points up to kSouthNode can be retrograde, and either case of the mark counts.
    const bool retrograde = p <= kSouthNode && (mark == "r" || mark == "R");
    bodies.push_back({pointSymbolNumber(WheelPointSet::Eleven, p), chart.Lon[std::size_t(p)], retrograde});
  }
  return bodies;
}

LogicalPoint signGlyphCentre(const WheelFrame& frame, int sign, Extended radius) {
  return frame.ofLongitude(midSignAngle(sign), radius);
}

void drawSensitiveCircle(Drawing& drawing, LogicalPoint centre, bool selected) {
  // Half a unit wide, so that the circle shows on every glyph.
  drawing.selectPen(selected ? 71 : 74);
  drawing.circle(kSensitiveCircleRadius, centre.y, centre.x);
}

void drawSelectionRing(Drawing& drawing, const HitArea& area) {
  drawing.selectPen(2);
  // The ring clears the glyph by one unit: radius 4.5 for a 7-unit glyph.
  drawing.circle(area.glyphSize / 2 + 1, area.centre.y, area.centre.x);
}

std::vector<HitArea> drawDefaultWheel(Drawing& drawing, const ChartRecord& chart) {
  const WheelFrame frame = windowFrame(chart.Cusp[1]);
  std::vector<HitArea> hits;
  drawWindowSignRing(drawing, frame);
  // The hit list holds the signs first, then the points.
  addSignHits(hits, frame, kSignRingInner, kSignRingRadius, kSignGlyphSize);

  const std::vector<LogicalPoint> places =
      drawPlanetBand(drawing, frame, elevenPointBodies(chart), kPlanetBandOuter, kPlanetBandInner, kWindowGlyphSize);
  for (int p = 1; p <= kElevenPoints; ++p)
    hits.push_back({HitKind::WheelPoint, p, places[std::size_t(p - 1)], kWindowGlyphSize});

  drawTermMarks(drawing, frame, kWindowInnerRadius, kHouseTermCircle);
  drawHouseRing(drawing, frame, HouseRingVariant::ChartWindow, kHouseBandOuter, kWindowInnerRadius, chart.Cusp);
  drawing.titleBox(50, 5);
  return hits;
}

std::vector<HitArea> drawDodecatemoriaWheel(Drawing& drawing, const ChartRecord& chart) {
  constexpr Extended kRingInner = 69, kPointsInner = 55, kDodecaInner = 43, kHouseOuter = 40;
  constexpr Extended kDodecaGlyph = 5;
  const WheelFrame frame = windowFrame(chart.Cusp[1]);
  std::vector<HitArea> hits;
  drawZodiacRing(drawing, frame, "M", 7, kRingInner, kSignRingRadius);
  addSignHits(hits, frame, kRingInner, kSignRingRadius, 7);

  const std::vector<LogicalPoint> places =
      drawPlanetBand(drawing, frame, elevenPointBodies(chart), kRingInner, kPointsInner, kWindowGlyphSize);
  for (int p = 1; p <= kElevenPoints; ++p)
    hits.push_back({HitKind::WheelPoint, p, places[std::size_t(p - 1)], kWindowGlyphSize});

  // A second band shows each point at its dodecatemorion. The retrograde flag is cleared so no "R"
  // is drawn. These glyphs are not added to the hits, so they do not react to the mouse.
  std::vector<BandBody> dodecatemoria = elevenPointBodies(chart);
  for (BandBody& body : dodecatemoria) {
    body.longitude = dodecatemorion(body.longitude);
    body.retrograde = false;
  }
  drawing.selectRolePen(kRoleThin);
  drawing.circle(kPointsInner, kWindowCentre, kWindowCentre);
  drawPlanetBand(drawing, frame, dodecatemoria, kPointsInner, kDodecaInner, kDodecaGlyph);

  drawHouseRing(drawing, frame, HouseRingVariant::ChartWindow, kHouseOuter, kDodecatemoriaInnerRadius, chart.Cusp);
  drawAngleMarks(drawing, frame, chart.Cusp, chart.Lon[kMidheaven], 83,
                 trimTrailingBlanks(chart.HouseSystem) == "CASE_MEDIE");
  drawing.titleBox(50, 5);
  return hits;
}

void drawPowersWheel(Drawing& drawing, const FourteenPointChart& chart) {
  const WheelFrame frame = windowFrame(chart.cusp[1]);
  drawWindowSignRing(drawing, frame);
  std::vector<BandBody> bodies;
  // All twelve bodies take their retrograde mark, with no limit like the eleven-point wheel's
  // kSouthNode.
  for (int b = 1; b <= 12; ++b) {
    const std::string& mark = chart.marks[std::size_t(b)];
    bodies.push_back({pointSymbolNumber(WheelPointSet::Fourteen, b), chart.lon[std::size_t(b)],
                      mark == "r" || mark == "R"});
  }
  drawPlanetBand(drawing, frame, bodies, kPlanetBandOuter, kPlanetBandInner, kWindowGlyphSize);
  drawHouseRing(drawing, frame, HouseRingVariant::ChartWindow, kPlanetBandInner, kPowersInnerRadius, chart.cusp);
  constexpr Extended kAngleRadius = 83;
  drawAngle(drawing, frame, chart.cusp[1], "AS", kAngleRadius);
  // The Descendant and IC are the opposite points, normalised: an Ascendant of 200 gives a
  // Descendant of 20.
  drawAngle(drawing, frame, normalize360(chart.cusp[1] + 180), "DS", kAngleRadius);
  drawAngle(drawing, frame, chart.cusp[10], "MC", kAngleRadius);
  drawAngle(drawing, frame, normalize360(chart.cusp[10] + 180), "IC", kAngleRadius);
  drawing.titleBox(50, 5);
}

void drawWheelAspects(Drawing& drawing, const WheelAspectFigure& figure, AspectLineStyle style) {
  const auto logical = [](WheelPoint p) { return LogicalPoint{p.x, p.y}; };
  drawing.selectRolePen(kRoleThin);
  // The dots are filled white on the screen and black on paper.
  drawing.selectBrush(drawing.onScreen() ? kWhite_ : kBlack);
  for (const WheelPoint& p : figure.dots) dot(drawing, logical(p), 0.6L);
  for (const WheelAspectLine& line : figure.lines) {
    // Only trines and sextiles count as harmonious; every other aspect takes the red or dashed
    // form.
    const bool harmonious = line.aspect == kTrine || line.aspect == kSextile;
    if (style == AspectLineStyle::Band) {
      drawing.selectPen(harmonious ? 25 : 7);
      drawing.selectBrush(harmonious ? kBlue : kRed);
      std::vector<DevicePoint> outline;
      // The spindle's outline is mapped to device points and drawn directly on the target as one
      // polygon.
      for (const LogicalPoint& q : spindlePolygon(logical(line.from), logical(line.to), line.rounded))
        outline.push_back(drawing.map(q.y, q.x));
      drawing.target().polygon(outline);
    } else if (harmonious) {
      drawing.selectPen(5);
      lineBetween(drawing, logical(line.from), logical(line.to));
    } else {
      drawing.selectPen(2);
      for (const auto& [from, to] : dashSegments(line.from, line.to)) lineBetween(drawing, logical(from), logical(to));
    }
  }
}

void drawPageTitle(Drawing& drawing, std::string_view title, std::string_view subtitle) {
  drawing.setTextColourRole(kRoleAqua);
  drawing.textLeft(title, 2, 5, 5);
  // An empty subtitle draws nothing.
  if (!subtitle.empty()) drawing.textLeft(subtitle, 15, 10, 5);
}

void drawPageTag(Drawing& drawing, std::string_view tag) {
  drawing.setTextColourRole(kRoleAqua);
  drawing.textCentred(tag, 15, 67, kWindowCentre);
}

}  // namespace qx
