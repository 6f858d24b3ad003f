/*
 * Turns stored outlines into line segments gathered in one mesh, which is sent once per draw. An
 * outline with a positive radius is a circle around its first point, otherwise a path through its
 * points.
 */
#include "engine/effects/DrawNode.h"

#include <cmath>

#include "engine/graphics/MeshBuilder.h"

namespace engine {

namespace {

constexpr int kCircleSegments = 32;

Color4B bytes(const Color4F& color) {
  const auto channel = [](float value) {
    // Clamping first keeps the result within a byte: 0.5 becomes 128, 1.5 becomes 255 and NaN
    // becomes 0.
    return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.f), 1.f) * 255));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform) {
  MeshBuilder mesh(transform);
  for (const Outline& outline : _outlines) {
    const Color4B color = tinted(bytes(outline.color), getDisplayedColor());
    std::vector<Vec2> points = outline.points;
    if (outline.radius > 0 && !points.empty()) {
      const Vec2 center = points.front();
      points.clear();
      // Counts to 32 inclusive, so the 33rd point meets the first and closes the ring.
      for (int i = 0; i <= kCircleSegments; ++i) {
        const float angle = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kCircleSegments;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * outline.radius);
      }
    } else if (points.size() > 2) {
      points.push_back(points.front());  // a polygon closes
    }
    // Two points give one open line; a lone point gives nothing.
    for (size_t i = 1; i < points.size(); ++i) mesh.line(points[i - 1], points[i], _lineWidth, color);
  }
  mesh.send(renderer, *this);
}

}  // namespace engine
