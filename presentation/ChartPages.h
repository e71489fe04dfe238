#pragma once
// What the chart window's pages draw beside and inside the wheel, each
// through the drawing layer in the window's logical units (the wheel centre
// at x 100, y 100; first coordinate vertical). A page draws on a cleared
// canvas after its wheel, when it has one (ChartWindowWheel.h); the window's
// model (ChartWindowModel.h) puts the two together.
//
// The families live in their own files: CoordinatePages.cpp, AspectPages.cpp,
// DignityPage.cpp, ConstitutionPages.cpp, MirrorPages.cpp, PowersPage.cpp and
// MasterPages.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "ChartWindowWheel.h"
#include "Constitution.h"
#include "Dignities.h"
#include "Drawing.h"
#include "Extended.h"
#include "OrbTable.h"
#include "PlanetaryHours.h"
#include "PlanetaryPowers.h"
#include "ZodiacDivisions.h"

namespace qx {

// The names of the eleven points in the window's columns ("Sole" ..
// "Mediocielo") and in its texts ("SOLE" .. "MEDIOCIELO"), index 1..11.
extern const std::array<std::string_view, kElevenPoints + 1> kColumnPointNames;
extern const std::array<std::string_view, kElevenPoints + 1> kPointNamesUpper;

// ---- Coordinates (CoordinatePages.cpp) ------------------------------------

// Position 0 the longitudes within their signs, 1 the absolute longitudes,
// 2 the latitudes.
enum CoordinateView : int { kRelativeLongitudes = 0, kAbsoluteLongitudes = 1, kLatitudes = 2 };

// The value each row of the column shows for point p: "15°30' Ariete" (with
// " R" for a retrograde point), "15.50000" (the decimal degrees cut to 8
// characters) or "01° 12' Nord".
std::string coordinateText(const ChartRecord& chart, int point, int view);

// The titles, the tag ("[Longitudini Relative]", "[Longitudini Assolute]",
// "[Latitudini]") and the column of the eleven points inside the inner
// circle: name, glyph and value.
void drawCoordinatePage(Drawing& drawing, const ChartRecord& chart, int view);

// ---- Aspects (AspectPages.cpp) ---------------------------------------------

// The glyph of an aspect by its grid glyph code (1 conjunction .. 11
// biquintile), drawn with lines in the current pen (texts in the current text
// colour) in a square of side `size` centred on (y, x).
void drawAspectGlyph(Drawing& drawing, int glyphCode, Extended size, Extended y, Extended x);

// The grid geometry: the cell of row j and column i (points 1..11).
inline constexpr Extended kGridLeft = 22;
inline constexpr Extended kGridTop = 27;
inline constexpr Extended kGridCell = 14;

// "ASPETTI  &  ORBITE" "sull'eclittica": the glyph of each point on the
// diagonal, and below it for every pair its aspect of the eleven-aspect test
// with the orb in two digits, the major aspects in their colours.
void drawAspectGrid(Drawing& drawing, const PositionArray& lon, const OrbTable& orbs);
// "DISTANZE SFERICHE": for every pair the great-circle distance cut to five
// characters, coloured by the major aspects it stands in.
void drawDistanceGrid(Drawing& drawing, const PositionArray& lon, const PositionArray& lat, const OrbTable& orbs);

// ---- Dignities (DignityPage.cpp) --------------------------------------------

// The rows of the archetypal structure beside the wheel centre, or the line
// "Nessuna Debilità né Dignità Planetaria". Gives the glyphs of the rows,
// which react to the mouse.
std::vector<HitArea> drawDignityRows(Drawing& drawing, const DignityAnalysis& analysis);

// ---- Constitution (ConstitutionPages.cpp) ----------------------------------

// The elementary or seasonal constitution table with its titles and tag.
void drawConstitutionTable(Drawing& drawing, const Constitution& constitution, ElementAssignment assignment);
// The humoral attribution of one element assignment with its titles and tag.
void drawHumourTable(Drawing& drawing, const Constitution& constitution, ElementAssignment assignment);
// The energetic affinities of position 0 (magnetic), 1 (soli-lunar) or 2
// (both) on the inner circle, with the titles and the word of the position.
void drawAffinityPage(Drawing& drawing, Extended ascendant, int position);

// ---- Mirrors and dodecatemoria (MirrorPages.cpp) ----------------------------

// The twelve mid-sign dots on a circle of `radius`.
void drawSignDots(Drawing& drawing, Extended ascendant, Extended radius);
// The antiscia page of position 0..3: title, dots, chords or the three
// quadrilaterals, and the position's label.
void drawMirrorFigure(Drawing& drawing, Extended ascendant, int position);
// The mirror lines of one point or sign (x its longitude or mid-sign angle)
// on the circle of `radius`, with the words "ANTISCE e" "CONTRANTISCE".
void drawMirrorLines(Drawing& drawing, Extended ascendant, Extended x, Extended radius);
// The titles of the dodecatemoria page and the column of the eleven
// dodecatemoria inside the house band.
void drawDodecatemoriaColumn(Drawing& drawing, const ElevenPointDivisions& divisions);

// ---- Planetary powers (PowersPage.cpp) --------------------------------------

// The view of position 0..3 over the powers wheel: the column of the twelve
// bodies, the aspect lines of the fourteen points thin or as bands, or the
// bar chart of the ten totals.
void drawPowersPage(Drawing& drawing, const PlanetaryPowers& powers, const OrbTable& orbs, int position);

// ---- Masters (MasterPages.cpp) ----------------------------------------------

// "MAESTRI \"ASC\", \"MC\", \"Ora Planetaria\"" (position 0) or "MAESTRI
// dell'ANNO e del CICLO" (position 1) inside the inner circle.
void drawMasterPage(Drawing& drawing, const MasterRulers& rulers, const BirthMoment& birth, int position);

}  // namespace qx
