/*
 * Plays the load animation while a one-shot timer set in onEnter runs out, then replaces the
 * scene; the wait is fixed and follows no loading progress.
 */
#include "framework/loading/GameLoadUI.h"

#include "framework/SceneManager.h"

namespace orvo {

void GameLoadUI::onEnter() {
  RootUI::onEnter();
  timers().scheduleOnce("goToScene", 5, [this](float dt) { goToScene(dt); });
}

void GameLoadUI::onOutCallback() {
  RootUI::onOutCallback();
  onRunUIAni(getUIName(), "loadAni", true, nullptr, this);
}

void GameLoadUI::goToScene(float) {
  SceneManager::getInstance()->onReplaceScene(SCENE_BATTLE, TRANSITION_CROSS_FADE);
}

}  // namespace orvo
