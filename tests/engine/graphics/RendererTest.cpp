/*
 * Small node trees are drawn through the real renderer into an offscreen framebuffer, and single
 * pixels and draw statistics are checked. `draw` clears, resets the counters, visits the tree,
 * flushes and reads back, so `getStats` afterwards speaks of the latest draw alone. Tests build
 * under the shared `root`, and some empty it between scenes. Sample points are picked where a
 * wrong order, clip or blend would give another colour.
 */
#include "engine/effects/ProgressTimer.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/GLFramebuffer.h"
#include "engine/graphics/ProgramState.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

// Draws trees into a 64 x 64 framebuffer, one pixel per unit, on black.
struct RendererTest : testsupport::EngineTest {
  // The body runs after the members are built, so the framebuffer already exists when it becomes
  // the target.
  RendererTest() { gl.setTarget(framebuffer.target()); }

  Image draw(Node& root) {
    gl.clear(kBlack);
    gl.resetStats();
    root.visit(gl, {});
    // Pictures may still be waiting in a batch after the visit; the flush draws them before the
    // pixels and counters are read.
    gl.flush();
    return gl.readPixels(0, 0, 64, 64);  // bottom row first: at(x, y) is the point (x, y)
  }
  static Sprite* square(const Color4B& color, const Rect& area, Node* parent) {
    // The texture is a single pixel, so the scale equals the size in units. With the anchor at the
    // lower left corner, an area of {10, 10, 40, 40} covers 10 to 50 both ways.
    Sprite* sprite = Sprite::createWithTexture(make<Texture>(Image(1, 1, color)));
    sprite->setAnchorPoint({});
    sprite->setPosition(area.origin);
    sprite->setScale(area.size.width, area.size.height);
    parent->addChild(sprite);
    return sprite;
  }

  // The order of these members matters: `gl` refers into `drawing`, and `keep` is initialised from
  // `root` and holds a reference to it for the length of the test.
  testsupport::Drawing drawing;
  GLRenderer& gl = drawing.renderer;
  GLFramebuffer framebuffer{64, 64};
  Node* root = Node::create();
  RefPtr<Node> keep{root};
};

TEST_F(RendererTest, PicturesOfOneTextureBatchAndOrderFollowsZThenGlobalZ) {
  RefPtr<Texture> shared = make<Texture>(Image(1, 1, {255, 255, 255, 255}));
  for (int i = 0; i < 100; ++i) {
    Sprite* sprite = Sprite::createWithTexture(shared.get());
    // A grid of ten by ten, 6 units apart, so the one-unit pictures do not touch: number 37 lands
    // at (45, 21).
    sprite->setPosition({static_cast<float>(i % 10 * 6 + 3), static_cast<float>(i / 10 * 6 + 3)});
    root->addChild(sprite);
  }
  draw(*root);
  EXPECT_EQ(gl.getStats().drawCalls, 1);
  // Two triangles for each of the 100 pictures, which shows that the single call did not come from
  // dropping some.
  EXPECT_EQ(gl.getStats().triangles, 200);

  root->removeAllChildren();
  Sprite* low = square(kRed, {0, 0, 32, 32}, root);
  square(kBlue, {0, 0, 32, 32}, root);
  EXPECT_EQ(draw(*root).at(10, 10), kBlue);
  low->setLocalZOrder(1);
  EXPECT_EQ(draw(*root).at(10, 10), kRed);
  // Back to 0 first, so that the global order alone can lift red over the blue added after it.
  low->setLocalZOrder(0);
  low->setGlobalZOrder(5);
  EXPECT_EQ(draw(*root).at(10, 10), kRed);
}

// Meshes of two textures drawn in turn batch by texture where nothing drawn between covers
// them; where something does, the order of drawing is kept.
TEST_F(RendererTest, InterleavedTexturesBatchUnlessTheyOverlapWhatCameBetween) {
  RefPtr<Texture> red = make<Texture>(Image(1, 1, kRed)), blue = make<Texture>(Image(1, 1, kBlue));
  const auto place = [&](Texture* texture, const Rect& area) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({});
    sprite->setPosition(area.origin);
    sprite->setScale(area.size.width, area.size.height);
    root->addChild(sprite);
  };
  // Squares 6 wide stand every 8 units, leaving gaps of 2. Reds and blues alternate but never
  // overlap, so the four of each colour can share a call.
  for (int i = 0; i < 8; ++i) place(i % 2 ? blue.get() : red.get(), {static_cast<float>(i * 8), 0, 6, 6});
  Image picture = draw(*root);
  EXPECT_EQ(gl.getStats().drawCalls, 2);
  EXPECT_EQ(picture.at(2, 2), kRed);
  EXPECT_EQ(picture.at(10, 2), kBlue);

  // Red, blue over it, red over that: three calls, and the last red shows on top.
  root->removeAllChildren();
  place(red.get(), {0, 0, 20, 20});
  place(blue.get(), {10, 10, 20, 20});
  place(red.get(), {20, 20, 20, 20});
  picture = draw(*root);
  EXPECT_EQ(gl.getStats().drawCalls, 3);
  // Both blue (10 to 30) and the second red (20 to 40) cover this point. Merging the two reds into
  // one call would leave blue on top here or red on top at (15, 15).
  EXPECT_EQ(picture.at(25, 25), kRed);
  EXPECT_EQ(picture.at(15, 15), kBlue);

  // A clip between two reds keeps them apart, though they do not overlap.
  root->removeAllChildren();
  place(red.get(), {0, 0, 6, 6});
  auto* panel = ui::Panel::create();
  panel->setContentSize({20, 20});
  panel->setPosition({30, 30});
  panel->setClippingEnabled(true);
  root->addChild(panel);
  Sprite* inside = Sprite::createWithTexture(blue.get());
  inside->setAnchorPoint({});
  // Reaches from 30 to 70 on screen, past the panel's edge at 50, so (55, 55) stays black only if
  // the clip works.
  inside->setScale(40);
  panel->addChild(inside);
  place(red.get(), {10, 0, 6, 6});
  picture = draw(*root);
  EXPECT_EQ(gl.getStats().drawCalls, 3);
  EXPECT_EQ(picture.at(12, 2), kRed);
  EXPECT_EQ(picture.at(45, 45), kBlue);
  EXPECT_EQ(picture.at(55, 55), kBlack);
}

// Laying over and adding light take one draw call on one texture, and each overlap shows as
// drawn in turn: half white over black, light added to it, half white over that.
TEST_F(RendererTest, PicturesThatLayOverAndThatAddLightBatchTogetherInTheirOrder) {
  RefPtr<Texture> halfWhite = make<Texture>(Image(1, 1, {255, 255, 255, 128}));
  const auto place = [&](BlendMode blend, float x) {
    Sprite* sprite = Sprite::createWithTexture(halfWhite.get());
    sprite->setAnchorPoint({});
    sprite->setPosition({x, 0});
    sprite->setScale(20, 20);
    sprite->setBlendMode(blend);
    root->addChild(sprite);
  };
  place(BlendMode::Alpha, 0);
  place(BlendMode::Additive, 10);
  place(BlendMode::Alpha, 20);
  const Image picture = draw(*root);
  EXPECT_EQ(gl.getStats().drawCalls, 1);
  // The strips cover 0 to 20, 10 to 30 and 20 to 40. At 15, 128 plus 128 saturates at 255; at 25,
  // half white over 128 gives 128 + 64 = 192. With the order swapped those two points would trade
  // values.
  for (const auto& [x, level] : {std::pair{5, 128}, {15, 255}, {25, 192}, {35, 128}}) {
    EXPECT_NEAR(picture.at(x, 5).r, level, 2) << x;
    EXPECT_EQ(picture.at(x, 5).a, 255) << x;
  }
}

TEST_F(RendererTest, OpacityAndColourCascadeAndAnInvisibleSubtreeIsSkipped) {
  Node* parent = Node::create();
  root->addChild(parent);
  Sprite* child = square({255, 255, 255, 255}, {0, 0, 64, 64}, parent);
  parent->setOpacity(128);
  parent->setColor({255, 0, 0});
  const Color4B shown = draw(*root).at(5, 5);
  EXPECT_NEAR(shown.r, 128, 2);
  EXPECT_EQ(shown.g, 0);
  // The displayed colour joins the parent's tint and opacity with the child's own opaque white;
  // blended over black, its alpha of 128 gives the red of about 128 above.
  EXPECT_EQ(child->getDisplayedColor(), Color4B(255, 0, 0, 128));
  parent->setOpacity(0);
  EXPECT_EQ(draw(*root).at(5, 5), kBlack);
  // Black alone could also come from drawing with zero alpha; the count shows that nothing was
  // submitted.
  EXPECT_EQ(gl.getStats().drawCalls, 0);
}

TEST_F(RendererTest, ADimmedImageOrButtonShowsInGrey) {
  // Written before the widgets load it by its bare name.
  Image(1, 1, {255, 255, 255, 255}).savePng(files / "white.png");
  auto* image = ui::ImageView::create();
  image->loadTexture("white.png");
  auto* button = ui::Button::create();
  button->loadTextures("white.png", "", "");
  for (ui::Widget* widget : std::initializer_list<ui::Widget*>{image, button}) {
    widget->setAnchorPoint({});
    widget->setContentSize({32, 64});
    root->addChild(widget);
  }
  button->setPosition({32, 0});
  EXPECT_EQ(draw(*root).at(10, 10), Color4B(255, 255, 255, 255));
  image->setBright(false);
  button->setBright(false);
  const Image dimmed = draw(*root);
  // The picture is pure white, so the dimming factor can be read directly from the pixel. Point 10
  // lies on the image, 40 on the button.
  for (int x : {10, 40}) EXPECT_EQ(dimmed.at(x, 10), Color4B(150, 150, 150, 255)) << x;
}

TEST_F(RendererTest, PanelsClipByScissorAndClippingNodesByTheirStencilEvenTurned) {
  auto* panel = ui::Panel::create();
  panel->setContentSize({20, 20});
  panel->setClippingEnabled(true);
  panel->setBackGroundColor({0, 255, 0, 255});
  root->addChild(panel);
  square(kRed, {10, 10, 40, 40}, panel);
  Image picture = draw(*root);
  EXPECT_EQ(picture.at(15, 15), kRed);
  EXPECT_EQ(picture.at(5, 5), Color4B(0, 255, 0, 255));
  // Inside the red child, which reaches to 50, but outside the panel, which ends at 20.
  EXPECT_EQ(picture.at(25, 25), kBlack);

  root->removeAllChildren();
  // A round stencil: the corners of the square stay out.
  Image round(32, 32, {0, 0, 0, 0});
  // A circle of radius 16 around (15.5, 15.5). Pixel (1, 1) gives 210.25 + 210.25 = 420.5, over
  // 256, and stays transparent.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) < 256) round.at(x, y) = kRed;
  ClippingNode* clip = ClippingNode::create({32, 32});
  Sprite* stencil = Sprite::createWithTexture(make<Texture>(round));
  stencil->setPosition({16, 16});
  clip->setStencil(stencil);
  // Stencil pixels of alpha 0 fall below the threshold and do not open the clip, which is what
  // makes the shape round and not the stencil's full square.
  clip->setAlphaThreshold(0.5f);
  root->addChild(clip);
  square(kBlue, {0, 0, 32, 32}, clip);
  picture = draw(*root);
  // Blue and not red: the stencil shapes the clip without showing its own colour.
  EXPECT_EQ(picture.at(16, 16), kBlue);
  EXPECT_EQ(picture.at(1, 1), kBlack);
  EXPECT_EQ(picture.at(40, 40), kBlack);

  // Without a stencil a turned clipping node cuts along its own, turned edges.
  clip->setStencil(nullptr);
  clip->setAnchorPoint({0.5f, 0.5f});
  clip->setPosition({32, 32});
  clip->setRotation(45);
  square(kBlue, {-16, -16, 64, 64}, clip);
  picture = draw(*root);
  EXPECT_EQ(picture.at(32, 32), kBlue);
  // This point is about 25.5 from the centre along the diagonal, where the turned edge lies at 16.
  // The upright box around the turned node reaches about 54.6, so clipping to that box would
  // wrongly show blue.
  EXPECT_EQ(picture.at(50, 50), kBlack);  // on the big square, outside the turned clip
}

TEST_F(RendererTest, PickingTellsWhichNodeShowsAtAPointWhereItIsNotTransparent) {
  Sprite* under = square(kRed, {0, 0, 64, 64}, root);
  // Two texels stretched over the 64 units: the left half is blue, the right half a hole through
  // which `under` shows.
  Image holed(2, 1, kBlue);
  holed.at(1, 0) = {0, 0, 0, 0};
  Sprite* over = Sprite::createWithTexture(make<Texture>(holed));
  over->setAnchorPoint({});
  over->setScale(32, 64);
  root->addChild(over);
  // Picking has to be on while the tree is drawn, before owners are asked for.
  gl.setPicking(true);
  draw(*root);
  EXPECT_EQ(gl.ownerAt({10, 10}), over);
  EXPECT_EQ(gl.ownerAt({50, 10}), under);
  // Beyond the 64 units of the framebuffer there is no owner.
  EXPECT_EQ(gl.ownerAt({100, 10}), nullptr);
  gl.setPicking(false);
}

TEST_F(RendererTest, TextIsSetInTheFontWithItsOutlineAndAProgressTimerShowsItsShare) {
  // The font is set on the shared `Fonts` instance before the text is created, as the size checks
  // below depend on its glyphs.
  ASSERT_TRUE(Fonts::getInstance().setFontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  ui::Text* text = ui::Text::create("HI", 40);
  text->setAnchorPoint({});
  text->setTextColor(kBlue);
  text->enableOutline({255, 255, 0, 255}, 3);
  root->addChild(text);
  EXPECT_GT(text->getContentSize().width, 30);
  EXPECT_LT(text->getContentSize().width, 64);
  const Image picture = draw(*root);
  int blue = 0, yellow = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Exact matches only, so smoothed edge pixels that mix two colours count for neither; the
      // limits below therefore ask for solid areas of fill and outline.
      blue += picture.at(x, y) == kBlue;
      yellow += picture.at(x, y) == Color4B(255, 255, 0, 255);
    }
  }
  EXPECT_GT(blue, 50);
  EXPECT_GT(yellow, 50);

  root->removeAllChildren();
  auto* pie = ProgressTimer::create(SpriteFrame::of(make<Texture>(Image(1, 1, kRed))));
  pie->setContentSize({64, 64});
  pie->setAnchorPoint({});
  pie->setPercentage(25);  // the top right quarter
  root->addChild(pie);
  const Image quarter = draw(*root);
  // Rows are read bottom first, so y 48 is in the upper half. The two black points are the top
  // left and bottom right quarters, which catch a sweep that starts or turns the wrong way.
  EXPECT_EQ(quarter.at(48, 48), kRed);
  EXPECT_EQ(quarter.at(16, 48), kBlack);
  EXPECT_EQ(quarter.at(48, 16), kBlack);
}

TEST_F(RendererTest, AProgramThatDoesNotCompileIsLoggedByNameAndDrawsNothing) {
  Sprite* sprite = square(kRed, {0, 0, 64, 64}, root);
  // `oops` is undeclared, so the fragment stage fails to compile. The last argument is the name
  // that the logged error carries.
  auto* broken = make<Program>(Program::kPreTransformedVertexSource, "#version 100\nvoid main() { oops }",
                               "shaders/broken.fsh");
  sprite->setProgramState(make<ProgramState>(broken));
  // The red square covers the whole target, so black here means it was not drawn at all, not even
  // with a default program.
  EXPECT_EQ(draw(*root).at(5, 5), kBlack);
  EXPECT_TRUE(tookError("shaders/broken.fsh: the fragment stage does not compile"));
}

}  // namespace
