#include "battle/GuideGameModel.h"

#include "battle/HeroPlane.h"

namespace orvo {

namespace {

constexpr int64_t kTutorialHp = 100000;

}  // namespace

// The fixed plane, the tutorial steps and the item tip are built with the tutorial battle; until
// then it is a campaign battle that cannot be lost, flown by the saved plane with the tutorial
// plane's HP.
bool GuideGameModel::onInit(int id) {
  if (!GameModel::onInit(id)) return false;
  // The tutorial's plane outlasts the waves of its battle, which nothing can revive it from.
  _hero->setHpAll(kTutorialHp);
  _hero->setHp(kTutorialHp);
  return true;
}
void GuideGameModel::startGame() { GameModel::startGame(); }
void GuideGameModel::gotoSuc() { GameModel::gotoSuc(); }
void GuideGameModel::guidePorpTimer(float) {}

}  // namespace orvo
