/*
 * Draws nodes into a framebuffer between beginWithClear and end, then reads the pixels back into a
 * sprite's texture. The two captures build on this, and captureScreen reports through the
 * main-thread queue.
 */
#include "engine/graphics/RenderTexture.h"

#include <cmath>
#include <filesystem>

#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/GLFramebuffer.h"
#include "engine/schedule/MainThreadQueue.h"

namespace engine {

namespace {

// The small allowance absorbs float error: 100.0005 gives 100 pixels, while 100.01 gives 101.
// Negative sizes become 0.
int pixels(float units) { return std::max(static_cast<int>(std::ceil(units - 0.001f)), 0); }

}  // namespace

RenderTexture::RenderTexture(const Size& size) : _width(pixels(size.width)), _height(pixels(size.height)) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::beginWithClear(const Color4B& color) {
  _clear = color;
  GLRenderer* gl = GLRenderer::active();
  if (!gl || _width == 0 || _height == 0) return;
  _framebuffer = std::make_unique<GLFramebuffer>(_width, _height);
  // Without a framebuffer draw does nothing, and end still makes a sprite in the clear colour.
  if (!_framebuffer->isComplete()) return _framebuffer.reset();
  _screen = gl->getTarget();
  gl->setTarget(_framebuffer->target());
  gl->clear(color);
}

void RenderTexture::draw(Node& node, const Vec2& offset) {
  if (_framebuffer && GLRenderer::active())
    node.visit(*GLRenderer::active(), {1, 0, 0, 1, offset.x, offset.y});
}

void RenderTexture::end() {
  Image picture(_width, _height, _clear);
  if (GLRenderer* gl = GLRenderer::active(); gl && _framebuffer) {
    // Drawing still waiting in the renderer must reach the framebuffer before it is read and the
    // earlier target is put back.
    gl->flush();
    picture = gl->readPixels(0, 0, _width, _height);
    gl->setTarget(_screen);
  }
  _framebuffer.reset();
  _sprite = Sprite::createWithTexture(make<Texture>(std::move(picture)));
}

Image captureNode(Node& node) {
  const Rect box = node.getBoundingBox();
  RenderTexture* target = RenderTexture::create(box.size);
  target->beginWithClear({0, 0, 0, 0});
  // Moves the box's corner to the picture's origin: a box starting at (30, 40) is drawn shifted by
  // (-30, -40).
  target->draw(node, -box.origin);
  target->end();
  Image image = target->getSprite()->getTexture()->getImage();
  image.flipVertically();
  return image;
}

void captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done) {
  const std::string path = std::filesystem::absolute(FileUtils::getInstance().getWritablePath()) / fileName;
  Scene* scene = Director::getInstance().getRunningScene();
  const bool saved = scene && captureNode(*scene).savePng(path);
  // The outcome and path are captured by copy, as the callback runs after this function's locals
  // are gone. With no running scene it gets false.
  MainThreadQueue::getInstance().post([=] { done(saved, path); });
}

}  // namespace engine
