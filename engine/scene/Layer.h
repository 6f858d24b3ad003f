#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the visible screen, anchored at its lower left corner.
class Layer : public Node {
 public:
  static Layer* create() { return engine::create<Layer>(); }
  bool init() override;
};

}  // namespace engine
