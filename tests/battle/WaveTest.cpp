#include <algorithm>

#include "battle/EnemyPlane.h"
#include "battle/Formation.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;

class WaveTest : public testsupport::BattleTest {
 protected:
  WaveTest() {
    playUntilRunning();
    holdWaves();
  }

  static FormationManager& waves() { return *FormationManager::getInstance(); }
  static GameManager& session() { return *GameManager::getInstance(); }

  // One wave object of the map, with these properties over a plain one.
  static ValueMap waveObject(const ValueMap& extra = {}) {
    ValueMap object = {{"name", Value("wave")},       {"EnterInfo", Value("")}, {"PlayInfo", Value("")},
                       {"ExitInfo", Value("")},       {"FormCount", Value(1)},  {"EnterInterval", Value(0.0)},
                       {"FormSpace", Value("{0,0}")}, {"EnemyID", Value(0)},    {"EmitDelay", Value(0.0)},
                       {"x", Value(540.0)},           {"y", Value(1500.0)}};
    for (const auto& [key, value] : extra) object[key] = value;
    return object;
  }
  static RefPtr<Formation> wave(const ValueMap& extra, int tier = 0) {
    RefPtr<Formation> made = engine::create<Formation>();
    EXPECT_TRUE(made->initFormation(waveObject(extra), tier));
    made->onStart();
    return made;
  }
  static size_t enemies() { return model().getEnemies().size(); }
  // The enemy ids of the current group's waves (those of earlier groups stay while nothing
  // steps them).
  static std::vector<int> groupEnemies() {
    std::vector<int> ids;
    for (const auto& each : waves().getWaves()) {
      if (each->getIndex() == waves().getGroupCounter()) ids.push_back(each->getEnemyID());
    }
    return ids;
  }
};

TEST_F(WaveTest, EachModeHasItsGroupsAndItsBossGroup) {
  struct Case {
    int mode, level, groups, bossGroup, firstEnemy;
  };
  const Case cases[] = {
      {MODE_CAMPAIGN, 18, 10, -1, 4},  // planet 1: tier 1; no boss
      {MODE_CAMPAIGN, 19, 11, 10, 4},  // the tenth level ends with its boss
      {MODE_CAMPAIGN, 75, 10, -1, 0},  // planet 7 takes tier 0 again
      {MODE_ENDLESS, 24, 8, 7, 0},     // no campaign level open: tier 0
      {MODE_TUTORIAL, 9, 7, 6, 0},
  };
  for (const Case& c : cases) {
    waves().reset();
    session().setGameInfo(c.mode, c.level);
    waves().onLoadGameFomations(c.mode, c.level);
    waves().startEmitFormation();
    int groups = 1, bossGroup = -1;
    const std::vector<int> first = groupEnemies();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(*std::min_element(first.begin(), first.end()) / 4, c.firstEnemy / 4)
        << c.mode << " " << c.level;
    do {
      const std::vector<int> ids = groupEnemies();
      if (std::any_of(ids.begin(), ids.end(), [](int id) { return id >= EnemyPlane::kFirstBossId; }))
        bossGroup = waves().getGroupCounter();
    } while (waves().loadNextFormationGroup() && ++groups);
    EXPECT_EQ(groups, c.groups) << c.mode << " " << c.level;
    EXPECT_EQ(bossGroup, c.bossGroup) << c.mode << " " << c.level;
    // After the last group the answer stays no, and the counter stays.
    const int counter = waves().getGroupCounter();
    EXPECT_FALSE(waves().loadNextFormationGroup());
    EXPECT_EQ(waves().getGroupCounter(), counter);
  }
}

// Endless tiers go up to the planet of the furthest open level; the enemy maps stop at tier 6,
// so ordinary enemies take tier 6 from there on, while the boss of tier 9 exists.
TEST_F(WaveTest, EndlessGroupsDrawTheirTierAndOrdinaryEnemiesStopAtTheLastTier) {
  db().setCurCommonLevel(95);
  waves().reset();
  session().setGameInfo(MODE_ENDLESS, 24);
  waves().onLoadGameFomations(MODE_ENDLESS, 24);
  std::vector<int> draws;
  for (int group = 0; group < 8; ++group) draws.insert(draws.end(), {0, 9});
  Random::getInstance().force(draws);
  waves().startEmitFormation();
  // formGroup0 sends enemy 0 of its tier.
  EXPECT_EQ(groupEnemies(), std::vector<int>{24});
  while (waves().getGroupCounter() < 7) waves().loadNextFormationGroup();
  EXPECT_EQ(groupEnemies().front(), EnemyPlane::kFirstBossId + 9) << "BossFormGroup0 with tier 9";
  EXPECT_NE(GameFactory::getInstance()->produceEnemyByID(1009, true, 1)->getTmxdata(), nullptr);
}

TEST_F(WaveTest, AWaveWaitsItsDelayThenSendsOneEnemyAnIntervalAlongItsSpacing) {
  struct Case {
    float interval;
    std::vector<int> sentAtStep;
    int completeAtStep;
  };
  // Delay 1 s, which sixty steps of 1/60 s just miss in single precision; the first enemy goes
  // in the first step of sending.
  const Case cases[] = {{0.5f, {62, 91, 121, 151, 181}, 211}, {0, {62, 62, 62, 62, 62}, 62}};
  for (const Case& c : cases) {
    const size_t before = enemies();
    const RefPtr<Formation> sent = wave({{"FormCount", Value(5)},
                                         {"EnterInterval", Value(c.interval)},
                                         {"EmitDelay", Value(1.0)},
                                         {"FormSpace", Value("{100,0}")},
                                         {"EnemyID", Value(2)},
                                         {"x", Value(200.0)}});
    std::vector<int> sentAt;
    int completeAt = -1;
    for (int step = 1; step <= 240 && completeAt < 0; ++step) {
      sent->onUpdate(kStep);
      while (enemies() - before > sentAt.size()) sentAt.push_back(step);
      if (sent->isComplete()) completeAt = step;
    }
    EXPECT_EQ(sentAt, c.sentAtStep) << c.interval;
    EXPECT_EQ(completeAt, c.completeAtStep) << c.interval;
    for (size_t i = 0; i < 5; ++i) {
      const RootNode* enemy = model().getEnemies()[before + i].get();
      EXPECT_EQ(enemy->getID(), 2);
      EXPECT_EQ(enemy->getGroup(), GROUP_ENEMY);
      EXPECT_FLOAT_EQ(enemy->getPosition().x, 200 + 100.f * static_cast<float>(i)) << i;
    }
  }
}

TEST_F(WaveTest, TheWavesCountWhatTheySendAndAStrongerGroupSendsStrongerEnemies) {
  const int emitted = session().getEmitted();
  // Built for another purpose, such as the level popup's preview: not sent, not counted.
  GameFactory::getInstance()->produceEnemyByID(1, false, 1);
  EXPECT_EQ(session().getEmitted(), emitted);

  RefPtr<Formation> first = wave({{"EnemyID", Value(1)}});
  first->onUpdate(kStep);
  first->onUpdate(kStep);
  EXPECT_EQ(session().getEmitted(), emitted + 1);
  RefPtr<Formation> late = wave({{"EnemyID", Value(1)}});
  late->setIndex(9);
  late->onUpdate(kStep);
  late->onUpdate(kStep);
  const auto* weak = model().getEnemies()[model().getEnemies().size() - 2].get();
  const auto* strong = model().getEnemies().back().get();
  // Group 0 sends at 0.7 of the battle's fight capacity, group 8 on at 1.5.
  EXPECT_EQ(weak->getHp(), static_cast<int64_t>(static_cast<float>(session().getFC()) * 0.7f));
  EXPECT_EQ(strong->getHp(), static_cast<int64_t>(static_cast<float>(session().getFC()) * 1.5f));

  // Without a battle model a wave still counts its enemies as sent, and makes none.
  SessionModel* battleModel = session().getGameModel();
  const size_t before = enemies();
  session().setGameModel(nullptr);
  RefPtr<Formation> lost = wave({{"FormCount", Value(3)}});
  lost->onUpdate(kStep);
  lost->onUpdate(kStep);
  session().setGameModel(battleModel);
  EXPECT_EQ(lost->getFormIndex(), 3);
  EXPECT_EQ(enemies(), before);
}

TEST_F(WaveTest, AWaveObjectWithoutAPropertyIsLeftOut) {
  ValueMap object = waveObject();
  object.erase("FormCount");
  EXPECT_FALSE(engine::create<Formation>()->initFormation(object, 0));
  EXPECT_TRUE(tookError("has no \"FormCount\""));
}

// The waves of a finished group serve the next one: each starts as a new wave would, waiting its
// delay again, and one that something still holds is left to its holder.
TEST_F(WaveTest, TheWavesOfAFinishedGroupServeTheNextAsNewOnes) {
  session().setGameInfo(MODE_CAMPAIGN, 0);
  waves().onLoadGameFomations(MODE_CAMPAIGN, 0);
  // Steps from the group's start to each enemy it sends, until every wave is done.
  const auto sendGroup = [] {
    std::vector<int> sentAt;
    const size_t before = enemies();
    for (int step = 1; step <= 3000 && !waves().canEmitNext(); ++step) {
      waves().onUpdate(kStep);
      while (enemies() - before > sentAt.size()) sentAt.push_back(step);
    }
    return sentAt;
  };
  const auto wavesNow = [] {
    std::vector<const Formation*> now;
    for (const auto& each : waves().getWaves()) now.push_back(each.get());
    return now;
  };
  Random::getInstance().force({9});  // formGroup9: three waves
  waves().startEmitFormation();
  // The frame ends: the new waves are the scheduler's alone.
  AutoreleasePool::getInstance().drain();
  const std::vector<const Formation*> first = wavesNow();
  ASSERT_EQ(first.size(), 3u);
  const RefPtr<Formation> held = waves().getWaves()[1];
  const std::vector<int> firstSent = sendGroup();
  ASSERT_TRUE(waves().canEmitNext());
  EXPECT_TRUE(held->isComplete());

  Random::getInstance().force({9});
  ASSERT_TRUE(waves().loadNextFormationGroup());
  const std::vector<const Formation*> second = wavesNow();
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(std::count(second.begin(), second.end(), held.get()), 0);
  EXPECT_EQ(std::count_if(second.begin(), second.end(),
                          [&first](const Formation* wave) {
                            return std::find(first.begin(), first.end(), wave) != first.end();
                          }),
            2);
  for (const Formation* wave : second) {
    EXPECT_EQ(wave->getIndex(), 1);
    EXPECT_EQ(wave->getFormIndex(), 0);
  }
  EXPECT_EQ(sendGroup(), firstSent);
  EXPECT_TRUE(held->isComplete());
}

TEST_F(WaveTest, APausedSchedulerSendsNothingUntilItResumes) {
  session().setGameInfo(MODE_CAMPAIGN, 0);
  waves().onLoadGameFomations(MODE_CAMPAIGN, 0);
  waves().startEmitFormation();
  waves().onPause();
  const size_t before = enemies();
  for (int i = 0; i < 300; ++i) waves().onUpdate(kStep);
  EXPECT_EQ(enemies(), before);
  EXPECT_FALSE(waves().canEmitNext());
  waves().onResume();
  for (int i = 0; i < 300; ++i) waves().onUpdate(kStep);
  EXPECT_GT(enemies(), before);
}

}  // namespace
