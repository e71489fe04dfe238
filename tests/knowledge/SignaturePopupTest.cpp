// The words of the signature pop-ups, the primary planets marked.

#include <gtest/gtest.h>

#include "SignaturePopup.h"

namespace {

using Words = std::vector<std::string>;

TEST(SignaturePopup, PrimaryPlanetsAreMarkedAndEveryWordListedOnce) {
  struct Case {
    const char* primary;
    const char* secondary;
    Words words;
  };
  const Case cases[] = {
      {"Sole-Marte", "Luna", {"\xA7 Sole", "\xA7 Marte", "Luna"}},
      // A dash in the secondary signature does not make its planets primary.
      {"Sole", "Marte-Giove", {"\xA7 Sole", "Marte", "Giove"}},
      // No empty words: an empty secondary, two separators in a row.
      {"Venere", "", {"\xA7 Venere"}},
      {"Venere - Luna", "", {"\xA7 Venere", "\xA7 Luna"}},
      {"", "", {}},
      {"Mercurioooooooooooo", "", {"\xA7 Mercurioooooooo"}},  // cut to fifteen characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.primary);
    EXPECT_EQ(qx::planetaryPopupWords(c.primary, c.secondary), c.words);
  }
}

TEST(SignaturePopup, ZodiacalWordsAtMostTwelve) {
  EXPECT_EQ(qx::zodiacalPopupWords("Ariete-Toro Gemelli"), (Words{"Ariete", "Toro", "Gemelli"}));
  const Words all = qx::zodiacalPopupWords(
      "Ariete-Toro-Gemelli-Cancro-Leone-Vergine-Bilancia-Scorpione-Sagittario-Capricorno-Acquario-Pesci-Ariete");
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all.back(), "Pesci");
}

}  // namespace
