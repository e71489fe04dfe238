#pragma once
// The affinity and constitution sheets, "Verticale 2" (portrait) and
// "Orizzontale 2" (landscape): the subject's chart twice as a small wheel,
// once with the magnetic and soli-lunar affinities between the signs, once
// with the specular ones (the antiscia and contra-antiscia rectangles), and
// the four constitution tables.
//
// The small wheel (radii from the sheet layout W3..W8): a zodiac ring without
// its outer band (circles of radius 65 and 55, horizon stubs to 75, sign
// boundaries, ticks, the signs' symbols at 60); the nine bodies' symbols of
// size 5 on their ring between 55 and 44, with pointers and retrograde marks
// but no circles nor degrees; the "CASE_MEDIE" house ring (41, 35); the angle
// marks at 65; the affinity figure on a circle of radius 34.5.

#include <vector>

#include "Drawing.h"
#include "Wheel.h"

namespace qx {

struct SheetData;

enum class AffinityMode {
  MagneticAndSoliLunar = 1,  // solid magnetic chords, dotted soli-lunar ones
  Specular = 2,              // the three rectangles of antiscia and contra-antiscia
};

// A chord of the affinity figure between the middles of two signs, with its
// print pen (78 olive, 79 red, 80 aqua) and whether it is dotted.
struct AffinityFigureChord {
  int from = 0;
  int to = 0;
  int pen = 0;
  bool dotted = false;
};
std::vector<AffinityFigureChord> affinityFigureChords(AffinityMode mode);

// Where the middle of sign s (longitude 30 s - 15) lies on the figure's
// circle: theta = round(ASC) - round(30 s - 15), through the wheel mapping.
LogicalPoint affinityPoint(const WheelFrame& frame, int sign, Extended radius);

void drawSmallWheel(Drawing& drawing, const SheetData& data, Extended centreY, Extended centreX, AffinityMode mode);

void drawVertical2(Drawing& drawing, const SheetData& data);
void drawHorizontal2(Drawing& drawing, const SheetData& data);

}  // namespace qx
