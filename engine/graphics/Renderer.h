#pragma once

#include "engine/graphics/SpriteFrame.h"

namespace engine {

class Node;

// Receives the pictures of a scene in draw order.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // The frame fills the node's content rectangle; the transform takes the node's space to the target's.
  virtual void drawFrame(const SpriteFrame& frame, const Node& node, const AffineTransform& transform) = 0;
};

// There is no screen on this machine.
class NullRenderer final : public Renderer {
 public:
  void drawFrame(const SpriteFrame&, const Node&, const AffineTransform&) override {}
};

}  // namespace engine
