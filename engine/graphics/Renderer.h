#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

class Node;
class ProgramState;

// How a drawing mixes with what lies under it: Alpha lays it over, Additive adds its light.
enum class BlendMode : uint8_t { Alpha, Additive };

// A corner of a triangle: where it lies in the target's space (design units), the point of
// the texture it shows (0..1 from the texture's top left corner) and a colour that
// multiplies the texture's.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;
};

// Triangles to draw: each three indices into the vertices. The renderer copies what it
// needs before drawMesh returns.
struct Mesh {
  // Null draws the vertex colours alone.
  const Texture* texture = nullptr;
  const Vertex* vertices = nullptr;
  size_t vertexCount = 0;
  const uint16_t* indices = nullptr;
  size_t indexCount = 0;
  BlendMode blend = BlendMode::Alpha;
  // Null means the default program.
  const ProgramState* program = nullptr;
};

// Receives the drawing of a scene in draw order. The node that asks for each drawing is
// named, so that a renderer can tell which node shows at a point.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // False for one that draws nothing: nodes may then skip building their meshes.
  virtual bool draws() const = 0;
  virtual void drawMesh(const Node& owner, const Mesh& mesh) = 0;
  // Until the matching popClip, drawing shows only inside the rectangle, given in the node's
  // space with the transform that takes it to the target's. Clips nest.
  virtual void pushClipRect(const Node& owner, const AffineTransform& transform, const Rect& area) = 0;
  // Until the matching popClip, drawing shows only where what is drawn between these two
  // calls (which is not shown itself) has an alpha above the threshold.
  virtual void beginClipMask(const Node& owner, float alphaThreshold) = 0;
  virtual void endClipMask() = 0;
  virtual void popClip() = 0;
  // Everything asked for so far reaches the target.
  virtual void flush() {}
};

// Draws nothing: for runs and tests without a screen.
class NullRenderer final : public Renderer {
 public:
  bool draws() const override { return false; }
  void drawMesh(const Node&, const Mesh&) override {}
  void pushClipRect(const Node&, const AffineTransform&, const Rect&) override {}
  void beginClipMask(const Node&, float) override {}
  void endClipMask() override {}
  void popClip() override {}
};

// The frame's picture stretched over `area` of the node's space.
void drawPicture(Renderer& renderer, const Node& owner, const SpriteFrame& frame,
                 const AffineTransform& transform, const Rect& area, const Color4B& tint,
                 BlendMode blend = BlendMode::Alpha, const ProgramState* program = nullptr);
// A rectangle of the node's space in one colour.
void drawRect(Renderer& renderer, const Node& owner, const AffineTransform& transform, const Rect& area,
              const Color4B& color);
// A colour scaled by a tint: each channel times the tint's, over 255.
Color4B tinted(const Color4B& color, const Color4B& tint);

}  // namespace engine
