#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the second stream apart from the first one for the same seed.
constexpr uint32_t kSystemSeedOffset = 0x9e3779b9u;

// A whole number from low to high (low < high) out of 32-bit draws.
template <typename Draw>
int mapToRange(int low, int high, Draw draw) {
  const uint64_t span = static_cast<int64_t>(high) - low + 1;
  // Draws past the last whole multiple of the span would favour the low numbers.
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  uint64_t value = draw();
  while (value >= limit) value = draw();
  return static_cast<int>(low + static_cast<int64_t>(value % span));
}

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
  return mapToRange(low, high, [this] { return draw(); });
}

int Random::systemRand() {
  ++_systemDraws;
  return static_cast<int>(_system() >> 1);
}

int CosmeticRandom::range(int low, int high) {
  if (high <= low) return low;
  return mapToRange(low, high, [this] { return _twister(); });
}

}  // namespace engine
