#include "engine/effects/DrawNode.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/effects/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct EffectsTest : testsupport::EngineTest {
  // A skeleton on stage whose events go to the trace with their frame.
  SkeletonAnimation* skeleton() {
    files.write("boss.skel", R"({"bounds": [-50, -20, 100, 40], "skins": ["7"], "animations": {
      "idle": {"duration": 1}, "shoot": {"duration": 0.5, "events": [{"time": 0.24, "name": "bang"}]}}})");
    files.write("boss.atlas", "");
    SkeletonAnimation* node = SkeletonAnimation::create("boss.skel", "boss.atlas", 2);
    const auto note = [this, first = director().getFrameCount()](const std::string& what) {
      trace += what + "@" + std::to_string(director().getFrameCount() - first) + " ";
    };
    node->setStartListener([=](TrackEntry& entry) { note("+" + entry.animation); });
    node->setCompleteListener([=](TrackEntry& entry) { note("=" + entry.animation); });
    node->setEndListener([=](TrackEntry& entry) { note("-" + entry.animation); });
    node->setEventListener([=](TrackEntry&, const std::string& name) { note(name); });
    scene->addChild(node);
    return node;
  }

  ParticleSystem* particles(const std::string& duration, const std::string& most = "60") {
    files.write(duration, "<plist><dict><key>duration</key><real>" + duration +
                              "</real><key>maxParticles</key><integer>" + most +
                              "</integer><key>particleLifespan</key><real>0.5</real></dict></plist>");
    ParticleSystem* system = ParticleSystem::create(duration);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    return system;
  }

  std::string trace;
};

TEST_F(EffectsTest, AQueuedAnimationStartsWhenTheCurrentLoopEnds) {
  SkeletonAnimation* boss = skeleton();
  boss->setMix("idle", "shoot", 0.3f);
  boss->setAnimation(0, "idle", true);
  step(70);
  EXPECT_FLOAT_EQ(boss->addAnimation(0, "shoot", false)->duration, 0.5f);
  step(200);
  EXPECT_EQ(trace, "+idle@0 =idle@60 =idle@120 -idle@120 +shoot@120 bang@135 =shoot@150 ");
  EXPECT_FLOAT_EQ(boss->getCurrent(0)->mixDuration, 0.3f);
}

TEST_F(EffectsTest, ASkeletonFollowsItsTimeScaleAndMayRemoveItselfOnCompletion) {
  SkeletonAnimation* boss = skeleton();
  boss->update(0);
  EXPECT_EQ(boss->getSkeletonBounds(), Rect(-100, -40, 200, 80));
  EXPECT_TRUE(boss->setSkin("7"));
  EXPECT_FALSE(boss->setSkin("8"));
  EXPECT_EQ(boss->setAnimation(0, "dance", true), nullptr);
  EXPECT_TRUE(tookError("dance"));

  boss->setTimeScale(2);
  boss->setAnimation(5, "idle", false)->onComplete = [boss](TrackEntry&) { boss->removeFromParent(); };
  step(100);
  EXPECT_EQ(trace, "+idle@0 =idle@30 ");
  EXPECT_TRUE(scene->getChildren().empty());
  EXPECT_EQ(SkeletonAnimation::create("boss.skel", "lost.atlas"), nullptr);
  EXPECT_TRUE(tookError("lost.atlas"));
}

TEST_F(EffectsTest, AFiniteParticleSystemRemovesItselfOnceItsLastParticleDies) {
  const RefPtr<ParticleSystem> finite = particles("1");
  const ParticleSystem* endless = particles("-1");
  step(70);
  EXPECT_FALSE(finite->isActive());
  EXPECT_FALSE(finite->isEffectOver());
  step(20);
  EXPECT_EQ(finite->getParent(), nullptr);
  step(600);
  EXPECT_EQ(endless->getParticleCount(), 60u);
}

TEST_F(EffectsTest, AnEmitterOfCountlessParticlesIsReportedAndKeepsABoundedNumber) {
  const ParticleSystem* flood = particles("2", "381111111111");
  EXPECT_TRUE(tookError("2: \"maxParticles\" is 2147483647, more than 10000"));
  step(60);
  EXPECT_LE(flood->getParticleCount(), size_t{ParticleSystem::kMostParticles});
  EXPECT_GT(flood->getParticleCount(), size_t{ParticleSystem::kMostParticles} * 9 / 10);
}

TEST_F(EffectsTest, AListWithANumberThatNoEffectCouldMeanIsRefusedByName) {
  for (const std::string variance : {"inf", "nan", "-1e30"}) {
    const std::string name = "variance " + variance + ".plist";
    files.write(name,
                "<plist><dict><key>maxParticles</key><integer>9</integer><key>particleLifespan</key>"
                "<real>1</real><key>particleLifespanVariance</key><real>" +
                    variance + "</real></dict></plist>");
    EXPECT_EQ(ParticleSystem::create(name), nullptr) << variance;
    EXPECT_TRUE(tookError(name + ": \"particleLifespanVariance\" is ")) << variance;
  }
}

TEST_F(EffectsTest, ProgressIsClampedAndOutlinesStayUntilCleared) {
  ProgressTimer* cooldown = ProgressTimer::create(SpriteFrame::of(make<Texture>(Image(8, 4, {}))));
  cooldown->setPercentage(-0.5f);
  EXPECT_EQ(cooldown->getPercentage(), 0);
  EXPECT_EQ(cooldown->getContentSize(), Size(8, 4));

  DrawNode* debug = DrawNode::create();
  debug->drawLine({}, {1, 1}, {});
  debug->clear();
  debug->drawCircle({}, 5, {});
  EXPECT_EQ(debug->getOutlines().size(), 1u);
}

TEST_F(EffectsTest, AStreaksTrailFades) {
  MotionStreak* streak = MotionStreak::create(0.49f, 15, 4, {}, nullptr);
  scene->addChild(streak);
  for (int frame = 0; frame < 100; ++frame) {
    streak->setPositionX(10.f * frame);
    step();
  }
  EXPECT_EQ(streak->getTrail().size(), 15u);
}

}  // namespace
