/*
 * Checks how pictures get from disk into textures, sprite frames, views and captured images. Apart
 * from one JPEG asset, the pictures are made here, so their sizes and colours are known.
 * Synchronous loads are judged by the texture they return, asynchronous ones by a trace that their
 * callbacks extend while frames are stepped. Loads that must fail are also checked for an error
 * that names the file.
 */
#include <webp/encode.h>

#include <thread>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

struct TextureTest : testsupport::EngineTest {
  TextureTest() {
    // One red corner among seven blue pixels gives a flipped or mirrored picture away.
    Image flag(4, 2, kBlue);
    flag.at(0, 0) = kRed;
    for (const char* name : {"a.png", "b.png", "c.png"}) flag.savePng(files / name);
  }
  // The callback adds the name alone for a texture and the name with "!" for null, so the trace
  // tells both order and outcome. The name is captured by copy because the callback can run after
  // this call has returned.
  void load(const std::string& name) {
    cache.addImageAsync(name, [this, name](Texture* texture) { trace += name + (texture ? " " : "! "); });
  }

  TextureCache& cache = TextureCache::getInstance();
  std::string trace;
};

TEST_F(TextureTest, PngJpegAndWebpDecode) {
  uint8_t* webp = nullptr;
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
  // Lossless encoding lets colours be compared exactly. The stride is 8: 2 pixels of 4 bytes. The
  // encoder allocates the buffer, so its bytes are copied out before WebPFree.
  const size_t length = WebPEncodeLosslessRGBA(pixels, 2, 1, 8, &webp);
  files.write("w.webp", std::string(webp, webp + length));
  WebPFree(webp);
  EXPECT_EQ(cache.addImage("w.webp")->getImage().at(1, 0), kBlue);
  EXPECT_EQ(cache.addImage("a.png")->getImage().at(0, 0), kRed);
  EXPECT_EQ(cache.addImage(testsupport::assetsDir() + "/res/planeUIBG.jpg")->getSizeInPixels(),
            Size(720, 1280));
  // Not pictures, or pictures of no pixels, or of more than is ever decoded: each refused by name.
  const std::string pgm = "P5\n0 3\n255\n";
  // The length is given because the literal holds zero bytes; without it the string would end at
  // the first of them.
  const std::string huge =
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
  for (const auto& [name, content] :
       {std::pair("text.png", std::string("not a picture")), std::pair("p5.png", std::string("P5")),
        std::pair("pgm.png", pgm), std::pair("huge.png", huge)}) {
    files.write(name, content);
    EXPECT_EQ(cache.addImage(name), nullptr) << name;
    EXPECT_TRUE(tookError(std::string(name) + ": image is missing or cannot be decoded")) << name;
  }
}

TEST_F(TextureTest, ScriptedLoadsCompleteInTheChosenOrderAndAFailedOneStillReports) {
  cache.setAsyncLoading(AsyncLoading::Scripted);
  for (const char* name : {"a.png", "b.png", "c.png"}) load(name);
  step(10);
  cache.completeLoad("c.png");
  cache.completeLoad("a.png", false);
  // Completing a load only settles its outcome. The callbacks wait for the next step and then run
  // in the order of completion, c before a, not in that of the requests.
  EXPECT_EQ(trace, "");
  step();
  EXPECT_EQ(trace, "c.png a.png! ");
  EXPECT_TRUE(tookError("a.png"));
  EXPECT_EQ(cache.getPendingLoads(), std::vector<std::string>{"b.png"});
}

TEST_F(TextureTest, TheWorkerThreadReportsThroughTheFrames) {
  for (const char* name : {"a.png", "gone.png", "a.png"}) load(name);
  // How many frames this takes depends on the worker, so frames are stepped until nothing is
  // pending.
  for (; !cache.getPendingLoads().empty(); std::this_thread::yield()) step();
  EXPECT_EQ(trace, "a.png gone.png! a.png ");
  EXPECT_TRUE(tookError("gone.png"));
  load("b.png");  // and shutting down with a load under way is safe
}

TEST_F(TextureTest, AnImageViewTakesFramesAndKeepsItsPictureWhenOneIsMissing) {
  files.write("a.plist",
              "<plist><dict><key>frames</key><dict><key>left</key><dict><key>frame</key>"
              "<string>{{0,0},{1,2}}</string></dict></dict></dict></plist>");
  SpriteFrameCache::getInstance().addSpriteFramesWithFile("a.plist", cache.addImage("a.png"));
  auto* view = add<ui::ImageView>({0, 0, 50, 50});
  view->loadTexture("a.png");
  // The picture is 4 x 2, yet the view keeps its 50 x 50 until unify-size is turned on; then it
  // takes the frame's 1 x 2.
  EXPECT_EQ(view->getContentSize(), Size(50, 50));
  view->setUnifySizeEnabled(true);
  view->loadTexture("left", PictureSource::Frame);
  view->loadTexture("right", PictureSource::Frame);
  EXPECT_TRUE(tookError("right"));
  EXPECT_EQ(view->getContentSize(), Size(1, 2));
}

// A folder's sheet stands for the files it packs, by their names; a file it does not pack is
// read on its own, and so is every file of a folder without a sheet.
TEST_F(TextureTest, AFileThatItsFoldersSheetPacksIsCutFromTheSheet) {
  files.write("deck/pictures.plist",
              "<plist><dict><key>frames</key><dict><key>stone.webp</key><dict><key>frame</key>"
              "<string>{{1,0},{3,2}}</string></dict></dict></dict></plist>");
  Image(4, 2, kBlue).savePng(files / "deck/pictures.png");
  Image(5, 5, kRed).savePng(files / "deck/loose.png");
  // No stone.webp is written to disk, so a result can only come from the sheet.
  const SpriteFrame stone = findPicture("deck/stone.webp", PictureSource::File);
  EXPECT_EQ(stone.texture.get(), cache.getTextureForKey("deck/pictures.png"));
  EXPECT_EQ(stone.rect, Rect(1, 0, 3, 2));
  Sprite* sprite = Sprite::create("deck/stone.webp");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
  EXPECT_EQ(findPicture("deck/loose.png", PictureSource::File).rect.size, Size(5, 5));
  const SpriteFrame loose = findPicture("a.png", PictureSource::File);
  EXPECT_EQ(loose.texture.get(), cache.getTextureForKey("a.png"));
  EXPECT_FALSE(findPicture("deck/lost.png", PictureSource::File));
  EXPECT_TRUE(tookError("deck/lost.png"));
}

TEST_F(TextureTest, ACapturedNodeIsUprightAndScaled) {
  testsupport::Drawing drawing;
  Sprite* sprite = Sprite::create("a.png");
  sprite->setPosition({300, 300});
  sprite->setScale(2);
  // The 4 x 2 texture at scale 2 gives 8 x 4 pixels; the sprite's position does not shift the
  // picture.
  const Image picture = captureNode(*sprite);
  ASSERT_EQ(picture.getWidth(), 8);
  ASSERT_EQ(picture.getHeight(), 4);
  // Sampling blends neighbours; the corners are the texture's own.
  EXPECT_EQ(picture.at(0, 0), kRed);
  // An upside-down capture would be red here, a mirrored one at (7, 0).
  EXPECT_EQ(picture.at(0, 3), kBlue);
  EXPECT_EQ(picture.at(7, 0), kBlue);
}

}  // namespace
