/*
 * Implements the knowledge base's two trims: one drops only trailing blanks, and the list form
 * applies trimTrailingJunk again and again until a pass drops nothing.
 */
#include "KnowledgeTexts.h"

#include "TextHelpers.h"

namespace qx {

std::string stripTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string listText(std::string_view text) {
  std::string out(text);
  for (;;) {
    std::string next = trimTrailingJunk(out);
    // A pass that leaves the size unchanged ends the loop, and every other pass shortens the text,
    // so the loop always ends.
    if (next.size() == out.size()) return out;
    out = std::move(next);
  }
}

bool sameListText(std::string_view a, std::string_view b) { return listText(a) == listText(b); }

}  // namespace qx
