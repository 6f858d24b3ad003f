// Sprite-frame lists, as the start-up reads each one beside the texture it cuts: every frame the
// list names (the first few) is drawn, as a sprite and as an image taking its frame's size in a
// clipping panel, turned and scaled, into a small picture.
#include "engine/files/PropertyList.h"
#include "engine/graphics/GLFramebuffer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"
#include "support/Drawing.h"

namespace {

using namespace engine;

constexpr int kMostFrames = 16;
constexpr int kSide = 64;

// Made once: a GL context costs more than an input.
testsupport::Drawing& drawing() {
  static testsupport::Drawing* made = new testsupport::Drawing;
  return *made;
}

}  // namespace

FUZZ_TARGET(input) {
  GLRenderer& gl = drawing().renderer;
  const fuzzsupport::EngineStage stage;
  const std::string path = fuzzsupport::writeScratch("input.plist", input);
  SpriteFrameCache& frames = SpriteFrameCache::getInstance();
  frames.addSpriteFramesWithFile(path, TextureCache::getInstance().addImage("res/hud.png"));

  Node* root = Node::create();
  const RefPtr<Node> keep(root);
  ui::Panel* panel = ui::Panel::create();
  panel->setClippingEnabled(true);
  panel->setContentSize({kSide / 2, kSide / 2});
  panel->setPosition({kSide / 4, kSide / 4});
  root->addChild(panel);
  int drawn = 0;
  const ValueMap list = readDictionary(path);
  for (const auto& [name, frame] : valueAt(list, "frames").asValueMap()) {
    if (drawn == kMostFrames) break;
    if (!frames.contains(name)) continue;
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    sprite->setPosition({static_cast<float>(drawn * 4), static_cast<float>(kSide - drawn * 4)});
    sprite->setRotation(23.f * drawn);
    sprite->setScale(0.1f * (drawn + 1));
    root->addChild(sprite);
    ui::ImageView* image = ui::ImageView::create();
    image->setUnifySizeEnabled(true);
    image->loadTexture(name, PictureSource::Frame);
    image->setScale(drawn % 2 ? 0.5f : 2.f);
    panel->addChild(image);
    ++drawn;
  }
  GLFramebuffer framebuffer(kSide, kSide);
  gl.setTarget(framebuffer.target());
  gl.clear({0, 0, 0, 255});
  root->visit(gl, {});
  gl.flush();
  gl.readPixels(0, 0, kSide, kSide);
}
