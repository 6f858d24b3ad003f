#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The first-start tutorial battle: a fixed plane that takes no damage against the waves of
// level 9, the first tutorial started with the battle, the item tip five seconds after the first
// drag, and no way to lose.
class GuideGameModel : public GameModel {
 public:
  static constexpr int kPlane = 6;
  static constexpr int kWingman = 2;
  static constexpr int kMissile = 4;
  static constexpr int kLevel = 9;
  static constexpr int64_t kHp = 100000;
  static constexpr int64_t kAttack = 50;
  static constexpr float kPropTipDelay = 5;

  bool onInit(int id) override;
  void startGame() override;
  void nextFormation() override {}
  void gotoRevive() override {}
  void gotoFail() override {}

  // Stands the battle still for the item tip.
  void guidePorpTimer(float dt);

 protected:
  // Drags move the plane unless a step's dialog is showing; the drag that completes the
  // tutorial's first step arms the item tip.
  void onTouchMoved(const engine::Touch& touch) override;
};

}  // namespace orvo
