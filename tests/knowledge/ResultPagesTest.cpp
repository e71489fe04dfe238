// The result pages of the consultation windows: every result kept, fourteen
// to a page, the indicator and its colour, and the slots' text cycles.

#include <gtest/gtest.h>

#include "ResultPages.h"

namespace {

using qx::PageColour;
using qx::ResultPages;

TEST(ResultPages, EveryResultIsKeptOnAsManyPagesAsItNeeds) {
  struct Case {
    std::size_t count;
    int pages;
    const char* indicator;
    PageColour colour;
    std::size_t onLastPage;
  };
  const Case cases[] = {
      {0, 1, "", PageColour::Plain, 0},
      {1, 1, "1/1", PageColour::Aqua, 1},
      {14, 1, "1/1", PageColour::Aqua, 14},
      {15, 2, "1/2", PageColour::Red, 1},
      {140, 10, "1/10", PageColour::Red, 14},
      {141, 11, "1/11", PageColour::Red, 1},  // past the ten pages of a fixed table of 140
      {1000, 72, "1/72", PageColour::Red, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ResultPages pages;
    pages.start(c.count);
    EXPECT_EQ(pages.pageCount(), c.pages);
    EXPECT_EQ(pages.indicator(), c.indicator);
    EXPECT_EQ(pages.colour(), c.colour);
    EXPECT_EQ(pages.shownOnPage(), std::min<std::size_t>(c.count, 14));

    int turned = 0;
    while (pages.next()) ++turned;
    EXPECT_EQ(turned, c.pages - 1);
    EXPECT_EQ(pages.page(), c.pages);
    EXPECT_EQ(pages.shownOnPage(), c.onLastPage);
    if (c.onLastPage) {
      EXPECT_EQ(pages.resultInSlot(c.onLastPage - 1), c.count - 1);
    }
    EXPECT_EQ(pages.resultInSlot(c.onLastPage), std::nullopt);
    if (c.pages > 1) {
      EXPECT_EQ(pages.colour(), PageColour::Aqua);  // a page turn fills the slots without overflow
    }
    while (pages.previous()) {
    }
    EXPECT_EQ(pages.page(), 1);
    EXPECT_FALSE(pages.previous());
  }
}

TEST(ResultPages, EachSlotCyclesOnItsOwnAndANewSearchStartsThemAgain) {
  ResultPages pages;
  pages.start(30);
  std::vector<int> third;
  for (int i = 0; i < 5; ++i) third.push_back(pages.cycle(2, 4));
  EXPECT_EQ(third, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(pages.cycle(3, 4), 0);

  pages.next();  // a page turn keeps the positions
  EXPECT_EQ(pages.cycle(2, 4), 1);
  pages.start(30);
  EXPECT_EQ(pages.cycle(2, 4), 0);
  EXPECT_EQ(pages.cycle(2, 2), 1);
  EXPECT_EQ(pages.cycle(2, 2), 0);
}

}  // namespace
