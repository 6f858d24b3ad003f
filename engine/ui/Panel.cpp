/*
 * Clips to the content area when clipping is on, and fills that area with the tinted background.
 */
#include "engine/ui/Panel.h"

#include "engine/graphics/Renderer.h"

namespace engine::ui {

bool Panel::beginClip(Renderer& renderer, const AffineTransform& transform) {
  if (_clipping) renderer.pushClipRect(*this, transform, {Vec2(), getContentSize()});
  // True exactly when a clip rectangle was pushed.
  return _clipping;
}

void Panel::draw(Renderer& renderer, const AffineTransform& transform) {
  drawRect(renderer, *this, transform, {Vec2(), getContentSize()}, tinted(_background, getDisplayedColor()));
}

}  // namespace engine::ui
