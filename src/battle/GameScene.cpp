#include "battle/GameScene.h"

#include "battle/GameModel.h"
#include "core/data/GameManager.h"

namespace orvo {

bool GameScene::onInit(bool physics) {
  setIsPhysics(physics);
  return !physics || initWithPhysics();
}

void GameScene::onEnter() {
  RootScene::onEnter();
  auto* model = GameModel::create<GameModel>(0);
  addChild(model);
  GameManager::getInstance()->setGameModel(model);
  GameManager::getInstance()->setGameScene(this);
}

void GameScene::onEnterTransitionDidFinish() {
  RootScene::onEnterTransitionDidFinish();
  _gameState = GAME_PLAYING;
}

// The scrolling background comes with the battle scene.
void GameScene::changeGBGSpeed(int) {}

void GameScene::onExit() {
  RootScene::onExit();
  // The next battle may have entered already.
  GameManager* session = GameManager::getInstance();
  if (session->getGameScene() == this) session->setGameScene(nullptr);
}

}  // namespace orvo
