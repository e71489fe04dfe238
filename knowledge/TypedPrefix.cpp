/*
 * Keeps the typed prefix: type edits it one key at a time, and lineIn looks it up in a sorted
 * list.
 */
#include "TypedPrefix.h"

#include "Collation.h"

namespace qx {

bool TypedPrefix::type(char key) {
  if (key == kBackspace) {
    if (text_.empty()) return false;
    text_.pop_back();
    return true;
  }
  // Bytes of 128 and above pass here, because the cast makes them unsigned.
  if (static_cast<unsigned char>(key) < 32) return false;  // Enter and the other control characters
  const bool capital = rule_ == PrefixCapitals::Every || text_.empty();
  if (capital && key >= 'a' && key <= 'z') key = char(key - 'a' + 'A');
  text_.push_back(key);
  return true;
}

std::optional<std::size_t> TypedPrefix::lineIn(std::span<const std::string> sorted) const {
  if (text_.empty() || sorted.empty()) return std::nullopt;
  return positionForPrefix(sorted, text_);
}

}  // namespace qx
