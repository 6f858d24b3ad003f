/*
 * Counts the time of a run and hands its eased progress to the function made at start.
 */
#include "engine/actions/Tween.h"

#include <algorithm>

#include "engine/schedule/TickList.h"

namespace engine {

void Tween::start(Node& target) {
  _elapsed = 0;
  _apply = _begin ? _begin(target) : nullptr;
}

std::optional<double> Tween::advance(Node& target, double dt) {
  _elapsed += dt;
  const double over = _elapsed - _duration;
  const bool finished = over >= -kTimeTolerance;
  // A zero duration is finished at once, so the division never sees it.
  if (_apply) _apply(target, finished ? 1.f : applyEase(_ease, static_cast<float>(_elapsed / _duration)));
  if (!finished) return std::nullopt;
  return std::clamp(over, 0.0, dt);
}

}  // namespace engine
