// The one alphabetical order of the knowledge base and the searches over it.

#include <gtest/gtest.h>

#include <algorithm>

#include "Collation.h"
#include "KnowledgeTestSupport.h"

namespace {

using qxtest::cp;

TEST(Collation, OrdersWithoutRegardToCaseAndAccentsBesideTheirPlainLetters) {
  // Each text sorts strictly before the next.
  const std::vector<std::string> ordered = {
      "",
      "Abete",
      "achillea",
      cp("Æsculus"),       // æ counts as "ae": between "achillea" and "agnocasto"
      "agnocasto",
      "Arnica",
      "arnica",            // the same letters: capitals first
      cp("àrnica"),        // then the accented form
      "Arnica montana",    // a text before its continuations
      "Arnica, tintura",
      "Arnicae",
      "betulla",
      cp("Città"),
      "Cittadella",
      "Ebollizione",
      cp("Èdera"),         // È beside E, not after Z
      "elicriso",
      "perche",
      cp("perchè"),
      cp("perché"),
      "Rosa",
      "Rosa canina",       // the blank before letters
      "Rosmarino",
      "zenzero",
      cp("Zürich"),
  };
  // Each neighbouring pair is compared both ways, so the order is checked as strict and
  // antisymmetric.
  for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
    SCOPED_TRACE(ordered[i] + " < " + ordered[i + 1]);
    EXPECT_LT(qx::compareCollated(ordered[i], ordered[i + 1]), 0);
    EXPECT_GT(qx::compareCollated(ordered[i + 1], ordered[i]), 0);
  }
  // Reversing and then rotating by 7 gives a scrambled input that sortCollated must put back in
  // the listed order.
  std::vector<std::string> shuffled(ordered.rbegin(), ordered.rend());
  std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
  qx::sortCollated(shuffled);
  EXPECT_EQ(shuffled, ordered);
}

// Equality only for byte-identical texts means that "a"/"A", "ae"/"æ" and "ß"/"ss" compare
// unequal. The triple loop checks transitivity over all 17³ combinations.
TEST(Collation, IsATotalOrderEqualOnlyForIdenticalTexts) {
  const std::vector<std::string> texts = {"a", "A", cp("à"), cp("À"), cp("á"), "ae", cp("æ"), cp("Æ"),
                                          "b", "", " ", "a ", "a,", "1", cp("ß"), "ss", "SS"};
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      SCOPED_TRACE(a + " / " + b);
      const int ab = qx::compareCollated(a, b);
      EXPECT_EQ(ab == 0, a == b);
      EXPECT_EQ(ab < 0, qx::compareCollated(b, a) > 0);
      for (const std::string& c : texts)
        if (ab < 0 && qx::compareCollated(b, c) < 0) {
          EXPECT_LT(qx::compareCollated(a, c), 0) << c;
        }
    }
}

TEST(Collation, TheFoldedFormOfTheItalianLetters) {
  // Capitals and accented letters fold to plain lower case, one letter each.
  EXPECT_EQ(qx::collationKey(cp("ÀàÈèÉéÌìÒòÙùÇçÑñ")), "aaeeeeiioouuccnn");
  // Œ and ß fold to two letters each, "oe" and "ss".
  EXPECT_EQ(qx::collationKey(cp("Œuvre Straße")), "oeuvre strasse");
  // The typographic apostrophe and the dash fold to their ASCII forms.
  EXPECT_EQ(qx::collationKey(cp("dell’Arnica – tintura")), "dell'arnica - tintura");
}

TEST(Collation, AHalvingSearchFindsEveryEntryOfASortedList) {
  // Sorted without regard to case, a byte-order search would miss "Arnica"
  // (after "achillea") and every capital after a small letter.
  std::vector<std::string> list = {"achillea", "Arnica", "betulla", "Calendula", cp("èdera"),
                                   "Edera",    "Iperico", "iperico", "Melissa",  "valeriana"};
  // The halving searches assume a list sorted by sortCollated.
  qx::sortCollated(list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i]);
    EXPECT_EQ(qx::findCollated(list, list[i]), i);
    EXPECT_EQ(qx::lowerBoundCollated(list, list[i]), i);
  }
  // An absent text yields list.size(). "Betulla" is absent because only byte-identical texts are
  // equal.
  EXPECT_EQ(qx::findCollated(list, "Betulla"), list.size()) << "an absent text is not found";
  // Capitals sort just before the same letters in small case, so the lower bound of "Betulla" is
  // the slot of "betulla".
  EXPECT_EQ(qx::lowerBoundCollated(list, "Betulla"), qx::findCollated(list, "betulla"));
  EXPECT_EQ(qx::lowerBoundCollated(list, "zzz"), list.size());
}

TEST(Collation, TypedPrefixPositioning) {
  const std::vector<std::string> list = {"Achillea", "Arnica", "Arnica montana", "Betulla",
                                         cp("Èdera"), "Elicriso", "Iperico", "Valeriana"};
  struct Case {
    std::string typed;
    std::size_t position;
  };
  // The position is the first entry not before the typed text under folding. "c" and "arnicaz"
  // therefore land on the next entry, Èdera and Betulla, and "" lands on 0.
  const Case cases[] = {
      {"arn", 1},        {"ARN", 1},        {cp("àrn"), 1}, {"arnica m", 2}, {"A", 0},
      {"b", 3},          {"c", 4},          {"ed", 4},      {cp("ÈD"), 4},  {"el", 5},
      {"arnicaz", 3},    {"zz", 7},         {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(qx::positionForPrefix(list, c.typed), c.position);
  }
  // An empty list gives position 0.
  EXPECT_EQ(qx::positionForPrefix(std::vector<std::string>{}, "a"), 0u);
  EXPECT_TRUE(qx::startsWithCollated("Arnica", "ARN"));
  EXPECT_TRUE(qx::startsWithCollated(cp("Èdera"), "ed"));
  EXPECT_FALSE(qx::startsWithCollated("Arnica", "arnicam"));
  EXPECT_FALSE(qx::startsWithCollated("Betulla", "arn"));
}

}  // namespace
