#include "battle/EndlessGameModel.h"

namespace orvo {

// Rounds, battle items and the endless result are built with the endless mode; until then a run
// is a campaign battle.
void EndlessGameModel::startGame() { GameModel::startGame(); }
void EndlessGameModel::nextFormation() {}
void EndlessGameModel::gotoSuc() { GameModel::gotoSuc(); }
void EndlessGameModel::gotoRevive() { GameModel::gotoRevive(); }
void EndlessGameModel::gotoFail() { GameModel::gotoFail(); }

}  // namespace orvo
