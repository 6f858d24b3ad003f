/*
 * Turns pictures and plain rectangles into four-cornered meshes for whichever renderer is given.
 * Both kinds go through drawQuad, which transforms the corners and hands over arrays on its own
 * stack, so the renderer must be done with them when drawMesh returns.
 */
#include "engine/graphics/Renderer.h"

namespace engine {

namespace {

// Two triangles sharing the diagonal between corners 1 and 2, both wound the same way.
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};

// The corners bottom left, bottom right, top left, top right.
void drawQuad(Renderer& renderer, const Node& owner, const Texture* texture, const AffineTransform& transform,
              const Rect& area, const Rect& uv, const Color4B& color, BlendMode blend,
              const ProgramState* program) {
  // Texture rows count from the top while y grows upwards, so the bottom corners take the largest
  // v.
  const Vertex corners[] = {
      {transform.apply({area.getMinX(), area.getMinY()}), {uv.getMinX(), uv.getMaxY()}, color},
      {transform.apply({area.getMaxX(), area.getMinY()}), {uv.getMaxX(), uv.getMaxY()}, color},
      {transform.apply({area.getMinX(), area.getMaxY()}), {uv.getMinX(), uv.getMinY()}, color},
      {transform.apply({area.getMaxX(), area.getMaxY()}), {uv.getMaxX(), uv.getMinY()}, color},
  };
  renderer.drawMesh(owner, {texture, corners, 4, kQuadIndices, 6, blend, program});
}

}  // namespace

Color4B tinted(const Color4B& color, const Color4B& tint) {
  // Adding 127 rounds to the nearest value: 101 times 128 is 12928, and 13055 / 255 gives 51. A
  // tint of 255 leaves the channel unchanged.
  const auto times = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

void drawPicture(Renderer& renderer, const Node& owner, const SpriteFrame& frame,
                 const AffineTransform& transform, const Rect& area, const Color4B& tint, BlendMode blend,
                 const ProgramState* program) {
  if (!frame || tint.a == 0) return;
  const Size texture = frame.texture->getSizeInPixels();
  if (texture.width <= 0 || texture.height <= 0) return;
  // From pixels to fractions of the texture: a frame at x 64, 32 wide, in a texture 256 wide
  // starts at u 0.25 and spans 0.125. The size check above keeps this from dividing by zero.
  const Rect uv(frame.rect.origin.x / texture.width, frame.rect.origin.y / texture.height,
                frame.rect.size.width / texture.width, frame.rect.size.height / texture.height);
  drawQuad(renderer, owner, frame.texture.get(), transform, area, uv, tint, blend, program);
}

void drawRect(Renderer& renderer, const Node& owner, const AffineTransform& transform, const Rect& area,
              const Color4B& color) {
  if (color.a == 0) return;
  drawQuad(renderer, owner, nullptr, transform, area, {0, 0, 1, 1}, color, BlendMode::Alpha, nullptr);
}

}  // namespace engine
