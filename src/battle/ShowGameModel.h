#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The hangar's showcase: the player's plane high on the screen, firing and cycling its weapon
// levels, sliding out and in when another one is chosen, wearing what the hangar puts on it.
// It has no waves, no touches and no targets, and its model state stays unset, so that the
// battle's checks never run in its step.
class ShowGameModel : public GameModel {
 public:
  // Shows the player's equipped plane (plane 0 while none is); always true.
  bool onInit(int id) override;
  // The first plane appears at once; another one slides in as the shown one slides out, and a
  // call during the slide is ignored; the shown one only puts its saved equipment on again.
  void changePlane(int plane) override;
  // On the shown plane; -1 takes the item off, and the item it wears already stays as it is.
  void changeWingman(int id) override;
  void changeMissile(int id) override;
  void changeArmor(int id) override;
  // A plane with all its saved equipment, not shown: for its values.
  HeroPlane* createPlaneAll(int plane) override;
  RootNode* findTrackTarget(RootNode*, const Entities&) override { return nullptr; }

  HeroPlane* createPlane(int plane);
  // Puts on the shown plane what the plane's saved record says it wears.
  void initPlaneAll(int plane);
  void resetAllEquip();

 private:
  // The shown plane starts to fire and to cycle its weapon levels.
  void startShowing(HeroPlane* plane);
};

}  // namespace orvo
