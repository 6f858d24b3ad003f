#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The ids of the battle items (MATERIAL_TYPE 6) that an endless run spends.
enum BATTLE_ITEM : int {
  ITEM_HP = 0,      // at the start: +30 % HP
  ITEM_ATTACK = 1,  // at the start: +30 % attack
  ITEM_SPRINT = 2,  // at the start: a 5 s sprint
  ITEM_REVIVE = 3,  // when the hero is lost
  ITEM_DROPS = 4,   // at the start: every drop rate × 1.5
};

// Endless mode: rounds of formation level 5r + 4 one after another, from the saved round and
// score, with the battle items spent at the start and the revive item when the hero is lost.
// A cleared round leads straight into the next; the run ends, once, by saving a lowered score and
// round.
class EndlessGameModel : public GameModel {
 public:
  static constexpr int kFirstLevel = 4;
  static constexpr int kLevelsPerRound = 5;

  // The formation level of round r.
  static int levelOfRound(int round);

  void startGame() override;
  void nextFormation() override;
  void gotoSuc() override;
  void gotoRevive() override;
  void gotoFail() override;

  // The next round to load: after the start, one past the round being played.
  int getRound() const { return _round; }

 private:
  // The next round to load.
  int32_t _round = 0;
  // The run has ended and saved what it leaves; a second end changes nothing.
  bool _over = false;
};

}  // namespace orvo
