#include "TimeCorrection.h"

#include <cmath>
#include <optional>
#include <set>

#include "Angles.h"
#include "ArchiveRecords.h"
#include "Calendar.h"
#include "IoError.h"
#include "RealText.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// The calendar whose records the special Pakistani rule concerns, and the
// local Julian Day from which Pakistan keeps five hours east of Greenwich
// (1951-09-30 0h).
constexpr std::string_view kPakistanCalendar = "00920000.CAL";
constexpr Extended kPakistanStandardTimeFrom = 2433919.5L;
constexpr Extended kPakistanCorrection = -5;

// The day before which, with the calendar option 1 and no known adoption, a
// birth counts as Julian, and the last Julian day (1582-10-04 at noon).
constexpr long kNoAdoptionDay = 1721423;
constexpr Extended kFirstGregorianJulianDay = 2299161;
constexpr Extended kReformJulianDay = 2299160.5L;

// Births in years after this one show the note when the calendar does not say
// up to which year its regimes are real.
constexpr int kDefaultLastRealYear = 2010;

struct Regime {
  Extended date = 0;
  double offset = 0;
};

std::string regimeLine(const RegimeRecord& r) {
  const double offset = r.offset();
  return jdToText(r.julianDay()) + " " + (offset >= 0 ? "+" : "-") + fixedDecimal(offset, 5) + " " + r.code();
}

}  // namespace

std::string localMeanTimeText(Extended longitude, bool cut) {
  const Extended m = longitude * 4 / 60;
  std::string digits = generalFloatText(std::fabs(m));
  if (cut && digits.find('E') != std::string::npos) {
    // Within a few metres of Greenwich the general form turns scientific;
    // its first 9 characters would read a thousand times too much.
    digits = fixedDecimal(m, 9);
    for (char& c : digits)
      if (c == '.') c = ',';
  }
  return (m >= 0 ? "-" : "+") + (cut ? digits.substr(0, 9) : digits);
}

TimeCorrectionResult deriveTimeCorrection(RegimeSource& source, const Locality& locality, const BirthDateTime& birth,
                                          int calendarOption) {
  TimeCorrectionResult result;
  const Extended j0 = julianDay(1, birth.year, birth.month, birth.day, birth.hour, birth.minute);

  const std::string fileName = regimeFileName(locality.calendarCode);
  RegimeCalendar calendar = source.calendar(locality.archive, fileName);
  result.regimeListName = fileName;
  const std::vector<RegimeRecord>& first = calendar.records;

  // The calendar in force: record 0 dates the nation's adoption of the
  // Gregorian calendar (less one day, to stay clear of the typed date's own
  // calendar), or says that no date is known.
  bool julian = false;
  if (!first.empty() && first[0].code() == kGregorianCode) {
    const Extended adoption = first[0].julianDay() - 1;
    if (long(truncate(adoption)) != kNoAdoptionDay) julian = adoption >= j0;
    else julian = calendarOption == 1 && j0 < kFirstGregorianJulianDay;
    if (calendarOption == 1 && j0 > kReformJulianDay) julian = false;
  }
  result.gregorian = !julian;
  result.calendarText = julian ? "GIUL" : "GREG";

  // The local Julian Day in the calendar found: the regime dates are true
  // Julian Days, so both the local-mean-time test and the scan compare with it.
  const Extended j = julianDay(julian ? 0 : 1, birth.year, birth.month, birth.day, birth.hour, birth.minute);
  result.localMeanTime = first.size() > 1 && first[1].code() == kLocalMeanTimeCode && first[1].julianDay() >= j;

  // The regime scan over the calendar and its continuations, and the regime
  // list over all of them.
  if (!first.empty()) result.regimeList.push_back(jdToText(first[0].julianDay()) + " " + first[0].code());
  std::optional<Regime> firstRegime, inForce;
  bool stopped = false;
  std::optional<Extended> lastListed;
  std::set<std::string> visited{fileName};
  RegimeCalendar current = std::move(calendar);
  bool inFirstFile = true;
  for (;;) {
    std::optional<std::string> next;
    for (std::size_t i = 1; i < current.records.size(); ++i) {
      const RegimeRecord& r = current.records[i];
      if (r.code() == kContinuationCode) {
        next = continuationFileName(r.dateValue());
        break;
      }
      const Regime regime{r.julianDay(), r.offset()};
      if (inFirstFile || !lastListed || regime.date > *lastListed) {
        result.regimeList.push_back(regimeLine(r));
        lastListed = regime.date;
      }
      if (stopped) continue;
      if (!firstRegime) firstRegime = regime;
      // At a date equal to the regime's own the previous regime still applies.
      if (regime.date >= j) stopped = true;
      else inForce = regime;
    }
    if (!next) break;
    // A chain of continuations that comes back to a file already read is
    // broken data; following it would never end.
    if (!visited.insert(*next).second) throw IoError(IoErrorCode::ReadPastEnd, current.sourceName);
    result.regimeList.push_back("CAMBIO FILE: " + *next);
    current = source.calendar(locality.archive, *next);
    inFirstFile = false;
  }
  if (!firstRegime) throw IoError(IoErrorCode::ReadPastEnd, current.sourceName);
  const Regime regime = inForce ? *inForce : *firstRegime;

  result.correctionText = correctionText(regime.offset);
  if (result.localMeanTime) result.correctionText = localMeanTimeText(locality.longitude);
  result.correction = parseReal(result.correctionText).value_or(0);

  // The note that the regimes are projected: past the last year the time zone
  // database knew when the calendar was written (carried by its "****"
  // record), or past 2010 for a calendar that does not say.
  if (locality.archive == LocalityArchive::Italy) {
    const bool coverageKnown = current.terminator && current.terminator->julianDay() > 0;
    result.outdatedNote = coverageKnown ? j0 >= current.terminator->julianDay() : birth.year > kDefaultLastRealYear;
  }

  const int flag = julian ? 0 : 1;
  result.extendedDateText = jdToText(j);
  result.julianDayUt = julianDay(flag, birth.year, birth.month, birth.day, birth.hour + result.correction, birth.minute);
  result.coordinatesText = coordinatesText(locality.latitude, locality.longitude);

  // Pakistan keeps five hours east of Greenwich from 1951-09-30: a Pakistani
  // calendar whose regime in force began before that date gives -5. A regime
  // of the calendar dated from then on (the summer times of 2002 and
  // 2008-2009) stands as it is.
  if (fileName == kPakistanCalendar && result.julianDayUt > kPakistanStandardTimeFrom &&
      regime.date < kPakistanStandardTimeFrom && !result.localMeanTime) {
    result.correctionText = correctionText(kPakistanCorrection);
    result.correction = kPakistanCorrection;
    result.julianDayUt =
        julianDay(flag, birth.year, birth.month, birth.day, birth.hour + result.correction, birth.minute);
  }
  result.julianDayText = fixedDecimal(result.julianDayUt, 11);
  return result;
}

}  // namespace qx
