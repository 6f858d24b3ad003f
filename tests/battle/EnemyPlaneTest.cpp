#include "battle/EnemyPlane.h"
#include "battle/GameFactory.h"
#include "battle/Launcher.h"
#include "engine/effects/SkeletonAnimation.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;
using States = std::vector<int>;

constexpr int kGone = -1;
constexpr int kSecond = 60;

class EnemyPlaneTest : public testsupport::BattleTest {
 protected:
  EnemyPlaneTest() {
    playUntilRunning();
    holdWaves();
    // It takes hits, fires nothing and outlives what the enemies fire.
    hero().setState(STATE_HELD);
    hero().setHpAll(1000000);
    hero().setHp(1000000);
  }

  // The states the enemy goes through over that many frames, each change once; kGone once the
  // battle has given it back to its pool.
  States statesOf(EnemyPlane* enemy, int frames) {
    const EntityHandle handle(enemy);
    States states{enemy->getState()};
    for (int i = 0; i < frames; ++i) {
      step();
      const int now = handle.get() ? handle.get()->getState() : kGone;
      if (now != states.back()) states.push_back(now);
    }
    return states;
  }
  static int launcherCount(const EnemyPlane* enemy) {
    int count = 0;
    enemy->forEachLauncher([&count](Launcher*) { ++count; });
    return count;
  }
};

TEST_F(EnemyPlaneTest, AnEnemyFliesItsEnterPlayAndExitScriptsInTurn) {
  struct Case {
    const char *enter, *play, *exit;
    States states;
  };
  const Case cases[] = {
      {"", "", "", {STATE_ACTIVE}},                              // stays until destroyed
      {"", "", "0", {STATE_FINISHED, kGone}},                    // done as soon as it has played
      {"0*-1*0.5*0*1*10", "", "", {STATE_RESET, STATE_ACTIVE}},  // active once it has come in
      {"", "0*-1*0.5*0*1*10", "0", {STATE_ACTIVE, STATE_FINISHED, kGone}},
      {"", "", "0*-1*0.5*0*1*10", {STATE_ACTIVE, STATE_FINISHED, kGone}},
  };
  for (const Case& c : cases) {
    EnemyPlane* enemy = sendEnemy(0, {200, 1500}, c.enter, c.play, c.exit);
    EXPECT_EQ(statesOf(enemy, kSecond), c.states) << c.enter << " | " << c.play << " | " << c.exit;
  }
}

TEST_F(EnemyPlaneTest, AnEnemyFinishesWhenItLeavesTheScreenOnlyAfterItHasBeenOnIt) {
  EnemyPlane* enemy = sendEnemy(0, {540, 3000});
  step(10);
  EXPECT_EQ(enemy->getState(), STATE_ACTIVE) << "still flying in from above";
  EXPECT_FALSE(enemy->getFirstInScene());
  enemy->setPosition({540, 1500});
  step();
  EXPECT_TRUE(enemy->getFirstInScene());
  EXPECT_GT(launcherCount(enemy), 0) << "its launchers start when it first shows";
  enemy->setPosition({540, -500});
  EXPECT_EQ(statesOf(enemy, 2), (States{STATE_ACTIVE, STATE_FINISHED, kGone}));
  EXPECT_EQ(GameManager::getInstance()->getKilled(), 0) << "leaving is no kill";
}

TEST_F(EnemyPlaneTest, AfterEachVolleyTheEnemyWaitsThenFiresItsNextSetWrappingToTheFirst) {
  // Enemy 2 has the sets 0_0 and 0_1, each a single volley, and waits 2 s after each.
  EnemyPlane* enemy = sendEnemy(2, {100, 1500});
  std::vector<std::pair<int, int>> sets;  // (index, frame)
  for (int frame = 0; frame < 10 * kSecond; ++frame) {
    step();
    if (sets.empty() || sets.back().first != enemy->getLauncherIndex())
      sets.emplace_back(enemy->getLauncherIndex(), frame);
  }
  ASSERT_EQ(sets.size(), 4u);
  for (size_t i = 1; i < sets.size(); ++i) {
    EXPECT_EQ(sets[i].first, static_cast<int>(i % 2));
    // Each set fires its volley a second after it is put on; then the 2 s.
    EXPECT_NEAR(sets[i].second - sets[i - 1].second, 3 * kSecond, 3) << i;
  }
}

TEST_F(EnemyPlaneTest, AttackAndHpComeFromTheFightCapacityBySizeClass) {
  struct Case {
    int id;
    int64_t attack, hp;
  };
  const Case cases[] = {{1000, 50, 50000}, {1007, 50, 50000}, {0, 10, 100}, {5, 20, 1000},
                        {2, 30, 2000},     {7, 50, 4000},     {-5, 3, 3}};
  for (const Case& c : cases) {
    auto* enemy = static_cast<EnemyPlane*>(pools().reuse(CLASS_ENEMY));
    enemy->onInit(c.id);
    enemy->setAtk(3);
    enemy->setHp(3);
    enemy->initFC(1000);
    EXPECT_EQ(enemy->getAtk(), c.attack) << c.id;
    EXPECT_EQ(enemy->getHp(), c.hp) << c.id;
    enemy->recycle();
  }
}

TEST_F(EnemyPlaneTest, ABossChangesPhaseOnceBelowHalfItsHpAndIsUntouchableMeanwhile) {
  EnemyPlane* boss = sendEnemy(1000, {540, 1500});
  ASSERT_TRUE(boss->getIsBoss());
  ASSERT_NE(boss->getSpineAnimation(), nullptr);
  // "start1" plays once through (1.2 s) before "shoot1" starts the launchers.
  step(kSecond);
  EXPECT_EQ(launcherCount(boss), 0);
  step(kSecond / 2);
  EXPECT_GT(launcherCount(boss), 0);
  EXPECT_EQ(boss->getSpineAnimation()->getCurrent(0)->animation, "shoot1");

  struct Ask {
    int64_t hp;
    bool asks;
  };
  for (const Ask& ask : {Ask{boss->getHpAll() / 2, false}, Ask{boss->getHpAll() * 49 / 100, true}}) {
    boss->setHp(ask.hp);
    EXPECT_EQ(boss->needChange(), ask.asks) << ask.hp;
  }
  // Wait for a first volley to be over, so that the boss has planned its next set.
  for (int i = 0; i < kSecond && boss->getLauncherIndex() == 0 && !boss->launchersComplete(); ++i) step();
  std::vector<std::pair<int, int>> calls;
  boss->changeTow([&calls](int code, int argument) { calls.emplace_back(code, argument); });
  EXPECT_EQ(boss->getState(), STATE_CHANGING);
  EXPECT_EQ(launcherCount(boss), 0);
  const int64_t hp = boss->getHp();
  boss->beHurt(100);
  EXPECT_EQ(boss->getHp(), hp) << "no damage while it changes";
  // "start2" at a third of the speed: 5 s.
  step(5 * kSecond - 10);
  EXPECT_TRUE(calls.empty());
  step(20);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{10, 0}}));
  EXPECT_EQ(boss->getState(), STATE_ACTIVE);
  EXPECT_EQ(boss->getLauncherGrade(), 1);
  EXPECT_GT(launcherCount(boss), 0);
  EXPECT_FALSE(boss->needChange()) << "below half in its second phase, it asks no more";
  boss->beHurt(100);
  EXPECT_EQ(boss->getHp(), hp - 100);
  // The set planned in the first phase is not put on in the second.
  step(2 * kSecond);
  EXPECT_EQ(boss->getLauncherIndex(), 0);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EnemyPlaneTest, ABossWhoseSkeletonCannotPlayItsPhasesBeginsThemAtOnce) {
  EnemyPlane* boss = GameFactory::getInstance()->produceEnemyByID(1000, true, 1);
  boss->getSpineAnimation()->removeFromParent();
  boss->setSpineAnimation(nullptr);
  boss->setPosition({540, 1500});
  boss->setGroup(GROUP_ENEMY);
  model().addRootNode(boss);
  EXPECT_GT(launcherCount(boss), 0) << "its first phase begins as it comes in";
  int answered = 0;
  boss->changeTow([&answered](int code, int) { answered = code; });
  EXPECT_EQ(answered, 10);
  EXPECT_EQ(boss->getState(), STATE_ACTIVE);
  EXPECT_EQ(boss->getLauncherGrade(), 1);
  EXPECT_GT(launcherCount(boss), 0);
}

}  // namespace
