#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// An off-screen picture drawn on the CPU: pictures only, without programs or clipping.
// As in GL its bottom row comes first, so its sprite shows the drawing upside down.
class RenderTexture : public Ref, private Renderer {
 public:
  static RenderTexture* create(const Size& size) { return make<RenderTexture>(size); }
  explicit RenderTexture(const Size& size) : _size(size) {}

  void beginWithClear(const Color4B& color);
  // Draws the node where it stands in its parent, moved by `offset`.
  void draw(Node& node, const Vec2& offset = {});
  // Turns what was drawn into the sprite's texture.
  void end();
  // Null before the first end().
  Sprite* getSprite() const { return _sprite.get(); }

 private:
  void drawFrame(const SpriteFrame& frame, const Node& node, const AffineTransform& transform) override;

  Size _size;
  Image _canvas;
  RefPtr<Sprite> _sprite;
};

// An upright picture of the node's bounding box, one pixel per unit.
Image captureNode(Node& node);

// Saves the running scene as a PNG in the writable folder; the callback gets the
// outcome and the file's full path from the main-thread queue.
void captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done);

}  // namespace engine
