#include <algorithm>
#include <array>
#include <set>

#include "battle/EndlessGameModel.h"
#include "core/data/SoundManager.h"
#include "support/BattleTest.h"
#include "support/StubScreen.h"

namespace {

using namespace orvo;
using namespace engine;

class EndlessModelTest : public testsupport::BattleTest {
 protected:
  EndlessModelTest() : BattleTest(MODE_ENDLESS) {}

  static EndlessGameModel& endless() { return dynamic_cast<EndlessGameModel&>(model()); }
  static FormationManager& waves() { return *FormationManager::getInstance(); }
  static int level() { return GameManager::getInstance()->getLevel(); }
  static int held(int item) { return db().getMaterial(MATERIAL_BATTLE_ITEM, item).count; }
  static void hold(int item, int count) { db().addMaterial(MATERIAL_BATTLE_ITEM, item, count - held(item)); }
  static void saveRun(int round, int score) {
    db().setEndlessLevel(round);
    db().setEndlessScore(score);
  }

  // A new endless battle from what is saved now, played until it runs.
  void startRun() {
    GameManager::getInstance()->setGameInfo(MODE_ENDLESS, 0);
    switchTo(SCENE_BATTLE);
    playUntilRunning();
  }
  // A hero that shoots anything down at once and outlives every round.
  static void makeHeroUnbeatable() {
    hero().setAtk(100000000);
    hero().setHpAll(1000000000);
    hero().setHp(1000000000);
  }
  // Once the hero can be hit again (a revive sprints, and may pick up the shield that the loss
  // dropped), it is destroyed.
  void loseHero() {
    for (int i = 0; i < 1200 && (hero().isSprinting() || hero().isShield()); ++i) step();
    killHero();
    ASSERT_EQ(hero().getState(), STATE_DESTROYED);
  }
  // Steps until the round counter moves on (a round was cleared), at most that many frames.
  void playUntilNextRound(int frames = 20000) {
    const int round = endless().getRound();
    for (int i = 0; i < frames && endless().getRound() == round; ++i) step();
    ASSERT_EQ(endless().getRound(), round + 1) << "the round of level " << level() << " was not cleared";
  }

  testsupport::StubScreens stubs;
};

// Round r plays formation level 5r + 4, from the saved round on, one round straight after the
// other: no victory, the model keeps running and the battle music comes back after the boss's.
TEST_F(EndlessModelTest, RoundsGoOnFromTheSavedRoundAtLevelFiveRPlusFour) {
  struct Case {
    int savedRound, firstLevel;
  };
  // A saved round below 0 comes from a damaged store and plays round 0.
  for (const Case& test : {Case{0, 4}, Case{6, 34}, Case{-3, 4}}) {
    SCOPED_TRACE(test.savedRound);
    saveRun(test.savedRound, 0);
    startRun();
    EXPECT_EQ(level(), test.firstLevel);
    EXPECT_EQ(endless().getRound(), (test.firstLevel - 4) / 5 + 1);
    EXPECT_EQ(waves().getGroupCount(), 8);
    EXPECT_EQ(waves().getBossIndex(), 7);

    makeHeroUnbeatable();
    ASSERT_NO_FATAL_FAILURE(playUntilNextRound());
    EXPECT_EQ(level(), test.firstLevel + 5);
    EXPECT_EQ(waves().getGroupCounter(), 0);
    EXPECT_EQ(model().getState(), MODEL_RUNNING);
    EXPECT_EQ(SoundManager::getInstance()->getMusicFile(), SoundManager::getMusicFilename(MUSIC_BATTLE));
    EXPECT_EQ(stubs.opened(SCREEN_VICTORY), 0);
    // Nothing is saved while the run goes on.
    EXPECT_EQ(db().getEndlessLevel(), test.savedRound);
  }
}

// Each group draws its tier up to the planet of the furthest open campaign level. Ordinary
// enemies stop at the last tier of the enemy maps, bosses keep theirs, and a round drawing tiers
// past the maps is still cleared.
TEST_F(EndlessModelTest, TiersReachTheFurthestPlanetAndEveryRoundCanBeCleared) {
  struct Case {
    int openLevel, lastTier;
  };
  for (const Case& test : {Case{0, 0}, Case{35, 3}, Case{99, 9}}) {
    SCOPED_TRACE(test.openLevel);
    db().setCurCommonLevel(test.openLevel);
    saveRun(0, 0);
    startRun();
    makeHeroUnbeatable();
    std::set<int> tiers, enemyIds;
    const int round = endless().getRound();
    for (int i = 0; i < 20000 && endless().getRound() == round; ++i) {
      step();
      tiers.insert(waves().getTier());
      for (const EntityHandle& enemy : model().getEnemies()) {
        if (enemy.get()) enemyIds.insert(enemy.get()->getID());
      }
    }
    ASSERT_EQ(endless().getRound(), round + 1) << "the round did not end";
    EXPECT_GE(*tiers.begin(), 0);
    EXPECT_LE(*tiers.rbegin(), test.lastTier);
    for (int id : enemyIds) {
      if (id >= EnemyPlane::kFirstBossId)
        EXPECT_LE(id, EnemyPlane::kFirstBossId + test.lastTier);
      else
        EXPECT_LT(id, 4 * FormationManager::kEnemyTiers) << "enemy " << id << " has no map";
    }
  }
}

// The items for the start are spent and applied only when held; the revive item waits for a loss.
TEST_F(EndlessModelTest, BattleItemsAreSpentAndAppliedAtTheStartOnlyWhenHeld) {
  struct Case {
    std::vector<int> items;
  };
  const std::array<float, 4> baseRates = {0, 40, 50, 60};
  for (const Case& test : {Case{{}}, Case{{ITEM_HP, ITEM_ATTACK}}, Case{{ITEM_SPRINT, ITEM_DROPS}},
                           Case{{ITEM_HP, ITEM_ATTACK, ITEM_SPRINT, ITEM_REVIVE, ITEM_DROPS}}}) {
    SCOPED_TRACE(test.items.size());
    const auto holds = [&](int item) { return std::count(test.items.begin(), test.items.end(), item) > 0; };
    for (int item = ITEM_HP; item <= ITEM_DROPS; ++item) hold(item, holds(item) ? 2 : 0);
    saveRun(0, 0);
    GameManager::getInstance()->setGameInfo(MODE_ENDLESS, 0);
    switchTo(SCENE_BATTLE);
    const int64_t hp = hero().getHpAll();
    const int64_t attack = hero().getAtk();
    GameManager::getInstance()->updateRandomPropRate(-1);
    playUntilRunning();

    for (int item = ITEM_HP; item <= ITEM_DROPS; ++item) {
      const bool spent = holds(item) && item != ITEM_REVIVE;
      EXPECT_EQ(held(item), holds(item) ? (spent ? 1 : 2) : 0) << "item " << item;
    }
    EXPECT_EQ(hero().getHpAll(), holds(ITEM_HP) ? static_cast<int64_t>(hp * 1.3f) : hp);
    EXPECT_EQ(hero().getHp(), hero().getHpAll());
    EXPECT_EQ(hero().getAtk(), holds(ITEM_ATTACK) ? static_cast<int64_t>(attack * 1.3f) : attack);
    EXPECT_EQ(hero().isSprinting(), holds(ITEM_SPRINT));
    for (int size = 0; size < 4; ++size)
      EXPECT_FLOAT_EQ(GameManager::getInstance()->getRandomPropRate(size),
                      baseRates[size] * (holds(ITEM_DROPS) ? 1.5f : 1.f));
  }
}

// Each revive item brings the hero back, healed and sprinting; the loss after the last ends the
// run 3 s after the hero's destruction, with the endless result and the box room opened.
TEST_F(EndlessModelTest, RevivesSpendTheirItemsAndTheNextLossEndsTheRun) {
  hold(ITEM_REVIVE, 2);
  saveRun(3, 0);
  startRun();
  for (int revive = 1; revive <= 2; ++revive) {
    SCOPED_TRACE(revive);
    ASSERT_NO_FATAL_FAILURE(loseHero());
    step(2 * 60 + 2);
    EXPECT_EQ(held(ITEM_REVIVE), 2 - revive);
    EXPECT_EQ(model().getState(), MODEL_RUNNING);
    EXPECT_TRUE(hero().isVisible());
    EXPECT_TRUE(hero().isSprinting());
    EXPECT_EQ(hero().getHp(), hero().getHpAll());
  }
  ASSERT_NO_FATAL_FAILURE(loseHero());
  step(3 * 60 - 1);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING) << "ended before the last second";
  step(3);
  EXPECT_EQ(battle().getGameState(), GAME_ENDLESS_OVER);
  EXPECT_EQ(model().getState(), MODEL_FAILED);
  EXPECT_EQ(stubs.opened(SCREEN_ENDLESS_RESULT), 1);
  EXPECT_EQ(stubs.opened(SCREEN_REVIVE), 0);
  EXPECT_EQ(db().getGuide(TUTORIAL_BOX_ROOM).state, TUTORIAL_DUE);
  EXPECT_EQ(stored("endlessLevel"), "1");
}

// A lost run, or one given up from the pause screen, saves its score less 10000 and its round less
// 3, never below 0, at once; the next run starts from them. A second end changes nothing more.
TEST_F(EndlessModelTest, TheEndOfARunSavesALoweredScoreAndRoundOnce) {
  struct Case {
    int savedRound, score, roundLeft, scoreLeft;
  };
  for (const Case& test :
       {Case{6, 25000, 4, 15000}, Case{1, 8000, 0, 0}, Case{2, 10000, 0, 0}, Case{3, 10001, 1, 1}}) {
    SCOPED_TRACE(test.score);
    saveRun(test.savedRound, 0);
    startRun();
    GameManager::getInstance()->setScore(test.score);
    model().gotoFail();
    model().gotoFail();
    EXPECT_EQ(endless().getRound(), test.roundLeft);
    EXPECT_EQ(stored("endlessLevel"), std::to_string(test.roundLeft));
    EXPECT_EQ(stored("endlessSocre"), std::to_string(test.scoreLeft));
    EXPECT_EQ(battle().getGameState(), GAME_ENDLESS_OVER);

    startRun();
    EXPECT_EQ(GameManager::getInstance()->getScore(), test.scoreLeft);
    EXPECT_EQ(level(), EndlessGameModel::levelOfRound(test.roundLeft));
  }
}

}  // namespace
