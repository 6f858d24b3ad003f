#include "engine/effects/MotionStreak.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                   Texture* texture) {
  auto* streak = make<MotionStreak>();
  streak->_fadeSeconds = fadeSeconds;
  streak->_minSegment = minSegment;
  streak->_stroke = stroke;
  streak->_texture = texture;
  streak->setColor(color);
  return streak;
}

void MotionStreak::onEnter() {
  Node::onEnter();
  timers().schedule("streak", 0, [this](float dt) { update(dt); });
}

void MotionStreak::update(float dt) {
  for (Point& point : _trail) point.age += dt;
  while (!_trail.empty() && _trail.front().age >= _fadeSeconds) _trail.pop_front();
  if (_trail.empty() || _trail.back().position.distance(getPosition()) >= _minSegment) {
    _trail.push_back({getPosition(), 0});
  }
}

}  // namespace engine
