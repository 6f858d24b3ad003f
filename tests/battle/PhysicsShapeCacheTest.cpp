/*
 * Checks how body definitions are read from property list files, kept by name and turned into
 * physics bodies. Helpers build the XML text, the fixture's file method writes it and returns its
 * name, and addShapesWithFile reads it into a cache shared by the whole program. Lookups by name
 * then give the stored definition or a body built from it. Loading is not all or nothing: a file
 * that fails halfway leaves behind what was read before the fault, so tests check both the return
 * value and the contents.
 */
#include "battle/PhysicsShapeCache.h"
#include "engine/files/FileUtils.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// A definitions file of the bodies given, each a name and its fixtures' text.
std::string bodiesFile(const std::vector<std::pair<std::string, std::string>>& bodies, int format = 1) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      "<key>metadata</key><dict><key>format</key><integer>" +
      std::to_string(format) + "</integer></dict><key>bodies</key><dict>";
  for (const auto& [name, fixtures] : bodies) {
    text += "<key>" + name +
            "</key><dict><key>anchorpoint</key><string>{0.5,0.25}</string><key>fixtures</key><array>" +
            fixtures + "</array></dict>";
  }
  return text + "</dict></dict></plist>";
}

// The type can be set apart from the circle data, which lets a test write a fixture whose type the
// loader refuses.
std::string circle(int radius, const char* position, const char* type = "CIRCLE") {
  return std::string("<dict><key>fixture_type</key><string>") + type +
         "</string><key>circle</key><dict><key>radius</key><integer>" + std::to_string(radius) +
         "</integer><key>position</key><string>" + position + "</string></dict></dict>";
}

// Puts all the pieces into one fixture, so a definition can have fewer fixtures than the body made
// from it has shapes.
std::string polygons(const std::vector<std::vector<const char*>>& pieces) {
  std::string text = "<dict><key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>";
  for (const auto& piece : pieces) {
    text += "<array>";
    for (const char* point : piece) text += std::string("<string>") + point + "</string>";
    text += "</array>";
  }
  return text + "</array></dict>";
}

class PhysicsShapeCacheTest : public testsupport::EngineTest {
 protected:
  // The cache is a singleton and outlives each test. Emptying it on both sides keeps bodies of one
  // test from answering lookups in another, whatever the order they run in.
  PhysicsShapeCacheTest() { cache().removeAllShapes(); }
  ~PhysicsShapeCacheTest() override { cache().removeAllShapes(); }
  static PhysicsShapeCache& cache() { return *PhysicsShapeCache::getInstance(); }
  std::string file(const std::string& name, const std::string& content) {
    files.write(name, content);
    return name;
  }
};

const std::vector<const char*> kTriangle = {"{0,0}", "{10,20}", "{20,0}"};

TEST_F(PhysicsShapeCacheTest, LengthsAreDividedByTheScaleAndPolygonsAreTurnedUpsideDown) {
  const std::string path =
      file("bodies.plist", bodiesFile({{"ship", polygons({kTriangle}) + circle(8, "{10,20}")}}));
  // The second round loads the same file again and replaces the first definitions, so the body is
  // looked up anew each time. At scale 2 the point {10,20} becomes (5, -10) in the polygon but (5,
  // 10) as the circle's centre, and the radius 8 becomes 4.
  for (float scale : {1.f, 2.f}) {
    ASSERT_TRUE(cache().addShapesWithFile(path, scale));
    const PhysicsShapeCache::BodyDef& ship = *cache().getBodyDef("ship");
    EXPECT_AT(ship.anchorPoint, 0.5f, 0.25f);
    ASSERT_EQ(ship.fixtures.size(), 2u);
    const auto& polygon = *ship.fixtures[0]->polygons.at(0);
    EXPECT_EQ(polygon.numVertices, 3);
    EXPECT_AT(polygon.vertices[1], 10 / scale, -20 / scale);
    const auto& round = *ship.fixtures[1];
    EXPECT_EQ(round.fixtureType, PhysicsShapeCache::FIXTURE_CIRCLE);
    EXPECT_AT(round.center, 10 / scale, 20 / scale);  // a circle keeps the sign of its y
    EXPECT_FLOAT_EQ(round.radius, 8 / scale);
  }
}

TEST_F(PhysicsShapeCacheTest, ANameWithAnExtensionFallsBackToTheNameWithout) {
  cache().addShapesWithFile(
      file("a.plist", bodiesFile({{"body_7", circle(5, "{0,0}")}, {"body_8.png", circle(5, "{0,0}")}})));
  EXPECT_EQ(cache().getBodyDef("body_7.png"), cache().getBodyDef("body_7"));
  // Needed beside the comparison above, which would also hold if both lookups gave null.
  EXPECT_NE(cache().getBodyDef("body_7"), nullptr);
  // The fallback works one way: an extension is dropped from the name asked for, but none is added
  // to find "body_8.png".
  EXPECT_EQ(cache().getBodyDef("body_8"), nullptr);
  EXPECT_EQ(cache().getBodyDef("body_9"), nullptr);
  EXPECT_NE(cache().createBodyWithID(7), nullptr);
  EXPECT_EQ(cache().createBodyWithName("body_9"), nullptr);
}

TEST_F(PhysicsShapeCacheTest, ALaterFileReplacesABodyOfTheSameName) {
  cache().addShapesWithFile(
      file("a.plist", bodiesFile({{"b", circle(5, "{0,0}")}, {"c", circle(1, "{0,0}")}})));
  cache().addShapesWithFile(file("b.plist", bodiesFile({{"b", circle(9, "{0,0}")}})));
  EXPECT_FLOAT_EQ(cache().getBodyDef("b")->fixtures[0]->radius, 9);
  // Removing the later file takes "b" away altogether; the radius 5 version it replaced does not
  // come back. "c" belongs to the first file and stays.
  EXPECT_TRUE(cache().removeShapesWithFile("b.plist"));
  EXPECT_EQ(cache().getBodyDef("b"), nullptr);
  EXPECT_NE(cache().getBodyDef("c"), nullptr);
}

TEST_F(PhysicsShapeCacheTest, WhatCannotBeReadIsRefusedAndWhatWasReadStays) {
  EXPECT_FALSE(cache().addShapesWithFile("missing.plist"));
  EXPECT_TRUE(tookError("missing.plist"));
  EXPECT_FALSE(cache().addShapesWithFile(file("v2.plist", bodiesFile({{"x", circle(5, "{0,0}")}}, 2))));
  EXPECT_TRUE(tookError("format"));
  // A refused file is not recorded as loaded, so there is nothing to remove under its name.
  EXPECT_FALSE(cache().removeShapesWithFile("v2.plist"));
  EXPECT_EQ(cache().getBodyDef("x"), nullptr);
  // Bodies go in name order: "a" is read, "b" stops the load at its lower-case type.
  const std::string mixed = bodiesFile({{"a", circle(5, "{0,0}")},
                                        {"b", circle(5, "{0,0}") + circle(5, "{0,0}", "circle")},
                                        {"c", circle(5, "{0,0}")}});
  EXPECT_FALSE(cache().addShapesWithFile(file("mixed.plist", mixed)));
  EXPECT_TRUE(tookError("circle"));
  EXPECT_NE(cache().getBodyDef("a"), nullptr);
  ASSERT_NE(cache().getBodyDef("b"), nullptr);
  // The good circle of "b" was stored before the bad one ended the load. "c" comes after it in
  // name order and is not reached.
  EXPECT_EQ(cache().getBodyDef("b")->fixtures.size(), 1u);
  EXPECT_EQ(cache().getBodyDef("c"), nullptr);
}

TEST_F(PhysicsShapeCacheTest, LengthsThatAreNoNumberOrHugeEndTheLoad) {
  // Takes the radius as text, unlike circle above with its int, so that values such as 1e30 can be
  // written.
  const auto round = [](const std::string& radius, const std::string& position) {
    return "<dict><key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict><key>radius</"
           "key><real>" +
           radius + "</real><key>position</key><string>" + position + "</string></dict></dict>";
  };
  const std::vector<std::string> broken = {
      round("1e30", "{0,0}"),
      round("5", "{nan,0}"),
      polygons({{"{80,0}", "{1e30,-1e30}", "{-4,6}"}}),
      polygons({{"{0,0}", "{10,inf}", "{20,0}"}}),
  };
  for (const std::string& fixtures : broken) {
    // Each round uses the same file and body name, so a leftover "x" could hide what this load
    // did.
    cache().removeAllShapes();
    EXPECT_FALSE(cache().addShapesWithFile(file("huge.plist", bodiesFile({{"x", fixtures}}))));
    EXPECT_TRUE(tookError("huge.plist: body \"x\": a length beyond 100000 or no number")) << fixtures;
    ASSERT_NE(cache().getBodyDef("x"), nullptr);
    // A bad circle leaves no fixture. A bad polygon may leave its fixture, but without the piece.
    // The emptiness test comes first, so fixtures[0] is read only if there is one.
    EXPECT_TRUE(cache().getBodyDef("x")->fixtures.empty() ||
                cache().getBodyDef("x")->fixtures[0]->polygons.empty());
  }
  std::string text = bodiesFile({{"y", circle(5, "{0,0}")}});
  // The 10 is the length of the text being replaced. A bad anchor stops the load before the body
  // is stored, so "y" is not found, whereas "x" above was stored without its bad lengths.
  text.replace(text.find("{0.5,0.25}"), 10, "{5,nan}");
  EXPECT_FALSE(cache().addShapesWithFile(file("anchor.plist", text)));
  EXPECT_TRUE(tookError("anchor.plist: body \"y\""));
  EXPECT_EQ(cache().getBodyDef("y"), nullptr);
  // The limit itself is allowed, and it applies to the size of a number whatever its sign: 100000
  // and -100000 both pass.
  EXPECT_TRUE(
      cache().addShapesWithFile(file("edge.plist", bodiesFile({{"z", circle(100000, "{-100000,0}")}}))));
}

TEST_F(PhysicsShapeCacheTest, ABodyHasAShapePerPolygonAndPerCircle) {
  const std::vector<const char*> square = {"{0,0}", "{0,10}", "{10,10}", "{10,0}"};
  cache().addShapesWithFile(
      file("a.plist", bodiesFile({{"boss", polygons({kTriangle, square}) + circle(8, "{0,0}")}})));
  PhysicsBody* body = cache().createBodyWithName("boss");
  ASSERT_NE(body, nullptr);
  // Two fixtures give three shapes: the triangle, the square and then the circle, in the order of
  // the file.
  ASSERT_EQ(body->getShapes().size(), 3u);
  EXPECT_EQ(body->getShapes()[0]->getType(), PhysicsShape::Type::Polygon);
  EXPECT_EQ(body->getShapes()[2]->getType(), PhysicsShape::Type::Circle);
  for (const auto& shape : body->getShapes()) {
    EXPECT_EQ(shape->getGroup(), 0);
    EXPECT_EQ(shape->getContactTestBitmask(), PhysicsShape::kAllBits);
  }
  EXPECT_FALSE(body->getSettings().dynamic || body->getSettings().gravityEnabled ||
               body->getSettings().rotationEnabled);
  // Gives the body's first shape alone, here the triangle with its 3 points.
  PhysicsShape* first = cache().instanceShape("boss");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPoints().size(), 3u);

  Sprite* sprite = Sprite::create();
  // Besides attaching the body, this copies the definition's anchor point to the sprite, so the
  // picture and its shapes share one origin.
  EXPECT_TRUE(cache().setBodyOnSprite("boss", sprite));
  EXPECT_AT(sprite->getAnchorPoint(), 0.5f, 0.25f);
  EXPECT_NE(sprite->getPhysicsBody(), nullptr);
  EXPECT_FALSE(cache().setBodyOnSprite("nobody", sprite));
}

TEST_F(PhysicsShapeCacheTest, TheSamplePackDefinesABodyForEveryEntityKind) {
  // Has to come before the load, which looks up its relative path under this root.
  FileUtils::getInstance().setAssetRoot(testsupport::assetsDir());
  ASSERT_TRUE(cache().addShapesWithFile("txt/physicsBodys.plist"));
  // Two numbers of each kind are tried; the ones between are not looked up here.
  for (const char* name :
       {"plane(0)", "plane(6)", "enemy(0)", "enemy(27)", "boss(0)", "boss(9)", "bullet(0)", "bullet(23)",
        "enemyBullet(0)", "enemyBullet(14)", "laser(0)", "laser(6)", "prop(0)", "prop(1)"}) {
    PhysicsBody* body = cache().createBodyWithName(name);
    ASSERT_NE(body, nullptr) << name;
    EXPECT_FALSE(body->getShapes().empty()) << name;
  }
}

}  // namespace
