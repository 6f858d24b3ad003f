#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/base/Instance.h"

namespace engine {

// The game's random numbers: a Mersenne twister with our own mapping to ranges, so
// that a seed gives the same draws with every standard library.
class Random {
 public:
  static Random& getInstance() { return Instance<Random>::get(); }

  void seed(uint32_t value) { _twister.seed(value); }
  // A uniform whole number from low to high, both included.
  int range(int low, int high);
  // A uniform number in [0, 1).
  float unit() { return static_cast<float>(_twister() >> 8) * 0x1p-24f; }
  // Makes the next range() calls answer these values, in order (for tests).
  void force(const std::vector<int>& draws) { _forced.assign(draws.begin(), draws.end()); }

 private:
  std::mt19937 _twister{std::random_device{}()};
  std::deque<int> _forced;
};

}  // namespace engine
