#pragma once
// The "Cerca" box of the consultation windows: the letters typed so far (the
// search prefix) and the line of the window's sorted list they reach.
//
// The box shows the prefix. Backspace takes its last character off, Enter
// leaves it alone, every other character is appended; the windows differ only
// in which characters turn into capitals (the first one, or every one). The
// line is found with the base's one collation, so "arn", "ARN" and "Arn" all
// reach "Arnica" whatever the case of the list's items.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace qx {

enum class PrefixCapitals {
  First,  // a character typed into an empty box becomes a capital
  Every,  // every character typed becomes a capital
};

class TypedPrefix {
 public:
  static constexpr char kBackspace = 8;
  static constexpr char kEnter = 13;

  explicit TypedPrefix(PrefixCapitals rule) : rule_(rule) {}

  // One typed character (Windows-1252): Backspace, Enter or a character to
  // append. Only the letters a to z become capitals; other control characters
  // are ignored. Gives whether the prefix changed.
  bool type(char key);
  void clear() { text_.clear(); }
  const std::string& text() const { return text_; }

  // The line of `sorted` (a list in the collation's order) that the prefix
  // reaches; none while the prefix or the list is empty.
  std::optional<std::size_t> lineIn(std::span<const std::string> sorted) const;

 private:
  PrefixCapitals rule_;
  std::string text_;
};

}  // namespace qx
