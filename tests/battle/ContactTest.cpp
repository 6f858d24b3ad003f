/*
 * Places scripted planes, bullets, pickups and lasers on top of one another in a running battle
 * and checks what contact does to HP, state and laser fit. The fixture first gets the battle
 * running and holds the waves, then gives the hero known HP and attack. A test puts its entities
 * in place, calls step() to let the contacts take effect, and reads the results back from the
 * entities or from the model's children.
 */
#include "engine/effects/ParticleSystem.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::ScriptedEntity;

// A laser that remembers how it was fitted: 0 while touching, 1 on letting go.
class FittedLaser : public ScriptedEntity {
 public:
  std::vector<int> fits;
  void toFitTarget(RootNode*, int mode, const Vec2&) override { fits.push_back(mode); }
};

class ContactTest : public testsupport::BattleTest {
 protected:
  ContactTest() {
    playUntilRunning();
    holdWaves();
    hero().setState(STATE_HELD);  // it takes hits and fires nothing
    hero().setHpAll(100000);
    hero().setHp(100000);
    hero().setAtk(11);
  }

  // The attack of 7 differs from the hero's 11, so the HP lost tells which side dealt the damage.
  static ScriptedEntity* target(const Vec2& at, int64_t hp = 100000) {
    ScriptedEntity* enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, at, 40);
    enemy->setHpAll(hp);
    enemy->setHp(hp);
    enemy->setAtk(7);
    return enemy;
  }
  static std::vector<std::string> hitEffects() {
    std::vector<std::string> files;
    for (const auto& child : model().getChildren()) {
      if (const auto* effect = dynamic_cast<const ParticleSystem*>(child.get()))
        files.push_back(effect->getFile());
    }
    return files;
  }
};

TEST_F(ContactTest, ThePlanesHurtEachOtherInEveryStepTheyTouch) {
  ScriptedEntity* enemy = target(hero().getPosition());
  for (int steps = 1; steps <= 3; ++steps) {
    step();
    EXPECT_EQ(hero().getHp(), 100000 - 7 * steps);
    EXPECT_EQ(enemy->getHp(), 100000 - 11 * steps);
  }
  // Once they are apart, neither of the next two steps costs HP: the hero stays at 100000 - 21 =
  // 99979.
  enemy->setPosition({100, 1800});
  step(2);
  EXPECT_EQ(hero().getHp(), 100000 - 7 * 3);
}

TEST_F(ContactTest, OneSideNeverTouchesItself) {
  ScriptedEntity* first = target({300, 1500});
  ScriptedEntity* second = target({300, 1500});
  // The two shots share one spot, 400 away from the enemies: they must not destroy each other
  // although their sides differ.
  ScriptedEntity* enemyShot = scripted(CLASS_BULLET, GROUP_ENEMY, {700, 1500}, 10);
  ScriptedEntity* heroShot = scripted(CLASS_BULLET, GROUP_HERO, {700, 1500}, 10);
  enemyShot->setAtk(5);
  heroShot->setAtk(5);
  step(2);
  EXPECT_EQ(first->getHp(), 100000);
  EXPECT_EQ(second->getHp(), 100000);
  EXPECT_EQ(enemyShot->getState(), STATE_ACTIVE);
  EXPECT_EQ(heroShot->getState(), STATE_ACTIVE);
}

TEST_F(ContactTest, ABulletHitsOnceAndShowsTheHitOfItsKind) {
  struct Case {
    int side, id;
    const char* effect;
  };
  const Case cases[] = {
      {GROUP_HERO, 6, "particle/bulletBomb(9).plist"},  {GROUP_HERO, 0, "particle/bulletBomb(0).plist"},
      {GROUP_HERO, 30, "particle/bulletBomb(3).plist"}, {GROUP_ENEMY, 1, "particle/bulletBomb(1).plist"},
      {GROUP_ENEMY, 7, "particle/bulletBomb(9).plist"}, {GROUP_ENEMY, 12, "particle/bulletBomb(1).plist"}};
  for (const Case& c : cases) {
    // An enemy bullet hits the hero, a hero bullet an enemy.
    ScriptedEntity* enemy = c.side == GROUP_HERO ? target({300, 1500}) : nullptr;
    const Vec2 at = enemy ? enemy->getPosition() : hero().getPosition();
    // HP is compared with its value just before the shot, because the hero is not healed between
    // cases: the three enemy bullets take it to 99975, 99950 and 99925.
    const int64_t hp = enemy ? enemy->getHp() : hero().getHp();
    ScriptedEntity* bullet = scripted(CLASS_BULLET, c.side, at, 10);
    bullet->setID(c.id);
    bullet->setAtk(25);
    step();
    EXPECT_EQ(bullet->getState(), STATE_DESTROYED) << c.id;
    EXPECT_EQ(enemy ? enemy->getHp() : hero().getHp(), hp - 25) << c.id;
    EXPECT_EQ(hitEffects(), std::vector<std::string>{c.effect}) << c.side << " " << c.id;
    // Destroyed, it is no longer active: its contact ends there.
    step();
    EXPECT_EQ(enemy ? enemy->getHp() : hero().getHp(), hp - 25) << c.id;
    // The next target stands on the same spot, so this one must be out of the fight or the next
    // bullet would meet both. The wait then empties hitEffects(), which has to hold a single file
    // in each case.
    if (enemy) enemy->setState(STATE_FINISHED);
    step(30);  // the effects end
  }
}

TEST_F(ContactTest, AShotTakesItsWholeAttackOffTheHpOfALateBoss) {
  ScriptedEntity* boss = target({300, 1500}, 3456000000);  // a level-99 boss
  // The HP is past the signed 32-bit range, where neighbouring floats lie 256 apart, so a
  // subtraction done in float would lose an attack of 1 or 100. 16777217 is 2^24 + 1, the first
  // whole number a float cannot hold.
  for (const int64_t attack : {1, 100, 16777217}) {
    ScriptedEntity* bullet = scripted(CLASS_BULLET, GROUP_HERO, boss->getPosition(), 10);
    bullet->setAtk(attack);
    const int64_t hp = boss->getHp();
    step();
    EXPECT_EQ(boss->getHp(), hp - attack) << attack;
  }
}

TEST_F(ContactTest, APickupTouchingTheHeroIsCollectedEvenThroughTheShield) {
  hero().shield(5);
  const int64_t hp = hero().getHp();
  ScriptedEntity* pickup = scripted(CLASS_PROP, GROUP_ENEMY, hero().getPosition(), 20);
  pickup->setAtk(50);
  step();
  EXPECT_EQ(pickup->getState(), STATE_COLLECTED);
  EXPECT_EQ(hero().getHp(), hp);
}

TEST_F(ContactTest, ALaserFitsToWhatItTouchesAndLetsGoWhenItSeparates) {
  auto* laser = scripted<FittedLaser>(CLASS_LASER, GROUP_HERO, {300, 1500}, 20);
  ScriptedEntity* enemy = target({300, 1500});
  step(3);
  EXPECT_EQ(laser->fits, (std::vector<int>{0, 0, 0}));
  // Two steps apart add a single 1: letting go is told once, touching in each step.
  enemy->setPosition({900, 1500});
  step(2);
  EXPECT_EQ(laser->fits, (std::vector<int>{0, 0, 0, 1}));
  // Separating from an enemy that is no longer active lets nothing go.
  enemy->setPosition({300, 1500});
  step();
  enemy->setState(STATE_RESET);
  enemy->setPosition({900, 1500});
  step(2);
  EXPECT_EQ(laser->fits, (std::vector<int>{0, 0, 0, 1, 0}));
}

}  // namespace
