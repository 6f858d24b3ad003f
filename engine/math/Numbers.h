#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

namespace engine {

// The nearest int to a result computed in a wider type; fractions are cut off.
template <typename Wide>
constexpr int clampToInt(Wide value) {
  return static_cast<int>(std::clamp<Wide>(value, INT_MIN, INT_MAX));
}

// a + b, stopping at the ends of int where it would wrap.
constexpr int addClamped(int a, int b) { return clampToInt(int64_t{a} + b); }

// A floating-point result truncated toward zero into the integer type, stopping at its ends; NaN
// reads 0. Never undefined, whatever the value.
template <typename Int>
constexpr Int truncateTo(double value) {
  // The first double past the type's largest value (a power of two, so exact).
  constexpr double kLimit = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2;
  if (!(value == value)) return 0;
  if (value >= kLimit) return std::numeric_limits<Int>::max();
  if (value <= -kLimit) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

}  // namespace engine
