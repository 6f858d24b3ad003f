/*
 * Checks the option that lets loaded pictures and maps outlive the caches that made them.
 * Resetting the texture cache stands in for an engine that ends and another that starts. Equal
 * pointers then mean the kept object was handed out again, and a changed file must give a new one.
 * The option is switched on the class, not on a cache, so it has to be switched off before the
 * next test.
 */
#include "engine/files/TmxMap.h"
#include "engine/graphics/TextureCache.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using KeptFilesTest = testsupport::EngineTest;

// A map with no layers; its width tells one version of the file from another.
std::string mapOfWidth(int width) {
  return "<map orientation=\"orthogonal\" width=\"" + std::to_string(width) +
         "\" height=\"2\" tilewidth=\"10\" tileheight=\"10\"></map>";
}

TEST_F(KeptFilesTest, PicturesAndMapsOutliveTheEngineUntilTheirFilesChange) {
  Image(4, 2, {255, 0, 0, 255}).savePng(files / "a.png");
  files.write("m.tmx", mapOfWidth(3));
  // Off by default: every cache and every read makes its own.
  Texture* first = TextureCache::getInstance().addImage("a.png");
  Instance<TextureCache>::reset();
  EXPECT_NE(TextureCache::getInstance().addImage("a.png"), first);
  EXPECT_NE(TmxMap::create("m.tmx"), TmxMap::create("m.tmx"));

  TextureCache::keepPicturesForLaterCaches(true);
  TmxMap::keepMapsForLaterReads(true);
  // The destructor switches keeping off however the test ends, including when a failed ASSERT
  // returns early.
  struct KeepingEnds {
    ~KeepingEnds() {
      TextureCache::keepPicturesForLaterCaches(false);
      TmxMap::keepMapsForLaterReads(false);
    }
  } keepingEnds;
  // Starts from an empty cache, since the picture in the present one was loaded while keeping was
  // off.
  Instance<TextureCache>::reset();
  first = TextureCache::getInstance().addImage("a.png");
  const TmxMap* map = TmxMap::create("m.tmx");
  Instance<TextureCache>::reset();
  EXPECT_EQ(TextureCache::getInstance().addImage("a.png"), first);
  EXPECT_EQ(TmxMap::create("m.tmx"), map);
  // A load in the background takes the kept picture too.
  Instance<TextureCache>::reset();
  TextureCache::getInstance().setAsyncLoading(AsyncLoading::NextFrame);
  Texture* loaded = nullptr;
  // The callback comes with the next frame, so loaded is set only after the step below.
  TextureCache::getInstance().addImageAsync("a.png", [&](Texture* texture) { loaded = texture; });
  step();
  EXPECT_EQ(loaded, first);

  // A file written anew is read anew.
  Image(2, 2, {0, 0, 255, 255}).savePng(files / "a.png");
  files.write("m.tmx", mapOfWidth(12));
  Instance<TextureCache>::reset();
  Texture* changed = TextureCache::getInstance().addImage("a.png");
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->getSizeInPixels(), Size(2, 2));
  const TmxMap* reread = TmxMap::create("m.tmx");
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->getMapSize(), Size(12, 2));
}

}  // namespace
