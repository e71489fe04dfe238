#pragma once
// SHA-256 of a byte string (FIPS 180-4), the content hash by which a copied
// file is checked against its source.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qx {

std::array<std::uint8_t, 32> sha256(std::span<const std::uint8_t> bytes);

// The hash in lower-case hexadecimal, as `sha256sum` prints it.
std::string sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace qx
