#include <algorithm>
#include <map>

#include "battle/Bomb.h"
#include "battle/EnemyPlane.h"
#include "battle/Formation.h"
#include "battle/GameFactory.h"
#include "battle/Prop.h"
#include "core/data/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/effects/SkeletonAnimation.h"
#include "support/BattleTest.h"
#include "support/StubScreen.h"

namespace {

using namespace orvo;
using namespace engine;

constexpr int kSecond = 60;

class BattleFlowTest : public testsupport::BattleTest {
 protected:
  BattleFlowTest() {
    playUntilRunning();
    hero().setHpAll(1000000);
    hero().setHp(1000000);
  }

  static FormationManager& waves() { return *FormationManager::getInstance(); }
  // A wave of one boss comes out of the waves, as the last group of a tenth level sends it.
  static EnemyPlane* sendBoss() {
    RefPtr<Formation> wave = engine::create<Formation>();
    wave->initFormation({{"EnterInfo", Value("")},
                         {"PlayInfo", Value("")},
                         {"ExitInfo", Value("")},
                         {"FormCount", Value(1)},
                         {"EnterInterval", Value(0.0)},
                         {"FormSpace", Value("{0,0}")},
                         {"EnemyID", Value(1000)},
                         {"EmitDelay", Value(0.0)},
                         {"x", Value(540.0)},
                         {"y", Value(1500.0)}},
                        0);
    wave->onStart();
    wave->onUpdate(kStep);
    wave->onUpdate(kStep);
    return static_cast<EnemyPlane*>(model().getBoss());
  }
  // The pickups listed, by kind.
  static std::map<int, int> propsByKind() {
    std::map<int, int> kinds;
    for (const EntityHandle& prop : model().getProps()) {
      if (prop.get()) ++kinds[prop.get()->getID()];
    }
    return kinds;
  }
  // Ends every pickup listed, without its effect or score.
  void clearProps() {
    for (const EntityHandle& prop : model().getProps()) {
      if (prop.get()) prop.get()->setState(STATE_FINISHED);
    }
    step();
  }
  static int timesPlayed(int sound) {
    const std::string call = "play " + SoundManager::getSoundFilename(sound);
    const auto& calls = AudioEngine::getInstance().getCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  static const SkeletonAnimation* warning() {
    for (const auto& child : model().getChildren()) {
      if (child->getLocalZOrder() == 11 && dynamic_cast<SkeletonAnimation*>(child.get()))
        return static_cast<SkeletonAnimation*>(child.get());
    }
    return nullptr;
  }

  testsupport::StubScreens stubs;
};

TEST_F(BattleFlowTest, ABossArrivesBehindAThreeSecondWarningThatHoldsTheHeroAndTheWaves) {
  const int warnings = timesPlayed(SOUND_BOSS_WARNING);
  EnemyPlane* boss = sendBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(battle().getGameState(), GAME_BOSS_ARRIVING);
  EXPECT_EQ(hero().getState(), STATE_HELD);
  EXPECT_EQ(waves().getState(), FORMATIONS_PAUSED);
  EXPECT_NE(warning(), nullptr);
  EXPECT_EQ(timesPlayed(SOUND_BOSS_WARNING), warnings + 1);
  EXPECT_EQ(SoundManager::getInstance()->getMusicFile(), "music/music(2).ogg");

  // Held, the hero does not fire but can be moved; the group waiting to send sends nothing.
  const size_t shots = model().getHeroBullets().size(), enemies = model().getEnemies().size();
  const Vec2 at = hero().getPosition();
  hero().moveTo(Vec2(60, 0));
  step(3 * kSecond - 10);
  EXPECT_EQ(battle().getGameState(), GAME_BOSS_ARRIVING);
  EXPECT_FLOAT_EQ(hero().getPosition().x, at.x + 60);
  EXPECT_LE(model().getHeroBullets().size(), shots);
  EXPECT_EQ(model().getEnemies().size(), enemies);

  step(20);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(hero().getState(), STATE_ACTIVE);
  EXPECT_EQ(waves().getState(), FORMATIONS_RUNNING);
  EXPECT_EQ(warning(), nullptr);
  step(kSecond);
  EXPECT_GT(model().getEnemies().size(), enemies) << "the waves go on";
}

TEST_F(BattleFlowTest, BelowHalfItsHpTheBossChangesPhaseAndDropsAShieldASupplyAndASuperPowerUp) {
  EnemyPlane* boss = sendBoss();
  holdWaves();
  step(4 * kSecond);
  ASSERT_EQ(battle().getGameState(), GAME_PLAYING);
  clearProps();
  boss->setHp(boss->getHpAll() / 2);
  step();
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING) << "half is not below half";
  boss->setHp(boss->getHpAll() / 2 - 1);
  step();
  EXPECT_EQ(battle().getGameState(), GAME_BOSS_CHANGING);
  EXPECT_EQ(hero().getState(), STATE_HELD);
  EXPECT_EQ(boss->getState(), STATE_CHANGING);
  EXPECT_EQ(propsByKind(), (std::map<int, int>{{7, 1}, {9, 1}, {10, 1}}));
  // Dropped at the boss, and drifting off since.
  for (const EntityHandle& prop : model().getProps())
    EXPECT_LT(prop.get()->getPosition().distance(boss->getPosition()), 4);
  step(5 * kSecond + 10);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(hero().getState(), STATE_ACTIVE);
  EXPECT_EQ(boss->getLauncherGrade(), 1);
  EXPECT_EQ(boss->getState(), STATE_ACTIVE);
}

// A kill gives coins and an explosion by the enemy's size class, and a power-up when the drop
// roll is at most the class's rate (0, 40, 50, 60): a pick below 60 is a weapon power-up, below
// 80 a shield, else a supply. A boss always gives three, and its sound.
TEST_F(BattleFlowTest, AKillDropsCoinsAndAPowerUpByTheEnemysSizeClass) {
  holdWaves();
  hero().setState(STATE_HELD);
  struct Case {
    int id, soundRoll, dropRoll, pick;
    int coins, dropped;
    float scale;
    bool sound;
  };
  const Case cases[] = {
      {0, 50, 1, 0, 1, -1, 3.3f, true},    // rate 0: never
      {1, 49, 40, 59, 2, 8, 5.0f, false},  // rate 40, roll 40; pick 59
      {1, 50, 41, 0, 2, -1, 5.0f, true},   // roll 41: none
      {2, 100, 1, 60, 4, 7, 2.5f, true},   // pick 60
      {3, 1, 60, 79, 6, 7, 3.3f, false},   // pick 79
      {7, 1, 60, 80, 6, 9, 3.3f, false},   // tier 1, size class 3; pick 80
      {2, 1, 50, 100, 4, 9, 2.5f, false},  // pick 100
      {1000, 1, 0, 0, 30, 8, 5.0f, true},  // a boss: three picks of 0, whatever the rolls
  };
  for (const Case& c : cases) {
    clearProps();
    sendEnemy(c.id, {300, 1400})->setState(STATE_DESTROYED);
    const bool boss = c.id >= EnemyPlane::kFirstBossId;
    // The draws in the order the kill makes them: the sound and drop rolls, the explosion's
    // turn, each coin's jump height and turn, and each power-up's pick and heading.
    std::vector<int> draws{c.soundRoll};
    if (!boss) draws.push_back(c.dropRoll);
    draws.push_back(0);
    for (int i = 0; i < c.coins; ++i) draws.insert(draws.end(), {250, 0});
    for (int i = 0; i < (boss ? 3 : c.dropped >= 0); ++i) draws.insert(draws.end(), {c.pick, 0});
    Random::getInstance().force(draws);
    const int kills = GameManager::getInstance()->getKilled();
    const int sound = boss ? SOUND_BOSS_DESTROYED : SOUND_ENEMY_DESTROYED + c.id % 4;
    const int played = timesPlayed(sound);
    step();
    std::map<int, int> expected{{3, c.coins}};
    if (c.dropped >= 0) expected[c.dropped] = boss ? 3 : 1;
    EXPECT_EQ(propsByKind(), expected) << c.id << " " << c.dropRoll << " " << c.pick;
    EXPECT_EQ(timesPlayed(sound) - played, c.sound ? 1 : 0) << c.id << " " << c.soundRoll;
    EXPECT_EQ(GameManager::getInstance()->getKilled(), kills + 1);
    const Bomb* explosion = nullptr;
    for (const auto& child : model().getChildren()) {
      if (auto* bomb = dynamic_cast<Bomb*>(child.get())) explosion = bomb;
    }
    ASSERT_NE(explosion, nullptr);
    EXPECT_FLOAT_EQ(explosion->getScaleX(), c.scale) << c.id;
  }
}

TEST_F(BattleFlowTest, AnEnemyThatOnlyLeftGivesNothing) {
  holdWaves();
  clearProps();
  EnemyPlane* enemy = sendEnemy(1, {300, 1400});
  const int kills = GameManager::getInstance()->getKilled();
  enemy->setState(STATE_FINISHED);
  step();
  EXPECT_TRUE(propsByKind().empty());
  EXPECT_EQ(GameManager::getInstance()->getKilled(), kills);
}

// Coins within the hero's 600 are pulled in and collected from the next step on; any pickup
// within its 100 is collected. Collected coins score when the model removes them.
TEST_F(BattleFlowTest, PickupsAreCollectedWithinTheHerosReachAndCoinsArePulledInFromFurther) {
  holdWaves();
  struct Case {
    int kind;
    float distance;
    bool pulled;
    int collectedAfter;  // steps; 0: not within a second
  };
  const Case cases[] = {
      {3, 500, true, 0}, {3, 90, true, 2}, {7, 500, false, 0}, {7, 90, false, 1}, {9, 90, false, 1}};
  for (const Case& c : cases) {
    clearProps();
    const Vec2 at = hero().getPosition() + Vec2(0, c.distance);
    Prop* prop = GameFactory::getInstance()->producePropByID(c.kind);
    prop->initPropInfo(at);
    // Held where it was dropped, and out of touch: only the model's reach counts here.
    prop->setPhysicsBody(nullptr);
    prop->actions().stopAll();
    prop->jumpCallback();
    prop->setV(0);
    prop->setA(0);
    prop->setAngle(90);
    model().addRootNode(prop);
    const EntityHandle handle(prop);
    const int score = GameManager::getInstance()->getScore();
    step();
    EXPECT_EQ(prop->getTargetRootNode() == &hero(), c.pulled) << c.kind << " " << c.distance;
    int collectedAfter = 0;
    for (int i = 1; i <= kSecond && !collectedAfter; ++i) {
      if (!handle.get() || handle.get()->getState() == STATE_DESTROYED) collectedAfter = i;
      if (!collectedAfter) step();
    }
    if (c.collectedAfter == 0 && c.pulled) {
      EXPECT_GT(collectedAfter, 2) << "a coin pulled from 500 away arrives later";
    } else {
      EXPECT_EQ(collectedAfter, c.collectedAfter) << c.kind << " " << c.distance;
    }
    step();
    EXPECT_EQ(GameManager::getInstance()->getScore() - score, c.kind == 3 && collectedAfter ? 5 : 0)
        << c.kind;
  }
  EXPECT_TRUE(hero().isShield()) << "the shield was picked up";
  EXPECT_EQ(hero().getHp(), hero().getHpAll()) << "a supply at full HP is still used up";
}

TEST_F(BattleFlowTest, TheHeroFallsIsRevivedWithABombFullHpAndAShieldAndThenFallsForGood) {
  holdWaves();
  clearProps();
  UserDefaultDB& db = *UserDefaultDB::getInstance();
  db.addGem(10 - db.getGem());
  EnemyPlane* enemy = sendEnemy(3, {300, 1400});
  enemy->setHpAll(100000000);
  enemy->setHp(100000000);
  step();
  const Vec2 fell = hero().getPosition();
  hero().setHp(1);
  hero().beHurt(5);
  step();
  EXPECT_EQ(model().getState(), MODEL_FAILED);
  EXPECT_EQ(propsByKind(), (std::map<int, int>{{7, 1}, {9, 1}, {10, 1}})) << "dropped where it fell";
  for (const EntityHandle& prop : model().getProps()) EXPECT_LT(prop.get()->getPosition().distance(fell), 4);
  const int offers = stubs.opened(SCREEN_REVIVE);
  step(2 * kSecond);
  ASSERT_EQ(battle().getGameState(), GAME_REVIVE_OFFER);
  EXPECT_EQ(stubs.opened(SCREEN_REVIVE), offers + 1);

  GameManager::getInstance()->setReviveNum(1);  // as the revive screen counts it
  const int64_t enemyHp = enemy->getHp();
  model().revivePlane();
  EXPECT_EQ(enemy->getHp(), enemyHp - hero().getAtk() * 300) << "the bomb";
  EXPECT_EQ(hero().getHp(), hero().getHpAll());
  step(2 * kSecond);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(model().getState(), MODEL_RUNNING);
  EXPECT_EQ(hero().getState(), STATE_ACTIVE);
  EXPECT_TRUE(hero().isShield());

  step(6 * kSecond);
  hero().setHp(1);
  hero().beHurt(5);
  EXPECT_EQ(statesOver(3 * kSecond), (std::vector<int>{GAME_PLAYING, GAME_DEFEAT}));
}

}  // namespace
