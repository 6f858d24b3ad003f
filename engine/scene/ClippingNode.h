#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Cuts its descendants off at its content rectangle, or, with a stencil, where the stencil's
// drawing is not more opaque than the alpha threshold. Touches outside the rectangle do not
// reach the descendants.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(const Size& size) {
    auto* node = make<ClippingNode>();
    node->setContentSize(size);
    return node;
  }

  // A node drawn in the clipping node's space, never shown; null goes back to the rectangle.
  void setStencil(Node* stencil) { _stencil = stencil; }
  Node* getStencil() const { return _stencil.get(); }
  void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

 protected:
  bool clipsAway(const Vec2& worldPoint) const override { return !containsWorldPoint(worldPoint); }
  bool beginClip(Renderer& renderer, const AffineTransform& transform) override;

 private:
  RefPtr<Node> _stencil;
  float _alphaThreshold = 0;
};

}  // namespace engine
