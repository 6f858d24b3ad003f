#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/base/Instance.h"

namespace engine {

// The game's random numbers, in two streams of their own: a Mersenne twister for the uniform
// draws, and a stand-in for the C library's rand(). Both use our own mapping to ranges, so a
// seed gives the same draws with every standard library and compiler. Each stream counts the
// numbers it has drawn, so that a run can tell where it stands in them.
class Random {
 public:
  // The largest value systemRand() answers: that of the C library it stands in for.
  static constexpr int kSystemRandMax = 0x7fffffff;

  static Random& getInstance() { return Instance<Random>::get(); }

  // Restarts both streams and their counts.
  void seed(uint32_t value);
  // A uniform whole number from low to high, both included.
  int range(int low, int high);
  // A uniform number in [0, 1).
  float unit() { return static_cast<float>(draw() >> 8) * 0x1p-24f; }
  // A uniform whole number from 0 to kSystemRandMax, both included, as rand() gives.
  int systemRand();
  // Makes the next range() calls answer these values, in order (for tests).
  void force(const std::vector<int>& draws) { _forced.assign(draws.begin(), draws.end()); }

  // How many numbers each stream has given out since it was seeded; a forced answer counts.
  uint64_t getDraws() const { return _draws; }
  uint64_t getSystemDraws() const { return _systemDraws; }

 private:
  uint32_t draw() {
    ++_draws;
    return _twister();
  }

  std::mt19937 _twister{std::random_device{}()};
  // A twister of its own, so that a cosmetic use of rand() never shifts the game's draws.
  std::mt19937 _system{std::random_device{}()};
  uint64_t _draws = 0;
  uint64_t _systemDraws = 0;
  std::deque<int> _forced;
};

// Numbers for what only shows (the backdrop's decorations): a stream of each user's own, so
// that drawing them never moves the game's streams, and the same draws on every run. The
// ranges map as Random's do.
class CosmeticRandom {
 public:
  explicit CosmeticRandom(uint32_t seed = 1) : _twister(seed) {}

  // A uniform whole number from low to high, both included.
  int range(int low, int high);
  // A uniform number in [0, 1).
  float unit() { return static_cast<float>(_twister() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 _twister;
};

}  // namespace engine
