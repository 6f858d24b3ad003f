#include "battle/BattleProvider.h"

#include "battle/FormationManager.h"
#include "battle/PhysicsShapeCache.h"

namespace orvo {

BattleService* BattleProvider::instance() {
  static BattleProvider provider;
  return &provider;
}

void BattleProvider::resetWaves() { FormationManager::getInstance()->reset(); }

bool BattleProvider::addBodies(const std::string& path) {
  return PhysicsShapeCache::getInstance()->addShapesWithFile(path);
}

}  // namespace orvo
