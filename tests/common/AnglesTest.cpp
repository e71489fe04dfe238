#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Angles.h"

namespace {

TEST(Angles, Normalisations) {
  struct Case {
    long double x, in360, in30;
  };
  const Case cases[] = {{-30, 330, 0}, {720, 0, 0}, {45, 45, 15}, {359.5L, 359.5L, 29.5L},
                        {-0.25L, 359.75L, 29.75L}, {1e6L, 280, 10}, {-725, 355, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    EXPECT_NEAR(static_cast<double>(qx::normalize360(c.x)), static_cast<double>(c.in360), 1e-12);
    EXPECT_NEAR(static_cast<double>(qx::normalize30(c.x)), static_cast<double>(c.in30), 1e-12);
  }
}

TEST(Angles, TruncateIsTheIntegerPartTowardsZero) {
  const long double cases[][2] = {{2.7L, 2},  {-2.7L, -2}, {0.5L, 0},        {-0.5L, 0},   {3, 3},
                                  {-3, -3},   {2.5L, 2},   {-2.5L, -2},      {1e20L, 1e20L}, {0.9999999999L, 0}};
  for (const auto& c : cases) EXPECT_EQ(qx::truncate(c[0]), c[1]) << static_cast<double>(c[0]);
}

TEST(Angles, SignIndexCountsFromAries) {
  EXPECT_EQ(qx::signIndex(0), 1);
  EXPECT_EQ(qx::signIndex(29.999L), 1);
  EXPECT_EQ(qx::signIndex(30), 2);
  EXPECT_EQ(qx::signIndex(359.9L), 12);
  EXPECT_EQ(qx::signIndex(360), 1);  // 360 is Aries again, never a thirteenth sign
}

TEST(Angles, DegreeTrigonometryMatchesTheRuntime) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> angle(-5000, 5000);
  for (int i = 0; i < 20000; ++i) {
    const long double x = angle(random);
    const long double r = x * qx::kDegToRad;
    // Far beyond double precision: the two agree to a few units of the last
    // extended place (the runtime's own argument x * pi/180 carries one).
    ASSERT_LT(std::fabs(qx::sinDeg(x) - std::sin(r)), 1e-17L) << x;
    ASSERT_LT(std::fabs(qx::cosDeg(x) - std::cos(r)), 1e-17L) << x;
    ASSERT_LT(std::fabs(qx::sinRad(x / 100) - std::sin(x / 100)), 1e-17L) << x;
  }
  EXPECT_EQ(qx::sinDeg(0), 0);
  EXPECT_EQ(qx::cosDeg(0), 1);
  EXPECT_NEAR(static_cast<double>(qx::sinDeg(90)), 1.0, 1e-19);
  EXPECT_NEAR(static_cast<double>(qx::tanDeg(45)), 1.0, 1e-18);
}

// Any finite angle lands in range, however large: beyond 2^62 the exact
// remainder is taken (a position text of 1e979 degrees once converted a
// value far outside a long).
TEST(Angles, HugeAnglesAreReducedExactly) {
  for (long double x : {1e979L, -1e979L, 0x1p62L, 0x1p70L + 0x1p8L, 1e4000L, -3e30L}) {
    SCOPED_TRACE(double(x));
    const long double in360 = qx::normalize360(x), in30 = qx::normalize30(x);
    EXPECT_GE(in360, 0);
    EXPECT_LE(in360, 360);
    EXPECT_GE(in30, 0);
    EXPECT_LE(in30, 30);
    EXPECT_EQ(in360, std::fmod(std::fmod(x, 360.0L) + 360, 360.0L));
  }
}

// The compile-time sine and cosine every compiler can evaluate give the
// correctly rounded values: where the compiler folds its own builtins with
// correct rounding (GCC), they must agree with it on every entry of the trig
// table and on a sweep of angles such as the fixed phasors of the series.
TEST(ExactTrig, EveryTableEntryAndFixedAngleIsCorrectlyRounded) {
#if defined(__clang__) || !defined(__GNUC__)
  GTEST_SKIP() << "this compiler does not fold its sine builtins with correct rounding";
#else
  struct Folded {
    long double sin[256], cos[256];
  };
  constexpr Folded table = [] {
    Folded t{};
    for (int k = 0; k < 256; ++k) {
      const long double a = k * qx::trig_detail::kTableStep * qx::kDegToRad;
      t.sin[k] = __builtin_sinl(a);
      t.cos[k] = __builtin_cosl(a);
    }
    return t;
  }();
  for (int k = 0; k < 256; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(qx::trig_detail::kTable.sin[k], table.sin[k]);
    EXPECT_EQ(qx::trig_detail::kTable.cos[k], table.cos[k]);
  }
  // Angles of the kind the series fix (hundredths of a degree and more
  // digits), folded the same way.
  struct Sweep {
    long double angle[720], sin[720], cos[720];
  };
  constexpr Sweep sweep = [] {
    Sweep s{};
    for (int k = 0; k < 720; ++k) {
      s.angle[k] = k * 0.5L + k * 0.0137L - 1.23456L;
      s.sin[k] = __builtin_sinl(s.angle[k] * qx::kDegToRad);
      s.cos[k] = __builtin_cosl(s.angle[k] * qx::kDegToRad);
    }
    return s;
  }();
  constexpr Sweep exact = [] {
    Sweep s{};
    for (int k = 0; k < 720; ++k) {
      s.angle[k] = k * 0.5L + k * 0.0137L - 1.23456L;
      const auto sc = qx::exact_trig::sinCos(s.angle[k] * qx::kDegToRad);
      s.sin[k] = sc.sin;
      s.cos[k] = sc.cos;
    }
    return s;
  }();
  for (int k = 0; k < 720; ++k) {
    SCOPED_TRACE(double(sweep.angle[k]));
    EXPECT_EQ(exact.sin[k], sweep.sin[k]);
    EXPECT_EQ(exact.cos[k], sweep.cos[k]);
  }
#endif
}

}  // namespace
