#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"

namespace engine {

// An action of fixed length that applies a function of its progress (0 to 1).
class Tween : public Action {
 public:
  using Apply = std::function<void(Node&, float progress)>;
  // Called at each start with the node; answers the function for that run.
  using Begin = std::function<Apply(Node&)>;

  Tween(float duration, Begin begin) : _duration(duration), _begin(std::move(begin)) {}

  float getDuration() const { return _duration; }
  // Answers this, so that it chains: act::moveBy(...)->eased(Ease::SineOut).
  Tween* eased(Ease ease) {
    _ease = ease;
    return this;
  }

  void start(Node& target) override;
  std::optional<double> advance(Node& target, double dt) override;

 private:
  float _duration;
  Begin _begin;
  Ease _ease = Ease::Linear;
  Apply _apply;
  double _elapsed = 0;
};

}  // namespace engine
