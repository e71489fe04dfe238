/*
 * Checks the text forms of ecliptic longitudes and latitudes: degrees and minutes, degrees within
 * a sign with a three-letter sign code, and degrees with the full sign name plus a retrograde
 * word. In the sign forms, minutes are rounded, but a value at the end of a sign is held at 29°59'
 * rather than rolling into the next sign. Latitude minutes are cut, not rounded. Longitudes below
 * 0, above 360, huge or NaN must still give fixed-width text and a sign inside the table.
 */
#include <gtest/gtest.h>

#include "PositionFormats.h"

#include <limits>

#include "Angles.h"

namespace {

TEST(PositionFormats, MinutesRoundWithoutLeavingTheSign) {
  struct Case {
    long double x;
    const char* degMin;
    const char* inSign;
  };
  // Worked case: 15.98 is 15° 58.8', which is 58' 48", so it rounds up to 59'. 29.9999 would round
  // to 30°00', so it is held at 29°59' in Aries instead.
  const Case cases[] = {
      {15.9999L, "16\xB0" "00'", "16Ari00"},
      {29.9999L, "29\xB0" "59'", "29Ari59"},  // never rolls into Taurus
      {15.98L, "15\xB0" "59'", "15Ari59"},    // 58' 48" rounds up
      {45.5L, "15\xB0" "30'", "15Tor30"},
      {359.99L, "29\xB0" "59'", "29Pes59"},
      {360, "00\xB0" "00'", "00Ari00"},
      {200.0083L, "20\xB0" "00'", "20Bil00"},  // 29.9" rounds down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inSign);
    // A second argument of 0 asks for minutes only, and 2 adds seconds.
    EXPECT_EQ(qx::formatDegMin(c.x, 0), c.degMin);
    EXPECT_EQ(qx::formatInSign(c.x, 0), c.inSign);
  }
}

TEST(PositionFormats, SecondsMode) {
  EXPECT_EQ(qx::formatDegMin(15.98L, 2), "15\xB0" "58'48\"");
  EXPECT_EQ(qx::formatInSign(15.98L, 2), "15Ari58:48");
  // 123.5125 minus 120 is 3.5125°, which is 3° 30.75', or 30'45" in the fifth sign.
  EXPECT_EQ(qx::formatInSign(123.5125L, 2), "03Leo30:45");
}

TEST(PositionFormats, SignNamesRetrogradeAndLatitude) {
  // The mark ' ' adds no word. 'r' and 'R' both add the retrograde word with a trailing space. In
  // this form 30.75' rounds to 31'.
  EXPECT_EQ(qx::formatWithSignName(123.5125L, ' '), "03\xB0" "31' Leone");
  EXPECT_EQ(qx::formatWithSignName(275, 'r'), "05\xB0" "00' Capricorno Retrogrado ");
  EXPECT_EQ(qx::formatWithSignName(275, 'R'), "05\xB0" "00' Capricorno Retrogrado ");
  EXPECT_EQ(qx::formatLatitude(5.125L), "05\xB0 07' Nord");
  // 1.999° is 1° 59.94', and the minutes are cut to 59.
  EXPECT_EQ(qx::formatLatitude(-1.999L), "01\xB0 59' Sud");  // minutes cut, not rounded
  EXPECT_EQ(qx::formatLatitude(0), "00\xB0 00' Nord");
}

// A longitude outside 0..360 names the sign it lies in, never a slot before
// or after the table.
TEST(PositionFormats, LongitudesOutsideTheTurnAreTakenRoundIt) {
  struct Case {
    long double x;
    const char* inSign;
    const char* withName;
  } cases[] = {
      {-10.0L, "20Pes00", "20\xB0" "00' Pesci"},
      {-0.5L, "29Pes30", "29\xB0" "30' Pesci"},
      {-360.0L, "00Ari00", "00\xB0" "00' Ariete"},
      {-725.25L, "24Pes45", "24\xB0" "45' Pesci"},
      {370.0L, "10Ari00", "10\xB0" "00' Ariete"},
      {1e30L, nullptr, nullptr},
      {std::numeric_limits<long double>::quiet_NaN(), "00Ari00", "00\xB0" "00' Ariete"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(double(c.x));
    const std::string inSign = qx::formatInSign(c.x, 0);
    const std::string withName = qx::formatWithSignName(c.x, ' ');
    // Whatever the input, the sign form is seven characters and the seconds form is nine.
    EXPECT_EQ(inSign.size(), 7u);
    // 1e30 has no expected text, so for it only the widths are checked.
    if (c.inSign) { EXPECT_EQ(inSign, c.inSign); }
    if (c.withName) { EXPECT_EQ(withName, c.withName); }
    EXPECT_EQ(qx::formatDegMin(c.x, 2).size(), 9u);
  }
  // Indices are taken round twelve: 0 gives the last sign and 13 gives the first.
  EXPECT_STREQ(qx::signCode(0), "Pes");
  EXPECT_STREQ(qx::signCode(13), "Ari");
  EXPECT_STREQ(qx::signName(-11), "Ariete");
  // -10 is taken as 350, which lies in sign 12. A NaN falls back to sign 1.
  EXPECT_EQ(qx::signIndex(-10), 12);
  EXPECT_EQ(qx::signIndex(std::numeric_limits<long double>::quiet_NaN()), 1);
  EXPECT_EQ(qx::formatLatitude(std::numeric_limits<long double>::infinity()), "00\xB0 00' Nord");
}

}  // namespace
