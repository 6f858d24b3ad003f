#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha becomes the node's opacity, so that it
// cascades as any node's does.
class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& color);

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;
};

}  // namespace engine
