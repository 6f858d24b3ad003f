/*
 * Defines the shared constants and the rectangle and affine operations that are too long for the
 * header, returning each result by value.
 */
#include "engine/math/Geometry.h"

#include <algorithm>

namespace engine {

// The constexpr constructors have these ready before any dynamic initialiser runs, so statics
// elsewhere can read them.
const Vec2 Vec2::ZERO{0.f, 0.f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0.f, 0.f};
const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const AffineTransform AffineTransform::IDENTITY{};

// An empty rectangle still counts as a point: {10,10,5,5} joined with ZERO gives {0,0,15,15}.
Rect Rect::unionWithRect(const Rect& r) const {
  float minX = std::min(getMinX(), r.getMinX());
  float minY = std::min(getMinY(), r.getMinY());
  float maxX = std::max(getMaxX(), r.getMaxX());
  float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& p) const {
  AffineTransform t;
  t.a = a * p.a + b * p.c;
  t.b = a * p.b + b * p.d;
  t.c = c * p.a + d * p.c;
  t.d = c * p.b + d * p.d;
  // The first translation passes through p's linear part: a move of 5, then a doubling, gives tx =
  // 10.
  t.tx = tx * p.a + ty * p.c + p.tx;
  t.ty = tx * p.b + ty * p.d + p.ty;
  return t;
}

AffineTransform AffineTransform::invert() const {
  float det = a * d - b * c;
  // A collapsed transform has no inverse; identity stands in for it.
  if (det == 0.f) return IDENTITY;
  float inv = 1.f / det;
  AffineTransform t;
  t.a = d * inv;
  t.b = -b * inv;
  t.c = -c * inv;
  t.d = a * inv;
  t.tx = (c * ty - d * tx) * inv;
  t.ty = (b * tx - a * ty) * inv;
  return t;
}

// A turn or mirror can make any corner the extreme one, so the box is taken over all four.
Rect AffineTransform::applyToRect(const Rect& r) const {
  Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
               apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

float degreesToRadians(float deg) { return deg * 0.01745329252f; }
float radiansToDegrees(float rad) { return rad * 57.29577951f; }

}  // namespace engine
