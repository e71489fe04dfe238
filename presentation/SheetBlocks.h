#pragma once
// The blocks the printable sheets are made of, each drawn at a position
// (y, x) of the sheet's logical space: the header, the planetary-hour block,
// the longitudes, latitudes, dodecatemoria, terms, the archetypal structure,
// the spherical distances and the relative longitudes. Block titles stand in
// font 2 and the role-4 colour 8 units above the block and 2 units to its
// left; rows are drawn in the role-0 colour.
//
// Colours: the screen is black and paper is white, so a colour that reads on
// one may vanish on the other. Fixed colours go through `sheetInk`, which
// keeps them on the screen and gives their paper counterpart on the printer
// and in a metafile; in black drawing every text takes the role-0 colour.

#include <string>
#include <string_view>

#include "ChartRecord.h"
#include "Dignities.h"
#include "Drawing.h"
#include "Extended.h"
#include "OrbTable.h"
#include "SheetData.h"

namespace qx {

// Screen colours the sheets use.
inline constexpr Rgb kSheetRed = 0xFF0000;
inline constexpr Rgb kSheetGreen = 0x00FF00;
inline constexpr Rgb kSheetBlue = 0x0000FF;
inline constexpr Rgb kSheetAqua = 0x00FFFF;
inline constexpr Rgb kSheetYellow = 0xFFFF00;
inline constexpr Rgb kSheetGrey = 0x808080;
inline constexpr Rgb kSheetSilver = 0xC0C0C0;

// The colour to draw a screen colour in on the current target: the colour
// itself on the screen; on paper white becomes black (role 0), silver grey,
// grey dark grey, aqua blue (role 4), yellow olive and green a dark green.
Rgb sheetInk(const Drawing& drawing, Rgb screenColour);

// Sets the text colour to sheetInk(screenColour).
void setSheetTextColour(Drawing& drawing, Rgb screenColour);

// The title of a block at (y, x): font 2, role 4, 8 units above and 2 left.
void drawBlockTitle(Drawing& drawing, std::string_view title, Extended y, Extended x);

// The header. `rightX` is where "TEMA DI NASCITA" and the house-system and
// node lines end; the portrait sheets write "DOMIFICAZIONE: " + the label at
// y 19.8 and the node at 23.5, the landscape ones "DOMIFICAZIONE: CASE MEDIE"
// at 20.5 and the node at 25.
void drawSheetHeader(Drawing& drawing, const SheetHeader& header, bool landscape, Extended rightX);

// The planetary day and hour with their ruler, the Ascendant and the
// Midheaven with their rulers, the rulers of the year and of the cycle.
void drawHourBlock(Drawing& drawing, const SheetData& data, Extended y, Extended x);

// "LONGITUDINI": points 1..11, 7 units apart; each symbol, its longitude in
// the sign and, below it in font 0, the absolute longitude "(123°,45)".
void drawLongitudes(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x);

// "(123°,45)": the whole degrees and the first two decimals of the fraction,
// not rounded.
std::string absoluteLongitudeText(Extended longitude);

// "LATITUDINI": the planets 1..7, 4.5 units apart.
void drawLatitudes(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x);

// "DODECATEMORIE": points 1..11, 4.5 units apart, each with its dodecatemorion
// (degrees, minutes, sign name).
void drawDodecatemoria(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x);

// "TERMINI": points 1..11, 4.5 units apart, each with the text of its term.
void drawTerms(Drawing& drawing, const SheetData& data, Extended y, Extended x);

// "STRUTTURA ARCHETIPALE": the planets that have a dignity, a debility or a
// reception, in the order of the rows of the analysis, each its symbol (size
// 5.5) and its word ("Domicil", "Esaltaz", "Esilio", "Caduta", "Scamb") in
// font 1, `columns` to a line, `pitchX` apart, lines `pitchY` apart; or
// "Nessuna Debilità né Dignità Planetaria" in font 2 when no planet has any.
struct ArchetypalLayout {
  int columns = 4;
  Extended pitchX = 22;
  Extended pitchY = 6;
};
void drawArchetypalStructure(Drawing& drawing, const DignityAnalysis& dignities, Extended y, Extended x,
                             const ArchetypalLayout& layout);

// "DISTANZE SFERICHE": the great-circle distances of the planets 1..7 and
// the two lunar nodes, as a triangular table with the symbols (size 4.5) along
// the top and down the left; each distance coloured by the major aspect it
// stands in (red, aqua, yellow, or grey for none).
void drawSphericalDistances(Drawing& drawing, const ChartRecord& chart, const OrbTable& orbs, Extended y,
                            Extended x);
// The table's extent from its position, in logical units.
inline constexpr Extended kDistanceCellWidth = 9;
inline constexpr Extended kDistanceCellHeight = 5;

// "LONGITUDINI Relative (tra parentesi: Longitudini Assolute)": points 1..11
// in three columns 55 units apart, each its symbol (size 4), its longitude in
// the sign in font 15 and its absolute longitude in parentheses.
void drawRelativeLongitudes(Drawing& drawing, const ChartRecord& chart, Extended y, Extended x);

}  // namespace qx
