#include "Collation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qx {

namespace {

// The folded form of each Windows-1252 byte: one or two characters.
struct Fold {
  unsigned char first;
  unsigned char second;  // 0: none
};

constexpr std::array<Fold, 256> makeFoldTable() {
  std::array<Fold, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = {static_cast<unsigned char>(c), 0};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = {static_cast<unsigned char>(c - 'A' + 'a'), 0};
  auto range = [&t](int from, int to, char letter) {
    for (int c = from; c <= to; ++c) t[c] = {static_cast<unsigned char>(letter), 0};
  };
  auto pair = [&t](int c, char a, char b) { t[c] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b)}; };
  // Letters of the 0x80..0x9F block.
  range(0x83, 0x83, 'f');  // ƒ
  range(0x8A, 0x8A, 's');  // Š
  pair(0x8C, 'o', 'e');    // Œ
  range(0x8E, 0x8E, 'z');  // Ž
  range(0x9A, 0x9A, 's');  // š
  pair(0x9C, 'o', 'e');    // œ
  range(0x9E, 0x9E, 'z');  // ž
  range(0x9F, 0x9F, 'y');  // Ÿ
  // Typographic quotes and dashes beside their plain forms.
  range(0x91, 0x92, '\'');
  range(0x93, 0x94, '"');
  range(0x96, 0x97, '-');
  // Capitals and small letters of 0xC0..0xFF share their folds.
  for (int base : {0xC0, 0xE0}) {
    range(base + 0x00, base + 0x05, 'a');  // À..Å, à..å
    pair(base + 0x06, 'a', 'e');           // Æ, æ
    range(base + 0x07, base + 0x07, 'c');  // Ç, ç
    range(base + 0x08, base + 0x0B, 'e');  // È..Ë, è..ë
    range(base + 0x0C, base + 0x0F, 'i');  // Ì..Ï, ì..ï
    range(base + 0x10, base + 0x10, 'd');  // Ð, ð
    range(base + 0x11, base + 0x11, 'n');  // Ñ, ñ
    range(base + 0x12, base + 0x16, 'o');  // Ò..Ö, ò..ö
    range(base + 0x18, base + 0x18, 'o');  // Ø, ø
    range(base + 0x19, base + 0x1C, 'u');  // Ù..Ü, ù..ü
    range(base + 0x1D, base + 0x1D, 'y');  // Ý, ý
    pair(base + 0x1E, 't', 'h');           // Þ, þ
  }
  pair(0xDF, 's', 's');    // ß
  range(0xFF, 0xFF, 'y');  // ÿ
  return t;
}

constexpr std::array<Fold, 256> kFold = makeFoldTable();

// Walks the folded characters of a text without building it.
class FoldedCursor {
 public:
  explicit FoldedCursor(std::string_view text) : text_(text) {}
  // The next folded character, or -1 at the end.
  int next() {
    if (pending_ != 0) return std::exchange(pending_, 0);
    if (at_ >= text_.size()) return -1;
    const Fold& f = kFold[static_cast<unsigned char>(text_[at_++])];
    pending_ = f.second;
    return f.first;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int pending_ = 0;
};

int compareBytes(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Compares the first key.size() folded characters of `text` with `key` (a
// folded text): negative when the text's beginning sorts before the key.
int compareFoldedBeginning(std::string_view text, std::string_view key) {
  FoldedCursor cursor(text);
  for (unsigned char k : key) {
    const int c = cursor.next();
    if (c < 0) return -1;
    if (c != k) return c < k ? -1 : 1;
  }
  return 0;
}

}  // namespace

std::string collationKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  FoldedCursor cursor(text);
  for (int c = cursor.next(); c >= 0; c = cursor.next()) key += static_cast<char>(c);
  return key;
}

int compareCollated(std::string_view a, std::string_view b) {
  FoldedCursor x(a), y(b);
  for (;;) {
    const int c = x.next();
    const int d = y.next();
    if (c != d) return c < d ? -1 : 1;  // the end (-1) sorts first
    if (c < 0) break;
  }
  return compareBytes(a, b);
}

void sortCollated(std::vector<std::string>& texts) {
  // Each text's folded form is made once, not at every comparison.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(texts.size());
  for (std::string& t : texts) {
    std::string key = collationKey(t);
    keyed.emplace_back(std::move(key), std::move(t));
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& p, const auto& q) {
    if (p.first != q.first) return compareBytes(p.first, q.first) < 0;
    return compareBytes(p.second, q.second) < 0;
  });
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::move(keyed[i].second);
}

std::size_t lowerBoundCollated(std::span<const std::string> sorted, std::string_view text) {
  std::size_t lo = 0, hi = sorted.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (compareCollated(sorted[mid], text) < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

std::size_t findCollated(std::span<const std::string> sorted, std::string_view text) {
  const std::size_t at = lowerBoundCollated(sorted, text);
  return at < sorted.size() && sorted[at] == text ? at : sorted.size();
}

bool startsWithCollated(std::string_view text, std::string_view prefix) {
  return compareFoldedBeginning(text, collationKey(prefix)) == 0;
}

std::size_t positionForPrefix(std::span<const std::string> sorted, std::string_view prefix) {
  const std::string key = collationKey(prefix);
  if (key.empty() || sorted.empty()) return 0;
  std::size_t lo = 0, hi = sorted.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (compareFoldedBeginning(sorted[mid], key) < 0) lo = mid + 1;
    else hi = mid;
  }
  return std::min(lo, sorted.size() - 1);
}

}  // namespace qx
