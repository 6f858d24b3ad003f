#pragma once

#include "framework/RootScene.h"

namespace orvo {

// The planet map under the resource bar.
class MapScene : public RootScene {
 public:
  void onEnter() override;
};

}  // namespace orvo
