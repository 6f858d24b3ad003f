// The battle's body definitions: every body the file names is put on a sprite, the sprites are
// piled up in a physics world at other scales and angles, and the world steps a second.
#include "battle/PhysicsShapeCache.h"
#include "engine/files/PropertyList.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Sprite.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

constexpr int kMostBodies = 16;

}  // namespace

FUZZ_TARGET(input) {
  const fuzzsupport::EngineStage stage(true);
  PhysicsShapeCache& cache = *PhysicsShapeCache::getInstance();
  cache.removeAllShapes();
  const std::string path = fuzzsupport::writeScratch("input.plist", input);
  cache.addShapesWithFile(path, 2);

  int made = 0;
  const engine::Value file = engine::readPropertyList(path);
  for (const auto& [name, body] : file["bodies"].asValueMap()) {
    if (made == kMostBodies) break;
    engine::Sprite* sprite = engine::Sprite::create();
    if (!cache.setBodyOnSprite(name, sprite)) continue;
    sprite->setPosition({540.f + 10 * made, 960});
    sprite->setScale(0.5f + 0.25f * (made % 5), 1.5f - 0.25f * (made % 3));
    sprite->setRotation(37.f * made++);
    stage.scene().addChild(sprite);
    cache.instanceShape(name);
  }
  for (int frame = 0; frame < 60; ++frame) {
    stage.scene().getPhysicsWorld()->step(1.f / 60);
    stage.step();
  }
  cache.removeShapesWithFile(path);
  cache.removeAllShapes();
}
