/*
 * Puts the background, the showcase model and the hangar's screen together on entry, then passes
 * each frame's time on to the model.
 */
#include "screens/meta/PlaneScene.h"

#include "battle/ShowGameModel.h"
#include "core/data/GameManager.h"
#include "framework/SceneManager.h"
#include "screens/meta/PlaneUI.h"

namespace orvo {

void PlaneScene::onEnter() {
  RootScene::onEnter();
  if (auto* background = engine::Sprite::create("res/planeUIBG.jpg")) {
    background->setPosition(SceneManager::getInstance()->fitVec2XY(540, 960));
    background->setScale(1.5f);
    addChild(background);
  }
  _showcase = GameModel::create<ShowGameModel>(0);
  // The screen finds the model through GameManager, so it is registered before PlaneUI is created.
  GameManager::getInstance()->setGameModel(_showcase);
  addChild(_showcase);
  showMenu(PlaneUI::create());
}

void PlaneScene::onUpdate(float dt) {
  RootScene::onUpdate(dt);
  if (_showcase) _showcase->onUpdate(dt);
}

}  // namespace orvo
