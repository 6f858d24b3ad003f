#include "battle/Bomb.h"
#include "battle/Skill.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;

// Explosions and skill sprites on the start panel, with the pack's explosion frames.
class BombTest : public testsupport::GameTest {
 protected:
  BombTest() { launchToStartPanel(); }

  static Rect frame(const std::string& name) {
    return SpriteFrameCache::getInstance().getSpriteFrame(name).rect;
  }
};

TEST_F(BombTest, AnExplosionPlaysItsFramesOnceAndIsGoneWhenTheyAreOver) {
  // Five frames of 0.1 s, from frame 3 on: frames 3 to 7.
  RefPtr<Bomb> bomb = Bomb::createAnimation("bomb(%d).png", 3, 5, 0.1f, 0);
  ASSERT_TRUE(bomb);
  scene().addChild(bomb.get());
  EXPECT_EQ(bomb->getTextureRect(), frame("bomb(3).png"));
  step(8);
  EXPECT_EQ(bomb->getTextureRect(), frame("bomb(4).png"));
  step(19);
  EXPECT_EQ(bomb->getTextureRect(), frame("bomb(7).png"));
  EXPECT_EQ(bomb->getParent(), &scene());
  step(5);
  EXPECT_EQ(bomb->getParent(), nullptr);
  // Nothing to show: no explosion.
  EXPECT_EQ(Bomb::createAnimation("nothing(%d).png", 0, 3, 0.1f, 0), nullptr);
  EXPECT_TRUE(tookError("nothing(0).png"));
}

TEST_F(BombTest, ASkillSpriteRemovesItselfAndThenCallsItsCompletionOnce) {
  int calls = 0;
  RefPtr<Skill> skill = Skill::createAnimation("bomb0(%d).png", 0, 2, 0.1f, 0, [&] {
    ++calls;
    EXPECT_EQ(skill->getParent(), nullptr);
  });
  scene().addChild(skill.get());
  step(10);
  EXPECT_EQ(calls, 0);
  step(4);
  EXPECT_EQ(calls, 1);
  step(30);
  EXPECT_EQ(calls, 1);

  // Without a completion it simply goes; without frames it goes at once, completion and all.
  RefPtr<Skill> silent = Skill::createAnimation("bomb0(%d).png", 0, 2, 0.1f, 0, nullptr);
  scene().addChild(silent.get());
  step(14);
  EXPECT_EQ(silent->getParent(), nullptr);
  RefPtr<Skill> empty = Skill::createAnimation("nothing(%d).png", 0, 2, 0.1f, 0, [&] { ++calls; });
  EXPECT_TRUE(tookError("nothing(0).png"));
  scene().addChild(empty.get());
  step(2);
  EXPECT_EQ(empty->getParent(), nullptr);
  EXPECT_EQ(calls, 2);
}

}  // namespace
