#pragma once

#include "battle/GameModel.h"
#include "battle/PoolManager.h"
#include "battle/RootNode.h"
#include "core/data/GameManager.h"
#include "support/GameTest.h"

namespace testsupport {

// The game on the sample pack, in the battle scene with its physics world.
class BattleTest : public GameTest {
 protected:
  static constexpr float kStep = 1.f / 60;

  BattleTest() { launchTo(orvo::SCENE_BATTLE); }

  static orvo::GameModel& model() {
    return *dynamic_cast<orvo::GameModel*>(orvo::GameManager::getInstance()->getGameModel());
  }
  static orvo::PoolManager& pools() { return *orvo::PoolManager::getInstance(); }
  // A plain entity node in the model's layer, at the point.
  static orvo::RootNode* entity(const engine::Vec2& at = {540, 960}) {
    auto* node = engine::create<orvo::RootNode>();
    node->setPosition(at);
    model().addChild(node);
    return node;
  }
  // An entity of a pooled kind, from its pool, in the model's layer.
  static orvo::RootNode* pooled(int classType, const engine::Vec2& at = {540, 960}) {
    orvo::RootNode* node = pools().reuse(classType);
    node->onInit(0);
    node->setPosition(at);
    model().addChild(node);
    return node;
  }
};

}  // namespace testsupport
