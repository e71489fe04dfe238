/*
 * Keeps a result count, a page number counted from 1, a colour and fourteen slot cycle positions.
 * start resets them all, next and previous move the page, and the slot and indicator queries are
 * worked out from the count and the page.
 */
#include "ResultPages.h"

#include <algorithm>

namespace qx {

void ResultPages::start(std::size_t count) {
  count_ = count;
  page_ = 1;
  cycles_.fill(0);
  // For example, 0 results give Plain, 14 give Aqua and 15 give Red.
  colour_ = count == 0 ? PageColour::Plain : count > kSlots ? PageColour::Red : PageColour::Aqua;
}

// The division rounds up, so 15 results give (15 + 13) / 14 = 2 pages, and 0 results give 0, which
// is raised to 1.
int ResultPages::pageCount() const { return std::max(1, int((count_ + kSlots - 1) / kSlots)); }

bool ResultPages::next() {
  // With 28 results, page 2 ends at 2 * 14 = 28, so it does not turn; with 29 results it turns to
  // page 3.
  if (std::size_t(page_) * kSlots >= count_) return false;
  ++page_;
  colour_ = PageColour::Aqua;
  return true;
}

bool ResultPages::previous() {
  if (page_ <= 1) return false;
  --page_;
  colour_ = PageColour::Aqua;
  return true;
}

std::size_t ResultPages::shownOnPage() const {
  const std::size_t first = firstOnPage();
  return first >= count_ ? 0 : std::min(kSlots, count_ - first);
}

std::optional<std::size_t> ResultPages::resultInSlot(std::size_t slot) const {
  if (slot >= shownOnPage()) return std::nullopt;
  return firstOnPage() + slot;
}

std::string ResultPages::indicator() const {
  if (count_ == 0) return {};
  return std::to_string(page_) + "/" + std::to_string(pageCount());
}

int ResultPages::cycle(std::size_t slot, int positions) {
  // at() throws std::out_of_range for a slot of 14 or more. positions must be positive, because
  // the modulo below divides by it.
  int& position = cycles_.at(slot);
  // A position left from a call with more positions starts again at 0.
  if (position >= positions) position = 0;
  const int now = position;
  position = (position + 1) % positions;
  return now;
}

}  // namespace qx
