#pragma once
// Julian Day of a civil date (Gregorian or Julian calendar) and its inverse,
// the date texts derived from them, and the engine's valid date range.

#include <filesystem>
#include <string>

#include "Extended.h"

namespace qx {

// The engine's valid range: 1850-01-01 0h to 2080-12-31 0h.
inline constexpr Extended kFirstValidJd = 2396758.5L;
inline constexpr Extended kLastValidJd = 2481129.5L;
inline bool inValidRange(Extended jd) { return jd >= kFirstValidJd && jd <= kLastValidJd; }

// The days the date texts can show: from 1 January 4713 BC at 0 h (JD -0.5)
// to the end of the year 9999 (JD 5373484.5 excluded). A day read from a file
// is checked against this range before it reaches the texts.
inline constexpr Extended kFirstCalendarJd = -0.5L;
inline constexpr Extended kEndOfCalendarJd = 5373484.5L;
inline bool inCalendarRange(Extended jd) { return jd >= kFirstCalendarJd && jd < kEndOfCalendarJd; }

// `gregorian` is the calendar flag: 1 Gregorian, 0 Julian. Arguments may carry
// fractions; the hour and minute are added to the day.
Extended julianDay(int gregorian, Extended year, Extended month, Extended day, Extended hour, Extended minute);

// "dd/mm/yyyy hh:mm". The general form applies the Gregorian correction to
// days after 1582-10-04 (Z > 2299160); the chart-window form applies it when
// the subject's calendar flag is 1. A day outside inCalendarRange (infinities
// and NaN included) gives kInvalidDateText.
inline constexpr const char* kInvalidDateText = "Non Valida";
std::string jdToText(Extended jd);
std::string jdToText(Extended jd, bool gregorian);

// The jdToText text of the file's last-write time (local clock), or
// kInvalidDateText ("Non Valida") when the file does not exist.
std::string fileDateText(const std::filesystem::path& file);

// Today's date as "dd/mm/yyyy" (local clock).
std::string todayText();

// Now as "yyyy-mm-dd hh.mm.ss" (local clock): the name of a folder that keeps
// a copy made now, sorting by date and valid on every file system.
std::string nowStampText();

// Julian Day at 0h of today's local date (Gregorian).
Extended todayJulianDay();

}  // namespace qx
