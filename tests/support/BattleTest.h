#pragma once

#include <functional>
#include <vector>

#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "battle/PoolManager.h"
#include "battle/RootNode.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/physics/PhysicsBody.h"
#include "support/GameTest.h"

namespace testsupport {

// A battle entity of any kind that does what its test says in each of its steps.
class ScriptedEntity : public orvo::RootNode {
 public:
  std::function<void(ScriptedEntity&)> script;
  int steps = 0;

  void onUpdate(float dt) override {
    ++steps;
    RootNode::onUpdate(dt);
    if (script) script(*this);
  }
};

// The game on the sample pack, in the battle scene with its physics world.
class BattleTest : public GameTest {
 protected:
  static constexpr float kStep = 1.f / 60;

  // The first campaign level, as the level popup would set it.
  BattleTest() : BattleTest(orvo::MODE_CAMPAIGN) {}
  // Level 0 of that mode.
  explicit BattleTest(int mode) {
    launchToStartPanel();
    orvo::GameManager::getInstance()->setGameInfo(mode, 0);
    switchTo(orvo::SCENE_BATTLE);
  }

  static orvo::GameModel& model() {
    return *dynamic_cast<orvo::GameModel*>(orvo::GameManager::getInstance()->getGameModel());
  }
  static orvo::GameScene& battle() { return dynamic_cast<orvo::GameScene&>(scene()); }
  static orvo::HeroPlane& hero() { return *model().getHeroPlane(); }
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
  // An active scripted entity of that kind and side, registered with the model; with a radius,
  // it has a round body of that size.
  template <typename Entity = ScriptedEntity>
  static Entity* scripted(int classType, int side, const engine::Vec2& at = {540, 960}, float radius = 0) {
    auto* node = engine::create<Entity>();
    node->setClassType(classType);
    if (radius > 0) {
      engine::PhysicsBody* body = engine::PhysicsBody::create();
      body->addShape(engine::PhysicsShape::createCircle(radius));
      node->setPhysicsBody(body);
    }
    node->setGroup(side);
    node->setPosition(at);
    node->setState(orvo::STATE_ACTIVE);
    model().addRootNode(node);
    return node;
  }

  static void withGems(int gems) {
    orvo::UserDefaultDB& db = *orvo::UserDefaultDB::getInstance();
    db.useGem(db.getGem());
    db.addGem(gems);
  }
  static void killHero() {
    hero().setHp(1);
    hero().beHurt(10);
  }
  // A boss of `hp` of 1000 HP, listed, whose arrival has begun.
  static orvo::EnemyPlane* arrivingBoss(int64_t hp = 1000) {
    auto* boss = static_cast<orvo::EnemyPlane*>(pools().reuse(orvo::CLASS_ENEMY));
    boss->onInit(1000);
    boss->setIsBoss(true);
    boss->setGroup(orvo::GROUP_ENEMY);
    boss->setPosition({540, 1500});
    boss->setHpAll(1000);
    boss->setHp(hp);
    boss->setState(orvo::STATE_ACTIVE);
    model().addRootNode(boss);
    battle().initBossInfo(boss);
    return boss;
  }

  // Steps until the battle runs: the hero has flown in and the HUD's start animation is over.
  void playUntilRunning() {
    for (int i = 0; i < 600 && battle().getGameState() != orvo::GAME_PLAYING; ++i) step();
    ASSERT_EQ(battle().getGameState(), orvo::GAME_PLAYING);
  }
  // An enemy of the pack, sent into the battle as a wave sends it.
  static orvo::EnemyPlane* sendEnemy(int id, const engine::Vec2& at, const std::string& enter = "",
                                     const std::string& play = "", const std::string& exit = "") {
    orvo::EnemyPlane* enemy = orvo::GameFactory::getInstance()->produceEnemyByID(id, true, 1);
    enemy->setPosition(at);
    enemy->setGroup(orvo::GROUP_ENEMY);
    enemy->initActions(enter, play, exit);
    model().addRootNode(enemy);
    return enemy;
  }
  // Holds the waves where they are, so that no enemy comes: the battle goes on with what a test
  // puts in it.
  static void holdWaves() { orvo::FormationManager::getInstance()->onPause(); }
  // Steps that many frames and answers the game states they went through, each change once,
  // starting with the state before the first frame.
  std::vector<int> statesOver(int frames) {
    std::vector<int> states{battle().getGameState()};
    for (int i = 0; i < frames; ++i) {
      step();
      if (battle().getGameState() != states.back()) states.push_back(battle().getGameState());
    }
    return states;
  }
};

}  // namespace testsupport
