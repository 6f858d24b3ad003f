#include "engine/physics/PhysicsShape.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/BlockPool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Andrew's monotone chain: the counter-clockwise hull, which is the winding the library wants.
// Answers the number of points written to `hull`, which holds at least twice as many as `points`.
size_t convexHull(std::vector<cpVect>& points, cpVect* hull) {
  std::sort(points.begin(), points.end(),
            [](const cpVect& l, const cpVect& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
  const auto turn = [](const cpVect& o, const cpVect& a, const cpVect& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  size_t count = 0;
  for (size_t pass = 0; pass < 2; ++pass) {
    const size_t floor = count;
    for (size_t i = 0; i < points.size(); ++i) {
      const cpVect& p = points[pass == 0 ? i : points.size() - 1 - i];
      while (count >= floor + 2 && turn(hull[count - 2], hull[count - 1], p) <= 0) --count;
      hull[count++] = p;
    }
    --count;  // each chain's last point starts the other
  }
  return count;
}

// The bytes of the library's shape of the type. A polygon keeps up to six vertices in its own
// struct; one of more would take its planes from the library's heap at every refit (the sample
// pack's outlines have at most six).
std::size_t librarySize(PhysicsShape::Type type) {
  return type == PhysicsShape::Type::Circle ? sizeof(cpCircleShape) : sizeof(cpPolyShape);
}

// Zeroed block memory for the library's shape, as its own allocation would be zeroed.
void* libraryMemory(PhysicsShape::Type type) {
  void* memory = BlockPool::allocate(librarySize(type));
  std::memset(memory, 0, librarySize(type));
  return memory;
}

cpVect toLibrary(const AffineTransform& linear, const Vec2& p) {
  const Vec2 q = linear.apply(p);
  return cpv(q.x, q.y);
}

}  // namespace

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
  if (!(radius >= 0)) {
    logError("PhysicsShape: a circle of radius %g", radius);
    return nullptr;
  }
  auto* shape = new PhysicsShape(Type::Circle, radius, {}, material, offset);
  shape->autorelease();
  return shape;
}

PhysicsShape* PhysicsShape::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          const Vec2& offset) {
  if (points.size() < 3) {
    logError("PhysicsShape: a polygon of %zu points", points.size());
    return nullptr;
  }
  auto* shape =
      new PhysicsShape(Type::Polygon, 0, PoolVector<Vec2>(points.begin(), points.end()), material, offset);
  shape->autorelease();
  return shape;
}

PhysicsShape::PhysicsShape(Type type, float radius, PoolVector<Vec2> points, const PhysicsMaterial& material,
                           const Vec2& offset)
    : _type(type), _radius(radius), _points(std::move(points)), _offset(offset), _material(material) {}

PhysicsShape::~PhysicsShape() { detach(); }

void PhysicsShape::detach() {
  if (_shape) {
    cpShapeDestroy(_shape);
    BlockPool::deallocate(_shape, librarySize(_type));
  }
  _shape = nullptr;
  _body = nullptr;
}

void PhysicsShape::setGroup(int group) {
  _group = group;
  applyFilter();
}

void PhysicsShape::setCategoryBitmask(uint32_t bits) {
  _category = bits;
  applyFilter();
}

void PhysicsShape::setContactTestBitmask(uint32_t bits) {
  _contactTest = bits;
  applyFilter();
}

void PhysicsShape::applyFilter() {
  if (!_shape) return;
  const auto group = static_cast<cpGroup>(static_cast<intptr_t>(_group));
  cpShapeSetFilter(_shape, cpShapeFilterNew(group, _category, _contactTest));
}

void PhysicsShape::attach(PhysicsBody* owner, cpBody* body, const AffineTransform& linear) {
  _body = owner;
  if (_type == Type::Circle) {
    _shape = reinterpret_cast<cpShape*>(
        cpCircleShapeInit(static_cast<cpCircleShape*>(libraryMemory(_type)), body, 1, cpvzero));
  } else {
    const cpVect triangle[] = {cpv(0, 0), cpv(1, 0), cpv(0, 1)};
    _shape = reinterpret_cast<cpShape*>(
        cpPolyShapeInitRaw(static_cast<cpPolyShape*>(libraryMemory(_type)), body, 3, triangle, 0));
  }
  cpShapeSetUserData(_shape, this);
  cpShapeSetElasticity(_shape, _material.restitution);
  cpShapeSetFriction(_shape, _material.friction);
  applyFilter();
  reshape(linear);
}

void PhysicsShape::reshape(const AffineTransform& linear) {
  if (_type == Type::Circle) {
    const double radius = _radius * std::sqrt(std::fabs(linear.a * linear.d - linear.b * linear.c));
    const cpVect center = toLibrary(linear, _offset);
    cpCircleShapeSetRadius(_shape, radius);
    cpCircleShapeSetOffset(_shape, center);
    _reachX = center.x;
    _reachY = center.y;
    _reach = radius;
    return;
  }
  // Scratch space kept across calls: refitting a shape allocates nothing once warm.
  static std::vector<cpVect> points, hull;
  points.clear();
  for (const Vec2& p : _points) points.push_back(toLibrary(linear, p + _offset));
  hull.resize(2 * points.size());
  const size_t count = convexHull(points, hull.data());
  if (count < 3) return;
  cpPolyShapeSetVertsRaw(_shape, static_cast<int>(count), hull.data());
  // The middle of the vertices' box, and the farthest vertex from it.
  double left = hull[0].x, right = left, bottom = hull[0].y, top = bottom;
  for (size_t i = 1; i < count; ++i) {
    left = std::min(left, hull[i].x);
    right = std::max(right, hull[i].x);
    bottom = std::min(bottom, hull[i].y);
    top = std::max(top, hull[i].y);
  }
  _reachX = (left + right) / 2;
  _reachY = (bottom + top) / 2;
  _reach = 0;
  for (size_t i = 0; i < count; ++i)
    _reach = std::max(_reach, std::hypot(hull[i].x - _reachX, hull[i].y - _reachY));
}

}  // namespace engine
