/*
 * Checks how the battle model lists its entities, steps them and lets them go. A test puts
 * entities into a running battle, sets their state by hand, advances the battle with step() and
 * then reads the model's lists, the pools' in-use counts and the score. Many of the checks rest on
 * a delay of one step: a state set or reached in one step leads to the removal, the drop or the
 * score in the next. The battle, the model and the game manager are shared, so counts are compared
 * with a value taken beforehand and the score is zeroed before it is checked.
 */
#include <algorithm>

#include "battle/Bullet.h"
#include "battle/Prop.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::ScriptedEntity;

class GameModelTest : public testsupport::BattleTest {
 protected:
  // Waves are held once the battle runs, so the enemy list contains what the test registers. Tests
  // that compare the whole list depend on this.
  GameModelTest() {
    playUntilRunning();
    holdWaves();
  }

  // Keeps the list's order, so comparing the result checks order and length as well as membership.
  static std::vector<RootNode*> listed(const GameModel::Entities& list) {
    std::vector<RootNode*> nodes;
    for (const EntityHandle& handle : list) nodes.push_back(handle.get());
    return nodes;
  }
  // The search compares handles, so the node is wrapped in one first; the cast is there because a
  // handle is made from a non-const pointer.
  static bool has(const GameModel::Entities& list, const RootNode* node) {
    return std::find(list.begin(), list.end(), EntityHandle(const_cast<RootNode*>(node))) != list.end();
  }
};

TEST_F(GameModelTest, EachEntityIsListedByItsKindAndSideAtItsZOrder) {
  struct Case {
    int classType, side, z;
    const GameModel::Entities& list;
  };
  // Marks the kinds that belong to no list. It is recognised by its address, since a real list may
  // be empty too.
  const GameModel::Entities none;
  // The cases refer to the model's own lists, so an entity registered later shows up in them
  // without asking again. A bullet of side 0 gets the z-order of an enemy bullet, 4, but goes into
  // neither bullet list.
  const Case cases[] = {{CLASS_BULLET, GROUP_HERO, 5, model().getHeroBullets()},
                        {CLASS_BULLET, GROUP_ENEMY, 4, model().getEnemyBullets()},
                        {CLASS_BULLET, 0, 4, none},
                        {CLASS_LASER, GROUP_ENEMY, 5, model().getLasers()},
                        {CLASS_ENEMY, GROUP_ENEMY, 3, model().getEnemies()},
                        {CLASS_PROP, GROUP_ENEMY, 6, model().getProps()},
                        {CLASS_WINGMAN, GROUP_HERO, 2, none}};
  std::vector<ScriptedEntity*> unlisted;
  for (const Case& c : cases) {
    ScriptedEntity* node = scripted(c.classType, c.side);
    EXPECT_EQ(node->getParent(), &model()) << c.classType;
    EXPECT_EQ(node->getLocalZOrder(), c.z) << c.classType << " " << c.side;
    EXPECT_EQ(node->getGameModel(), &model());
    if (&c.list == &none) {
      unlisted.push_back(node);
    } else {
      EXPECT_TRUE(has(c.list, node)) << c.classType;
    }
  }
  // The model never steps what it does not list.
  step();
  for (const ScriptedEntity* node : unlisted) EXPECT_EQ(node->steps, 0) << node->getClassType();
}

TEST_F(GameModelTest, ANullOrParentedEntityIsNotRegistered) {
  model().addRootNode(nullptr);
  RootNode* parented = pooled(CLASS_ENEMY);
  model().addRootNode(parented);
  EXPECT_FALSE(has(model().getEnemies(), parented));
}

// An entity registered during a step steps in that step only when its list's pass comes later.
TEST_F(GameModelTest, WhatAStepRegistersStepsThenOnlyInALaterPass) {
  struct Case {
    int spawnerType, spawnerSide, spawnedType, spawnedSide, stepsInThatStep;
  };
  // Together the counts fix the order of the passes: enemy bullets come before enemies and props,
  // and enemies before hero bullets. So an enemy that registers a hero bullet sees it step at once
  // (1), while an enemy bullet it registers waits for the next step (0).
  const Case cases[] = {{CLASS_BULLET, GROUP_ENEMY, CLASS_PROP, GROUP_ENEMY, 1},
                        {CLASS_BULLET, GROUP_ENEMY, CLASS_ENEMY, GROUP_ENEMY, 1},
                        {CLASS_ENEMY, GROUP_ENEMY, CLASS_BULLET, GROUP_HERO, 1},
                        {CLASS_ENEMY, GROUP_ENEMY, CLASS_BULLET, GROUP_ENEMY, 0},
                        {CLASS_ENEMY, GROUP_ENEMY, CLASS_ENEMY, GROUP_ENEMY, 0},
                        {CLASS_PROP, GROUP_ENEMY, CLASS_BULLET, GROUP_ENEMY, 0},
                        {CLASS_BULLET, GROUP_HERO, CLASS_ENEMY, GROUP_ENEMY, 0}};
  for (const Case& c : cases) {
    ScriptedEntity* spawned = nullptr;
    ScriptedEntity* spawner = scripted(c.spawnerType, c.spawnerSide, {540, 1500});
    spawner->script = [&](ScriptedEntity& self) {
      self.script = nullptr;
      spawned = scripted(c.spawnedType, c.spawnedSide, {100, 1500});
    };
    step();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->steps, c.stepsInThatStep) << c.spawnerType << " -> " << c.spawnedType;
    // From here on the spawned entity is listed for the whole step, so it gains exactly one step
    // whatever the first count was.
    step();
    EXPECT_EQ(spawned->steps, c.stepsInThatStep + 1) << c.spawnerType << " -> " << c.spawnedType;
    spawner->setState(STATE_FINISHED);
    spawned->setState(STATE_FINISHED);
    step();
  }
}

TEST_F(GameModelTest, APassGoesOnWithTheEntityThatTookARemovedOnesPlace) {
  // Held here: removed from the layer, nothing else would keep them.
  const RefPtr<ScriptedEntity> destroyed = scripted(CLASS_ENEMY, GROUP_ENEMY);
  const RefPtr<ScriptedEntity> finished = scripted(CLASS_ENEMY, GROUP_ENEMY);
  ScriptedEntity* flying = scripted(CLASS_ENEMY, GROUP_ENEMY);
  // The two entities to remove stand next to each other ahead of the flying one. A pass that moved
  // on by one after a removal would jump over the second of them.
  destroyed->setState(STATE_DESTROYED);
  finished->setState(STATE_FINISHED);
  step();
  EXPECT_EQ(listed(model().getEnemies()), std::vector<RootNode*>{flying});
  EXPECT_EQ(flying->steps, 1);
  EXPECT_EQ(destroyed->steps + finished->steps, 0);
  EXPECT_EQ(destroyed->getParent(), nullptr);
  EXPECT_EQ(finished->getParent(), nullptr);
}

TEST_F(GameModelTest, PooledKindsGoBackToTheirPoolsAndCollectedCoinsScoreOneStepLater) {
  CachePool& bullets = *pools().getPool(CLASS_BULLET);
  const size_t outBefore = bullets.getInUseCount();
  RootNode* bullet = pools().reuse(CLASS_BULLET);
  bullet->onInit(0);
  bullet->setGroup(GROUP_HERO);
  model().addRootNode(bullet);
  ASSERT_EQ(bullets.getInUseCount(), outBefore + 1);
  bullet->setState(STATE_FINISHED);
  step();
  EXPECT_EQ(bullets.getInUseCount(), outBefore);
  EXPECT_EQ(bullet->getParent(), nullptr);

  // A coin collected in one step is scored when the next removes it; one that left the screen is not.
  struct Case {
    int state, score;
  };
  for (const Case& c : {Case{STATE_DESTROYED, 5}, Case{STATE_FINISHED, 0}}) {
    // Without this the second case would still read the 5 points of the first.
    GameManager::getInstance()->setScore(0);
    auto* coin = static_cast<Prop*>(pools().reuse(CLASS_PROP));
    coin->onInit(3);
    coin->setScore(5);
    model().addRootNode(coin);
    // The qualified call runs RootNode's version even if Prop has its own, so the state changes
    // without anything Prop might add to it.
    coin->RootNode::setState(c.state);
    EXPECT_EQ(GameManager::getInstance()->getScore(), 0);
    step();
    EXPECT_EQ(GameManager::getInstance()->getScore(), c.score) << c.state;
    EXPECT_FALSE(has(model().getProps(), coin));
  }
}

TEST_F(GameModelTest, AKilledEnemyIsRemovedAndDropsItsCoinsOneStepAfterTheKill) {
  hero().setState(STATE_HELD);  // it takes hits, and fires nothing
  hero().setHpAll(1000);
  hero().setHp(1000);
  // Size class 0: one coin, and no power-up at its drop rate of 0.
  const RefPtr<ScriptedEntity> enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, hero().getPosition(), 30);
  enemy->setID(0);
  // With 1 HP left, the contact with the hero in the next step is enough to kill it, while the
  // hero has 1000 to spare.
  enemy->setHpAll(1);
  enemy->setHp(1);
  step();
  EXPECT_EQ(enemy->getState(), STATE_DESTROYED);
  // The kill only changes the state: the enemy stays listed, and no coin exists until the next
  // step removes it.
  EXPECT_TRUE(has(model().getEnemies(), enemy.get()));
  EXPECT_TRUE(model().getProps().empty());
  step();
  EXPECT_FALSE(has(model().getEnemies(), enemy.get()));
  EXPECT_EQ(enemy->getParent(), nullptr);
  ASSERT_EQ(model().getProps().size(), 1u);
  EXPECT_EQ(model().getProps().front().get()->getID(), 3);
}

TEST_F(GameModelTest, ATrackingHeroBulletKeepsItsTargetUntilItDiesThenTakesTheFirstInRange) {
  const Vec2 at(540, 1200);
  scripted(CLASS_ENEMY, GROUP_ENEMY, {540, 100});  // out of range
  // Stands exactly where the bullet will be, so only its state keeps it from being chosen.
  ScriptedEntity* inactive = scripted(CLASS_ENEMY, GROUP_ENEMY, at);
  inactive->setState(STATE_RESET);
  ScriptedEntity* first = scripted(CLASS_ENEMY, GROUP_ENEMY, at + Vec2(50, 0));
  ScriptedEntity* second = scripted(CLASS_ENEMY, GROUP_ENEMY, at - Vec2(50, 0));
  ScriptedEntity* bullet = scripted(CLASS_BULLET, GROUP_HERO, at);
  bullet->setIsTrack(true);
  // Reaches the two enemies 50 away on either side, but not the one 1100 away.
  bullet->setScanningR(300);
  step();
  EXPECT_EQ(bullet->getTargetRootNode(), first);
  // The list's order counts, not the distance.
  second->setPosition(at);
  step();
  EXPECT_EQ(bullet->getTargetRootNode(), first);
  // The next step must drop this target and search again, which leaves the second enemy as the
  // first active one in range.
  first->setState(STATE_DESTROYED);
  step();
  EXPECT_EQ(bullet->getTargetRootNode(), second);
  // A bullet of the enemy's side never searches.
  EXPECT_EQ(model().findTrackTarget(second, false), nullptr);
}

TEST_F(GameModelTest, PausingHoldsTheListedEntitiesButNotTheLasers) {
  ScriptedEntity* enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, {100, 1000});
  ScriptedEntity* laser = scripted(CLASS_LASER, GROUP_HERO, {100, 1000});
  for (RootNode* node : {static_cast<RootNode*>(enemy), static_cast<RootNode*>(laser)})
    node->runAction(act::moveBy(1, {100, 0}));
  // Both entities run the same move of 100 in one second; after 30 steps the enemy has not moved
  // at all, while the laser is on its way.
  battle().pauseGame();
  step(30);
  EXPECT_AT(enemy->getPosition(), 100, 1000);
  EXPECT_GT(laser->getPosition().x, 100);
  EXPECT_EQ(enemy->steps, 0);
  battle().resumeGame();
  step(2);
  EXPECT_GT(enemy->getPosition().x, 100);
}

TEST_F(GameModelTest, TheFirstFingerDragsTheHero) {
  const Vec2 start = hero().getPosition();
  Director& director = Director::getInstance();
  director.postTouch(TouchPhase::Began, {300, 700}, 1);
  director.postTouch(TouchPhase::Began, {800, 700}, 2);
  step();
  director.postTouch(TouchPhase::Moved, {340, 730}, 1);
  director.postTouch(TouchPhase::Moved, {900, 900}, 2);  // a second finger moves nothing
  step(10);
  // The hero moves by the finger's displacement and does not jump to the finger: from (300, 700)
  // to (340, 730) is 40 across and 30 up.
  EXPECT_AT(hero().getPosition(), start.x + 40, start.y + 30);
  // Both fingers are lifted and a step delivers it, so no touch is left open.
  director.postTouch(TouchPhase::Ended, {340, 730}, 1);
  director.postTouch(TouchPhase::Ended, {900, 900}, 2);
  step();
}

// Shots come and go; nothing piles up in the lists or in the layer.
TEST_F(GameModelTest, ALongBattleWithoutWavesStaysTheSameSize) {
  const auto size = [] {
    return model().getChildren().size() + model().getHeroBullets().size() + model().getEnemyBullets().size() +
           model().getProps().size() + model().getEnemies().size() + model().getLasers().size();
  };
  // Peaks, not averages: early covers the first 20 seconds, late the other 40. Something that
  // piled up steadily would lift the later peak above the earlier one.
  size_t early = 0, late = 0;
  for (int second = 0; second < 60; ++second) {
    step(60);
    (second < 20 ? early : late) = std::max(second < 20 ? early : late, size());
  }
  EXPECT_LE(late, early);
}

TEST_F(GameModelTest, LeavingTheBattleGivesEveryEntityBackWithoutDropsOrScore) {
  CachePool& enemies = *pools().getPool(CLASS_ENEMY);
  const size_t enemiesOut = enemies.getInUseCount();
  pools().reuse(CLASS_PROP)->recycle();  // the pickups' pool is made at first use
  CachePool& props = *pools().getPool(CLASS_PROP);
  const size_t propsOut = props.getInUseCount();
  for (int i = 0; i < 3; ++i) {
    RootNode* enemy = pools().reuse(CLASS_ENEMY);
    enemy->onInit(1);
    enemy->setGroup(GROUP_ENEMY);
    // Already destroyed when registered, so one more step would remove these enemies in the
    // ordinary way, with their drops.
    enemy->setState(STATE_DESTROYED);
    model().addRootNode(enemy);
  }
  auto* coin = static_cast<Prop*>(pools().reuse(CLASS_PROP));
  coin->onInit(3);
  coin->setScore(5);
  model().addRootNode(coin);
  coin->RootNode::setState(STATE_DESTROYED);
  GameManager::getInstance()->setScore(0);
  // Between two steps: a step would remove and score them first.
  const RefPtr<GameModel> left(&model());
  left->removeFromParent();
  EXPECT_EQ(enemies.getInUseCount(), enemiesOut);
  // Covers two things: the coin went back, and the destroyed enemies took no new pickups from the
  // pool.
  EXPECT_EQ(props.getInUseCount(), propsOut);
  EXPECT_EQ(GameManager::getInstance()->getScore(), 0);
  EXPECT_TRUE(left->getEnemies().empty() && left->getProps().empty());

  switchTo(SCENE_MAIN);
  EXPECT_EQ(GameManager::getInstance()->getGameScene(), nullptr);
  // The model still exists here through the reference above, yet the manager must no longer point
  // to it.
  EXPECT_EQ(GameManager::getInstance()->getGameModel(), nullptr);
}

}  // namespace
