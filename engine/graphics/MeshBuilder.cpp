/*
 * Collects vertices, transformed as they are added, and the index triples over them, until send
 * passes both to the renderer as one mesh. Sending does not empty the lists.
 */
#include "engine/graphics/MeshBuilder.h"

namespace engine {

uint16_t MeshBuilder::corner(const Vec2& point, const Vec2& uv, const Color4B& color) {
  _vertices.push_back({_transform.apply(point), uv, color});
  // Past 65536 vertices this index wraps round, but send then drops the whole mesh.
  return static_cast<uint16_t>(_vertices.size() - 1);
}

void MeshBuilder::triangle(uint16_t a, uint16_t b, uint16_t c) { _indices.insert(_indices.end(), {a, b, c}); }

void MeshBuilder::quad(const Vec2 (&corners)[4], const Rect& uv, const Color4B& color) {
  const uint16_t a = corner(corners[0], {uv.getMinX(), uv.getMaxY()}, color);
  const uint16_t b = corner(corners[1], {uv.getMaxX(), uv.getMaxY()}, color);
  const uint16_t c = corner(corners[2], {uv.getMinX(), uv.getMinY()}, color);
  const uint16_t d = corner(corners[3], {uv.getMaxX(), uv.getMinY()}, color);
  triangle(a, b, c);
  triangle(c, b, d);
}

void MeshBuilder::line(const Vec2& from, const Vec2& to, float width, const Color4B& color) {
  const Vec2 along = (to - from).getNormalized();
  // Half the width at right angles to the segment: from (0, 0) to (10, 0) with width 4, side is
  // (0, 2) and the band spans y -2 to 2.
  const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
  quad({from - side, to - side, from + side, to + side}, {0, 0, 1, 1}, color);
}

void MeshBuilder::send(Renderer& renderer, const Node& owner, const Texture* texture, BlendMode blend) {
  // Meshes index with 16 bits.
  if (_indices.empty() || _vertices.size() > 65535) return;
  renderer.drawMesh(owner,
                    {texture, _vertices.data(), _vertices.size(), _indices.data(), _indices.size(), blend});
}

}  // namespace engine
