/*
 * Limits where descendants draw, by a pushed rectangle or a mask made from the stencil.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

bool ClippingNode::beginClip(Renderer& renderer, const AffineTransform& transform) {
  if (!_stencil) {
    renderer.pushClipRect(*this, transform, {Vec2(), getContentSize()});
    return true;
  }
  renderer.beginClipMask(*this, _alphaThreshold);
  // Visited between the two mask calls, in this node's space.
  _stencil->visit(renderer, transform);
  renderer.endClipMask();
  return true;
}

}  // namespace engine
