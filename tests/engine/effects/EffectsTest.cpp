/*
 * Runs the effect nodes on a test stage, stepping frames where time matters, and checks what they
 * draw, report and remove. Skeletons, atlases, property lists and pictures are written to the
 * test's own folder first, then loaded by name through the same create calls a game would use.
 * Times are given in seconds in the files and checked as frames, 60 to the second. What is drawn
 * is caught by a renderer that stores quads, and what is refused is looked up among the logged
 * errors.
 */
#include "engine/effects/DrawNode.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Keeps the corners of every quad drawn.
struct QuadRecorder final : Renderer {
  // Nodes are visited as for a real renderer, so their meshes arrive in drawMesh.
  bool draws() const override { return true; }
  // Corners are appended mesh by mesh, while colour, texture and uv are taken once per mesh. Index
  // i of those three therefore belongs to corners 4i to 4i + 3 as long as each mesh is a single
  // quad.
  void drawMesh(const Node&, const Mesh& mesh) override {
    for (size_t i = 0; i < mesh.vertexCount; ++i) corners.push_back(mesh.vertices[i].position);
    colors.push_back(mesh.vertices[0].color);
    textures.push_back(mesh.texture);
    uvs.push_back(mesh.vertices[0].uv);
  }
  void pushClipRect(const Node&, const AffineTransform&, const Rect&) override {}
  void beginClipMask(const Node&, float) override {}
  void endClipMask() override {}
  void popClip() override {}
  // The middle of the last quad.
  Vec2 middle() const {
    // Needs at least one recorded quad, since it reads the last four corners.
    Vec2 sum;
    for (size_t i = corners.size() - 4; i < corners.size(); ++i) sum += corners[i];
    return sum * 0.25f;
  }
  std::vector<Vec2> corners;
  std::vector<Color4B> colors;
  // Of each quad: its texture, and the point of it at its first corner.
  std::vector<const Texture*> textures;
  std::vector<Vec2> uvs;
};

struct EffectsTest : testsupport::EngineTest {
  // A skeleton on stage whose events go to the trace with their frame.
  SkeletonAnimation* skeleton() {
    files.write("boss.skel", R"({"bounds": [-50, -20, 100, 40], "skins": {"7": {}}, "animations": {
      "idle": {"duration": 1}, "shoot": {"duration": 0.5, "events": [{"time": 0.24, "name": "bang"}]}}})");
    files.write("boss.atlas", "");
    SkeletonAnimation* node = SkeletonAnimation::create("boss.skel", "boss.atlas", 2);
    // Frames are counted from the making of the skeleton. The listeners below hold copies of this
    // lambda, so it may go out of scope when the function returns.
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

  // The duration text is also the file's name, so two systems in one test need different
  // durations, and logged errors begin with that text.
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
  // Frame 70 lies inside the second loop of the one-second "idle", so the animation queued next
  // waits for frame 120, where that loop ends.
  step(70);
  EXPECT_FLOAT_EQ(boss->addAnimation(0, "shoot", false)->duration, 0.5f);
  step(200);
  // "bang" at 0.24 s is 14.4 frames in, so it fires on the 15th frame after the start at 120.
  // "shoot" completes 30 frames after its start. It has no end event, because nothing follows it
  // on the track and it stays current.
  EXPECT_EQ(trace, "+idle@0 =idle@60 =idle@120 -idle@120 +shoot@120 bang@135 =shoot@150 ");
  EXPECT_FLOAT_EQ(boss->getCurrent(0)->mixDuration, 0.3f);
}

TEST_F(EffectsTest, ASkeletonFollowsItsTimeScaleAndMayRemoveItselfOnCompletion) {
  SkeletonAnimation* boss = skeleton();
  boss->update(0);
  // The bounds in the file times the scale of 2 given to create.
  EXPECT_EQ(boss->getSkeletonBounds(), Rect(-100, -40, 200, 80));
  EXPECT_TRUE(boss->setSkin("7"));
  EXPECT_FALSE(boss->setSkin("8"));
  EXPECT_EQ(boss->setAnimation(0, "dance", true), nullptr);
  EXPECT_TRUE(tookError("dance"));

  boss->setTimeScale(2);
  // At double speed the one-second animation completes after 30 frames. The callback takes the
  // node off the stage in the middle of its own update, which has to survive that; the trace stays
  // empty from then on.
  boss->setAnimation(5, "idle", false)->onComplete = [boss](TrackEntry&) { boss->removeFromParent(); };
  step(100);
  EXPECT_EQ(trace, "+idle@0 =idle@30 ");
  EXPECT_TRUE(scene->getChildren().empty());
  EXPECT_EQ(SkeletonAnimation::create("boss.skel", "lost.atlas"), nullptr);
  EXPECT_TRUE(tookError("lost.atlas"));
}

// An arm on a shoulder: the shoulder moves up linearly, the arm swings from 0 to 90 degrees
// on an ease and then holds, stepped; its hand shows a picture 10 units out along the arm,
// which turns red at the step.
TEST_F(EffectsTest, BoneKeyframesPoseTheAttachmentsWhereTheySay) {
  Image(4, 2, {255, 255, 255, 255}).savePng(files / "hand.png");
  files.write("arm.skel", R"({"bounds": [-50, -50, 100, 100],
    "bones": [{"name": "shoulder", "x": 5}, {"name": "arm", "parent": "shoulder", "rotation": 0, "scaleX": 2}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}],
    "skins": {"default": {"hand": {"open": {"image": "hand.png", "x": 5}, "fist": {"image": "hand.png", "x": 5}}}},
    "animations": {"swing": {"duration": 2, "events": [{"time": 1.51, "name": "clench"}],
      "bones": {"shoulder": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 0, "y": 20}]},
                "arm": {"rotate": [{"time": 0, "angle": 0, "curve": [0, 0, 0, 1]}, {"time": 1, "angle": 90, "curve": "stepped"},
                                   {"time": 1.5, "angle": 180}]}},
      "slots": {"hand": {"color": [{"time": 0, "color": "ffffffff", "curve": "stepped"}, {"time": 1.5, "color": "ff0000ff"}],
                         "attachment": [{"time": 0, "name": "open"}, {"time": 1.9, "name": null}]}}}}})");
  files.write("arm.atlas", "");
  SkeletonAnimation* arm = SkeletonAnimation::create("arm.skel", "arm.atlas", 2);
  ASSERT_NE(arm, nullptr);
  std::vector<std::string> events;
  // Events are stamped with the entry's own time in frames, not with the stage's frame count.
  const auto note = [&](const std::string& what, const TrackEntry& entry) {
    events.push_back(what + "@" + std::to_string(std::lround(entry.time * 60)));
  };
  arm->setEventListener([&](TrackEntry& entry, const std::string& name) { note(name, entry); });
  arm->setCompleteListener([&](TrackEntry& entry) { note("complete", entry); });
  scene->addChild(arm);
  arm->setAnimation(0, "swing", false);
  const auto handAt = [&](int frame) {
    // Steps only by what is missing from the animation's present time, so the frames asked for
    // must rise from call to call.
    step(frame - static_cast<int>(std::lround(arm->getCurrent(0)->time * 60)));
    QuadRecorder recorder;
    arm->visit(recorder, {});
    return recorder;
  };
  // At 0.5 s: shoulder at y 5, the arm's curve rises fast (x1 = 0, y2 = 1): past the linear 45 degrees.
  QuadRecorder half = handAt(30);
  // Undoes the node's scale of 2 and takes away the shoulder's place, x 5 and y 20 * 0.5 / 2 = 5,
  // leaving the arm's own vector to the hand. Its length is the attachment's 5 times the arm's x
  // scale of 2.
  const Vec2 early = half.middle() * 0.5f - Vec2(5, 5);
  EXPECT_GT(std::atan2(early.y, early.x), degreesToRadians(45));
  EXPECT_NEAR(early.length(), 10, 0.01);
  EXPECT_EQ(half.colors.back(), Color4B(255, 255, 255, 255));
  // At 1.2 s: stepped, the arm points straight up; the arm's x scale stretches the hand along it.
  QuadRecorder up = handAt(72);
  EXPECT_NEAR(up.middle().x, 10, 0.01);
  // The shoulder has risen to 20 * 1.2 / 2 = 12 and the hand is 10 above it; the node's scale
  // doubles the sum.
  EXPECT_NEAR(up.middle().y, 2 * (12 + 10), 0.01);
  // Starts from a corner of the quad, since an empty rectangle at the origin would draw the origin
  // into the extent.
  Rect extent(up.corners.back(), {});
  for (size_t i = up.corners.size() - 4; i < up.corners.size(); ++i)
    extent = extent.unionWithRect({up.corners[i], {}});
  // The 4 by 2 picture is stretched to 8 by 2 along the arm and stands upright with it, so its
  // height of 2 is now the width. The node's scale doubles both.
  EXPECT_NEAR(extent.size.width, 2 * 2, 0.01);
  EXPECT_NEAR(extent.size.height, 2 * 8, 0.01);
  // At 1.75 s: past the last key it holds 180 degrees, red; then the slot shows nothing.
  QuadRecorder down = handAt(105);
  EXPECT_NEAR(down.middle().x, 2 * (5 - 10), 0.01);
  EXPECT_NEAR(down.middle().y, 2 * 17.5f, 0.01);
  EXPECT_EQ(down.colors.back(), Color4B(255, 0, 0, 255));
  // Frame 116 is 1.93 s, past the key at 1.9 s whose null name empties the slot, so no quad is
  // drawn.
  EXPECT_EQ(handAt(116).corners.size(), 0u);
  step(10);
  // "clench" at 1.51 s is 90.6 frames in and fires on frame 91. Each event comes once, although
  // the frames were stepped in several pieces.
  EXPECT_EQ(events, (std::vector<std::string>{"clench@91", "complete@120"}));
}

// Skeletons whose atlases share a page draw their pictures from its one texture; a picture the
// atlas does not hold is the file of its name.
TEST_F(EffectsTest, ASkeletonCutsItsPicturesFromItsAtlasPages) {
  Image page(4, 2, {255, 0, 0, 255});
  // Paints the right half blue, the part that the region {{2,0},{2,2}} cuts out.
  for (int x = 2; x < 4; ++x)
    for (int y = 0; y < 2; ++y) page.at(x, y) = {0, 0, 255, 255};
  page.savePng(files / "page.png");
  Image(3, 3, {0, 255, 0, 255}).savePng(files / "loose.png");
  // The animation moves nothing, but a skeleton without one is refused.
  files.write("pair.skel", R"({"bounds": [-5, -5, 10, 10], "bones": [{"name": "b"}],
    "slots": [{"name": "packed", "bone": "b", "attachment": "a"}, {"name": "loose", "bone": "b", "attachment": "a"}],
    "skins": {"default": {"packed": {"a": {"image": "blue.png"}}, "loose": {"a": {"image": "loose.png"}}}},
    "animations": {"still": {"duration": 1}}})");
  files.write("pair.atlas",
              R"({"pages": [{"image": "page.png", "regions": {"blue.png": "{{2,0},{2,2}}"}}]})");
  files.write("twin.atlas",
              R"({"pages": [{"image": "page.png", "regions": {"blue.png": "{{2,0},{2,2}}"}}]})");
  SkeletonAnimation* pair = SkeletonAnimation::create("pair.skel", "pair.atlas");
  SkeletonAnimation* twin = SkeletonAnimation::create("pair.skel", "twin.atlas");
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(twin, nullptr);
  QuadRecorder recorder;
  for (SkeletonAnimation* node : {pair, twin}) {
    scene->addChild(node);
    // Poses the bones without advancing time; no animation has been set.
    node->update(0);
    node->visit(recorder, {});
  }
  // Two nodes with two slots each, drawn in slot order: indexes 0 and 2 are the packed pictures, 1
  // and 3 the loose ones.
  ASSERT_EQ(recorder.textures.size(), 4u);
  const Texture* shared = TextureCache::getInstance().getTextureForKey("page.png");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(recorder.textures[0], shared);
  EXPECT_EQ(recorder.textures[2], shared);
  EXPECT_EQ(recorder.textures[1], TextureCache::getInstance().getTextureForKey("loose.png"));
  // The region's own size, from the right half of the page.
  EXPECT_FLOAT_EQ(recorder.corners[1].x - recorder.corners[0].x, 2);
  // The region begins at x 2 of a page 4 wide, hence 0.5.
  EXPECT_FLOAT_EQ(recorder.uvs[0].x, 0.5f);
  EXPECT_FALSE(tookError("pair.atlas"));
}

// The frames file beside a page is cut from it once the page loads, in place of frames of the
// same names, so that a bar drawn over a skeleton shares its texture.
TEST_F(EffectsTest, APageCutsTheFramesBesideItInPlaceOfTheirNamesakes) {
  Image(4, 2, {255, 0, 0, 255}).savePng(files / "page.png");
  Image(2, 2, {0, 255, 0, 255}).savePng(files / "hud.png");
  // A frames file with the one frame "bar.png", 2 by 1, at the given corner. The corner tells
  // which file a cached frame came from.
  const auto bar = [](const std::string& corner) {
    return "<plist><dict><key>frames</key><dict><key>bar.png</key><dict><key>frame</key><string>{{" + corner +
           "},{2,1}}</string></dict></dict></dict></plist>";
  };
  files.write("hud.plist", bar("0,0"));
  files.write("page.plist", bar("2,1"));
  SpriteFrameCache& frames = SpriteFrameCache::getInstance();
  // Puts hud.png's "bar.png" in the cache first, so the page's frame has a namesake to replace.
  frames.addSpriteFramesWithFile("hud.plist", TextureCache::getInstance().addImage("hud.png"));
  files.write("ship.skel",
              R"({"bounds": [0, 0, 1, 1], "bones": [{"name": "b"}], "animations": {"i": {"duration": 1}}})");
  // The atlas names no regions and says nothing of the frames file: loading the page is enough to
  // bring in page.plist.
  files.write("ship.atlas", R"({"pages": [{"image": "page.png", "regions": {}}]})");
  ASSERT_NE(SkeletonAnimation::create("ship.skel", "ship.atlas"), nullptr);
  const SpriteFrame cut = frames.getSpriteFrame("bar.png");
  EXPECT_EQ(cut.texture.get(), TextureCache::getInstance().getTextureForKey("page.png"));
  EXPECT_EQ(cut.rect.origin, Vec2(2, 1));
  EXPECT_FALSE(tookError("page.plist"));
}

// Two animations mixed over half a second: half way the bone stands half way between them.
TEST_F(EffectsTest, AMixBlendsFromThePoseShownToTheNewAnimation) {
  files.write("mix.skel", R"({"bounds": [0, 0, 1, 1], "bones": [{"name": "b"}],
    "animations": {"left": {"duration": 1, "bones": {"b": {"translate": [{"time": 0, "x": -10}]}}},
                   "right": {"duration": 1, "bones": {"b": {"translate": [{"time": 0, "x": 10}],
                                                           "rotate": [{"time": 0, "angle": 350}]}}}}})");
  files.write("mix.atlas", "");
  SkeletonAnimation* node = SkeletonAnimation::create("mix.skel", "mix.atlas");
  scene->addChild(node);
  node->setMix("left", "right", 0.5f);
  node->setAnimation(0, "left", true);
  step(10);
  EXPECT_FLOAT_EQ(node->findBoneTransform("b")->tx, -10);
  node->setAnimation(0, "right", true);
  // 15 frames are half of the 0.5 s mix, so x lies midway between -10 and 10.
  step(15);
  const AffineTransform* bone = node->findBoneTransform("b");
  // "left" has no rotation keys, so the blend starts from the bone's resting 0 degrees. Blending
  // straight towards 350 would give 175 here.
  EXPECT_NEAR(bone->tx, 0, 0.01);
  // The short way round: from 0 to -10 degrees, half way at -5.
  EXPECT_NEAR(radiansToDegrees(std::atan2(bone->b, bone->a)), -5, 0.01);
  // The mix has run out and only the new animation's pose is left.
  step(30);
  EXPECT_FLOAT_EQ(node->findBoneTransform("b")->tx, 10);
  EXPECT_EQ(node->findBoneTransform("nothing"), nullptr);
}

TEST_F(EffectsTest, ABrokenSkeletonIsReportedByFileAndProblem) {
  files.write("x.atlas", "");
  // Each text is paired with the message expected after the file's name. Apart from the last, they
  // have an animation, so a missing one is not what gets reported.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}], "animations": {"i": {}}})", R"(bone "a" has no parent)"},
      {R"({"slots": [{"name": "s", "bone": "b"}], "animations": {"i": {}}})", R"(slot "s" has no bone)"},
      {R"({"bones": [{"name": "a"}], "animations": {"i": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
       R"(animation "i": bone "a" has keys out of order)"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}], "animations": {"i": {}}})",
       R"(slot "s" has a colour)"},
      {R"({"bones": []})", "the skeleton has no animations"},
  };
  int number = 0;
  for (const auto& [file, problem] : cases) {
    // A new name for each case, so a matching error can only come from that case's file.
    const std::string name = "broken" + std::to_string(number++) + ".skel";
    files.write(name, file);
    EXPECT_EQ(SkeletonAnimation::create(name, "x.atlas"), nullptr) << file;
    EXPECT_TRUE(tookError(name + ": " + problem)) << file;
  }
}

TEST_F(EffectsTest, AFiniteParticleSystemRemovesItselfOnceItsLastParticleDies) {
  // Held by a reference of the test's own, because the system is still asked for its parent after
  // it has left the scene.
  const RefPtr<ParticleSystem> finite = particles("1");
  const ParticleSystem* endless = particles("-1");
  // At frame 70 the one second of emission is over, but particles born near its end still live out
  // their 0.5 s. By frame 90 the last of them is gone and the system removes itself.
  step(70);
  EXPECT_FALSE(finite->isActive());
  EXPECT_FALSE(finite->isEffectOver());
  step(20);
  EXPECT_EQ(finite->getParent(), nullptr);
  step(600);
  // With a duration of -1 emission has no end, and the number alive stays at the file's maximum of
  // 60.
  EXPECT_EQ(endless->getParticleCount(), 60u);
}

TEST_F(EffectsTest, AnEmitterOfCountlessParticlesIsReportedAndKeepsABoundedNumber) {
  const ParticleSystem* flood = particles("2", "381111111111");
  // The count is clamped to the largest int as it is read, which is why the message shows that
  // number and not the file's text. The leading "2" is the file's name.
  EXPECT_TRUE(tookError("2: \"maxParticles\" is 2147483647, more than 10000"));
  // One second into a two-second emission, so the system is still near its bound. The lower check
  // shows the effect is limited rather than dropped.
  step(60);
  EXPECT_LE(flood->getParticleCount(), size_t{ParticleSystem::kMostParticles});
  EXPECT_GT(flood->getParticleCount(), size_t{ParticleSystem::kMostParticles} * 9 / 10);
}

TEST_F(EffectsTest, AListWithANumberThatNoEffectCouldMeanIsRefusedByName) {
  // Unlike too large a particle count, which is bounded, these values make create return null:
  // infinity, not-a-number, and a finite number far out of range.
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
  // Below the range, so it is held at 0.
  cooldown->setPercentage(-0.5f);
  EXPECT_EQ(cooldown->getPercentage(), 0);
  EXPECT_EQ(cooldown->getContentSize(), Size(8, 4));

  DrawNode* debug = DrawNode::create();
  debug->drawLine({}, {1, 1}, {});
  debug->clear();
  debug->drawCircle({}, 5, {});
  // The line went with clear, and the circle counts as a single outline.
  EXPECT_EQ(debug->getOutlines().size(), 1u);
}

TEST_F(EffectsTest, AStreaksTrailFades) {
  // Points lie at least 15 units apart. At 10 units a frame that adds one every second frame, and
  // within the fade of 0.49 s, about 29 frames, 15 of them are alive.
  MotionStreak* streak = MotionStreak::create(0.49f, 15, 4, {}, nullptr);
  scene->addChild(streak);
  for (int frame = 0; frame < 100; ++frame) {
    streak->setPositionX(10.f * frame);
    step();
  }
  EXPECT_EQ(streak->getTrail().size(), 15u);
}

}  // namespace
