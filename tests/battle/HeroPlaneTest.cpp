/*
 * Checks the hero's plane together with the wingmen, missile pod and armor it wears, which follow
 * its position, its state and its power level. Time passes in two ways: step() plays frames, in
 * which moves and other actions advance, while fly() also runs the hero's own update, on which its
 * shield, sprint and power timers depend. Tests that wait for a timer therefore use fly(), and
 * those that only wait for a movement can use step().
 */
#include "battle/HeroPlane.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "support/WeaponTest.h"

namespace {

using namespace orvo;
using namespace engine;

// The hero of the sample pack (plane 0) in the model's layer with wingman pair 0, pod 0 and
// armor 0, active at (540, 600).
class HeroPlaneTest : public testsupport::WeaponTest {
 protected:
  // The wingmen become children of the model and are placed around the hero, so the model, the
  // position and the parent are set before anything is equipped. The hero is made active last,
  // with its equipment complete.
  HeroPlaneTest() {
    hero = GameFactory::getInstance()->producePlaneByID(0);
    hero->setGroup(GROUP_HERO);
    hero->setGameModel(&model());
    hero->setPosition(540, 600);
    model().addChild(hero, 8);
    hero->equipWingman(0);
    hero->equipMissile(0);
    hero->equipArmor(0, false);
    hero->setState(STATE_ACTIVE);
  }

  // One battle step of the hero and one frame of its actions.
  void fly(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // The hero's update comes before the frame, so an action that it starts already advances in
      // the same round.
      hero->onUpdate(kStep);
      step();
    }
  }

  // The launcher index and count of the plane, its wingmen and its pod.
  std::vector<std::pair<int, int>> levels() const {
    std::vector<std::pair<int, int>> found;
    // The casts give the list a single pointer type. All four parts must be equipped, as each
    // pointer is used without a check.
    for (QNPlane* plane : {static_cast<QNPlane*>(hero), static_cast<QNPlane*>(hero->getLeftWingman()),
                           static_cast<QNPlane*>(hero->getRightWingman()),
                           static_cast<QNPlane*>(hero->getMissileLauncher())}) {
      int count = 0;
      plane->forEachLauncher([&count](Launcher*) { ++count; });
      found.emplace_back(plane->getLauncherIndex(), count);
    }
    return found;
  }

  HeroPlane* hero = nullptr;
};

TEST_F(HeroPlaneTest, TheEquipmentSitsAroundThePlaneAndFollowsItWhenItIsNotDragged) {
  // "leftWingman" (-60, 60) and "rightWingman" (260, 60) around the centre (100, 100).
  EXPECT_AT(hero->getLeftWingmanOffset(), -160, -40);
  EXPECT_AT(hero->getRightWingmanOffset(), 160, -40);
  // 540 - 160 and 600 - 40: the offset is added to the hero's position in the model's coordinates.
  EXPECT_AT(hero->getLeftWingman()->getPosition(), 380, 560);
  EXPECT_EQ(hero->getLeftWingman()->getParent(), &model());
  EXPECT_EQ(hero->getLeftWingman()->getOwner(), hero);
  EXPECT_EQ(hero->getLeftWingman()->getGroup(), GROUP_HERO);
  // Unlike the wingmen, the pod is a child of the hero, so its (100, 100) is measured inside the
  // plane and it moves along by itself.
  EXPECT_EQ(hero->getMissileLauncher()->getParent(), hero);
  EXPECT_AT(hero->getMissileLauncher()->getPosition(), 100, 100);
  // The armor stands at (450, -180) from the hero. After the move to (500, 300) below, the same
  // distance gives (950, 120).
  EXPECT_AT(hero->getArmor()->getPosition(), 990, 420);
  EXPECT_FALSE(hero->getArmor()->getSpineAnimation()->isVisible());
  // In this state the hero is not being dragged, so its equipment is placed at once instead of
  // retracing a trail.
  hero->setState(STATE_FLYING_IN);
  hero->setPosition(500, 300);
  EXPECT_AT(hero->getRightWingman()->getPosition(), 660, 260);
  EXPECT_AT(hero->getArmor()->getPosition(), 950, 120);

  // Equipping what is worn changes nothing; -1 takes it off.
  Wingman* left = hero->getLeftWingman();
  hero->equipWingman(0);
  EXPECT_EQ(hero->getLeftWingman(), left);
  EXPECT_AT(left->getPosition(), 340, 260);
  hero->equipWingman(-1);
  hero->equipArmor(-1, false);
  EXPECT_EQ(hero->getLeftWingman(), nullptr);
  EXPECT_EQ(left->getParent(), nullptr);
  EXPECT_EQ(hero->getArmor(), nullptr);
  EXPECT_EQ(hero->getArmorEV().fc, 0);
}

TEST_F(HeroPlaneTest, ADragStaysInTheActiveAreaAndTheWingmenRetraceItAHundredMovesBehind) {
  const auto moved = [this](const Vec2& delta) {
    // At 60 frames a second the move takes three frames, each a third of the way. A fourth makes
    // sure it is over.
    hero->moveTo(delta);
    step(4);  // the 0.05 s move ends
  };
  // Frame by frame: 600 to 450 and 300; 150 is refused.
  moved({0, -450});
  EXPECT_NEAR(hero->getPosition().y, 300, 0.01);
  // Thirds of 700 lead from 540 to 773 and 1007. The last, 1240, is outside and refused, so the
  // hero stops between 1000 and 1080.
  moved({700, 0});  // off the right edge
  EXPECT_LE(hero->getPosition().x, 1080);
  EXPECT_GT(hero->getPosition().x, 1000);
  hero->setState(STATE_SPRINTING);
  const Vec2 before = hero->getPosition();
  moved({0, 100});
  EXPECT_EQ(hero->getPosition(), before) << "no drag while sprinting";

  // Each position set while dragged is recorded; from the hundredth on, the wingmen follow.
  hero->setState(STATE_ACTIVE);
  fly();  // the glide of the moves above starts and the trail empties
  EXPECT_EQ(hero->getTrailSize(), 0u);
  const Vec2 wingmanBefore = hero->getLeftWingman()->getPosition();
  hero->setPosition(100, 100);  // outside: refused, recorded where it is
  EXPECT_EQ(hero->getTrailSize(), 1u);
  const Vec2 first = hero->getPosition();
  // Together with the refused position, these 98 make 99 records, one short of what moves the
  // wingmen.
  for (int i = 1; i < 99; ++i) hero->setPosition(first.x, first.y + i);
  EXPECT_EQ(hero->getTrailSize(), 99u);
  EXPECT_NEAR(hero->getLeftWingman()->getPosition().distance(wingmanBefore), 0, 50) << "not yet";
  hero->setPosition(first.x, first.y + 99);
  // The hundredth record releases the oldest one, so the wingmen stand around the hero's first
  // recorded position.
  EXPECT_AT(hero->getLeftWingman()->getPosition(), first.x - 160, first.y - 40);
  hero->setPosition(first.x, first.y + 100);
  // One more record moves them on by one, to the second position of the trail, 1 higher.
  EXPECT_AT(hero->getLeftWingman()->getPosition(), first.x - 160, first.y + 1 - 40);
  // The drag stops: they glide to the hero in 0.2 s.
  fly(14);
  // 0.2 s is 12 frames, so after 14 the glide is over and the trail is empty again.
  EXPECT_EQ(hero->getTrailSize(), 0u);
  EXPECT_AT(hero->getLeftWingman()->getPosition(), first.x - 160, first.y + 100 - 40);
  EXPECT_AT(hero->getRightWingman()->getPosition(), first.x + 160, first.y + 100 - 40);
}

TEST_F(HeroPlaneTest, HitsMissAShieldedOrSprintingHeroButHealsAlwaysLand) {
  hero->setHpAll(1234);
  hero->setHp(1000);
  hero->shield(5);
  ASSERT_NE(hero->getChildByTag(1001), nullptr);
  hero->beHurt(300);
  EXPECT_EQ(hero->getHp(), 1000);
  hero->supply(0);  // a tenth of 1234
  // A tenth of 1234 is 123.4, cut to 123, and 1000 + 123 gives 1123.
  EXPECT_EQ(hero->getHp(), 1123);
  // This call removes the visible effect but not the protection, which goes on until its time has
  // run out.
  hero->shield(-1);
  EXPECT_EQ(hero->getChildByTag(1001), nullptr);
  EXPECT_TRUE(hero->isShield());
  fly(300);  // the shield's 5 s run out while active
  EXPECT_FALSE(hero->isShield());
  hero->beHurt(300);
  EXPECT_EQ(hero->getHp(), 823);
  hero->sprint(5);
  hero->beHurt(300);
  EXPECT_EQ(hero->getHp(), 823);
  hero->setHp(0);
  // A negative hit is a heal. It lands although the hero is still sprinting and has no HP left.
  hero->beHurt(-50);
  EXPECT_EQ(hero->getHp(), 50);
}

TEST_F(HeroPlaneTest, ASprintDashesOnceAndEndsWithTheHeroBackInPlace) {
  hero->sprint(5);
  EXPECT_EQ(hero->getState(), STATE_SPRINTING);
  EXPECT_NE(hero->getChildByTag(1000), nullptr);
  EXPECT_NE(model().getChildByName("sprintEffect"), nullptr);
  hero->forEachLauncher([](Launcher* launcher) { EXPECT_EQ(launcher->getState(), STATE_PAUSED); });
  // 90 steps are 1.5 s: the dash of 560 upwards is over, while the sprint still has 3.5 s to go.
  fly(90);
  EXPECT_AT(hero->getPosition(), 540, 1160);
  // A second sprint only resets the time: no second dash, no second effect.
  hero->sprint(5);
  EXPECT_FLOAT_EQ(hero->getSprintTime(), 5);
  int effects = 0;
  // The comparison adds 1 for each child with the effect's tag, so two effects would give 2.
  for (const auto& child : hero->getChildren()) effects += child->getTag() == 1000;
  EXPECT_EQ(effects, 1);
  // Exactly the 5 s set by the second sprint. Without that reset the time would have run out 90
  // steps earlier.
  fly(300);
  EXPECT_FLOAT_EQ(hero->getSprintTime(), 0);
  EXPECT_EQ(hero->getChildByTag(1000), nullptr);
  EXPECT_EQ(model().getChildByName("sprintEffect"), nullptr);
  // The time and both effects are gone already, but the flight back to y 600 needs some more
  // frames.
  fly(20);
  EXPECT_AT(hero->getPosition(), 540, 600);
  EXPECT_EQ(hero->getState(), STATE_ACTIVE);
  hero->forEachLauncher([](Launcher* launcher) { EXPECT_EQ(launcher->getState(), STATE_ACTIVE); });

  // A hero that lost its HP during the sprint is destroyed, not hidden.
  hero->sprint(0.5f);
  hero->setHp(0);
  // The sprint takes 30 of these 60 steps, and the rest leaves time for the return.
  fly(60);
  EXPECT_EQ(hero->getState(), STATE_DESTROYED);
  EXPECT_TRUE(hero->isVisible());
  EXPECT_FALSE(hero->isActive());
}

TEST_F(HeroPlaneTest, TheTopPowerLevelLastsFiveSecondsForThePlaneItsWingmenAndItsPod) {
  hero->startupLauchers();
  for (const auto& [index, count] : levels()) {
    EXPECT_EQ(index, 0);
    EXPECT_GT(count, 0);
  }
  // Three changes lead from level 0 to the top level, 3, and reaching it starts the 5 s.
  for (int i = 0; i < 3; ++i) hero->changeNextLaunchers();
  for (const auto& level : levels()) EXPECT_EQ(level.first, 3);
  EXPECT_FLOAT_EQ(hero->getMaxLauncherTime(), 5);
  EXPECT_EQ(hero->getLeftWingman()->getSpineAnimation()->getCurrent(0)->animation, "shoot");
  fly(240);  // one second left
  // Many small float steps are subtracted here, so the rest is compared with a tolerance.
  EXPECT_NEAR(hero->getMaxLauncherTime(), 1, 1e-3);
  hero->changeMaxLaunchers();  // a power-up at the top level
  EXPECT_FLOAT_EQ(hero->getMaxLauncherTime(), 5);
  // 299 steps stay just below 5 s and two more go just beyond it. Step 300 itself is not checked,
  // since rounding could put the end on either side of it.
  fly(299);
  for (const auto& level : levels()) EXPECT_EQ(level.first, 3);
  fly(2);
  // The drop is by one level, from 3 to 2, and not back to the start.
  for (const auto& level : levels()) EXPECT_EQ(level.first, 2) << "back together";
  EXPECT_FLOAT_EQ(hero->getMaxLauncherTime(), 0);
  EXPECT_EQ(hero->getSpineAnimation()->getCurrent(0)->animation, "none");

  // The count runs only while the hero is active.
  hero->changeMaxLaunchers();
  hero->setState(STATE_HELD);
  // Ten seconds, twice the length of the boost, pass without counting because the hero is held.
  fly(600);
  EXPECT_FLOAT_EQ(hero->getMaxLauncherTime(), 5);
  EXPECT_EQ(hero->getLauncherIndex(), 3);
}

TEST_F(HeroPlaneTest, StatesPauseAndResumeTheWholeGroupsLaunchers) {
  hero->startupLauchers();
  const auto states = [this] {
    std::vector<int> found;
    for (QNPlane* plane : {static_cast<QNPlane*>(hero), static_cast<QNPlane*>(hero->getLeftWingman()),
                           static_cast<QNPlane*>(hero->getMissileLauncher())}) {
      plane->forEachLauncher([&found](Launcher* launcher) { found.push_back(launcher->getState()); });
    }
    return found;
  };
  for (int paused : {STATE_SPRINTING, STATE_HELD, STATE_FLYING_OUT}) {
    hero->setState(paused);
    for (int state : states()) EXPECT_EQ(state, STATE_PAUSED) << paused;
    // Going back to active in every round makes sure the next state finds running launchers to
    // pause.
    hero->setState(STATE_ACTIVE);
    for (int state : states()) EXPECT_EQ(state, STATE_ACTIVE) << paused;
  }
  hero->setState(STATE_DESTROYED);
  EXPECT_FALSE(hero->isVisible());
  EXPECT_FALSE(hero->getLeftWingman()->isVisible());
  hero->moveTo(Vec2(10, 0));  // a destroyed hero can still be dragged
  // No frame is needed: finding the action by its tag already shows that the drag was accepted.
  EXPECT_NE(hero->actions().findByTag(TAG_DRAG_ACTION), nullptr);
}

TEST_F(HeroPlaneTest, TheHeroFliesInToFiveHundredAndOutAboveTheScreen) {
  hero->setPosition(540, -400);
  bool arrived = false;
  hero->enterAction(act::call([&arrived] { arrived = true; }));
  EXPECT_EQ(hero->getState(), STATE_FLYING_IN);
  EXPECT_FALSE(hero->getArmor()->isVisible());
  // The flight from -400 to 500 takes about a second, so 62 frames include its end and the
  // callback.
  step(62);
  EXPECT_TRUE(arrived);
  EXPECT_AT(hero->getPosition(), 540, 500);
  EXPECT_AT(hero->getLeftWingman()->getPosition(), 380, 460);
  bool gone = false;
  hero->exitAction(act::call([&gone] { gone = true; }));
  EXPECT_EQ(hero->getState(), STATE_FLYING_OUT);
  // That is 57.6 frames, so 60 are enough for the flight and the callback.
  step(60);  // 1920 + 500 - 500 in 0.96 s
  EXPECT_TRUE(gone);
  EXPECT_EQ(hero->getState(), STATE_FLOWN_OUT);
  EXPECT_AT(hero->getPosition(), 540, 2420);
}

TEST_F(HeroPlaneTest, UpgradePreviewsChangeTheValuesTheHangarReads) {
  // The pointer leads to the plane's own record, so the changes made by the upgrade calls below
  // can be read through it.
  equip_base* plane = hero->getEquipBaseByMode(EQUIP_PLANE);
  EXPECT_EQ(hero->getEquipBaseByMode(EQUIP_WINGMAN), hero->getLeftWingman()->getEquipBase());
  EXPECT_EQ(hero->getEquipBaseByMode(9), nullptr);
  const equip_value own = plane->getValue();
  const equip_value armor = hero->getArmorEV();
  // The total adds the armor to the plane's attack, HP and fc, while the shoot speed is the
  // plane's alone.
  const equip_value all = hero->getEV();
  EXPECT_EQ(all.atk, own.atk + armor.atk);
  EXPECT_EQ(all.hp, own.hp + armor.hp);
  EXPECT_EQ(all.fc, own.fc + armor.fc);
  EXPECT_EQ(all.shootSpeed, own.shootSpeed);
  // plane(0) with a fresh record: attack 100, HP 1000, armor 10: 100 + 1000 + 100.
  EXPECT_EQ(own.fc, 1200);
  plane->grade = 7;
  plane->order = 1;
  hero->upOrder();
  // Moving up a stage starts the grades again: grade 7 of stage 1 becomes grade 0 of stage 2.
  EXPECT_EQ(plane->grade, 0);
  EXPECT_EQ(plane->order, 2);
  plane->order = 4;
  hero->upOrder();
  EXPECT_EQ(plane->order, 4) << "the last stage stays the last";
  hero->upStar();
  hero->upGrade(false);
  hero->upGrade(false);
  hero->upGrade(true);
  EXPECT_EQ(plane->star, 1);
  EXPECT_EQ(plane->grade, 1);
  EXPECT_EQ(hero->getAtk(), 100) << "previews do not change the plane";
  // Taking everything off also removes the hero from its parent, and the wingmen then count as
  // zero.
  hero->clearAllEquip();
  EXPECT_EQ(hero->getParent(), nullptr);
  EXPECT_EQ(hero->getWingmanEV().fc, 0);
}

TEST_F(HeroPlaneTest, BoostsRaiseAttackAndHpByTheirShare) {
  hero->setAtk(101);
  hero->EnhanceAtk(0.3f);
  // 101 * 1.3 is 131.3, and the fraction is dropped.
  EXPECT_EQ(hero->getAtk(), 131);
  hero->setHp(10);
  hero->setHpAll(1000);
  hero->EnhanceHp(0.3f);
  EXPECT_EQ(hero->getHpAll(), 1300);
  // The boost also fills the HP up: 10 becomes the whole new maximum.
  EXPECT_EQ(hero->getHp(), 1300);
  // Too large for a 32-bit int, and floats are 256 apart at this size. Since 0.3f is slightly
  // above 0.3, multiplying by it as it stands would add 36 too many.
  hero->setHpAll(3000000001);
  hero->EnhanceHp(0.3f);
  EXPECT_EQ(hero->getHpAll(), 3900000001) << "exactly its share of a large HP";
}

}  // namespace
