/*
 * Reads collision outlines into definitions kept by name and builds physics bodies from them.
 * Bodies given back wait in a list keyed by their definition's address, and createBodyWithName
 * searches that list before it makes a new body. Both paths set the same properties from the
 * definition, so a reused body starts out like a new one. Removing definitions also drops the
 * spares listed under them.
 */
#include "battle/PhysicsShapeCache.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "engine/base/Instance.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"
#include "engine/math/GeometryText.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Lengths beyond this either way, and lengths that are no number, make a broken file: the
// collision library's arithmetic fails on such shapes and aborts the process.
constexpr float kLongestLength = 100000;

// A comparison with NaN is false, so NaN is refused along with the infinities; exactly 100000
// still passes.
bool isLength(float length) { return std::fabs(length) <= kLongestLength; }
bool isPoint(const Vec2& point) { return isLength(point.x) && isLength(point.y); }

// The result is false in every case, so a caller can log and refuse in one return statement.
bool refuseLengths(const std::string& path, const std::string& body) {
  logAssetError(path, format("body \"%s\": a length beyond %g or no number", body.c_str(), kLongestLength));
  return false;
}

PhysicsMaterial materialOf(const PhysicsShapeCache::FixtureData& fixture) {
  return {fixture.density, fixture.restitution, fixture.friction};
}

// Answers false when the fixture's type is neither of the two, which ends the load.
bool readFixture(const std::string& path, const std::string& body, const Value& fixture, float scale,
                 PhysicsShapeCache::BodyDef& definition) {
  const std::string type = fixture["fixture_type"].asString();
  if (type != "CIRCLE" && type != "POLYGON") {
    logAssetError(path, format("body \"%s\": fixture type \"%s\"", body.c_str(), type.c_str()));
    return false;
  }
  auto* data = make<PhysicsShapeCache::FixtureData>();
  definition.fixtures.emplace_back(data);
  if (type == "CIRCLE") {
    data->fixtureType = PhysicsShapeCache::FIXTURE_CIRCLE;
    const Value& circle = fixture["circle"];
    if (circle["radius"].isNull() || circle["position"].isNull()) {
      logAssetError(path, format("body \"%s\": a circle without radius or position", body.c_str()));
    }
    // Scaled first and tested after: a radius of 50 at scale 2 is stored as 25, and the limit
    // applies to the 25. A scale of 0 yields an infinity or NaN, which the test refuses.
    data->radius = circle["radius"].asFloat() / scale;
    data->center = pointFromString(circle["position"].asString()) / scale;
    return isLength(data->radius) && isPoint(data->center) ? true : refuseLengths(path, body);
  }
  data->fixtureType = PhysicsShapeCache::FIXTURE_POLYGON;
  if (fixture["polygons"].isNull()) {
    logAssetError(path, format("body \"%s\": a polygon fixture without polygons", body.c_str()));
  }
  for (const Value& points : fixture["polygons"].asValueVector()) {
    auto* polygon = make<PhysicsShapeCache::Polygon>();
    for (const Value& point : points.asValueVector()) {
      const Vec2 p = pointFromString(point.asString());
      // The point {10,20} at scale 2 becomes (5, -10).
      polygon->vertices.push_back({p.x / scale, -p.y / scale});
      if (!isPoint(polygon->vertices.back())) return refuseLengths(path, body);
    }
    polygon->numVertices = static_cast<int32_t>(polygon->vertices.size());
    data->polygons.emplace_back(polygon);
  }
  return true;
}

}  // namespace

PhysicsShapeCache* PhysicsShapeCache::getInstance() {
  // Not destroyed at process exit: the application's end, which empties it, may run after.
  return &Instance<PhysicsShapeCache>::get();
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& path) {
  // Lengths are divided once, at load, so a later change of the factor does not reach definitions
  // already stored.
  return addShapesWithFile(path, Director::getInstance().getContentScaleFactor());
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& path, float scale) {
  const Value file = readPropertyList(path);
  if (file.isNull()) return false;
  if (file["metadata"]["format"].asInt() != 1) {
    logAssetError(path, "\"metadata\" / \"format\" is not 1");
    return false;
  }
  if (file["bodies"].isNull()) logAssetError(path, "no \"bodies\"");
  // A body left out lets the load go on, while a bad length or fixture type ends it; the bodies
  // completed before that stay in the cache.
  for (const auto& [name, body] : file["bodies"].asValueMap()) {
    // A body without shapes could never be touched: it is left out, and so reported where it is asked for.
    if (body["anchorpoint"].getType() != Value::Type::STRING ||
        body["fixtures"].getType() != Value::Type::VECTOR || body["fixtures"].asValueVector().empty()) {
      logAssetError(path, format("body \"%s\" lacks its anchor point or fixtures; left out", name.c_str()));
      continue;
    }
    const Vec2 anchorPoint = pointFromString(body["anchorpoint"].asString());
    // The anchor point is kept as read, not divided by the scale. It is tested before the map is
    // touched, so a bad one leaves an earlier definition of the name in place.
    if (!isPoint(anchorPoint)) return refuseLengths(path, name);
    auto* definition = make<BodyDef>();
    _bodies[name] = definition;
    definition->anchorPoint = anchorPoint;
    for (const Value& fixture : body["fixtures"].asValueVector()) {
      if (!readFixture(path, name, fixture, scale, *definition)) return false;
    }
  }
  return true;
}

// The file is read again for its names, so it must still be readable. Removal goes by name alone,
// whichever file the definition came from, and names the cache does not hold are skipped.
bool PhysicsShapeCache::removeShapesWithFile(const std::string& path) {
  const Value file = readPropertyList(path);
  if (file["metadata"]["format"].asInt() != 1) return false;
  for (const auto& [name, body] : file["bodies"].asValueMap()) {
    const auto found = _bodies.find(name);
    if (found == _bodies.end()) continue;
    // Must come before the erase: the spares are keyed by the definition's address, and a later
    // definition allocated at the same address would otherwise find bodies built to another
    // outline.
    forgetSpares(found->second.get());
    safeDeleteBodyDef(found->second.get());
    _bodies.erase(found);
  }
  return true;
}

bool PhysicsShapeCache::removeAllShapes() {
  for (const auto& [name, definition] : _bodies) safeDeleteBodyDef(definition.get());
  _spareBodies.clear();
  _bodies.clear();
  return true;
}

// Only one suffix is cut: "ship.v2.png" is looked up whole, then as "ship.v2", but not as "ship".
PhysicsShapeCache::BodyDef* PhysicsShapeCache::getBodyDef(const std::string& name) const {
  const auto lookUp = [this](const std::string& key) -> BodyDef* {
    const auto found = _bodies.find(key);
    return found == _bodies.end() ? nullptr : found->second.get();
  };
  if (BodyDef* definition = lookUp(name)) return definition;
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? nullptr : lookUp(name.substr(0, dot));
}

namespace {

// A count of 1 means that the spare list's own reference is the last one. A body that a node or
// world still has is passed over until they let go.
bool isFree(const PhysicsBody& body) {
  return body.getReferenceCount() == 1 && !body.getNode() && !body.getWorld();
}

}  // namespace

// Prop calls this while its node still has the body; the list's reference then keeps the body
// alive when the node drops it. Names that resolve to the same definition share one list. Hand a
// body in once per use: a second entry would hold a second reference, and isFree would refuse
// both.
void PhysicsShapeCache::recycleBody(const std::string& name, PhysicsBody* body) const {
  const BodyDef* definition = body ? getBodyDef(name) : nullptr;
  if (!definition) return;
  // Every one is kept: no more are ever made than were out at once, and one freed here would be
  // made again when the screen next swings back to this kind.
  _spareBodies[definition].emplace_back(body);
}

// Uses the same test as createBodyWithName, so the two agree as long as no reference changes in
// between.
bool PhysicsShapeCache::hasSpareBody(const std::string& name) const {
  const BodyDef* definition = getBodyDef(name);
  const auto spares = definition ? _spareBodies.find(definition) : _spareBodies.end();
  return spares != _spareBodies.end() && std::any_of(spares->second.begin(), spares->second.end(),
                                                     [](const auto& body) { return isFree(*body); });
}

void PhysicsShapeCache::forgetSpares(const BodyDef* definition) const { _spareBodies.erase(definition); }

// Overwrites the settings, groups, masks and tags that a former user may have changed; outlines
// and materials are not touched. The body's group is cleared before the fixtures set their shapes'
// groups.
void PhysicsShapeCache::applyDefinition(PhysicsBody* body, const BodyDef& definition) const {
  setBodyProperties(body, definition);
  body->setGroup(0);
  size_t next = 0;
  const auto& shapes = body->getShapes();
  for (const auto& fixture : definition.fixtures) {
    // Walks the shapes in the order createBodyWithName added them: a fixture of three polygons
    // followed by a circle takes shapes 0 to 2, then 3. The bound on next ends the walk if the
    // body has fewer.
    const size_t count = fixture->fixtureType == FIXTURE_POLYGON ? fixture->polygons.size() : 1;
    for (size_t i = 0; i < count && next < shapes.size(); ++i)
      setShapeProperties(shapes[next++].get(), *fixture);
  }
}

PhysicsBody* PhysicsShapeCache::createBodyWithName(const std::string& name) const {
  const BodyDef* definition = getBodyDef(name);
  if (!definition) return nullptr;
  const auto spares = _spareBodies.find(definition);
  if (spares != _spareBodies.end()) {
    auto& list = spares->second;
    const auto free = std::find_if(list.begin(), list.end(), [](const auto& body) { return isFree(*body); });
    if (free != list.end()) {
      // The frame's pool takes over the list's reference, as it holds a new body's.
      PhysicsBody* body = free->get();
      // The count goes from 1 to 2 here and back to 1 at the erase; without this the erase would
      // destroy the body. The caller must take its own reference before the pool drains.
      body->retain();
      list.erase(free);
      body->autorelease();
      applyDefinition(body, *definition);
      return body;
    }
  }
  PhysicsBody* body = instanceBody();
  setBodyProperties(body, *definition);
  for (const auto& fixture : definition->fixtures) {
    const auto add = [&](PhysicsShape* shape) {
      // A shape that could not be made is skipped, and the body is still returned with the others.
      if (!shape) return;
      setShapeProperties(shape, *fixture);
      body->addShape(shape);
    };
    if (fixture->fixtureType == FIXTURE_POLYGON) {
      for (const auto& polygon : fixture->polygons)
        add(PhysicsShape::createPolygon(polygon->vertices, materialOf(*fixture), fixture->center));
    } else {
      add(PhysicsShape::createCircle(fixture->radius, materialOf(*fixture), fixture->center));
    }
  }
  return body;
}

PhysicsBody* PhysicsShapeCache::createBodyWithID(int n) const {
  return createBodyWithName(format("body_%d", n));
}

bool PhysicsShapeCache::setBodyOnSprite(const std::string& name, Sprite* sprite) const {
  PhysicsBody* body = createBodyWithName(name);
  if (!body || !sprite) return false;
  // The sprite's former body is not put among the spares; a caller that wants it reused must pass
  // it to recycleBody beforehand.
  sprite->setPhysicsBody(nullptr);
  sprite->setPhysicsBody(body);
  // getBodyDef cannot answer null here, since createBodyWithName has just found the same name.
  sprite->setAnchorPoint(getBodyDef(name)->anchorPoint);
  return true;
}

PhysicsShape* PhysicsShapeCache::instanceShape(const std::string& name) const {
  const BodyDef* definition = getBodyDef(name);
  if (!definition) return nullptr;
  for (const auto& fixture : definition->fixtures) {
    // Circles and polygon fixtures without pieces are passed over. The first fixture with a piece
    // decides the result, even if its shape cannot be made and null comes back.
    if (fixture->fixtureType != FIXTURE_POLYGON || fixture->polygons.empty()) continue;
    PhysicsShape* shape = PhysicsShape::createPolygon(fixture->polygons.front()->vertices,
                                                      materialOf(*fixture), fixture->center);
    if (shape) setShapeProperties(shape, *fixture);
    return shape;
  }
  return nullptr;
}

PhysicsBody* PhysicsShapeCache::instanceBody() const {
  PhysicsBody* body = PhysicsBody::create();
  // createBodyWithName replaces these defaults at once; they last only for a caller that uses this
  // method directly.
  body->setSettings({});
  return body;
}

void PhysicsShapeCache::setBodyProperties(PhysicsBody* body, const BodyDef& definition) const {
  // The settings are replaced as a whole. The loader fills none of the fields copied here, so a
  // body read from a file gets false and 0 unless its BodyDef is changed afterwards.
  PhysicsBodySettings settings;
  settings.dynamic = definition.isDynamic;
  settings.gravityEnabled = definition.affectedByGravity;
  settings.rotationEnabled = definition.allowsRotation;
  settings.linearDamping = definition.linearDamping;
  settings.angularDamping = definition.angularDamping;
  settings.velocityLimit = definition.velocityLimit;
  settings.angularVelocityLimit = definition.angularVelocityLimit;
  body->setSettings(settings);
}

// The loader leaves these at their defaults too: group and tag 0, all mask bits set. Callers that
// want other values must set them after each creation, reused bodies included.
void PhysicsShapeCache::setShapeProperties(PhysicsShape* shape, const FixtureData& fixture) const {
  shape->setGroup(fixture.group);
  shape->setCategoryBitmask(fixture.categoryMask);
  shape->setCollisionBitmask(fixture.collisionMask);
  shape->setContactTestBitmask(fixture.contactTestMask);
  shape->setTag(fixture.tag);
}

// Empties the definition but does not free it; the caller's map entry still holds it. Anyone else
// holding it is left with a definition without shapes. The pointer must not be null.
bool PhysicsShapeCache::safeDeleteBodyDef(BodyDef* definition) const {
  for (const auto& fixture : definition->fixtures) fixture->polygons.clear();
  definition->fixtures.clear();
  return true;
}
