#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The hangar's showcase: the player's plane high on the screen, cycling its weapon levels,
// sliding out and in when another one is chosen, wearing what the hangar puts on it.
class ShowGameModel : public GameModel {
 public:
  bool onInit(int id) override;
  void changePlane(int plane) override;
  void changeWingman(int id) override;
  void changeMissile(int id) override;
  void changeArmor(int id) override;
  HeroPlane* createPlaneAll(int plane) override;
  // The showcase has no targets.
  RootNode* findTrackTarget(RootNode*, const Entities&) override { return nullptr; }

  HeroPlane* createPlane(int plane);
  void initPlaneAll(int plane);
  void resetAllEquip();
};

}  // namespace orvo
