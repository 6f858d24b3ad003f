#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class PhysicsBody;
class PhysicsShape;
class Sprite;
}  // namespace engine

// The collision outlines of the battle's entities, read from "txt/physicsBodys.plist", and the
// physics bodies built from them by name.
//
// The file is a property list: "metadata"/"format" must be 1; "bodies" maps each name to its
// "anchorpoint" ("{x,y}") and "fixtures", each of "fixture_type" "CIRCLE" (with "circle":
// "radius" and "position") or "POLYGON" (with "polygons": arrays of "{x,y}" points, one convex
// piece each). Lengths are divided by the scale; polygon y is also negated, a circle's is not.
class PhysicsShapeCache {
 public:
  struct Polygon : engine::Ref {
    std::vector<engine::Vec2> vertices;
    int32_t numVertices = 0;
  };

  enum FixtureType : int32_t { FIXTURE_POLYGON = 0, FIXTURE_CIRCLE = 1 };

  struct FixtureData : engine::Ref {
    int32_t fixtureType = FIXTURE_POLYGON;
    float density = 0;
    float restitution = 0;
    float friction = 0;
    int32_t tag = 0;
    int32_t group = 0;
    uint32_t categoryMask = 0xFFFFFFFF;
    uint32_t collisionMask = 0xFFFFFFFF;
    uint32_t contactTestMask = 0xFFFFFFFF;
    // A circle's position; (0, 0) for polygons.
    engine::Vec2 center;
    float radius = 0;
    std::vector<engine::RefPtr<Polygon>> polygons;
  };

  struct BodyDef : engine::Ref {
    engine::Vec2 anchorPoint;
    std::vector<engine::RefPtr<FixtureData>> fixtures;
    bool isDynamic = false;
    bool affectedByGravity = false;
    bool allowsRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;
    float velocityLimit = 0;
    float angularVelocityLimit = 0;
  };

  static PhysicsShapeCache* getInstance();
  // Empties the one cache.
  static void destroyInstance() { getInstance()->removeAllShapes(); }

  // With the engine's content scale factor. False, and the cache as it was before the failing
  // body, for a missing file, a format other than 1, a fixture type other than the two, or a
  // length (scaled) that is no number or lies beyond 100000 either way.
  bool addShapesWithFile(const std::string& path);
  bool addShapesWithFile(const std::string& path, float scale);
  // Forgets the bodies the file names; false unless the file has format 1.
  bool removeShapesWithFile(const std::string& path);
  bool removeAllShapes();

  // The definition of the name, else of the name cut before its last "."; null when neither.
  BodyDef* getBodyDef(const std::string& name) const;
  bool isEmpty() const { return _bodies.empty(); }
  // A body, not dynamic, without gravity or rotation; null for an unknown name. A body given
  // back for the name and held by nothing else serves again, as the definition has it.
  engine::PhysicsBody* createBodyWithName(const std::string& name) const;
  // Keeps a body of the name that its node lets go, for the next body of that name, so that
  // changing a pooled entity's kind makes nothing new. A body still held elsewhere waits.
  void recycleBody(const std::string& name, engine::PhysicsBody* body) const;
  // Whether `createBodyWithName` has a body given back for the name to serve again.
  bool hasSpareBody(const std::string& name) const;
  engine::PhysicsBody* createBodyWithID(int n) const;
  // Gives the sprite a new body and the definition's anchor point.
  bool setBodyOnSprite(const std::string& name, engine::Sprite* sprite) const;
  // The first polygon of the first polygon fixture, as one shape.
  engine::PhysicsShape* instanceShape(const std::string& name) const;
  engine::PhysicsBody* instanceBody() const;
  void setBodyProperties(engine::PhysicsBody* body, const BodyDef& definition) const;
  void setShapeProperties(engine::PhysicsShape* shape, const FixtureData& fixture) const;
  bool safeDeleteBodyDef(BodyDef* definition) const;

 private:
  // Resets a spare body to its definition.
  void applyDefinition(engine::PhysicsBody* body, const BodyDef& definition) const;
  void forgetSpares(const BodyDef* definition) const;

  std::unordered_map<std::string, engine::RefPtr<BodyDef>> _bodies;
  mutable std::unordered_map<const BodyDef*, engine::PoolVector<engine::RefPtr<engine::PhysicsBody>>>
      _spareBodies;
};
