#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

int Random::range(int low, int high) {
  if (high <= low) return low;
  if (!_forced.empty()) {
    const int draw = _forced.front();
    _forced.pop_front();
    return std::clamp(draw, low, high);
  }
  const uint64_t span = static_cast<int64_t>(high) - low + 1;
  // Draws past the last whole multiple of the span would favour the low numbers.
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  uint64_t draw = _twister();
  while (draw >= limit) draw = _twister();
  return static_cast<int>(low + static_cast<int64_t>(draw % span));
}

}  // namespace engine
