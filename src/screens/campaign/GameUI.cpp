#include "screens/campaign/GameUI.h"

#include "battle/GameScene.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kStartNode = "prefabs/StartNode.csb";
constexpr const char* kStartNodeName = "startNode";
constexpr float kVictorySeconds = 1.6f;

}  // namespace

bool GameUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  Node* left = childNamed(getUIPanel(), "leftPanel");
  _bloodBar = descendantNamed<ui::LoadingBar>(childNamed(left, "hpPanel"), "hpBar");
  _scoreText = descendantNamed<ui::TextBase>(childNamed(left, "scorePanel"), "score");
  updateScore(GameManager::getInstance()->getScore());
  if (_bloodBar) _bloodBar->setPercent(100);
  return true;
}

void GameUI::updateScore(int total) {
  if (_scoreText) _scoreText->setString(engine::format("%d", total));
}

void GameUI::onOutCallback() {
  RootUI::onOutCallback();
  Node* start = onLoadUI(kStartNode);
  if (!start || !getCenterPanel()) return startAnimationEnded();
  start->setName(kStartNodeName);
  start->setPosition({540, 1000});
  getCenterPanel()->addChild(start);
  onRunUIAni(kStartNode, "startAni", false, act::call([this] { startAnimationEnded(); }), start);
  SoundManager::getInstance()->playSound(SOUND_HUD_SHOWN, false);
}

void GameUI::startAnimationEnded() {
  if (Node* center = getCenterPanel()) center->removeChild(center->getChildByName(kStartNodeName));
  if (_gameScene) _gameScene->onCallback(CALLBACK_HUD_STARTED, 0);
}

void GameUI::onSucAni() {
  SoundManager::getInstance()->playSound(SOUND_VICTORY, false);
  runAction(act::sequence({act::delay(kVictorySeconds), act::call([this] {
                             if (!_gameScene) return;
                             const bool tutorial = GuideManager::getInstance()->isGuiding(0, 3);
                             _gameScene->onCallback(
                                 tutorial ? CALLBACK_TUTORIAL_VICTORY_SHOWN : CALLBACK_VICTORY_SHOWN, 0);
                           })}));
}

}  // namespace orvo
