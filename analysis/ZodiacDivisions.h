#pragma once
// Mirror points and divisions of the zodiac: antiscion and contra-antiscion,
// dodecatemorion, the sixty terms counted from the Ascendant, the 36 decans
// with their Chaldean rulers and the 36 decades; and the sign pairs of the
// antiscia figure. Longitudes are degrees, results reduced to 0..360.

#include <array>
#include <vector>

#include "Aspetti.h"
#include "ChartRecord.h"
#include "Extended.h"
#include "LineeAspetti.h"
#include "PointCodes.h"

namespace qx {

// 360 - x: the mirror image across the axis 0 Aries - 0 Libra.
Extended antiscion(Extended longitude);
// 180 - x: the mirror image across the axis 0 Cancer - 0 Capricorn.
Extended contraAntiscion(Extended longitude);
// x + 12 (x mod 30): the point as far into the zodiac from the sign's start
// as twelve times its degrees within the sign.
Extended dodecatemorion(Extended longitude);
// 1..60: sixty divisions of 6 degrees, the first beginning 15 degrees before
// the Ascendant.
int termNumber(Extended longitude, Extended ascendant);
// 1..36: the 10-degree divisions counted from 0 Aries (decades and decans
// are the same division; they select different texts).
int decadeNumber(Extended longitude);
int decanNumber(Extended longitude);

// The ruler of decan k (1..36): planet ((k - 1) mod 7) of the sequence Mars,
// Sun, Venus, Mercury, Moon, Saturn, Jupiter, as a planet number 1..7.
int decanRuler(int decan);
// The mid-sign angle of sign s: 30 s - 15.
Extended midSignAngle(int sign);

// The divisions of one point.
struct PointDivisions {
  Extended longitude = 0;
  Extended antiscion = 0;
  Extended contraAntiscion = 0;
  Extended dodecatemorion = 0;
  int sign = 0;
  int term = 0;
  int decan = 0;
  int decade = 0;
  int dodecatemorionSign = 0;
};

// The eleven points of the display layout with their divisions (index 1..11;
// the terms counted from the Ascendant, point 10). This also holds the
// dodecatemoria list D1..D11 the chart window keeps for its dodecatemoria
// page and point texts.
struct ElevenPointDivisions {
  std::array<PointDivisions, kElevenPoints + 1> points{};

  // The dodecatemorion of each point (index 1..11), as a longitude list.
  PositionArray dodecatemoria() const;
};

ElevenPointDivisions elevenPointDivisions(const PositionArray& lon);

// Sign pairs joined by the chords of the antiscia page, each pair with the
// pen code it is drawn with.
struct SignChord {
  int from = 0;
  int to = 0;
  int pen = 0;
};
// Position 0: antiscia, pen 33 (aqua): 12-1, 11-2, 10-3, 9-4, 8-5, 7-6.
extern const std::array<SignChord, 6> kAntisciaChords;
// Position 1: contra-antiscia, pen 22 (red): 4-3, 5-2, 6-1, 7-12, 8-11, 9-10.
extern const std::array<SignChord, 6> kContraAntisciaChords;
// Position 3: three closed quadrilaterals of signs with their pens: 1-12-7-6
// (77, yellow), 3-4-9-10 (33, aqua), 2-5-8-11 (22, red).
struct SignQuadrilateral {
  std::array<int, 4> signs{};
  int pen = 0;
};
extern const std::array<SignQuadrilateral, 3> kMirrorQuadrilaterals;

// The chords one press of the antiscia page draws (positions 0..3; position
// 3 draws none, only the quadrilaterals), and its centred label ("Antisce",
// "Contrantisce", or nothing).
std::vector<SignChord> mirrorChords(int position);
std::string_view mirrorLabel(int position);

// The mirror lines of a clicked point or sign: the point x and its
// antiscion and contra-antiscion; lines are drawn only when 0 < x < 360.
struct MirrorLines {
  Extended point = 0;
  Extended antiscion = 0;
  Extended contraAntiscion = 0;
  bool drawn = false;
};
MirrorLines mirrorLines(Extended x);

// The place of x on the circle of radius R about the chart window's wheel
// centre (100, 100) used by the mirror figures and the affinity chords: the
// angle theta = round(ascendant) + 360 - round(x) degrees, x = round(100 - R
// cos theta), y = round(100 - R sin theta) (whole drawing units).
WheelPoint mirrorWheelPoint(Extended ascendant, Extended x, Extended radius);

}  // namespace qx
