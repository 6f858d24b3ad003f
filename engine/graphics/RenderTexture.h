#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/GLRenderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class GLFramebuffer;

// An off-screen picture drawn by the GPU, through the active GL renderer, one pixel per
// design unit. Where there is none (nothing is drawn here) it comes out in the clear colour.
// As in GL its bottom row comes first, so its sprite shows the drawing upside down.
class RenderTexture : public Ref {
 public:
  static RenderTexture* create(const Size& size) { return make<RenderTexture>(size); }
  explicit RenderTexture(const Size& size);
  ~RenderTexture() override;

  void beginWithClear(const Color4B& color);
  // Draws the node where it stands in its parent, moved by `offset`.
  void draw(Node& node, const Vec2& offset = {});
  // Turns what was drawn into the sprite's texture.
  void end();
  // Null before the first end().
  Sprite* getSprite() const { return _sprite.get(); }

 private:
  int _width, _height;
  Color4B _clear;
  std::unique_ptr<GLFramebuffer> _framebuffer;
  RenderTarget _screen;
  RefPtr<Sprite> _sprite;
};

// An upright picture of the node's bounding box, one pixel per unit.
Image captureNode(Node& node);

// Saves the running scene as a PNG in the writable folder; the callback gets the
// outcome and the file's full path from the main-thread queue.
void captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done);

}  // namespace engine
