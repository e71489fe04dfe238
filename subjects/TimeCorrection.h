#pragma once
// The derivation of the calendar and of the total time correction of a birth:
// from the locality's calendar of time regimes (Regimes.h) and the local date
// and clock time, everything the entry window shows in its result panel.

#include <string>
#include <vector>

#include "Extended.h"
#include "Localities.h"
#include "Regimes.h"

namespace qx {

// The birth's local date and clock time as typed.
struct BirthDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

struct TimeCorrectionResult {
  bool gregorian = true;
  std::string calendarText;     // "GREG" or "GIUL"
  std::string correctionText;   // the correction field: "-1", "-2", "+5", "-5,5", "-0,8333333"
  Extended correction = 0;      // the number the correction text stands for (UT = local + correction)
  bool localMeanTime = false;   // "Usa Ora Locale"
  bool outdatedNote = false;    // "REGIMI ORARI NON AGGIORNATI"
  std::string extendedDateText; // jdToText of the local Julian Day
  Extended julianDayUt = 0;     // the Julian Day in UT
  std::string julianDayText;    // fixedDecimal(julianDayUt, 11)
  std::string coordinatesText;  // "41N54-012E29"
  std::string regimeListName;   // the regime list's text: the calendar's file name
  std::vector<std::string> regimeList;
};

inline constexpr const char* kOutdatedRegimesNote = "REGIMI ORARI NON AGGIORNATI";

// The local-mean-time correction of a longitude (degrees, east positive):
// m = longitude x 4 / 60 hours in the general float-to-text form, "-" in front
// when m >= 0 and "+" otherwise. The derivation keeps the first 9 characters
// of the number (`cut`); the entry window's "Usa Ora Locale" box writes it
// whole.
std::string localMeanTimeText(Extended longitude, bool cut = true);

// The calendar option is line 4 of "FileSet\\MMVarLas.stt": 1 (the default)
// makes every birth from 1582-10-15 on Gregorian, 0 follows the nation's
// adoption date. A missing or unreadable calendar raises IoError, and so does
// a calendar without any time regime (naming its file).
TimeCorrectionResult deriveTimeCorrection(RegimeSource& source, const Locality& locality, const BirthDateTime& birth,
                                          int calendarOption);

}  // namespace qx
