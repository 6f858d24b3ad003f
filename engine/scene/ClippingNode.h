#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Cuts its descendants off at its content rectangle; touches outside it do not reach them.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(const Size& size) {
    auto* node = make<ClippingNode>();
    node->setContentSize(size);
    return node;
  }

 protected:
  bool clipsAway(const Vec2& worldPoint) const override { return !containsWorldPoint(worldPoint); }
};

}  // namespace engine
