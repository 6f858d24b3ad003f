/*
 * Checks how long a beam is, how it shortens to fit what it touches and how it turns towards an
 * enemy. A beam's reach is its length times its vertical scale, so most expectations are a
 * distance divided by the length. The tests call onUpdate and toFitTarget themselves, so each
 * effect can be tied to one call. Several cases use a distance or a length of zero, where a plain
 * division would give numbers that are not finite.
 */
#include <cmath>

#include "battle/Laser.h"
#include "engine/ui/Panel.h"
#include "support/WeaponTest.h"

namespace {

using namespace orvo;
using namespace engine;

class LaserTest : public testsupport::WeaponTest {
 protected:
  // A hero's beam at (540, 600), pointing up; type 1 scrolls pictures in a clip.
  static Laser* beam(int type, int count, float distance, bool fitting, bool homing) {
    auto* laser = newEntity<Laser>();
    laser->setType(type);
    laser->setIsFixTarget(fitting);
    laser->setIsTrack(homing);
    // The two kinds use different overloads: type 0 takes a range of numbered frames and their
    // timing, the other a scroll speed of 600 and one picture.
    if (type == 0) {
      laser->initLaser(count, distance, "laser(3)_%d.png", 0, 3, 0.1f);
    } else {
      laser->initLaser(count, distance, 600, 1, "laser/laser(0).png");
    }
    laser->setGroup(GROUP_HERO);
    laser->setGameModel(&model());
    laser->setAtk(9);
    laser->setPosition({540, 600});
    model().addChild(laser);
    laser->setState(STATE_ACTIVE);
    return laser;
  }

  // An active enemy listed by the model.
  static RootNode* enemyAt(const Vec2& at) {
    RootNode* enemy = pools().reuse(CLASS_ENEMY);
    enemy->onInit(0);
    enemy->setPosition(at);
    enemy->setHpAll(1000);
    enemy->setHp(1000);
    // Listing the enemy with the model is what lets a homing beam find it.
    model().addRootNode(enemy);
    enemy->setState(STATE_ACTIVE);
    return enemy;
  }

  // Every number of the beam's transform, and its clip's, is a number.
  static bool finite(const Laser* laser) {
    const auto ok = [](const Node* node) {
      // A null node passes, so a beam without a clip is judged by its own numbers alone.
      return !node || (std::isfinite(node->getScaleX()) && std::isfinite(node->getScaleY()) &&
                       std::isfinite(node->getRotation()) && std::isfinite(node->getContentSize().height));
    };
    return ok(laser) && ok(laser->getClip());
  }
};

TEST_F(LaserTest, TheBeamIsAsLongAsItsSegmentsReach) {
  Laser* animated = beam(0, 4, 100, false, false);
  EXPECT_FLOAT_EQ(animated->getLength(), 400);
  EXPECT_FLOAT_EQ(animated->getScanningR(), 400);
  ASSERT_EQ(animated->getSegments().size(), 4u);
  EXPECT_AT(animated->getSegments()[3]->getPosition(), 0, 300);

  Laser* scrolling = beam(1, 4, 100, false, false);
  // One of the four segments is spare and starts below the beam, at -100. It fills the gap while
  // the others scroll, so the length is 3 * 100.
  EXPECT_FLOAT_EQ(scrolling->getLength(), 300);
  EXPECT_AT(scrolling->getSegments()[0]->getPosition(), 250, -100);
  EXPECT_EQ(scrolling->getClip()->getContentSize(), Size(500, 300));
  // A segment rises to the top of the beam and then starts again below the bottom.
  Node* segment = scrolling->getSegments()[0];
  segment->setPosition({250, 290});
  scrolling->onUpdate(1.f / 60);
  EXPECT_NEAR(segment->getPosition().y, 300, 1e-3);
  // At speed 600 a step moves 10. The first leads from 290 to 300, the top. The second starts
  // again at -100 and adds its 10, giving -90.
  scrolling->onUpdate(1.f / 60);
  EXPECT_NEAR(segment->getPosition().y, -90, 1e-3);
}

TEST_F(LaserTest, AFittingBeamStopsAtTheNearestThingItTouchesAndHurtsItEveryStep) {
  Laser* laser = beam(1, 5, 100, true, false);  // 400 long
  RootNode* near = enemyAt({540, 700});
  RootNode* far = enemyAt({540, 800});
  laser->toFitTarget(near, 0, {540, 700});
  // The target is 100 away and the beam 400 long, so the scale is 0.25. The clip is scaled by the
  // inverse, 4, to keep its pictures undistorted, and its height is cut to 100.
  EXPECT_FLOAT_EQ(laser->getScaleY(), 0.25f);
  EXPECT_FLOAT_EQ(laser->getClip()->getScaleY(), 4);
  EXPECT_FLOAT_EQ(laser->getClip()->getContentSize().height, 100);
  EXPECT_EQ(laser->getTargetRootNode(), near);
  // Fitting the farther enemy would need a scale of 0.5. The nearer one keeps the beam, yet the
  // farther one is hurt all the same.
  laser->toFitTarget(far, 0, {540, 800});
  EXPECT_FLOAT_EQ(laser->getScaleY(), 0.25f);
  EXPECT_EQ(laser->getTargetRootNode(), near);
  laser->toFitTarget(near, 0, {540, 700});
  EXPECT_EQ(near->getHp(), 1000 - 2 * 9);
  EXPECT_EQ(far->getHp(), 1000 - 9);
  // The 1 reports that the two have separated: the beam gives up its target and returns to full
  // length.
  laser->toFitTarget(near, 1, {540, 700});
  EXPECT_FLOAT_EQ(laser->getScaleY(), 1);
  EXPECT_EQ(laser->getTargetRootNode(), nullptr);
  EXPECT_EQ(near->getHp(), 1000 - 3 * 9) << "separating hurts once more";

  // Touched over its base it is at its shortest, with every number finite.
  RootNode* over = enemyAt({540, 600});
  laser->toFitTarget(over, 0, over->getWorldPosition());
  // The distance is 0, but the scale stops at 0.01, which keeps the clip's inverse scale finite.
  EXPECT_FLOAT_EQ(laser->getScaleY(), 0.01f);
  EXPECT_TRUE(finite(laser));
  // Without a target to fit, it grows back in its next step.
  over->setState(STATE_DESTROYED);
  laser->onUpdate(kStep);
  EXPECT_FLOAT_EQ(laser->getScaleY(), 1);
  EXPECT_FLOAT_EQ(laser->getClip()->getScaleY(), 1);
}

TEST_F(LaserTest, AHomingBeamStretchesToAnEnemyInReachOrPointsStraightAhead) {
  Laser* laser = beam(0, 4, 100, false, true);  // 400 long
  laser->onUpdate(kStep);
  EXPECT_FLOAT_EQ(laser->getScaleY(), 1);
  EXPECT_FLOAT_EQ(laser->getRotation(), 0);
  EXPECT_EQ(laser->getTargetRootNode(), nullptr);

  RootNode* enemy = enemyAt({540 + 120, 600 + 160});  // 200 away, up and to the right
  laser->onUpdate(kStep);
  EXPECT_EQ(laser->getTargetRootNode(), enemy);
  EXPECT_FLOAT_EQ(laser->getScaleY(), 0.5f);
  // Rotation is counted clockwise from straight up, so x comes first in atan2. The result is about
  // 36.87 degrees.
  EXPECT_NEAR(laser->getRotation(), std::atan2(120.f, 160.f) * 57.29578f, 1e-3);
  enemy->setState(STATE_DESTROYED);
  laser->onUpdate(kStep);
  laser->onUpdate(kStep);
  EXPECT_EQ(laser->getTargetRootNode(), nullptr);
  EXPECT_FLOAT_EQ(laser->getRotation(), 0);

  // One out of reach is not taken; an enemy on the beam's base gives the shortest beam.
  enemyAt({540, 1100});
  laser->onUpdate(kStep);
  // The enemy at y 1100 is 500 away and the beam reaches only 400.
  EXPECT_EQ(laser->getTargetRootNode(), nullptr);
  RootNode* onBase = enemyAt({540, 600});
  laser->onUpdate(kStep);
  EXPECT_EQ(laser->getTargetRootNode(), onBase);
  EXPECT_FLOAT_EQ(laser->getScaleY(), 0.01f);
  EXPECT_TRUE(finite(laser));
}

TEST_F(LaserTest, ABeamOfNoLengthNeitherFitsNorHomesAndStaysFinite) {
  Laser* laser = beam(1, 1, 400, true, true);
  // This type's length leaves out one segment, so a single segment gives 0 * 400.
  EXPECT_FLOAT_EQ(laser->getLength(), 0);
  RootNode* enemy = enemyAt({540, 700});
  laser->onUpdate(kStep);
  laser->toFitTarget(enemy, 0, {540, 700});
  // No scale can fit a beam of length 0 to a distance, so it stays at 1 and takes no target.
  EXPECT_FLOAT_EQ(laser->getScaleY(), 1);
  EXPECT_EQ(laser->getTargetRootNode(), nullptr);
  EXPECT_TRUE(finite(laser));
  EXPECT_EQ(enemy->getHp(), 1000 - 9) << "what it touches still hurts";
  EXPECT_FALSE(laser->isActive() && laser->getScanningR() > 0);
}

}  // namespace
