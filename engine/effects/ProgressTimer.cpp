/*
 * Draws the visible share of a sprite's picture. A bar, or a full pie, goes out as one rectangle;
 * a partial pie is a fan of triangles from the centre to a rim along the rectangle's edge. Angles
 * run clockwise from straight up, and angleFrom and edgeAt must agree on that.
 */
#include "engine/effects/ProgressTimer.h"

#include <cmath>
#include <vector>

#include "engine/graphics/MeshBuilder.h"

namespace engine {

namespace {

constexpr float kTurn = 2 * static_cast<float>(M_PI);

// Clockwise from straight up, 0 to a whole turn.
float angleFrom(const Vec2& center, const Vec2& point) {
  // The arguments of atan2 are swapped to put 0 at the top and count clockwise: a point to the
  // left gives -90 degrees, turned into 270.
  const float angle = std::atan2(point.x - center.x, point.y - center.y);
  return angle < 0 ? angle + kTurn : angle;
}

// Where the ray from the centre at that angle leaves the rectangle.
Vec2 edgeAt(const Size& size, float angle) {
  const Vec2 center(size.width / 2, size.height / 2), direction(std::sin(angle), std::cos(angle));
  // The nearer border ends the ray: for 100 by 60 at 45 degrees that is the top, at (80, 60).
  const float toSide = direction.x != 0 ? center.x / std::fabs(direction.x) : INFINITY;
  const float toEnd = direction.y != 0 ? center.y / std::fabs(direction.y) : INFINITY;
  return center + direction * std::min(toSide, toEnd);
}

}  // namespace

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
  const SpriteFrame& frame = getSpriteFrame();
  const Size& size = getContentSize();
  if (!frame || _percentage <= 0 || size.width <= 0 || size.height <= 0) return;
  const float share = _percentage / 100;
  if (_type == Type::Bar || share >= 1) {
    SpriteFrame shown = frame;
    // Cutting the texture by the same share as the width keeps the picture from being squeezed.
    shown.rect.size.width *= _type == Type::Bar ? share : 1;
    const float width = size.width * (_type == Type::Bar ? share : 1);
    return drawPicture(renderer, *this, shown, transform, {0, 0, width, size.height}, getDisplayedColor());
  }

  const Size texture = frame.texture->getSizeInPixels();
  const auto uv = [&](const Vec2& point) {
    return Vec2(
        (frame.rect.origin.x + point.x / size.width * frame.rect.size.width) / texture.width,
        (frame.rect.origin.y + (1 - point.y / size.height) * frame.rect.size.height) / texture.height);
  };
  const Vec2 center(size.width / 2, size.height / 2);
  const float end = share * kTurn;
  std::vector<Vec2> rim{edgeAt(size, 0)};
  // Listed by rising angle, so the rim stays in order. Half of a square passes the two right
  // corners and ends at the bottom centre.
  const Vec2 corners[] = {{size.width, size.height}, {size.width, 0}, {0, 0}, {0, size.height}};
  for (const Vec2& corner : corners) {
    if (angleFrom(center, corner) < end) rim.push_back(corner);
  }
  rim.push_back(edgeAt(size, end));

  MeshBuilder mesh(transform);
  const Color4B& tint = getDisplayedColor();
  const uint16_t hub = mesh.corner(center, uv(center), tint);
  uint16_t previous = mesh.corner(rim.front(), uv(rim.front()), tint);
  for (size_t i = 1; i < rim.size(); ++i) {
    const uint16_t next = mesh.corner(rim[i], uv(rim[i]), tint);
    mesh.triangle(hub, previous, next);
    previous = next;
  }
  mesh.send(renderer, *this, frame.texture.get(), getBlendMode());
}

}  // namespace engine
