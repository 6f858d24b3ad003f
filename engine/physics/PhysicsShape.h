#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

struct cpBody;
struct cpShape;

namespace engine {

class PhysicsBody;

// What a shape is made of. Bodies are never pushed, so it changes no contact; it is kept
// because the definitions carry it.
struct PhysicsMaterial {
  float density = 0;
  float restitution = 0;
  float friction = 0;
};

// One circle or convex polygon of a body, in its node's own units, relative to the node's
// anchor point (the body's origin). The node's world scale and rotation are applied to it
// before every step of the world.
class PhysicsShape : public Ref {
 public:
  enum class Type { Circle, Polygon };
  static constexpr uint32_t kAllBits = 0xFFFFFFFF;

  // Null (logged) for a negative radius.
  static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material = {},
                                    const Vec2& offset = {});
  // The points of one convex piece, in either winding; a concave outline is taken as its
  // convex hull. Null (logged) for fewer than three points.
  static PhysicsShape* createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                     const Vec2& offset = {});
  ~PhysicsShape() override;

  Type getType() const { return _type; }
  float getRadius() const { return _radius; }
  const PoolVector<Vec2>& getPoints() const { return _points; }
  const Vec2& getOffset() const { return _offset; }
  const PhysicsMaterial& getMaterial() const { return _material; }
  // Null until the shape is added to a body.
  PhysicsBody* getBody() const { return _body; }

  // Shapes of the same non-zero group never meet. Two other shapes meet when the category
  // of each lies in the contact-test mask of the other. The collision mask is kept for the
  // definitions only: no body is ever pushed. All masks start with every bit set.
  int getGroup() const { return _group; }
  void setGroup(int group);
  uint32_t getCategoryBitmask() const { return _category; }
  void setCategoryBitmask(uint32_t bits);
  uint32_t getCollisionBitmask() const { return _collision; }
  void setCollisionBitmask(uint32_t bits) { _collision = bits; }
  uint32_t getContactTestBitmask() const { return _contactTest; }
  void setContactTestBitmask(uint32_t bits);
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 private:
  friend class PhysicsBody;
  friend class PhysicsWorld;
  friend struct PhysicsWorldCallbacks;

  PhysicsShape(Type type, float radius, PoolVector<Vec2> points, const PhysicsMaterial& material,
               const Vec2& offset);
  // Makes the library's shape on the body, at the scale and skew given (body space).
  void attach(PhysicsBody* owner, cpBody* body, const AffineTransform& linear);
  // Destroys the library's shape and leaves the body.
  void detach();
  // Refits the library's shape to a new scale and skew.
  void reshape(const AffineTransform& linear);
  void applyFilter();

  Type _type;
  float _radius;
  PoolVector<Vec2> _points;
  Vec2 _offset;
  PhysicsMaterial _material;
  int _group = 0;
  uint32_t _category = kAllBits;
  uint32_t _collision = kAllBits;
  uint32_t _contactTest = kAllBits;
  int _tag = 0;

  PhysicsBody* _body = nullptr;
  cpShape* _shape = nullptr;
  // Its place in its world's insertion order, which orders the contacts.
  uint32_t _serial = 0;
  // Its place in its world's list of shapes while it is in a world.
  size_t _memberSlot = SIZE_MAX;
  // A circle around the library's shape, in body space: where the shape can be, found without
  // asking the library to place every vertex.
  double _reachX = 0, _reachY = 0, _reach = 0;
};

}  // namespace engine
