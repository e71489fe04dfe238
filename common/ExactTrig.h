#pragma once
// Sine and cosine of a long double angle (radians), correctly rounded and
// computed at compile time by any compiler: the tables of Trig.h and the
// fixed phasors of the series are made with them.
//
// The angle is reduced by multiples of pi/2 and the Taylor series summed in
// double-extended arithmetic (each value an unevaluated sum of two long
// doubles, about 124 bits), then rounded once to the nearest long double. A
// result could differ from the correctly rounded one only where the true value
// lies within 2^-120 of a rounding boundary; a test checks every value the
// program uses against the compiler's own correctly rounded folding where the
// compiler has one.

namespace qx::exact_trig {

// A value hi + lo with |lo| at most half a unit in the last place of hi.
struct Pair {
  long double hi = 0, lo = 0;
};

constexpr Pair quickTwoSum(long double a, long double b) {
  const long double s = a + b;
  return {s, b - (s - a)};
}

constexpr Pair twoSum(long double a, long double b) {
  const long double s = a + b;
  const long double v = s - a;
  return {s, (a - (s - v)) + (b - v)};
}

// Splits a 64-bit significand into two halves of 32 bits.
constexpr Pair split(long double a) {
  constexpr long double kSplitter = 4294967297.0L;  // 2^32 + 1
  const long double t = kSplitter * a;
  const long double hi = t - (t - a);
  return {hi, a - hi};
}

constexpr Pair twoProduct(long double a, long double b) {
  const long double p = a * b;
  const Pair x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr Pair add(Pair a, Pair b) {
  Pair s = twoSum(a.hi, b.hi);
  const Pair t = twoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = quickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return quickTwoSum(s.hi, s.lo);
}

constexpr Pair multiply(Pair a, Pair b) {
  Pair p = twoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return quickTwoSum(p.hi, p.lo);
}

// a / d for a small whole number d.
constexpr Pair divide(Pair a, long double d) {
  const long double q1 = a.hi / d;
  const Pair p = twoProduct(q1, d);
  Pair r = twoSum(a.hi, -p.hi);
  r.lo -= p.lo;
  r.lo += a.lo;
  const long double q2 = (r.hi + r.lo) / d;
  return quickTwoSum(q1, q2);
}

constexpr Pair negate(Pair a) { return {-a.hi, -a.lo}; }

// pi / 2 to 190 bits, in three parts, so that an angle close to a multiple
// of pi / 2 keeps its full precision after the reduction.
inline constexpr long double kHalfPiHigh = 0xc90fdaa22168c234p-63L;
inline constexpr long double kHalfPiMiddle = 0xc4c6628b80dc1cd1p-127L;
inline constexpr long double kHalfPiLow = 0x29024e088a67cc74p-191L;

struct SinCosPair {
  long double sin = 0, cos = 1;
};

// sin and cos of x (radians, |x| up to a few turns).
constexpr SinCosPair sinCos(long double x) {
  // x = k pi/2 + r, |r| <= pi/4.
  const long double quotient = x / kHalfPiHigh;
  const long long k = static_cast<long long>(quotient < 0 ? quotient - 0.5L : quotient + 0.5L);
  const long double kk = static_cast<long double>(k);
  Pair r = add(Pair{x, 0}, negate(twoProduct(kk, kHalfPiHigh)));
  r = add(r, negate(twoProduct(kk, kHalfPiMiddle)));
  r = add(r, Pair{-kk * kHalfPiLow, 0});
  const Pair r2 = multiply(r, r);

  // Taylor series to well below 2^-125 of the result: 16 terms each.
  Pair sinSum = r, sinTerm = r;
  Pair cosSum{1, 0}, cosTerm{1, 0};
  for (int n = 1; n <= 16; ++n) {
    sinTerm = negate(divide(divide(multiply(sinTerm, r2), 2 * n), 2 * n + 1));
    sinSum = add(sinSum, sinTerm);
    cosTerm = negate(divide(divide(multiply(cosTerm, r2), 2 * n - 1), 2 * n));
    cosSum = add(cosSum, cosTerm);
  }
  const long double s = sinSum.hi + sinSum.lo;
  const long double c = cosSum.hi + cosSum.lo;
  switch (((k % 4) + 4) % 4) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

}  // namespace qx::exact_trig
