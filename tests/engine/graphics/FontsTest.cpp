#include "engine/graphics/Fonts.h"
#include "support/LoggedTest.h"
#include "support/TestPaths.h"

namespace {

using namespace engine;

constexpr const char* kMain = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr uint32_t kZhong = 0x4E2D;  // a character the main font lacks

struct FontsTest : testsupport::LoggedTest {
  Fonts fonts;
  testsupport::TempDir files;
};

// The fallback is opened only once a character needs it; the glyphs made before stay.
TEST_F(FontsTest, AFallbackDrawsWhatTheMainFontLacksWithoutUnmakingEarlierGlyphs) {
  ASSERT_TRUE(fonts.setFontFile(kMain));
  ASSERT_TRUE(fonts.addFallbackFontFile(kChinese));
  const uint32_t generation = fonts.getGeneration();
  const Fonts::Glyph* letter = fonts.glyph('A', 20);
  ASSERT_NE(letter, nullptr);
  const Fonts::Glyph before = *letter;

  EXPECT_TRUE(fonts.hasGlyph(kZhong));
  const Fonts::Glyph* zhong = fonts.glyph(kZhong, 20);
  ASSERT_NE(zhong, nullptr);
  EXPECT_NE(zhong->texture, nullptr);
  EXPECT_GT(zhong->advance, 10);

  EXPECT_EQ(fonts.getGeneration(), generation);
  letter = fonts.glyph('A', 20);
  EXPECT_EQ(letter->texture, before.texture);
  EXPECT_EQ(letter->rect, before.rect);
}

TEST_F(FontsTest, AFallbackThatIsMissingOrNoFontIsLoggedAndTheMainFontDraws) {
  ASSERT_TRUE(fonts.setFontFile(kMain));
  EXPECT_FALSE(fonts.addFallbackFontFile(files / "absent.ttf"));
  EXPECT_TRUE(tookError("absent.ttf\" cannot be read"));

  // Found to be no font only when it is first needed; logged once.
  EXPECT_TRUE(fonts.addFallbackFontFile(files.write("text.ttf", "not a font")));
  EXPECT_FALSE(fonts.hasGlyph(kZhong));
  EXPECT_TRUE(tookError("text.ttf\" cannot be read"));
  const Fonts::Glyph* box = fonts.glyph(kZhong, 20);
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->advance, 0) << "the main font's missing-character box";
  EXPECT_FALSE(tookError("cannot be read"));
}

}  // namespace
