/*
 * Puts small images with known pixels through SpriteBlur and the scene manager's screenshots, then
 * reads back uniforms, pixels and the scene's children.
 */
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "framework/SpriteBlur.h"
#include "support/Drawing.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;

struct BlurTest : testsupport::MenuTest {
  static constexpr Color4B kMark{255, 0, 0, 255};
  // 6 x 4, white but for its top left pixel.
  static Sprite* marked() {
    // Width and height differ, so a swapped resolution uniform would show.
    Image image(6, 4, {});
    image.at(0, 0) = kMark;
    return Sprite::createWithTexture(make<Texture>(image));
  }
};

TEST_F(BlurTest, TheProgramIsRebuiltWithItsUniformsWhenTheRendererIsRecreated) {
  SpriteBlur* blur = SpriteBlur::create(marked(), 8, 4);
  scene().addChild(blur);
  blur->setBlurRadius(20);
  // Holding the old state keeps its address from being used again; otherwise the new one could
  // compare equal to it.
  const RefPtr<ProgramState> old = blur->getProgramState();
  Director::getInstance().dispatchCustomEvent("event_renderer_recreated");
  const ProgramState* state = blur->getProgramState();
  EXPECT_NE(state, old.get());
  EXPECT_EQ(state->getUniform("resolution"), (std::vector<float>{6, 4}));
  // The radius set after creation must carry over, not the 8 given to create().
  EXPECT_EQ(state->getUniform("blurRadius"), std::vector<float>{20});
  EXPECT_EQ(state->getUniform("sampleNum"), std::vector<float>{4});
  // A sprite without a texture gives no blur.
  EXPECT_EQ(SpriteBlur::create(Sprite::create(), 8, 8), nullptr);
}

TEST_F(BlurTest, AScreenShotComesOutUprightAndBlurred) {
  testsupport::Drawing drawing;
  // Red above, blue below.
  Image image(40, 40, {0, 0, 255, 255});
  for (int row = 0; row < 20; ++row)
    for (int x = 0; x < 40; ++x) image.at(x, row) = kMark;
  const Sprite* shot = scenes().ScreenShot(Sprite::createWithTexture(make<Texture>(image)));
  ASSERT_EQ(shot->getContentSize(), Size(40, 40));
  const Image& blurred = shot->getTexture()->getImage();
  // Row 0 is the top: red must still prevail there and blue in row 39, which an upside-down
  // picture would fail.
  EXPECT_GT(blurred.at(20, 0).r, blurred.at(20, 0).b);
  EXPECT_GT(blurred.at(20, 39).b, blurred.at(20, 39).r);
  // Twenty pixels either way mix the two halves.
  EXPECT_GT(blurred.at(20, 15).b, 40);
  // Rows 15 and 24 each lie five rows from the nearest row of the other colour; unblurred, they
  // would hold none of it.
  EXPECT_GT(blurred.at(20, 24).r, 40);
  // The shot must own a texture apart from the cached one.
  EXPECT_NE(shot->getTexture(), TextureCache::getInstance().getTextureForKey("screenshot"));
  EXPECT_FALSE(scenes().isSreenShoting());
}

TEST_F(BlurTest, ACapturedScreenIsLaidOverTheSceneAndAFailureOnlyLogged) {
  scene().setContentSize({60, 40});  // keeps the capture small
  // The first path names a folder that does not exist, so that capture fails; the second succeeds.
  for (const char* file : {"no/such/folder.png", "capture.png"}) {
    captureScreen(file, [](bool success, const std::string& path) { scenes().afterCapture(success, path); });
  }
  // The results are looked at only after a frame has passed, in which the requested captures are
  // carried out.
  step();
  EXPECT_TRUE(LogSink::getInstance().contains("Capture screen failed."));
  ASSERT_EQ(scene().getChildren().size(), 3u);
  EXPECT_EQ(scene().getChildren().back()->getLocalZOrder(), 100);
  EXPECT_AT(scene().getChildren().back()->getPosition(), 540, 960);
}

}  // namespace
