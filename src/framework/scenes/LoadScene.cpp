/*
 * Picks the screen to push from the mode and pauses the music on entering; another mode pushes
 * nothing, yet onInit still returns true.
 */
#include "framework/scenes/LoadScene.h"

#include "core/data/SoundManager.h"
#include "framework/loading/GameLoadUI.h"
#include "framework/loading/LoadUI.h"

namespace orvo {

bool LoadScene::onInit(int mode) {
  _loadMode = mode;
  if (mode == LOAD_START_UP) pushUI(LoadUI::create(), nullptr);
  if (mode == LOAD_BATTLE) pushUI(GameLoadUI::create(), nullptr);
  return true;
}

void LoadScene::onEnter() {
  RootScene::onEnter();
  SoundManager::getInstance()->pauseMusic();
}

}  // namespace orvo
