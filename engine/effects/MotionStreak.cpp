/*
 * Records where the node has been and draws it as a band that fades towards its old end. A timer
 * started in onEnter steps update, which ages the stored points, drops expired ones and adds the
 * present position once it is far enough from the last. Drawing works on a copy of the trail.
 */
#include "engine/effects/MotionStreak.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/MeshBuilder.h"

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

void MotionStreak::draw(Renderer& renderer, const AffineTransform& transform) {
  std::vector<Point> points(_trail.begin(), _trail.end());
  // The band must reach the node even while it is nearer than _minSegment to the last stored
  // point, so the copy also gets the present position.
  if (points.empty() || points.back().position != getPosition()) points.push_back({getPosition(), 0});
  if (points.size() < 2 || _fadeSeconds <= 0) return;
  // The trail lies in the parent's space.
  MeshBuilder mesh(getNodeToParentTransform().invert().concat(transform));
  const Color4B tint = getDisplayedColor();
  for (size_t i = 0; i < points.size(); ++i) {
    // At either end the point stands in for its missing neighbour, so the direction comes from one
    // segment; in between it runs across the joint.
    const Vec2& before = points[i == 0 ? 0 : i - 1].position;
    const Vec2& after = points[i + 1 == points.size() ? i : i + 1].position;
    const Vec2 along = (after - before).getNormalized();
    const Vec2 side = Vec2(-along.y, along.x) * (_stroke / 2);
    // With a fade of 2 seconds, a point aged 0.5 keeps 0.75 of the alpha.
    const float left = std::max(0.f, 1 - points[i].age / _fadeSeconds);
    const Color4B color{tint.r, tint.g, tint.b, static_cast<uint8_t>(tint.a * left)};
    const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    mesh.corner(points[i].position - side, {0, v}, color);
    mesh.corner(points[i].position + side, {1, v}, color);
    if (i > 0) {
      const auto first = static_cast<uint16_t>(2 * i - 2);
      mesh.triangle(first, first + 1, first + 2);
      mesh.triangle(first + 2, first + 1, first + 3);
    }
  }
  mesh.send(renderer, *this, _texture.get());
}

}  // namespace engine
