#pragma once

#include "framework/RootScene.h"

namespace orvo {

// The main menu under the resource bar.
class MainScene : public RootScene {
 public:
  void onEnter() override;
};

}  // namespace orvo
