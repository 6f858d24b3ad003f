#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

// The nearest int to a result computed in a wider type; fractions are cut off.
template <typename Wide>
constexpr int clampToInt(Wide value) {
  return static_cast<int>(std::clamp<Wide>(value, INT_MIN, INT_MAX));
}

// a + b, stopping at the ends of int where it would wrap.
constexpr int addClamped(int a, int b) { return clampToInt(int64_t{a} + b); }

}  // namespace engine
