/*
 * Splits a colour into node colour and opacity, then fills the content rectangle with the
 * displayed colour.
 */
#include "engine/scene/LayerColor.h"

#include "engine/graphics/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
  auto* layer = engine::create<LayerColor>();
  if (!layer) return nullptr;
  // {255, 0, 0, 128} gives colour {255, 0, 0} and opacity 128.
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  return layer;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
  drawRect(renderer, *this, transform, {Vec2(), getContentSize()}, getDisplayedColor());
}

}  // namespace engine
