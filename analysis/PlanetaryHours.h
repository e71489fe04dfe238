#pragma once
// Sunrise, the planetary day and hour of a birth with the ruler of the hour;
// the rulers of the Ascendant and the Midheaven; the rulers of the birth's
// astrological year and of its 36-year cycle ("Appoggio\\GoverAnno.txt").
//
// Sunrise is the moment the Ascendant reaches the Sun's longitude (the
// centre of the Sun on the horizon, without refraction), found with the same
// Sun and the same Ascendant as the hour boundaries, so that the planetary
// day begins exactly where hour 24 ends and hour 1 begins. The planetary
// hours are the unequal hours: the boundaries are the ecliptic points that
// stand at 0, 1/6 .. 6/6 of their diurnal or nocturnal semi-arc at the birth
// moment, and the hour is the division in which the Sun lies.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "Ephemeris.h"
#include "Extended.h"
#include "Houses.h"
#include "PointCodes.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr std::string_view kYearRulerFile = "Appoggio\\GoverAnno.txt";

// "Domenica", "Lunedì", .. "Sabato" (Windows-1252), weekday 0 = Sunday.
extern const std::array<std::string_view, 7> kWeekdayNames;

// The birth as the subject records it: local date and clock time, the time
// correction (UT = local time + corr), the calendar and the place.
struct BirthMoment {
  int gregorian = 1;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  Extended corr = 0;
  GeoPosition place;

  // The birth in UT.
  Extended julianDayUt() const;
};

// The birth of the chart in the program's record (its date and time text,
// correction, calendar and coordinates).
BirthMoment birthMomentOf(const ChartRecord& chart);

// The weekday 0 (Sunday) .. 6 (Saturday) of a civil date, by whole days.
int weekdayOf(int gregorian, int year, int month, int day);

// The ruler 1..7 of hour 1..24 of the planetary day of weekday d: position
// hour + offset(d) of the Chaldean hour sequence Sun, Venus, Mercury, Moon,
// Saturn, Jupiter, Mars repeated; hour 1 is ruled by the day's own planet.
int hourRuler(int weekday, int hour);

// The 24 hour boundaries: E[1] the Ascendant (the rising point), E[7] the
// Midheaven, E[13] the Descendant, E[19] the Imum Coeli, each hour's
// boundaries E[i] (its beginning) and E[i + 1]; E[25] = E[1], E[0] = E[24].
using HourLines = std::array<Extended, 26>;

struct PlanetaryHourInfo {
  Extended sunrise = 0;        // Julian day (UT) of the sunrise of the local birth date
  bool sunriseFound = true;    // false when the Sun does not rise that day (polar night or day)
  int weekday = 0;             // of the planetary day
  std::string weekdayName;
  int hour = 1;                // 1..24: 1-12 day hours, 13-24 night hours
  int ruler = 1;               // planet 1..7
  Extended sunLongitude = 0;   // at the birth
  HourLines lines{};

  bool diurnal() const { return hour <= 12; }
  int hourInHalf() const { return diurnal() ? hour : hour - 12; }
};

// Sunrise, day, hour and ruler for the birth. The Sun comes from the
// ephemeris's series (it has no correction file).
PlanetaryHourInfo computePlanetaryHour(const BirthMoment& birth);

// The ecliptic longitude of the Ascendant at an instant (UT), with the
// sidereal time and obliquity of the house computation.
Extended ascendantAt(Extended jdUt, const GeoPosition& place);

// The hour boundaries at an instant (UT).
HourLines hourLinesAt(Extended jdUt, const GeoPosition& place);

// The hour 1..24 in which the Sun lies: the first i with E[i] - E[i + 1] >=
// E[i] - sun (both reduced to 0..360); a Sun on a boundary belongs to the
// earlier hour. Gives 0 when no division holds the Sun (boundaries that do
// not go round the circle).
int hourOfSun(const HourLines& lines, Extended sun);

struct AngleRulers {
  std::string ascendantText;  // the formatted longitude "ddSssmm"
  std::string midheavenText;
  int ascendantRuler = 0;     // planet 1..7 ruling the sign
  int midheavenRuler = 0;
};
AngleRulers angleRulers(Extended ascendant, Extended midheaven);

struct YearAndCycle {
  int astrologicalYear = 0;  // the birth year, or the year before for a birth before the Sun enters Aries
  int tableYear = 0;         // that year brought into 1765..2016
  int yearRuler = 0;
  int cycleRuler = 0;
};

// The astrological year of a birth: its calendar year, or the year before
// when the birth falls in January to March with the Sun still in the last
// quarter of the zodiac (not yet in Aries).
int astrologicalYear(int year, int month, Extended sunLongitude);
// A year brought into the table's 252 years 1765..2016.
int tableYear(int year);
// Reads the rulers of the year from "Appoggio\\GoverAnno.txt": the line of
// the table year, or the file's last line when no line has it. A missing file
// raises IoError.
YearAndCycle yearAndCycleRulers(const WorkFolder& folder, int year, int month, Extended sunLongitude);

// Everything the "Maestri" pages and the summary sheet's hour block show.
struct MasterRulers {
  PlanetaryHourInfo hour;
  AngleRulers angles;
  YearAndCycle year;
};
MasterRulers computeMasterRulers(const WorkFolder& folder, const ChartRecord& chart);

// The lines of the page "MAESTRI \"ASC\", \"MC\", \"Ora Planetaria\"", top
// down: sunrise (local clock time of the birth's zone), planetary day, hour,
// its ruler, Ascendant and ruler, Midheaven and ruler.
std::vector<std::string> masterPageLines(const MasterRulers& rulers, const BirthMoment& birth);
// The lines of the page "MAESTRI dell'ANNO e del CICLO": "Anno del Sole",
// "nel Ciclo della Luna".
std::vector<std::string> yearPageLines(const YearAndCycle& year);

}  // namespace qx
