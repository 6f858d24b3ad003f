/*
 * Puts single bullets into the battle model and checks how they fly, home, end, take hits, trail a
 * streak and come back from the pool. Two clocks are driven by hand: a bullet's onUpdate applies
 * its own motion, its turning and its end, while step runs the frames that advance actions and the
 * streak's delay. A test that needs both calls both in each turn of its loop. Bullets are given an
 * end state before they are recycled.
 */
#include <cmath>

#include "battle/ShootInfo.h"
#include "engine/effects/MotionStreak.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "support/WeaponTest.h"

namespace {

using namespace orvo;
using namespace engine;

class BulletTest : public testsupport::WeaponTest {
 protected:
  // A bullet of the hero's side from its map, flying at the heading from the point.
  static Bullet* fired(int id, const Vec2& at, float heading) {
    Bullet* bullet = GameFactory::getInstance()->produceBulletByID(id, GROUP_HERO);
    bullet->setGroup(GROUP_HERO);
    bullet->setPosition(at);
    // The two angles run opposite ways from different zeros: heading 90, straight up, is rotation
    // 0, and heading 0, to the right, is rotation 90.
    bullet->setRotation(90 - heading);
    bullet->setAngle(heading);
    bullet->setState(STATE_ACTIVE);
    model().addRootNode(bullet);
    bullet->initFollows();
    return bullet;
  }

  static RootNode* enemyAt(const Vec2& at) {
    // Taken from the pool so that a test can recycle it and see a bullet lose its target.
    RootNode* enemy = pooled(CLASS_ENEMY, at);
    enemy->setState(STATE_ACTIVE);
    return enemy;
  }
};

TEST_F(BulletTest, WithoutScriptsABulletFliesUnderItsOwnMotionFromItsFirstStep) {
  Bullet* bullet = fired(0, {540, 600}, 90);  // 1800 points a second
  EXPECT_EQ(bullet->getActionType(), 0);
  // 1800 points a second are 30 in a step of a sixtieth, so 600 becomes 630.
  bullet->onUpdate(kStep);
  EXPECT_AT(bullet->getPosition(), 540, 630);
  EXPECT_FLOAT_EQ(bullet->getRotation(), 0) << "turned the way it moves";

  // A script first moves it 100 further along its heading in 0.5 s, without its own motion.
  Bullet* scripted = GameFactory::getInstance()->produceBulletByID(0, GROUP_HERO);
  scripted->setGroup(GROUP_HERO);
  scripted->setPosition({300, 600});
  scripted->setAngle(0);
  scripted->initActions("0*-1*0.5*0*1*100", "", "");
  scripted->setState(STATE_ACTIVE);
  model().addRootNode(scripted);
  EXPECT_EQ(scripted->getActionType(), 1);
  int steps = 0;
  // Half a second is 30 steps, give or take one. Had the bullet's own motion run as well, it would
  // have gone some 900 points further than the 400 expected below.
  for (; steps < 60 && scripted->getActionType() == 1; ++steps) {
    scripted->onUpdate(kStep);
    step();
  }
  EXPECT_NEAR(steps, 30, 1);
  EXPECT_NEAR(scripted->getPosition().x, 400, 0.01);
  // With the script over, one update adds the usual 30 points.
  scripted->onUpdate(kStep);
  EXPECT_NEAR(scripted->getPosition().x, 430, 0.01);
}

TEST_F(BulletTest, ABulletEndsWhenItLeavesTheScreenAfterHavingBeenOnIt) {
  // Starts below the screen, where a bullet that has not yet been on it must not be ended.
  Bullet* late = fired(0, {540, -200}, 90);
  std::vector<int> states;
  for (int i = 0; i < 80 && late->getState() == STATE_ACTIVE; ++i) {
    late->onUpdate(kStep);
    states.push_back(late->getState());
  }
  // 30 points a step: on the screen from -20 on, past its top edge once beyond 1940.
  EXPECT_EQ(late->getState(), STATE_FINISHED);
  EXPECT_TRUE(late->getFirstInScene());
  // Step 71 brings it to 1930 and step 72 to 1960, the first place beyond 1940, so the loop stops
  // short of its 80 turns.
  EXPECT_GT(states.size(), 70u);
  EXPECT_NEAR(late->getPosition().y, -200 + 30 * static_cast<float>(states.size()), 0.1);
}

TEST_F(BulletTest, AHomingBulletTurnsFiveDegreesAStepAndKeepsOnWhileItsTargetLives) {
  Bullet* missile = fired(14, {540, 1000}, 90);
  RootNode* target = enemyAt({1000, 1500});  // up and to the right: heading 47
  missile->setTargetRootNode(target);
  std::vector<float> headings;
  for (int i = 0; i < 4; ++i) {
    missile->onUpdate(kStep);
    headings.push_back(missile->getAngle());
  }
  // The target lies 43 degrees off, yet each step turns by 5 at most: 90 becomes 85, then 80, 75
  // and 70.
  EXPECT_EQ(headings, (std::vector<float>{85, 80, 75, 70}));

  // Off the screen with a live target it goes on.
  missile->setPosition(540, 2500);
  // It has already been on the screen, so only the live target keeps this step from ending it.
  missile->onUpdate(kStep);
  EXPECT_EQ(missile->getState(), STATE_ACTIVE);
  // Its target gone back to the pool, it is lost: the next step off the screen ends it.
  target->setState(STATE_DESTROYED);
  target->recycle();
  EXPECT_EQ(missile->getTargetRootNode(), nullptr);
  // Read again because the step above may have turned it. Without a target the heading has to stay
  // as it is.
  const float heading = missile->getAngle();
  missile->onUpdate(kStep);
  EXPECT_EQ(missile->getState(), STATE_FINISHED);
  EXPECT_FLOAT_EQ(missile->getAngle(), heading);
}

TEST_F(BulletTest, WhileItsEmitActionRunsABulletNeitherTurnsNorEnds) {
  Bullet* missile = fired(15, {540, 1000}, 90);
  ShootInfo move;
  move.type = 3;
  move.moveY = 1500;
  move.duration = 0.5f;
  missile->initEmitAction(move);
  // Level with the missile and to its right, this target would draw the heading down from 90 if
  // homing were at work.
  missile->setTargetRootNode(enemyAt({1000, 1000}));
  for (int i = 0; i < 20; ++i) {
    missile->onUpdate(kStep);
    step();
  }
  EXPECT_FLOAT_EQ(missile->getAngle(), 90);
  EXPECT_GT(missile->getPosition().y, 1920);
  // A live target alone would keep it going off the screen, so the target is taken away to leave
  // the emit action as the only reason.
  missile->setTargetRootNode(nullptr);
  missile->onUpdate(kStep);
  EXPECT_EQ(missile->getState(), STATE_ACTIVE) << "out, but still emitting";
  // 20 and 15 steps exceed the action's 30, so the next update can end the missile.
  step(15);
  missile->onUpdate(kStep);
  EXPECT_EQ(missile->getState(), STATE_FINISHED);
}

TEST_F(BulletTest, HitsDestroyABulletUnlessItIsInvincible) {
  Bullet* plain = fired(0, {540, 600}, 90);
  Bullet* ball = fired(6, {540, 600}, 90);
  // The repeated hits show that the first result stands and that the ball is not worn down by
  // their number.
  for (int hit = 0; hit < 3; ++hit) {
    plain->onDestroy();
    ball->onDestroy();
  }
  EXPECT_EQ(plain->getState(), STATE_DESTROYED);
  EXPECT_EQ(ball->getState(), STATE_ACTIVE);
}

TEST_F(BulletTest, AStreakTrailsTheTailAfterItsDelayAndGoesWithTheBullet) {
  Bullet* missile = fired(14, {540, 600}, 90);
  MotionStreak* streak = missile->getMotionStreakModel();
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->getParent(), &model());
  EXPECT_FALSE(streak->isVisible());
  // The tail of a 20 x 44 missile.
  Node* origin = missile->getChildByTag(TAG_STREAK_POINT);
  ASSERT_NE(origin, nullptr);
  EXPECT_AT(origin->getPosition(), 10, 0);
  // The missile's middle is at 600 and half its length is 22, which puts the tail at 578.
  EXPECT_AT(streak->getPosition(), 540, 578);
  step(5);
  EXPECT_FALSE(streak->isVisible());
  step(3);
  EXPECT_TRUE(streak->isVisible());
  missile->onUpdate(kStep);
  EXPECT_AT(streak->getPosition(), 540, 578) << "where the tail was before the move";
  // The streak is placed before the bullet moves and so lags by one update: it now shows the first
  // move, 15 points up from 578.
  missile->onUpdate(kStep);
  EXPECT_AT(streak->getPosition(), 540, 593);

  // Holds the streak beyond the recycling, so that its parent can still be asked for.
  const RefPtr<MotionStreak> kept(streak);
  missile->setState(STATE_FINISHED);
  missile->recycle();
  EXPECT_EQ(streak->getParent(), nullptr);
}

TEST_F(BulletTest, ABulletFromThePoolWearsWhatItsNewMapGivesWhateverItWoreBefore) {
  // The pool hands back the bullet given back last.
  Bullet* missile = fired(14, {540, 600}, 90);
  Sprite* picture = missile->getSpriteModel();
  PhysicsBody* body = missile->getPhysicsBody();
  missile->setState(STATE_FINISHED);
  missile->recycle();
  EXPECT_TRUE(missile->getChildren().empty());
  step();  // what the bullet keeps aside outlives the frame
  Bullet* again = fired(14, {300, 900}, 90);
  // The checks that follow compare with the first life's picture and body, which means something
  // only if this is the same bullet.
  ASSERT_EQ(again, missile);
  EXPECT_EQ(again->getSpriteModel(), picture);
  EXPECT_EQ(again->getPhysicsBody(), body);
  EXPECT_EQ(again->getChildren().size(), 3u);  // picture, exhaust, streak point
  ASSERT_NE(again->getMotionStreakModel(), nullptr);
  EXPECT_FALSE(again->getMotionStreakModel()->isVisible());
  // A trail kept from the last life would stretch from the old place to the new one.
  EXPECT_TRUE(again->getMotionStreakModel()->getTrail().empty());
  EXPECT_AT(again->getMotionStreakModel()->getPosition(), 300, 878);

  // Another map gives another look and outline, and nothing of the last life.
  again->setState(STATE_FINISHED);
  again->recycle();
  Bullet* ball = fired(6, {540, 600}, 90);
  ASSERT_EQ(ball, missile);
  EXPECT_EQ(ball->getSpriteModel(), nullptr);
  EXPECT_EQ(ball->getMotionStreakModel(), nullptr);
  EXPECT_NE(ball->getPhysicsBody(), nullptr);
  EXPECT_EQ(ball->getContentSize(), Size(28, 28));
  EXPECT_EQ(ball->getChildren().size(), 1u);  // its glow
  ball->setState(STATE_FINISHED);
  ball->recycle();
  Bullet* plain = fired(0, {540, 600}, 90);
  EXPECT_EQ(plain->getChildByTag(TAG_PARTICLE), nullptr);
  // The size is the plain bullet's own, not the 28 x 28 of the ball before it.
  EXPECT_EQ(plain->getContentSize(), Size(24, 48));
}

}  // namespace
