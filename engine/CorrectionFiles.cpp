#include "CorrectionFiles.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "Angles.h"
#include "IoError.h"
#include "LittleEndian.h"
#include "SafeReplace.h"

namespace qx {

long dailyRecordIndex(Extended jd, Extended firstDay) {
  return long(std::nearbyint(jd - firstDay - 0.5L));
}

long fiveDayRecordIndex(Extended jd) { return long(truncate(jd - kPlanetFileBase - 0.5L)) / 5; }

CorrectionFiles::CorrectionFiles(WorkFolder folder) : folder_(std::move(folder)) {}

const std::vector<std::uint8_t>& CorrectionFiles::contents(CachedFile& file) {
  if (file.loaded && file.generation == generation_) return file.snapshot.bytes();
  file.generation = generation_;
  file.loaded = false;
  // The path found last time is tried first (one stat when nothing
  // changed); a file gone from there is looked up again (it may have come
  // back with another spelling).
  if (file.path.empty()) file.path = folder_.resolve(file.name);
  try {
    file.snapshot.refresh(file.path);
  } catch (const IoError& error) {
    if (error.code() != IoErrorCode::FileNotFound) throw;
    file.path = folder_.resolve(file.name);
    file.snapshot.refresh(file.path);
  }
  file.loaded = true;
  return file.snapshot.bytes();
}

const std::uint8_t* CorrectionFiles::record(CachedFile& file, long index) {
  const std::vector<std::uint8_t>& bytes = contents(file);
  const std::size_t records = bytes.size() / file.recordSize;
  if (index < 0 || std::size_t(index) >= records) throw IoError(IoErrorCode::ReadPastEnd, file.path.string());
  return bytes.data() + std::size_t(index) * file.recordSize;
}

Extended CorrectionFiles::moonArcSeconds(Extended jd) {
  const long i = dailyRecordIndex(jd, kMoonFileFirstDay);
  const Extended a = readSigned(record(moon_, i), 2);
  const Extended b = readSigned(record(moon_, i + 1), 2);
  Extended value = a + (jd - (i + kMoonFileFirstDay)) * (b - a);
  if (value > 21600) value -= 21600;
  return value;
}

Extended CorrectionFiles::apogeeArcSeconds(Extended jd) {
  const long i = dailyRecordIndex(jd, kApogeeFileFirstDay);
  const Extended a = readSigned(record(apogee_, i), 4);
  const Extended b = readSigned(record(apogee_, i + 1), 4);
  return a + (jd - (i + kApogeeFileFirstDay)) * (b - a);
}

const CorrectionFiles::PlanetPair& CorrectionFiles::planetPair(Extended jd) {
  const long k = fiveDayRecordIndex(jd);
  if (pair_.index == k && pair_.generation == generation_) return pair_;
  std::memcpy(pair_.first.data(), record(planets_, k), Dpr1Layout::kSize);
  std::memcpy(pair_.second.data(), record(planets_, k + 1), Dpr1Layout::kSize);
  pair_.firstJd = pair_.first.real(Dpr1Layout::kJulianDay);
  // The two records must be the ones that cover the day: record k at its
  // own day, the next one five days later. A damaged day field would
  // otherwise stretch the interpolation over any span (Saturn at 4e12
  // degrees).
  const Extended secondJd = pair_.second.real(Dpr1Layout::kJulianDay);
  constexpr Extended kSlack = 1e-6L;
  const bool covers = pair_.firstJd <= jd + kSlack && jd < pair_.firstJd + 5 + kSlack &&
                      std::fabs(secondJd - pair_.firstJd - 5) < kSlack;
  if (!covers) {
    pair_.index = -1;
    throw IoError(IoErrorCode::InvalidNumber, planets_.path.string());
  }
  pair_.index = k;
  pair_.generation = generation_;
  return pair_;
}

CorrectionFiles::FiveDayPair CorrectionFiles::planetRecords(int field, Extended jd) {
  const PlanetPair& pair = planetPair(jd);
  const Field& f = Dpr1Layout::kFields[std::size_t(field - 1)];
  return {Extended(pair.first.integer(f)), Extended(pair.second.integer(f)), pair.firstJd};
}

Extended CorrectionFiles::FiveDayPair::interpolate(Extended jd) const {
  Extended value = first + (jd - firstJd) * (second - first) / 5;
  if (value > 21600) value -= 21600;
  return value;
}

Extended CorrectionFiles::planetField(int field, Extended jd) { return planetRecords(field, jd).interpolate(jd); }

}  // namespace qx
