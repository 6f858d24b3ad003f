#include "battle/GuideGameModel.h"

namespace orvo {

// The fixed plane, the tutorial steps and the item tip are built with the tutorial battle; until
// then it is a campaign battle that cannot be lost.
bool GuideGameModel::onInit(int id) { return GameModel::onInit(id); }
void GuideGameModel::startGame() { GameModel::startGame(); }
void GuideGameModel::gotoSuc() { GameModel::gotoSuc(); }
void GuideGameModel::guidePorpTimer(float) {}

}  // namespace orvo
