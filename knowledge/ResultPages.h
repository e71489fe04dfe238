#pragma once
// The results of a consultation window shown fourteen to a page, and the text
// cycle of each of the fourteen slots.
//
// Every result found is kept, however many there are: the pages simply grow.
// The page indicator ("pag") reads "current/pages"; its colour tells how the
// slots were last filled: red after a search found more results than one page
// holds, aqua after a search that fitted on one page or after a page turn.
// Each slot has its own cycle position, which a new search puts back to the
// start and a page turn leaves alone.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace qx {

enum class PageColour {
  Plain,  // nothing shown yet, or a search that found nothing
  Aqua,
  Red,
};

class ResultPages {
 public:
  static constexpr std::size_t kSlots = 14;

  // A new search that found `count` results: page 1, every cycle at its start.
  void start(std::size_t count);

  std::size_t count() const { return count_; }
  int page() const { return page_; }
  // Pages for the results, at least 1.
  int pageCount() const;

  // The next or previous page, when there is one. Gives whether it turned.
  bool next();
  bool previous();

  // The result (from 0) shown in slot `slot` (from 0) of the current page;
  // none for an empty slot.
  std::optional<std::size_t> resultInSlot(std::size_t slot) const;
  // Results on the current page (0 to 14) and the first of them.
  std::size_t firstOnPage() const { return std::size_t(page_ - 1) * kSlots; }
  std::size_t shownOnPage() const;

  // "1/2"; empty when there are no results.
  std::string indicator() const;
  PageColour colour() const { return colour_; }

  // The cycle position of a slot to show now (0 to positions - 1); the next
  // call shows the following one, and after the last the first again.
  int cycle(std::size_t slot, int positions);

 private:
  std::size_t count_ = 0;
  int page_ = 1;
  PageColour colour_ = PageColour::Plain;
  std::array<int, kSlots> cycles_{};
};

}  // namespace qx
