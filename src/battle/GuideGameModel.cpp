/*
 * Sets up a battle around one fixed hero, starts it at a fixed level and lets the guide follow the
 * player's drags. Once the guide reports its step done, a drag arms a timer whose handler pauses
 * the scene and opens the item tip.
 */
#include "battle/GuideGameModel.h"

#include "battle/GameFactory.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/effects/DrawNode.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kDrawNodeZ = 16;
constexpr float kDrawLineWidth = 2;

}  // namespace

bool GuideGameModel::onInit(int) {
  listenToTouches();
  DrawNode* drawNode = DrawNode::create(kDrawLineWidth);
  setDrawNode(drawNode);
  addChild(drawNode, kDrawNodeZ);
  // The same plane whatever the player has equipped.
  HeroPlane* hero = GameFactory::getInstance()->producePlaneByID(kPlane);
  // The touch listener and draw node are already set up when this reports failure.
  if (!hero) return false;
  hero->setAtk(kAttack);
  hero->setHpAll(kHp);
  hero->setHp(kHp);
  // Nothing revives a lost tutorial hero and no defeat follows: it must not be lost.
  hero->setInvincible(true);
  placeHero(hero);
  // Comes after placeHero, because equipWingman hangs the wingmen on the hero's parent and offsets
  // them from its position.
  hero->equipWingman(kWingman);
  hero->equipMissile(kMissile);
  return true;
}

void GuideGameModel::startGame() {
  GameManager::getInstance()->setLevel(kLevel);
  GameModel::startGame();
  GuideManager::getInstance()->initGuide(UserDefaultDB::getInstance()->getGuide(TUTORIAL_FIRST_BATTLE));
}

void GuideGameModel::onTouchMoved(const Touch& touch) {
  GuideManager* guide = GuideManager::getInstance();
  if (guide->getState() != GUIDE_SHOWN) GameModel::onTouchMoved(touch);
  if (guide->clickCallback(TUTORIAL_FIRST_BATTLE, 0, false))
    timers().scheduleOnce("guidePorpTimer", kPropTipDelay, [this](float dt) { guidePorpTimer(dt); });
}

void GuideGameModel::guidePorpTimer(float) {
  auto* scene = dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene());
  if (!scene) return;
  scene->pauseGame();
  // Set after pausing, so that GAME_PROP_TIP is the state that remains.
  scene->setGameState(GAME_PROP_TIP);
}

}  // namespace orvo
