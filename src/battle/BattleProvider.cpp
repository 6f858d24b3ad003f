/*
 * Forwards each request of the lower layers to the battle class that can answer it, and keeps no
 * state of its own.
 */
#include "battle/BattleProvider.h"

#include "battle/BattleCheck.h"
#include "battle/FormationManager.h"
#include "battle/PhysicsShapeCache.h"

namespace orvo {

BattleService* BattleProvider::instance() {
  // Built at the first call and kept until the program ends; callers don't own it.
  static BattleProvider provider;
  return &provider;
}

void BattleProvider::resetWaves() { FormationManager::getInstance()->reset(); }

bool BattleProvider::addBodies(const std::string& path) {
  return PhysicsShapeCache::getInstance()->addShapesWithFile(path);
}

bool BattleProvider::isPlayable(int mode, int level, int plane) {
  return BattleCheck::isPlayable(mode, level, plane);
}

}  // namespace orvo
