// The "Cerca" box: what typing does to the prefix, and the line it reaches
// with the base's one collation.

#include <gtest/gtest.h>

#include "Collation.h"
#include "TypedPrefix.h"

namespace {

using qx::PrefixCapitals;
using qx::TypedPrefix;

std::string typed(PrefixCapitals rule, const std::string& keys) {
  TypedPrefix prefix(rule);
  for (char key : keys) prefix.type(key);
  return prefix.text();
}

TEST(TypedPrefix, CapitalsBackspaceAndEnter) {
  struct Case {
    PrefixCapitals rule;
    std::string keys;
    std::string prefix;
  };
  const Case cases[] = {
      {PrefixCapitals::First, "a", "A"},
      {PrefixCapitals::First, "arn", "Arn"},
      {PrefixCapitals::First, "ar\b\bn", "N"},  // emptied, then the first character again
      {PrefixCapitals::First, "\b", ""},
      {PrefixCapitals::First, "ar\r", "Ar"},
      {PrefixCapitals::Every, "arn", "ARN"},
      {PrefixCapitals::Every, "mal di", "MAL DI"},
      {PrefixCapitals::Every, "\xE0r", "\xE0R"},  // only a to z become capitals
      {PrefixCapitals::Every, "a\x1B" "b", "AB"},  // Esc is no character of the prefix
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(typed(c.rule, c.keys), c.prefix);
  }
}

TEST(TypedPrefix, ReachesMixedCaseItemsWhateverTheCaseTyped) {
  const std::vector<std::string> list{"Acne", "arnica montana", "Arnica (MSA)", "Betulla", "\xC8" "dera", "Zenzero"};
  // The list in the collation's order: "arnica montana" and "Arnica (MSA)"
  // both begin with "arn".
  std::vector<std::string> sorted = list;
  qx::sortCollated(sorted);
  struct Case {
    PrefixCapitals rule;
    std::string keys;
    std::string reached;
  };
  const Case cases[] = {
      {PrefixCapitals::First, "arn", "Arnica (MSA)"},
      {PrefixCapitals::Every, "arn", "Arnica (MSA)"},
      {PrefixCapitals::Every, "arnica m", "arnica montana"},
      {PrefixCapitals::Every, "ed", "\xC8" "dera"},
      {PrefixCapitals::Every, "c", "\xC8" "dera"},  // nothing begins with "C": the next item
      {PrefixCapitals::Every, "zz", "Zenzero"},   // past the end: the last item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TypedPrefix prefix(c.rule);
    for (char key : c.keys) prefix.type(key);
    const auto line = prefix.lineIn(sorted);
    ASSERT_TRUE(line);
    EXPECT_EQ(sorted[*line], c.reached);
  }
}

TEST(TypedPrefix, NothingIsReachedInAnEmptyListOrWithAnEmptyPrefix) {
  TypedPrefix prefix(PrefixCapitals::First);
  const std::vector<std::string> list{"Acne"};
  EXPECT_EQ(prefix.lineIn(list), std::nullopt);
  prefix.type('a');
  EXPECT_EQ(prefix.lineIn(std::vector<std::string>{}), std::nullopt);
  EXPECT_EQ(prefix.lineIn(list), 0u);
}

}  // namespace
