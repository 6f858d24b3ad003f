#include "engine/math/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The order of operations below is the whole point: nothing may be fused or reassociated. The
// build turns contraction off everywhere (-ffp-contract=off); clang is told here as well.
#ifdef __clang__
#pragma STDC FP_CONTRACT OFF
#endif

namespace engine {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kTwoOverPi = 0.6366197723675814;
// pi/2 split in two: the first part has 25 significant bits, so that its product with a quadrant
// count below 2^28 is exact; the second is the rest.
constexpr double kHalfPiHigh = 1.57079631090164184570;
constexpr double kHalfPiLow = 1.58932547735281966916e-08;
// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 to the nearest whole number.
constexpr double kRounder = 6755399441055744.0;
constexpr double kReducible = 1125899906842624.0;  // 2^50
constexpr double kTanEighthPi = 0.41421356237309503;

double magnitude(double value) { return value < 0 ? -value : value; }

// Taylor series on [-pi/4, pi/4]; the first term left out is below 3e-14 of the result.
double sineNear(double r) {
  const double r2 = r * r;
  double sum = 1.0 / 6227020800.0;
  sum = -1.0 / 39916800.0 + r2 * sum;
  sum = 1.0 / 362880.0 + r2 * sum;
  sum = -1.0 / 5040.0 + r2 * sum;
  sum = 1.0 / 120.0 + r2 * sum;
  sum = -1.0 / 6.0 + r2 * sum;
  return r + r * r2 * sum;
}

double cosineNear(double r) {
  const double r2 = r * r;
  double sum = -1.0 / 87178291200.0;
  sum = 1.0 / 479001600.0 + r2 * sum;
  sum = -1.0 / 3628800.0 + r2 * sum;
  sum = 1.0 / 40320.0 + r2 * sum;
  sum = -1.0 / 720.0 + r2 * sum;
  sum = 1.0 / 24.0 + r2 * sum;
  sum = -0.5 + r2 * sum;
  return 1.0 + r2 * sum;
}

// The argument as a remainder in [-pi/4, pi/4] (a little more far out) and its quadrant, 0 to 3;
// false when it is too large to carry an angle, infinite or NaN.
bool reduce(float radians, double& remainder, int& quadrant) {
  const double x = radians;
  if (!(magnitude(x) < kReducible)) return false;
  const double turns = (x * kTwoOverPi + kRounder) - kRounder;
  remainder = (x - turns * kHalfPiHigh) - turns * kHalfPiLow;
  quadrant = static_cast<int>(static_cast<int64_t>(turns) & 3);
  return true;
}

// Taylor series of atan on [-tan(pi/8), tan(pi/8)]: the first term left out is below 3e-13.
double arcTangentNear(double u) {
  constexpr double kTerms[] = {-1.0 / 3, 1.0 / 5,   -1.0 / 7, 1.0 / 9,   -1.0 / 11, 1.0 / 13, -1.0 / 15,
                               1.0 / 17, -1.0 / 19, 1.0 / 21, -1.0 / 23, 1.0 / 25,  -1.0 / 27};
  const double u2 = u * u;
  double sum = 0;
  for (int k = sizeof kTerms / sizeof *kTerms - 1; k >= 0; --k) sum = kTerms[k] + u2 * sum;
  return u + u * u2 * sum;
}

// atan(t) for t in [0, 1]: above tan(pi/8) it is pi/4 + atan((t - 1) / (t + 1)).
double arcTangentUnit(double t) {
  if (t <= kTanEighthPi) return arcTangentNear(t);
  return kQuarterPi + arcTangentNear((t - 1.0) / (t + 1.0));
}

// The sine of quadrant * pi/2 + r: each quadrant turns it into the sine or cosine series.
float sineInQuadrant(double r, int quadrant) {
  switch (quadrant & 3) {
    case 0:
      return static_cast<float>(sineNear(r));
    case 1:
      return static_cast<float>(cosineNear(r));
    case 2:
      return static_cast<float>(-sineNear(r));
    default:
      return static_cast<float>(-cosineNear(r));
  }
}

}  // namespace

float portableSin(float radians) {
  if (radians == 0) return radians;  // keeps the sign of a zero
  double r = 0;
  int quadrant = 0;
  if (!reduce(radians, r, quadrant)) return std::numeric_limits<float>::quiet_NaN();
  return sineInQuadrant(r, quadrant);
}

// cos(x) = sin(x + pi/2): one quadrant on.
float portableCos(float radians) {
  double r = 0;
  int quadrant = 0;
  if (!reduce(radians, r, quadrant)) return std::numeric_limits<float>::quiet_NaN();
  return sineInQuadrant(r, quadrant + 1);
}

float portableAtan2(float y, float x) {
  if (y != y || x != x) return std::numeric_limits<float>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double ay = magnitude(y), ax = magnitude(x);
  // x's sign bit tells -0 from +0: atan2(0, -0) is pi.
  const bool left = std::signbit(x);
  double angle;
  if (ay == kInfinity) {
    angle = ax == kInfinity ? (left ? 3 * kQuarterPi : kQuarterPi) : kHalfPi;
  } else if (ax == kInfinity || ay == 0) {
    angle = left ? kPi : 0;
  } else if (ax == 0) {
    angle = kHalfPi;
  } else {
    angle = ay <= ax ? arcTangentUnit(ay / ax) : kHalfPi - arcTangentUnit(ax / ay);
    if (left) angle = kPi - angle;
  }
  return static_cast<float>(std::signbit(y) ? -angle : angle);
}

}  // namespace engine
