/*
 * Checks the behaviour that battle entities share: hit points, headings, rotation, emit actions,
 * physics groups, references, models and pooling. Nodes from entity() belong to no pool, while
 * those from pooled() come out of the pool manager and can be given back. Most checks read the
 * node straight after a setter; those on motion call onUpdate or step the whole battle first.
 * Pooled objects are used again, so several tests depend on one pointer standing for different
 * lives.
 */
#include "battle/Bullet.h"
#include "battle/ShootInfo.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/LoadingBar.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;
using RootNodeTest = testsupport::BattleTest;

PhysicsBody* circleBody(float radius) {
  PhysicsBody* body = PhysicsBody::create();
  body->addShape(PhysicsShape::createCircle(radius));
  return body;
}

TEST_F(RootNodeTest, HitPointsStayBetweenZeroAndTheMaximum) {
  struct Case {
    int64_t hp;
    int64_t damage;
    int64_t after;
    int state;
  };
  // Plain 64-bit subtraction would overflow in the last two rows: 500 - INT64_MIN is above the
  // largest value and -5 - INT64_MAX below the smallest. The result must still end at 1000 and at
  // 0.
  const Case cases[] = {
      {980, -50, 1000, STATE_ACTIVE},  // a heal stops at the maximum
      {1000, 1000000000, 0, STATE_DESTROYED}, {500, 100, 400, STATE_ACTIVE}, {1000, 1000, 0, STATE_DESTROYED},
      {500, INT64_MIN, 1000, STATE_ACTIVE},  // no wrap at the ends of 64 bits
      {-5, INT64_MAX, 0, STATE_DESTROYED}};
  for (const Case& c : cases) {
    RootNode* node = entity();
    // Starting active makes the state tell survival from destruction after the hit.
    node->setState(STATE_ACTIVE);
    node->setHpAll(1000);
    node->setHp(c.hp);
    node->beHurt(c.damage);
    EXPECT_EQ(node->getHp(), c.after) << c.damage;
    EXPECT_EQ(node->getState(), c.state) << c.damage;
  }
  RootNode* empty = entity();
  // With no maximum set yet the percentage is 0, not a division by zero.
  EXPECT_EQ(empty->bloodPercent(), 0);
  empty->setHpAll(3);
  empty->setHp(2);
  // 2 of 3 is 66.67 percent, cut down to 66 rather than rounded.
  EXPECT_EQ(empty->bloodPercent(), 66);
}

TEST_F(RootNodeTest, AngleToTurnsFiveDegreesAStepAndTheLongWayPastHalfATurn) {
  struct Case {
    Vec2 target;
    float before, after;
  };
  // The node stands at (540, 960) and the difference is target heading minus own angle. In the
  // last row the target is straight left, at 180: 180 - 270 = -90, so the angle drops by 5 to 265.
  const Case cases[] = {{{640, 960}, 90, 85},   // straight right: -90, turned by -5
                        {{640, 860}, 90, 95},   // lower right, 315: +225, the long way round
                        {{540, 1060}, 93, 90},  // within 5 degrees: onto it
                        {{440, 960}, 270, 265}};
  for (const Case& c : cases) {
    RootNode* node = entity({540, 960});
    node->setAngle(c.before);
    node->angleTo(entity(c.target));
    EXPECT_FLOAT_EQ(node->getAngle(), c.after) << c.target.x << ", " << c.target.y;
  }
  RootNode* node = entity();
  // 10 - 350 = -340, and adding 360 gives the smaller turn of 20. In the reverse order 350 - 10 =
  // 340 is already positive, and another 360 would only make it larger.
  EXPECT_FLOAT_EQ(node->countDifferAngle(10, 350), 20);
  EXPECT_FLOAT_EQ(node->countDifferAngle(350, 10), 340);  // only +360 is tried
  node->moveTo(entity({540, 860}));
  EXPECT_FLOAT_EQ(node->getAngle(), 270);
}

TEST_F(RootNodeTest, MovesOfTwoPointsOrMoreTurnTheNodeToTheirHeading) {
  RootNode* node = entity({100, 100});
  node->setRotateType(4);
  // The move of (10, 10) has heading 45. Rotation is counted the other way round from straight up,
  // so it is 90 - 45 = 45.
  node->setPosition(110, 110);
  EXPECT_FLOAT_EQ(node->getAngleRecord(), 45);
  EXPECT_FLOAT_EQ(node->getRotation(), 45);
  node->setPosition(111, 110);  // too short to change the heading
  EXPECT_FLOAT_EQ(node->getAngleRecord(), 45);

  RootNode* bullet = entity({100, 100});
  bullet->setRotateType(5);
  bullet->setActionType(1);
  bullet->setPosition(100, 110);
  EXPECT_FLOAT_EQ(bullet->getRotation(), 0);  // only in free flight
  bullet->setActionType(0);
  bullet->setPosition(100, 120);
  EXPECT_FLOAT_EQ(bullet->getRotation(), 0);  // heading 90: rotation 90 - 90
  // The move goes straight left, heading 180, so the rotation is 90 - 180 = -90.
  bullet->setPosition(90, 120);
  EXPECT_FLOAT_EQ(bullet->getRotation(), -90);
}

TEST_F(RootNodeTest, AStepWithoutDisplacementDoesNotRepositionTheNode) {
  RootNode* node = entity({100, 100});
  node->setRotateType(4);
  // The heading is recorded by hand, so that a call of the position setter would show up as a
  // rotation of 45. The first update has no displacement and must leave the rotation at 0.
  node->setAngleRecord(45);
  node->setActionType(0);
  node->onUpdate(kStep);
  EXPECT_FLOAT_EQ(node->getRotation(), 0);
  node->setV(1);  // a tiny move still goes through the setter, which turns the node
  node->onUpdate(kStep);
  EXPECT_FLOAT_EQ(node->getRotation(), 45);
}

TEST_F(RootNodeTest, BulletsLasersAndPickupsTakeTheWeaponsPhysicsGroup) {
  // The hero's body is there already.
  const size_t before = scene().getPhysicsWorld()->getBodies().size();
  RootNode* plane = entity();
  plane->setPhysicsBody(circleBody(20));
  plane->setGroup(GROUP_HERO);
  EXPECT_EQ(plane->getPhysicsBody()->getGroup(), GROUP_HERO);
  RootNode* bullet = pooled(CLASS_BULLET);
  bullet->setPhysicsBody(circleBody(5));
  bullet->setGroup(GROUP_HERO);
  EXPECT_EQ(bullet->getGroup(), GROUP_HERO);
  // The entity and its body can differ in group: the bullet still answers GROUP_HERO, which tells
  // whose it is, while collisions see GROUP_WEAPON. The plain plane above hands its group on
  // unchanged.
  EXPECT_EQ(bullet->getPhysicsBody()->getGroup(), GROUP_WEAPON);
  EXPECT_EQ(scene().getPhysicsWorld()->getBodies().size(), before + 2);
}

TEST_F(RootNodeTest, AnEmitActionFliesTheEntityAndThenHandsItItsOwnMotion) {
  RootNode* node = entity({540, 500});
  node->setAngle(30);
  ShootInfo move;
  move.type = 3;
  move.moveY = 100;
  move.duration = 0.5f;
  node->initEmitAction(move);
  EXPECT_EQ(node->getActionType(), 1);
  EXPECT_TRUE(node->isEmitAction());
  // Half a second is thirty steps; one more lets the action end and hand over. The move of 100
  // takes y from 500 to 600.
  step(31);
  EXPECT_AT(node->getPosition(), 540, 600);
  EXPECT_FALSE(node->isEmitAction());
  EXPECT_EQ(node->getActionType(), 0);
  EXPECT_FLOAT_EQ(node->getAngle(), 90);  // the way it last moved

  ShootInfo none;
  // This type starts no flight, so the action type is 0 at once. With the emit angle in use the
  // node keeps its 30 instead of taking the recorded 200.
  none.type = 5;
  RootNode* keeper = entity();
  keeper->setAngle(30);
  keeper->setAngleRecord(200);
  keeper->setUseEmitAngle(true);
  keeper->initEmitAction(none);
  EXPECT_EQ(keeper->getActionType(), 0);
  EXPECT_FLOAT_EQ(keeper->getAngle(), 30);
}

TEST_F(RootNodeTest, RecyclingWithoutAPoolDoesNothing) {
  // A node from entity() has no pool to go to, so it must keep both its parent and its state.
  RootNode* node = entity();
  node->setState(STATE_FINISHED);
  node->recycle();
  EXPECT_EQ(node->getParent(), &model());
  EXPECT_EQ(node->getState(), STATE_FINISHED);
}

TEST_F(RootNodeTest, ResettingDestroysOnlyTheReferencedEntitiesThatAreStillTheSame) {
  RootNode* launcher = pooled(CLASS_LAUNCHER);
  RootNode* kept = pooled(CLASS_BULLET);
  RootNode* gone = pooled(CLASS_BULLET);
  for (RootNode* bullet : {kept, gone}) {
    bullet->setState(STATE_ACTIVE);
    launcher->addRefrenceRootNode(bullet);
  }
  launcher->removeRefrenceRootNode(entity());  // not in the list: nothing changes
  gone->recycle();
  // The pool hands out the entity given back last, so this is the object the launcher still has in
  // its list. Comparing pointers cannot tell the two lives apart; reset() has to notice that the
  // referenced life has ended, or it would destroy a bullet now used elsewhere.
  RootNode* again = pools().reuse(CLASS_BULLET);  // the same object, another life
  ASSERT_EQ(again, gone);
  again->onInit(1);
  again->setState(STATE_ACTIVE);
  launcher->reset();
  EXPECT_EQ(kept->getState(), STATE_DESTROYED);
  EXPECT_EQ(again->getState(), STATE_ACTIVE);
}

TEST_F(RootNodeTest, ARecycledStreakedBulletLeavesNoNodeBehind) {
  const size_t children = model().getChildren().size();
  for (int i = 0; i < 1000; ++i) {
    RootNode* bullet = pooled(CLASS_BULLET);
    bullet->setGameModel(&model());
    bullet->initMotionStreak("res/dot.png", "0.3*2*6");
    // Two nodes join the model in each round, the bullet and its streak. The streak is no child of
    // the bullet, so recycling has to remove it separately; one left behind per round would add up
    // to 1000.
    ASSERT_EQ(model().getChildren().size(), children + 2);
    bullet->setState(STATE_FINISHED);
    bullet->recycle();
  }
  EXPECT_EQ(model().getChildren().size(), children);
  EXPECT_EQ(pools().getPool(CLASS_BULLET)->getInUseCount(), 0u);
}

TEST_F(RootNodeTest, APooledEntityGoesBackToItsPoolWhenItsLayerLeaves) {
  Node* layer = Node::create();
  model().addChild(layer);
  RootNode* enemy = pools().reuse(CLASS_ENEMY);
  enemy->onInit(3);
  layer->addChild(enemy);
  CachePool& pool = *pools().getPool(CLASS_ENEMY);
  // Counted after the enemy was taken out, so its return shows as one more.
  const size_t idle = pool.getIdleCount();
  // Nobody calls recycle() here: leaving the stage with its layer is enough to send the enemy
  // back.
  layer->removeFromParent();
  EXPECT_EQ(pool.getIdleCount(), idle + 1);
  EXPECT_EQ(pool.getInUseCount(), 0u);
  EXPECT_EQ(enemy->getPoolManager(), nullptr);
  // Going back does not clear the ID; it stays 3 while the enemy is idle.
  EXPECT_EQ(enemy->getID(), 3);
  // Reused, it comes out whole and can join another parent.
  EXPECT_EQ(pools().reuse(CLASS_ENEMY), enemy);
  // The enemy was a child of the old layer and has to be free of it before the model can take it.
  layer->removeAllChildren();
  model().addChild(enemy);
  EXPECT_EQ(enemy->getParent(), &model());
}

TEST_F(RootNodeTest, ModelsGiveTheNodeTheirSize) {
  RootNode* node = entity();
  node->equipModel("spine/effect/sucAni", 0);
  EXPECT_EQ(node->getResType(), 0);
  ASSERT_NE(node->getSpineAnimation(), nullptr);
  // The node takes over the size of its model and puts the model at its centre: half of 800 by 300
  // is (400, 150).
  EXPECT_EQ(node->getContentSize(), Size(800, 300));
  EXPECT_AT(node->getSpineAnimation()->getPosition(), 400, 150);
  RootNode* picture = entity();
  picture->equipModel("res/button.png", 1);
  ASSERT_NE(picture->getSpriteModel(), nullptr);
  const Size size = picture->getSpriteModel()->getContentSize();
  EXPECT_GT(size.width, 0);
  EXPECT_EQ(picture->getContentSize(), size);
  EXPECT_AT(picture->getSpriteModel()->getPosition(), size.width / 2, size.height / 2);
  RootNode* none = entity();
  // Type 3 is recorded but builds no sprite, even with a valid picture path.
  none->equipModel("res/button.png", 3);
  EXPECT_EQ(none->getSpriteModel(), nullptr);
  EXPECT_EQ(none->getResType(), 3);
}

TEST_F(RootNodeTest, TheBloodBarShowsTheHitPointsLeft) {
  RootNode* node = entity();
  node->initBloodBar({50, 120}, 0.5f);
  ASSERT_NE(node->getBloodBar(), nullptr);
  EXPECT_EQ(node->getBloodBar()->getLocalZOrder(), 2);
  EXPECT_EQ(node->getBloodBar()->getPercent(), 100);
  node->setHpAll(200);
  node->setHp(200);
  node->beHurt(50);
  // 200 - 50 leaves 150, which is 75 percent of 200; the hit itself brings the bar up to date.
  EXPECT_EQ(node->getBloodBar()->getPercent(), 75);
}

TEST_F(RootNodeTest, ScreenAndRangeTests) {
  RootNode* inside = entity({540, 960});
  RootNode* outside = entity({-100, 960});
  EXPECT_FALSE(inside->isOutScreen());
  EXPECT_TRUE(outside->isOutScreen());
  EXPECT_TRUE(outside->isPointOutScreen());
  RootNode* hunter = entity({540, 1060});
  hunter->setScanningR(100);
  hunter->setDestoryR(100);
  // The distance is exactly 100, so a node on the rim of the radius counts as inside. The outside
  // node is 640 away in x alone.
  EXPECT_TRUE(inside->inScanning(hunter));
  EXPECT_FALSE(outside->inScanning(hunter));
  EXPECT_FALSE(inside->inDestoryR(hunter));  // only an active one picks up
  hunter->setState(STATE_ACTIVE);
  EXPECT_TRUE(inside->inDestoryR(hunter));
}

}  // namespace
