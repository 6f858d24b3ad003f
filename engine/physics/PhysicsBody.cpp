#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/BlockPool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Below this an axis counts as collapsed; shapes keep a sliver of it so that they stay shapes.
constexpr float kThinnest = 1e-3f;

bool sameLinear(const AffineTransform& l, const AffineTransform& r) {
  const auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-5f * std::max(1.f, std::fabs(y)); };
  return near(l.a, r.a) && near(l.b, r.b) && near(l.c, r.c) && near(l.d, r.d);
}

// (x, y) divided by its length; (1, 0) for a zero vector. Very long or short vectors are first
// scaled by a power of two, which is exact, so that their squares neither overflow nor vanish.
Vec2 unitAxis(float x, float y) {
  const float largest = std::max(std::fabs(x), std::fabs(y));
  if (largest == 0) return {1, 0};
  const float scale = largest > 0x1p60f ? 0x1p-64f : largest < 0x1p-60f ? 0x1p64f : 1;
  x *= scale;
  y *= scale;
  const float length = std::sqrt(x * x + y * y);
  return {x / length, y / length};
}

// Bit for bit: the same inputs give the same body, and -0 and 0 stay apart.
bool sameBits(float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; }

float atLeastThin(float axis) { return std::fabs(axis) < kThinnest ? std::copysign(kThinnest, axis) : axis; }

// The library's kinematic body, in the engine's block memory rather than its own calloc, so that
// a body made at a new peak draws on the blocks kept for that size. Zeroed first, as the
// library's own allocation would be.
cpBody* newKinematicBody() {
  void* memory = BlockPool::allocate(sizeof(cpBody));
  std::memset(memory, 0, sizeof(cpBody));
  cpBody* body = cpBodyInit(static_cast<cpBody*>(memory), 0, 0);
  cpBodySetType(body, CP_BODY_TYPE_KINEMATIC);
  return body;
}

}  // namespace

PhysicsBody::PhysicsBody() : _body(newKinematicBody()) { cpBodySetUserData(_body, this); }

PhysicsBody::~PhysicsBody() {
  for (const auto& shape : _shapes) shape->detach();
  cpBodyDestroy(_body);
  BlockPool::deallocate(_body, sizeof(cpBody));
}

void PhysicsBody::addShape(PhysicsShape* shape) {
  if (!shape || shape->_body || _world) {
    logError("PhysicsBody::addShape: %s", !shape         ? "no shape"
                                          : shape->_body ? "the shape has a body"
                                                         : "the body is in a world");
    return;
  }
  shape->attach(this, _body, _linear);
  _shapes.emplace_back(shape);
}

void PhysicsBody::setGroup(int group) {
  _group = group;
  for (const auto& shape : _shapes) shape->setGroup(group);
}

void PhysicsBody::setCategoryBitmask(uint32_t bits) {
  for (const auto& shape : _shapes) shape->setCategoryBitmask(bits);
}

void PhysicsBody::setCollisionBitmask(uint32_t bits) {
  for (const auto& shape : _shapes) shape->setCollisionBitmask(bits);
}

void PhysicsBody::setContactTestBitmask(uint32_t bits) {
  for (const auto& shape : _shapes) shape->setContactTestBitmask(bits);
}

void PhysicsBody::follow(const AffineTransform& nodeToWorld, const Vec2& anchorInNode) {
  const AffineTransform& m = nodeToWorld;
  const AffineTransform& was = _followedWorld;
  const bool sameTurn = _followed && sameBits(m.a, was.a) && sameBits(m.b, was.b) && sameBits(m.c, was.c) &&
                        sameBits(m.d, was.d);
  if (sameTurn && sameBits(m.tx, was.tx) && sameBits(m.ty, was.ty) &&
      sameBits(anchorInNode.x, _followedAnchor.x) && sameBits(anchorInNode.y, _followedAnchor.y))
    return;
  if (!(std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
        std::isfinite(m.tx) && std::isfinite(m.ty))) {
    if (!_lostLogged)
      logError("PhysicsBody: a node at a non-finite place or turn; its body stays where it was");
    _lostLogged = true;
    return;
  }
  if (!sameTurn) {
    // The body turns with the node's x axis; what is left of the transform is scale and skew,
    // which the shapes take: linear = rotation(-angle) * m. The turn is that axis made one long,
    // so no angle, and none of the C library's sines, comes into it.
    const Vec2 axis = unitAxis(m.a, m.b);
    _cos = axis.x;
    _sin = axis.y;
    AffineTransform linear;
    linear.a = atLeastThin(_cos * m.a + _sin * m.b);
    linear.b = 0;
    linear.c = _cos * m.c + _sin * m.d;
    linear.d = atLeastThin(_cos * m.d - _sin * m.c);
    if (!sameLinear(linear, _linear)) {
      _linear = linear;
      for (const auto& shape : _shapes) shape->reshape(linear);
    }
  }
  const Vec2 position = m.apply(anchorInNode);
  // Kept here rather than in the library's body, whose setter activates it and takes the sine
  // of its angle; a negative zero reads back as zero, as the library's would.
  _position = {position.x + 0.f, position.y + 0.f};
  _placement = {_cos, _sin, -_sin, _cos, position.x, position.y};
  _followed = true;
  _followedWorld = m;
  _followedAnchor = anchorInNode;
}

}  // namespace engine
