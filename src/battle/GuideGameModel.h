#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The first-start tutorial battle: a fixed, nearly indestructible plane against the waves of
// level 9, the tutorial driver started with the battle, and no way to lose.
class GuideGameModel : public GameModel {
 public:
  bool onInit(int id) override;
  void startGame() override;
  void nextFormation() override {}
  void gotoSuc() override;
  void gotoRevive() override {}
  void gotoFail() override {}

  // The item tip, five seconds after the first accepted drag.
  void guidePorpTimer(float dt);
};

}  // namespace orvo
