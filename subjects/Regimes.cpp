#include "Regimes.h"

#include <cmath>
#include <cstring>

#include "IoError.h"
#include "RealText.h"

namespace qx {

std::string regimeFileName(std::int32_t calendarCode) {
  return std::to_string(calendarCode).substr(1, 8) + ".CAL";
}

std::string continuationFileName(Extended dateValue) {
  std::string digits = std::to_string(static_cast<long long>(std::nearbyint(dateValue)));
  for (int added = 0; added < 4 && digits.size() < 8; ++added) digits.insert(0, "0");
  return digits + ".CAL";
}

namespace {

constexpr std::size_t kIndexNameColumns = 12;
constexpr std::size_t kIndexStartColumn = 14;  // columns 15-20, from 0
constexpr std::size_t kIndexStartWidth = 6;

// Records from `first` up to the first "****" (or the end of the bytes).
void takeRecords(const std::vector<std::uint8_t>& bytes, std::size_t first, RegimeCalendar& out) {
  const std::size_t total = bytes.size() / RegimeRecord::kSize;
  for (std::size_t i = first; i < total; ++i) {
    RegimeRecord r;
    std::memcpy(r.data(), bytes.data() + i * RegimeRecord::kSize, RegimeRecord::kSize);
    if (r.code() == kEndCode) {
      out.terminator = r;
      return;
    }
    out.records.push_back(r);
  }
}

// The lines of a Windows-1252 text file held in memory (CR LF or LF ends).
std::vector<std::string_view> textLines(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string_view> lines;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

RegimeSource::RegimeSource(WorkFolder folder) : folder_(std::move(folder)) {}

RegimeCalendar RegimeSource::calendar(LocalityArchive archive, std::string_view fileName) {
  return archive == LocalityArchive::Italy ? italianCalendar(fileName) : foreignCalendar(fileName);
}

RegimeCalendar RegimeSource::italianCalendar(std::string_view fileName) {
  const std::filesystem::path path = folder_.resolve(std::string(kCalendarFolder) + std::string(fileName));
  auto it = italianFiles_.find(fileName);
  if (it == italianFiles_.end()) it = italianFiles_.emplace(std::string(fileName), FileSnapshot()).first;
  const std::vector<std::uint8_t>& bytes = it->second.refresh(path);
  RegimeCalendar out{std::string(fileName), path.string(), {}, {}};
  takeRecords(bytes, 0, out);
  return out;
}

RegimeCalendar RegimeSource::foreignCalendar(std::string_view fileName) {
  const std::filesystem::path indexPath = folder_.resolve(kCalendarIndexFile);
  const std::vector<std::uint8_t>& indexBytes = index_.refresh(indexPath);
  if (index_.loads() != indexLoads_) {
    // The index changed (or is read for the first time): only the first line
    // that carries a name counts, as a reader from the top would find it.
    startRecords_.clear();
    for (const std::string_view line : textLines(indexBytes)) {
      if (line.size() < kIndexNameColumns) continue;
      const std::string name(line.substr(0, kIndexNameColumns));
      if (startRecords_.count(name)) continue;
      const auto start = line.size() > kIndexStartColumn
                             ? parseInteger(line.substr(kIndexStartColumn, kIndexStartWidth))
                             : std::nullopt;
      // A line without a usable start record is remembered as such: asking
      // for its calendar is the error, not reading the index.
      startRecords_.emplace(name, start && *start >= 0 ? std::size_t(*start) : std::size_t(-1));
    }
    indexLoads_ = index_.loads();
  }

  const std::string calendarPath = folder_.resolve(std::string(kCalendarFolder) + std::string(fileName)).string();
  const auto found = startRecords_.find(fileName);
  // A calendar the index does not list cannot be read: reading on from some
  // other place in the combined file would give another nation's history.
  if (found == startRecords_.end()) throw IoError(IoErrorCode::FileNotFound, calendarPath);
  if (found->second == std::size_t(-1)) throw IoError(IoErrorCode::InvalidNumber, indexPath.string());

  const std::filesystem::path combinedPath = folder_.resolve(kCombinedCalendarFile);
  const std::vector<std::uint8_t>& bytes = combined_.refresh(combinedPath);
  if (found->second >= bytes.size() / RegimeRecord::kSize) throw IoError(IoErrorCode::ReadPastEnd, combinedPath.string());
  RegimeCalendar out{std::string(fileName), calendarPath, {}, {}};
  takeRecords(bytes, found->second, out);
  return out;
}

}  // namespace qx
