/*
 * Tests the fixed 23-character scientific form of a real number and the readers that parse numbers
 * from text. The form has a sign column, 15 significant digits and a signed four-digit exponent.
 * The reader accepts a point or a comma, surrounding blanks, a single leading sign and an
 * exponent. It refuses malformed text, the spellings of values that are not finite, and values
 * beyond the long double range. The round-trip tests require that writing, reading back and
 * writing again gives identical text.
 */
#include <gtest/gtest.h>

#include "RealText.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(RealText, WritesTheTwentyThreeCharacterForm) {
  struct Case {
    long double value;
    const char* text;
  };
  // The first column holds a space for values of zero or more and '-' for negative ones. For
  // example, 12.5 is written as mantissa 1.25 with exponent +0001.
  const Case cases[] = {
      {10.0L, " 1.00000000000000E+0001"},
      {1.0L, " 1.00000000000000E+0000"},
      {0.0L, " 0.00000000000000E+0000"},
      {-2.5L, "-2.50000000000000E+0000"},
      {0.95L, " 9.50000000000000E-0001"},
      {12.5L, " 1.25000000000000E+0001"},
      {2451545.0L, " 2.45154500000000E+0006"},
      {1e-300L, " 1.00000000000000E-0300"},
      {123456789012345678.0L, " 1.23456789012346E+0017"},  // rounded to 15 digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = qx::formatRealText(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(text.size(), 23u);
  }
}

TEST(RealText, ReadsAnyDecimalOrScientificNumber) {
  struct Case {
    const char* text;
    long double value;
  };
  const Case cases[] = {
      {" 1.00000000000000E+0001", 10.0L}, {"12,5", 12.5L}, {"12.5", 12.5L},   {"  -3 ", -3.0L},
      {"+4", 4.0L},                       {".5", 0.5L},    {"7.", 7.0L},      {"1,5E+0002", 150.0L},
      {"2e-3", 0.002L},                   {"0", 0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = qx::parseReal(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
  }
  // Each text is refused: "1.2.3" has two separators, "e5" has no digits before the exponent, "1e"
  // has none after it, and "12a" has text after the number.
  for (const char* bad : {"", " ", "abc", "1.2.3", "1,2,3", "12a", "e5", "--1", "1e"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(qx::parseReal(bad).has_value());
  }
}

TEST(RealText, FormReadsBackToTheSameFifteenDigits) {
  // These values carry more than 15 digits, so the comparison is made on the written text and not
  // on the values.
  for (long double v : {1.0L / 3, -0.95L, 3.9L / 0.95L, 2441234.56789L}) {
    const auto back = qx::parseReal(qx::formatRealText(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(qx::formatRealText(*back), qx::formatRealText(v));
  }
}

TEST(RealText, LineReadersTakeTheLeadingNumber) {
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number. "x1" fails because the number must come first.
  EXPECT_EQ(qx::leadingReal("  3,25 gradi"), 3.25L);
  EXPECT_EQ(qx::leadingReal(" 1.00000000000000E+0000"), 1.0L);
  EXPECT_FALSE(qx::leadingReal("x1").has_value());
  EXPECT_EQ(qx::leadingInteger("42 e altro"), 42);
  EXPECT_EQ(qx::leadingInteger("-7"), -7);
  EXPECT_FALSE(qx::leadingInteger("").has_value());
  EXPECT_EQ(qx::parseInteger(" 2451545 "), 2451545);
  EXPECT_FALSE(qx::parseInteger("12.5").has_value());
}

// Reader and writer agree on one grammar: every finite value the writer
// writes, subnormal ones included, reads back to the same text; what the
// writer writes for values that are not finite, and numbers beyond the
// range, are not numbers.
TEST(RealText, RoundTripOverRandomValues) {
  // A fixed seed makes the 20000 values the same on every run.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  // The exponent range reaches toward both ends of the extended long double range.
  std::uniform_int_distribution<int> exponent(-4950, 4930);
  std::uniform_int_distribution<int> sign(0, 1);
  for (int i = 0; i < 20000; ++i) {
    long double v = mantissa(random) * std::pow(10.0L, exponent(random));
    if (sign(random)) v = -v;
    if (i % 5 == 0) {
      // Subnormal values, down to the smallest.
      v = std::ldexp(static_cast<long double>(random() | 1), -16445 + int(random() % 64));
    }
    const std::string text = qx::formatRealText(v);
    SCOPED_TRACE(text);
    ASSERT_EQ(text.size(), 23u);
    const auto back = qx::parseReal(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(qx::formatRealText(*back), text);
    // The number must read the same when other words follow it on the line.
    EXPECT_EQ(qx::leadingReal(text + " resto"), back);
  }
  EXPECT_TRUE(qx::parseReal(qx::formatRealText(std::numeric_limits<long double>::denorm_min())).has_value());
  EXPECT_TRUE(qx::parseReal(qx::formatRealText(std::numeric_limits<long double>::max())).has_value());
  // 9e999 is beyond double range but within long double range, so it is accepted.
  EXPECT_EQ(qx::parseReal("9e999"), 9e999L);  // within the extended range
  // 1e5000 and 1E+9999 lie beyond the largest long double and are refused like the non-finite
  // spellings.
  for (const char* refused : {" Nan", " +Inf", "-Inf", "1e5000", "-1E+9999"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(qx::parseReal(refused).has_value());
    EXPECT_FALSE(qx::leadingReal(refused).has_value());
  }
}

TEST(RealText, IntegersTakeOneSignAndStayInRange) {
  struct Case {
    const char* text;
    // An empty optional marks a text that must be refused.
    std::optional<long long> value;
  } cases[] = {
      {"+5", 5},
      {"-5", -5},
      {"+-5", std::nullopt},
      {"-+5", std::nullopt},
      {"--5", std::nullopt},
      {"+", std::nullopt},
      {"9223372036854775807", 9223372036854775807LL},
      {"-9223372036854775808", std::numeric_limits<long long>::min()},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qx::parseInteger(c.text), c.value);
    // Appending " x" checks that leadingInteger stops at the blank and applies the same sign and
    // range rules.
    EXPECT_EQ(qx::leadingInteger(std::string(c.text) + " x"), c.value);
  }
}

}  // namespace
