#pragma once

#include "battle/QNPlane.h"

namespace orvo {

// The hero's missile pod: a plane without a model, a child at the hero's centre.
class MissileLauncher : public QNPlane {
 public:
  MissileLauncher();

  void onUpdate(float dt) override { QNPlane::onUpdate(dt); }
};

}  // namespace orvo
