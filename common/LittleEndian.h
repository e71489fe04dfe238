#pragma once
// Little-endian integers in byte buffers: the one reader and writer of the
// record files, the correction files and the metafiles. Built from the bytes,
// so they do not depend on the host's byte order or alignment.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

inline std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
inline std::int16_t readI16(const std::uint8_t* p) { return static_cast<std::int16_t>(readU16(p)); }
inline std::uint32_t readU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
inline std::int32_t readI32(const std::uint8_t* p) { return static_cast<std::int32_t>(readU32(p)); }

// Signed integer of 1, 2 or 4 bytes.
inline std::int32_t readSigned(const std::uint8_t* p, std::size_t width) {
  switch (width) {
    case 1: return static_cast<std::int8_t>(p[0]);
    case 2: return readI16(p);
    default: return readI32(p);
  }
}

// The low `width` bytes (1, 2 or 4) of `value`, lowest first.
inline void writeLittleEndian(std::uint8_t* p, std::uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) p[i] = std::uint8_t(value >> (8 * i));
}

// Appending to a growing buffer.
inline void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
inline void putI16(std::vector<std::uint8_t>& out, std::int16_t v) { putU16(out, static_cast<std::uint16_t>(v)); }
inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
inline void putI32(std::vector<std::uint8_t>& out, std::int32_t v) { putU32(out, static_cast<std::uint32_t>(v)); }

}  // namespace qx
