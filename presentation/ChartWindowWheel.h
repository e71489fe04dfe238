#pragma once
// The wheels of the chart window, drawn about the window's wheel centre
// (x 100, y 100) through the drawing layer: the default wheel of the eleven
// points, the dodecatemoria wheel and the fourteen-point wheel of the
// planetary powers; the glyphs of a wheel that react to the mouse; the aspect
// lines of the window in its two styles; and the page titles.
//
// The window's planet band places its glyphs with the program's one spread
// of the planet symbols (PlanetSpread.h), at least 8 degrees apart and
// further when the glyphs would touch, each run of moved glyphs centred on
// its true places.

#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "Drawing.h"
#include "Extended.h"
#include "LineeAspetti.h"
#include "PlanetaryPowers.h"
#include "Wheel.h"

namespace qx {

inline constexpr Extended kWindowCentre = 100;

// The default wheel: the sign ring between 65 and 78 (its outer band to 83),
// the planet band between 50 and 65, the house band between 39 and 47.
inline constexpr Extended kSignRingInner = 65;
inline constexpr Extended kSignRingRadius = 78;
inline constexpr Extended kSignGlyphSize = 9;
inline constexpr Extended kPlanetBandOuter = 65;
inline constexpr Extended kPlanetBandInner = 50;
inline constexpr Extended kWindowGlyphSize = 7;
inline constexpr Extended kHouseBandOuter = 47;
inline constexpr Extended kHouseTermCircle = 42;
inline constexpr Extended kWindowInnerRadius = 39;
// The dodecatemoria wheel's inner circle, and the powers wheel's.
inline constexpr Extended kDodecatemoriaInnerRadius = 32;
inline constexpr Extended kPowersInnerRadius = 43;
// The least separation of two glyphs of the planet band, in degrees.
inline constexpr float kWindowPlanetSpacing = 8.0f;
// The radius of the red circle that marks a sensitive glyph.
inline constexpr Extended kSensitiveCircleRadius = 1.5L;

// A glyph that reacts to the mouse.
enum class HitKind {
  WheelPoint,   // a point 1..11 of the wheel
  Sign,         // a sign 1..12 of the ring
  TablePlanet,  // a planet 1..7 of the archetypal-structure table
};

struct HitArea {
  HitKind kind = HitKind::WheelPoint;
  int number = 0;
  LogicalPoint centre;  // the glyph's centre
  Extended glyphSize = kWindowGlyphSize;
};

// The frame of every wheel of the window: centre (100, 100), no stretch.
WheelFrame windowFrame(Extended ascendant);

// One body of a planet band.
struct BandBody {
  int picture = 1;          // the symbol file number NN of "Simboli\\PiaX" + NN
  Extended longitude = 0;
  bool retrograde = false;  // a red "R" stands outside the glyph
};

// The separation of the band's glyphs: 8 degrees, or the angle two glyphs of
// `glyphSize` need side by side on a circle of `radius`, when larger.
float planetBandSpacing(Extended glyphSize, Extended radius);

// The glyph centres of a band, spread at planetBandSpacing on the middle
// circle, in body order.
std::vector<LogicalPoint> planetBandPlaces(const WheelFrame& frame, const std::vector<BandBody>& bodies,
                                           Extended outerRadius, Extended innerRadius, Extended glyphSize);

// Each body's glyph on the middle circle of the band, a short tick at its
// true place on the inner circle with a thin pointer to the glyph, and a red
// "R" outside a retrograde glyph. Gives the glyph centres, in body order.
std::vector<LogicalPoint> drawPlanetBand(Drawing& drawing, const WheelFrame& frame,
                                         const std::vector<BandBody>& bodies, Extended outerRadius,
                                         Extended innerRadius, Extended glyphSize);

// The eleven points of the display layout as band bodies (retrograde marks
// for points 1..9).
std::vector<BandBody> elevenPointBodies(const ChartRecord& chart);

// The centre of sign s's glyph on a sign ring whose glyphs stand at `radius`.
LogicalPoint signGlyphCentre(const WheelFrame& frame, int sign, Extended radius);

// The small circle of a sensitive glyph: red, or blue for the selected one.
void drawSensitiveCircle(Drawing& drawing, LogicalPoint centre, bool selected);
// The red ring round a selected glyph.
void drawSelectionRing(Drawing& drawing, const HitArea& area);

// The default wheel: the sign ring with the 36 decan rulers, the eleven
// points, the house band with the sixty term marks, the title badge. Gives
// the sensitive glyphs (twelve signs, eleven points).
std::vector<HitArea> drawDefaultWheel(Drawing& drawing, const ChartRecord& chart);

// The dodecatemoria wheel: the sign ring with its inner circle at 69, the
// eleven points between 69 and 55, the dodecatemoria between 55 and 43, the
// house band between 40 and 32, the angle marks at 83 and the title badge.
std::vector<HitArea> drawDodecatemoriaWheel(Drawing& drawing, const ChartRecord& chart);

// The powers wheel: the sign ring of the default wheel, bodies 1..12 of the
// fourteen-point chart between 65 and 50 with their own retrograde marks,
// its Placidus houses between 50 and 43, the four angles at 83 and the
// title badge. Nothing on it reacts to the mouse.
void drawPowersWheel(Drawing& drawing, const FourteenPointChart& chart);

// The aspect lines of the window on a wheel's inner circle: thin lines (trine
// and sextile solid aqua, square and opposition dashed red) or bands (blue
// with an aqua outline, red with a yellow outline), after a dot at each
// point's place.
enum class AspectLineStyle { Thin, Band };
void drawWheelAspects(Drawing& drawing, const WheelAspectFigure& figure, AspectLineStyle style);

// A page's title (font 2 at y 5, x 5) and subtitle (font 15 at y 10, x 5),
// in the aqua text colour.
void drawPageTitle(Drawing& drawing, std::string_view title, std::string_view subtitle);
// A tag centred at y 67, x 100 in font 15, aqua ("[Elementare]").
void drawPageTag(Drawing& drawing, std::string_view tag);

}  // namespace qx
