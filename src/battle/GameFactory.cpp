#include "battle/GameFactory.h"

#include "battle/HeroPlane.h"
#include "battle/PhysicsShapeCache.h"
#include "battle/PoolManager.h"
#include "battle/Prop.h"
#include "engine/base/Strings.h"

namespace orvo {

using namespace engine;

// A stand-in until the factory is built from the definition maps: the hero is a bare plane with
// its outline, fixed values and no launchers, and a pickup comes from its pool with its id.

HeroPlane* GameFactory::producePlaneByID(int id) {
  auto* hero = engine::create<HeroPlane>();
  if (!hero) return nullptr;
  hero->onInit(id);
  hero->setContentSize({200, 200});
  hero->setHpAll(1000);
  hero->setHp(1000);
  hero->setAtk(100);
  hero->setScanningR(600);
  hero->setDestoryR(100);
  hero->setPhysicsBody(PhysicsShapeCache::getInstance()->createBodyWithName(engine::format("plane(%d)", id)));
  hero->setGroup(GROUP_HERO);
  return hero;
}

Prop* GameFactory::producePropByID(int kind) {
  auto* prop = static_cast<Prop*>(PoolManager::getInstance()->reuse(CLASS_PROP));
  if (prop) prop->onInit(kind);
  return prop;
}

}  // namespace orvo
