#pragma once

#include "battle/GameModel.h"

namespace orvo {

// Endless mode: rounds of formation level 5r + 4 one after another, from the saved round and
// score, with the battle items spent at the start and the revive item when the hero is lost.
class EndlessGameModel : public GameModel {
 public:
  void startGame() override;
  void nextFormation() override;
  void gotoSuc() override;
  void gotoRevive() override;
  void gotoFail() override;

 private:
  // The next round to load.
  int32_t _round = 0;
};

}  // namespace orvo
