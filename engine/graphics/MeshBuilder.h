#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

// Gathers the triangles of one node's drawing in the target's space, then sends them as one
// mesh. For effects made of many small parts: lines, trails, particles, pie slices.
class MeshBuilder {
 public:
  explicit MeshBuilder(const AffineTransform& transform) : _transform(transform) {}

  // A corner in the node's space; answers its index.
  uint16_t corner(const Vec2& point, const Vec2& uv, const Color4B& color);
  void triangle(uint16_t a, uint16_t b, uint16_t c);
  // A corner-to-corner quad: bottom left, bottom right, top left, top right.
  void quad(const Vec2 (&corners)[4], const Rect& uv, const Color4B& color);
  // A band `width` wide along the segment.
  void line(const Vec2& from, const Vec2& to, float width, const Color4B& color);

  bool empty() const { return _indices.empty(); }
  void send(Renderer& renderer, const Node& owner, const Texture* texture = nullptr,
            BlendMode blend = BlendMode::Alpha);

 private:
  AffineTransform _transform;
  std::vector<Vertex> _vertices;
  std::vector<uint16_t> _indices;
};

}  // namespace engine
