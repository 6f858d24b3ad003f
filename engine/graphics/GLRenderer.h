#pragma once

#include <memory>

#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// Where a GL renderer draws: a framebuffer, the part of it that shows the world, and how
// much of the world that part shows, from the world's origin.
struct RenderTarget {
  // 0 is the surface's own framebuffer.
  uint32_t framebuffer = 0;
  int width = 0;
  int height = 0;
  // In pixels from the bottom left corner.
  Rect viewport;
  // In design units.
  Size world;

  // A framebuffer of that many pixels that shows as many design units.
  static RenderTarget whole(uint32_t framebuffer, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return {framebuffer, width, height, {0, 0, w, h}, {w, h}};
  }
};

// Draws with OpenGL ES 2 in the GL context that is current on the calling thread; that
// context must stay current while the renderer lives. What nodes ask for is kept until
// flush(), then ordered by global z (drawing inside a clip takes the clipping node's) and
// sent in as few draw calls as its textures and programs allow: the renderer's own program
// lays over and adds light in one batch (premultiplied, an additive drawing adds no alpha to
// the target), a program of the game's is batched by blend mode too.
class GLRenderer final : public Renderer {
 public:
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };

  GLRenderer();
  ~GLRenderer() override;
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // The renderer made last that still lives, or null. Render textures draw through it.
  static GLRenderer* active();

  const RenderTarget& getTarget() const;
  // Flushes first.
  void setTarget(const RenderTarget& target);
  // Fills the whole framebuffer, letter-box bars and all, and clears its stencil.
  void clear(const Color4B& color);

  // In picking mode each drawing is stored as the id of the node that asked for it, where
  // the picture is not transparent; ownerAt then tells which node shows at a point.
  void setPicking(bool picking);
  // After a flush in picking mode: the node drawn topmost at the world point, or null.
  // Valid only while the nodes drawn live.
  const Node* ownerAt(const Vec2& worldPoint) const;
  // The target framebuffer's pixels in that rectangle, bottom row first.
  Image readPixels(int x, int y, int width, int height) const;

  // Counted since resetStats().
  const Stats& getStats() const;
  void resetStats();

  bool draws() const override { return true; }
  void drawMesh(const Node& owner, const Mesh& mesh) override;
  void pushClipRect(const Node& owner, const AffineTransform& transform, const Rect& area) override;
  void beginClipMask(const Node& owner, float alphaThreshold) override;
  void endClipMask() override;
  void popClip() override;
  void flush() override;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
