/*
 * Turns typed letters into a search key, finds the matching record in a locality archive, and
 * drives the seven-line list of the entry window. normaliseKey folds the letters, and localityKey
 * pads them with "!" for bisectFirstLetters, which reads names from LocalityFile one record at a
 * time. LocalityList keeps a position that is always clamped by moveTo, and each of its lines maps
 * to the record at position - 3 + line. Record 0 of the file is skipped by every count and range
 * check.
 */
#include "Localities.h"

#include <algorithm>
#include <cmath>

#include "ArchiveRecords.h"
#include "FirstLetters.h"
#include "TextHelpers.h"

namespace qx {

std::string_view localityFileName(LocalityArchive archive) {
  return archive == LocalityArchive::Italy ? kItalyLocalityFile : kAbroadLocalityFile;
}

Locality Locality::fromRecord(const LocalityRecord& record, LocalityArchive archive) {
  return {record.name(), record.latitude(), record.longitude(), record.calendarCode(), record.state(), archive};
}

namespace {

// The plain letter of an accented lower-case letter, or 0.
char plainLower(unsigned char c) {
  if (c >= 224 && c <= 230) return 'a';
  if (c == 242 || c == 243 || c == 244 || c == 246 || c == 248) return 'o';
  if (c == 223) return 's';
  if (c >= 249 && c <= 252) return 'u';
  if (c >= 232 && c <= 235) return 'e';
  if (c >= 236 && c <= 239) return 'i';
  if (c == 241) return 'n';
  if (c == 231) return 'c';
  return 0;
}

// The plain letter of an accented capital, or 0.
char plainUpper(unsigned char c) {
  if (c == 193 || c == 194 || c == 196 || c == 197 || c == 198) return 'A';
  if (c == 211 || c == 212 || c == 214 || c == 216) return 'O';
  if (c == 218 || c == 220) return 'U';
  if (c >= 205 && c <= 207) return 'I';
  if (c == 200 || c == 201 || c == 203) return 'E';
  if (c == 199) return 'C';
  return 0;
}

constexpr std::size_t kKeyFill = 25;

}  // namespace

// The order of the steps matters. Accented lower-case letters are made plain before upper-casing,
// so they end as plain capitals. Accented capitals are folded only after that step. The apostrophe
// is dropped only once, and only at the front.
std::string normaliseKey(std::string_view typed) {
  std::string key;
  key.reserve(typed.size());
  for (const char ch : typed) {
    auto c = static_cast<unsigned char>(ch);
    if (const char plain = plainLower(c)) c = static_cast<unsigned char>(plain);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (const char plain = plainUpper(c)) c = static_cast<unsigned char>(plain);
    if (c == '-' || c == '(') c = ' ';
    key += static_cast<char>(c);
  }
  if (!key.empty() && key.front() == '\'') key.erase(0, 1);
  return key;
}

std::string localityKey(std::string_view typed) { return normaliseKey(typed) + std::string(kKeyFill, '!'); }

std::string localityLine(const LocalityRecord& record) {
  return trimTrailingBlanks(record.name()) + " " + trimTrailingBlanks(record.state());
}

// Example: 45.4667, -9.1833 gives 45 and 0.4667 * 60 = 28, then 9 and 0.1833 * 60 = 11, so
// "45N28-009W11". For 45.999, the minutes round from 59.94 to 60 and give "45N60".
std::string coordinatesText(Extended latitude, Extended longitude) {
  const auto part = [](Extended value, int digits, char positive, char negative) {
    const Extended a = std::fabs(value);
    const Extended degrees = std::trunc(a);
    const long minutes = std::lround(std::nearbyint((a - degrees) * 60));
    return padZeros(long(degrees), digits) + (value >= 0 ? positive : negative) + padZeros(minutes, 2);
  };
  return part(latitude, 2, 'N', 'S') + "-" + part(longitude, 3, 'E', 'W');
}

// An empty file and a file holding only record 0 both give count 0, so a search there gives 0.
LocalityFile::LocalityFile(const WorkFolder& folder, LocalityArchive archive)
    : file_(folder.resolve(localityFileName(archive)), LocalityRecord::kSize, RecordFile::Mode::Read),
      archive_(archive) {
  const std::size_t records = file_.count();
  count_ = records > 0 ? records - 1 : 0;
}

LocalityRecord LocalityFile::record(std::size_t index) const { return file_.readRecord<LocalityRecord>(index); }

Locality LocalityFile::locality(std::size_t index) const { return Locality::fromRecord(record(index), archive_); }

std::size_t LocalityFile::search(std::string_view typed) const {
  // The lambda reads one record's name per probe, so the search never loads the whole archive.
  return bisectFirstLetters(localityKey(typed), count_, [this](std::size_t i) { return record(i).name(); });
}

LocalityList::LocalityList(const WorkFolder& folder, LocalityArchive archive) : file_(folder, archive) {}

std::size_t LocalityList::lastPosition() const {
  const std::size_t n = count();
  return n >= kFirstPosition + 3 ? n - 3 : kFirstPosition;
}

// The clamp is done in signed long long, so a negative target from scrollBy stops at
// kFirstPosition instead of wrapping.
void LocalityList::moveTo(long long position) {
  const auto first = static_cast<long long>(kFirstPosition);
  const auto last = static_cast<long long>(lastPosition());
  position_ = static_cast<std::size_t>(std::clamp(position, first, last));
}

// The result is false when the list is already at the limit in that direction, so the caller can
// tell that nothing moved.
bool LocalityList::scrollBy(long long lines) {
  const std::size_t before = position_;
  moveTo(static_cast<long long>(position_) + lines);
  return position_ != before;
}

std::size_t LocalityList::search(std::string_view typed) {
  const std::size_t found = file_.search(typed);
  moveTo(static_cast<long long>(found));
  return found;
}

std::optional<std::size_t> LocalityList::recordAtLine(int line) const {
  if (line < 0 || line >= kLines) return std::nullopt;
  const std::size_t record = position_ - 3 + std::size_t(line);
  if (record < 1 || record > count()) return std::nullopt;
  return record;
}

std::vector<std::string> LocalityList::lines() const {
  std::vector<std::string> out;
  out.reserve(kLines);
  for (int line = 0; line < kLines; ++line) {
    const auto record = recordAtLine(line);
    out.push_back(record ? localityLine(file_.record(*record)) : std::string());
  }
  return out;
}

std::optional<Locality> LocalityList::select(int line) const {
  const auto record = recordAtLine(line);
  if (!record) return std::nullopt;
  return file_.locality(*record);
}

// The stored name is cut to the typed length, without trimming its blanks. Letters longer than the
// name cannot match.
bool LocalityList::beginsWithTyped(std::size_t record, std::string_view typed) const {
  if (record < 1 || record > count()) return false;
  const std::string letters = normaliseKey(typed);
  return file_.record(record).name().substr(0, letters.size()) == letters;
}

}  // namespace qx
