#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/Launcher.h"
#include "battle/Prop.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;

// Pools of their own, so that what earlier tests left in the shared ones does not count.
class PoolManagerTest : public testsupport::BattleTest {
 protected:
  PoolManagerTest() {
    PoolManager::destroyInstance();
    PoolManager::getInstance();
  }

  static CachePool& pool(int kind) { return *pools().getPool(kind); }

  // Takes n entities of the kind out and gives them back: n idle ones (n below 45).
  static void idle(int kind, int n) {
    std::vector<RootNode*> out;
    for (int i = 0; i < n; ++i) out.push_back(pools().reuse(kind));
    for (RootNode* entity : out) entity->recycle();
  }
};

TEST_F(PoolManagerTest, TheManagerWarmsEnemiesLaunchersAndBulletsAndMakesPickupsOnDemand) {
  for (int kind : {CLASS_ENEMY, CLASS_LAUNCHER, CLASS_BULLET}) EXPECT_EQ(pool(kind).getIdleCount(), 10u);
  EXPECT_EQ(pools().getPool(CLASS_PROP), nullptr);
  RootNode* prop = pools().reuse(CLASS_PROP);
  ASSERT_NE(dynamic_cast<Prop*>(prop), nullptr);
  EXPECT_EQ(prop->getPoolManager(), &pools());
  EXPECT_EQ(pool(CLASS_PROP).getIdleCount(), 9u);
  EXPECT_EQ(pool(CLASS_PROP).getInUseCount(), 1u);
  EXPECT_NE(dynamic_cast<Bullet*>(pools().reuse(CLASS_BULLET)), nullptr);
  EXPECT_NE(dynamic_cast<EnemyPlane*>(pools().reuse(CLASS_ENEMY)), nullptr);
  EXPECT_NE(dynamic_cast<Launcher*>(pools().reuse(CLASS_LAUNCHER)), nullptr);
  EXPECT_EQ(pools().reuse(CLASS_FORMATION), nullptr);
}

TEST_F(PoolManagerTest, IdleEntitiesAreAStackAndAnEmptyPoolMakesMore) {
  const CachePool::List warm = pool(CLASS_ENEMY).getIdle();
  std::vector<RootNode*> taken;
  for (int i = 0; i < 11; ++i) taken.push_back(pools().reuse(CLASS_ENEMY));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(taken[i], warm[9 - i].get()) << i;
  EXPECT_EQ(std::count(warm.begin(), warm.end(), taken[10]), 0);
  EXPECT_EQ(pool(CLASS_ENEMY).getInUseCount(), 11u);
  taken[3]->recycle();
  EXPECT_EQ(pools().reuse(CLASS_ENEMY), taken[3]);
}

TEST_F(PoolManagerTest, AtFortyFiveIdleTheFifteenLastGivenBackGo) {
  struct Case {
    int idleBefore;
    size_t idleAfter;
  };
  for (const Case c : {Case{44, 45}, Case{45, 31}}) {
    PoolManager::destroyInstance();
    RootNode* returning = pools().reuse(CLASS_BULLET);
    idle(CLASS_BULLET, c.idleBefore);
    ASSERT_EQ(pool(CLASS_BULLET).getIdleCount(), size_t(c.idleBefore));
    returning->recycle();
    EXPECT_EQ(pool(CLASS_BULLET).getIdleCount(), c.idleAfter) << c.idleBefore;
    EXPECT_EQ(pool(CLASS_BULLET).getIdle().back().get(), returning);
  }
}

TEST_F(PoolManagerTest, AnEntityPruningLetGoOfIsTheNextOneThePoolMakes) {
  PoolManager::destroyInstance();
  RootNode* returning = pools().reuse(CLASS_BULLET);
  idle(CLASS_BULLET, 45);
  std::vector<RootNode*> pruned;
  for (size_t i = 30; i < 45; ++i) pruned.push_back(pool(CLASS_BULLET).getIdle()[i].get());
  step();  // the frame lets go of the new ones: the pool alone holds them
  returning->recycle();
  ASSERT_EQ(pool(CLASS_BULLET).getIdleCount(), 31u);
  EXPECT_EQ(pool(CLASS_BULLET).getSpareCount(), 15u);
  for (int i = 0; i < 31; ++i) pools().reuse(CLASS_BULLET);
  RootNode* made = pools().reuse(CLASS_BULLET);
  EXPECT_NE(std::find(pruned.begin(), pruned.end(), made), pruned.end());
  EXPECT_EQ(pool(CLASS_BULLET).getSpareCount(), 14u);
  EXPECT_EQ(pool(CLASS_BULLET).getInUseCount(), 32u);
}

TEST_F(PoolManagerTest, GivingBackTwiceOrToNoPoolChangesNothing) {
  RootNode* bullet = pools().reuse(CLASS_BULLET);
  bullet->recycle();
  bullet->recycle();
  pools().recycle(bullet);
  EXPECT_EQ(pool(CLASS_BULLET).getIdleCount(), 10u);
  RootNode* plain = entity();
  pools().recycle(plain);
  EXPECT_EQ(pools().getPool(CLASS_NODE), nullptr);
  EXPECT_EQ(plain->getParent(), &model());
}

TEST_F(PoolManagerTest, AHomingBulletWhoseTargetWasRecycledAndPrunedFindsNoTarget) {
  std::vector<RootNode*> enemies;
  for (int i = 0; i < 46; ++i) enemies.push_back(pools().reuse(CLASS_ENEMY));
  for (int i = 2; i < 46; ++i) enemies[i]->recycle();
  RootNode *target = enemies[0], *another = enemies[1];
  target->onInit(0);
  target->setPosition({540, 1500});
  model().addChild(target);
  target->setState(STATE_ACTIVE);
  RootNode* bullet = pooled(CLASS_BULLET, {540, 500});
  bullet->setIsTrack(true);
  bullet->setTargetRootNode(target);
  ASSERT_EQ(bullet->getTargetRootNode(), target);
  // The target goes back to its pool as the 45th idle enemy; the next one given back prunes it
  // with the other fourteen given back last, and the end of the frame frees it.
  target->setState(STATE_FINISHED);
  target->recycle();
  another->recycle();
  ASSERT_EQ(pool(CLASS_ENEMY).getIdleCount(), 31u);
  step();
  RootNode* found = bullet->getTargetRootNode();
  EXPECT_EQ(found, nullptr);
  if (found) bullet->angleTo(found);
  bullet->onUpdate(kStep);
}

TEST_F(PoolManagerTest, ReleasingTheManagerDestroysEveryPool) {
  RootNode* bullet = pooled(CLASS_BULLET);
  const unsigned held = bullet->getReferenceCount();
  PoolManager::destroyInstance();
  EXPECT_EQ(bullet->getReferenceCount(), held - 1);  // the layer still holds it
  EXPECT_EQ(bullet->getParent(), &model());
  EXPECT_FALSE(PoolManager::hasInstance());
  // It belongs to no pool any more: leaving the stage later gives it back to nothing.
  EXPECT_EQ(bullet->getPoolManager(), nullptr);
}

}  // namespace
