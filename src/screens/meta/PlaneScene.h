#pragma once

#include "framework/RootScene.h"

namespace orvo {

class ShowGameModel;

// The hangar: its screen and the resource bar over the showcase of the player's plane.
class PlaneScene : public RootScene {
 public:
  virtual bool onInit(bool physics) { return !physics || initWithPhysics(); }
  void onEnter() override;
  void onUpdate(float dt) override;

 private:
  ShowGameModel* _showcase = nullptr;
};

}  // namespace orvo
