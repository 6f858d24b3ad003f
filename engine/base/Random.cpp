#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the second stream apart from the first one for the same seed.
constexpr uint32_t kSystemSeedOffset = 0x9e3779b9u;

}  // namespace

void Random::seed(uint32_t value) {
  _twister.seed(value);
  _system.seed(value ^ kSystemSeedOffset);
  _draws = _systemDraws = 0;
}

int Random::range(int low, int high) {
  if (high <= low) return low;
  if (!_forced.empty()) {
    const int forced = _forced.front();
    _forced.pop_front();
    ++_draws;
    return std::clamp(forced, low, high);
  }
  const uint64_t span = static_cast<int64_t>(high) - low + 1;
  // Draws past the last whole multiple of the span would favour the low numbers.
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  uint64_t value = draw();
  while (value >= limit) value = draw();
  return static_cast<int>(low + static_cast<int64_t>(value % span));
}

int Random::systemRand() {
  ++_systemDraws;
  return static_cast<int>(_system() >> 1);
}

}  // namespace engine
