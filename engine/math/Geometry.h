/*
 * Plain value types for 2D geometry and colour, passed and returned by copy with no shared state
 * beyond constants. A Rect is built from a Vec2 and a Size, and its tests go through its min and
 * max edges. An AffineTransform maps points between spaces: concat chains one step onto the next,
 * invert leads back, and applyToRect boxes a mapped rectangle.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/PortableMath.h"

namespace engine {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;

  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison: 0 equals -0, and a NaN component makes a vector unequal even to itself. Use
  // fuzzyEquals for computed values.
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing: test it against the squared distance.
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  // Positive when o lies counter-clockwise of this vector with y up: (1,0) cross (0,1) is 1.
  float cross(const Vec2& o) const { return x * o.y - y * o.x; }
  Vec2 getNormalized() const {
    float l = length();
    // A zero vector stays zero, where dividing would give NaN.
    return l > 0.f ? Vec2(x / l, y / l) : Vec2();
  }
  // Angle of the vector from the x axis, in radians.
  float getAngle() const { return portableAtan2(y, x); }
  // The tolerance holds per axis, so the accepted area is a square: an offset of (eps, eps) passes
  // although it is about 1.41 eps long.
  bool fuzzyEquals(const Vec2& o, float eps) const {
    return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
  }
};

struct Size {
  float width = 0.f;
  float height = 0.f;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  static const Size ZERO;
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
  Size operator*(float s) const { return {width * s, height * s}; }
};

// The origin is the minimum corner only while the size is not negative; with a negative width
// getMaxX falls below getMinX and containsPoint answers false.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
  static const Rect ZERO;
  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height * 0.5f; }
  // Edges are included, so a point on the border shared by two neighbours is in both.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis. Touching counts as meeting: {0,0,10,10} and {10,0,5,5}
  // intersect, since 10 < 10 is false.
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  Rect unionWithRect(const Rect& r) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
  // Starts as white, not black; the colours below do too, with full alpha.
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  static const Color3B WHITE;
  static const Color3B BLACK;
  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults make a new transform the identity, which leaves points unchanged.
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
  static const AffineTransform IDENTITY;
  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The transform that applies `this` first, then `parent`.
  AffineTransform concat(const AffineTransform& parent) const;
  // Answers identity when the determinant is exactly 0, so a caller that must tell the cases apart
  // has to check the determinant itself.
  AffineTransform invert() const;
  Rect applyToRect(const Rect& r) const;
};

float degreesToRadians(float deg);
float radiansToDegrees(float rad);

}  // namespace engine
