/*
 * Advances a two-file usage log in the work folder. updateUsageLog creates missing files, moves
 * the current day into the previous slot, raises the count, appends today, and turns every logged
 * day back into a date. UsageLogOnce lets only its first call do this work.
 */
#include "UsageLog.h"

#include <cmath>

#include "Calendar.h"
#include "IoError.h"
#include "RealText.h"
#include "TextFile.h"

namespace qx {

namespace {

// Cut to kUsageDayLength characters, as a short string would read.
std::string usageDay(std::string_view text) { return std::string(text.substr(0, kUsageDayLength)); }

}  // namespace

std::string julianDayDigits(Extended jd) {
  // Truncated toward zero, then cut to 7 digits: 2460000.5 gives "2460000".
  return std::to_string(static_cast<long long>(std::trunc(jd))).substr(0, 7);
}

std::string usageDateText(Extended loggedDay) {
  // Logged day 2451545 becomes 2451545.5, the 0 h of that day, and the date text is cut to 10
  // characters.
  return jdToText(std::floor(loggedDay) + 0.5L).substr(0, 10);
}

std::vector<std::string> updateUsageLog(const WorkFolder& folder, Extended todayJd) {
  if (!folder.exists(kUsageStateFile))
    writeTextLines(folder.pathForWrite(kUsageStateFile),
                   {std::string(kNoPreviousUse), std::string(kNoPreviousUse), "1"});
  if (!folder.exists(kUsageDatesFile)) writeTextLines(folder.pathForWrite(kUsageDatesFile), {});

  const std::filesystem::path statePath = folder.resolve(kUsageStateFile);
  const std::vector<std::string> state = readTextLines(statePath);
  // lineAt counts from 0 here: index 1 is the current-use day that moves into the previous slot,
  // and index 2 is the count.
  const std::string currentUse = usageDay(lineAt(state, 1, statePath));
  const auto count = leadingInteger(lineAt(state, 2, statePath));
  // The bound keeps count + 1 within range, and a negative count is rejected as well.
  if (!count || *count < 0 || *count > kLargestUsageCount) throw IoError(IoErrorCode::InvalidNumber, statePath.string());

  const std::string today = julianDayDigits(todayJd);
  // The state is rewritten and today appended before the dates are checked, so a bad dates line
  // still leaves the log advanced.
  writeTextLines(folder.pathForWrite(kUsageStateFile), {currentUse, today, std::to_string(*count + 1)});
  appendTextLine(folder.pathForWrite(kUsageDatesFile), today);

  const std::filesystem::path datesPath = folder.resolve(kUsageDatesFile);
  std::vector<std::string> dates;
  for (const std::string& line : readTextLines(datesPath)) {
    const auto day = leadingReal(line);
    if (!day || !inCalendarRange(*day)) throw IoError(IoErrorCode::InvalidNumber, datesPath.string());
    dates.push_back(usageDateText(*day));
  }
  return dates;
}

std::optional<std::vector<std::string>> UsageLogOnce::update(const WorkFolder& folder, Extended todayJd) {
  if (done_) return std::nullopt;
  // done_ is set before the update, so one that throws still counts as done.
  done_ = true;
  return updateUsageLog(folder, todayJd);
}

}  // namespace qx
